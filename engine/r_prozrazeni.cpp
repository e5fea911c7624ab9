#include "r_prozrazeni.h"

#include "r_stranka.h"

#include <QPointer>
#include <QWidget>

void TOknoProzrazeni::Vytvor(const QString& text)
{
    m_okno = std::make_unique<TfrmProzrazenaOdpoved>();
    // The record's texts break lines with "\r\n"; the popup draws plain line feeds.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_okno->SetText(shown);
}

void TOknoProzrazeni::Sleduj(const QPoint& globalPos)
{
    if (!m_okno)
        return;
    m_okno->move(globalPos);
    if (!m_okno->isVisible())
        m_okno->show();
}

void TOknoProzrazeni::Skryj()
{
    if (m_okno)
        m_okno->hide();
}

TDosazeni DosazeniKomponenty(QWidget* komponenta)
{
    QPointer<QWidget> k(komponenta);
    return [k](const QString& text) {
        auto* page = k ? qobject_cast<TrtStranka*>(k->parentWidget()) : nullptr;
        if (!page || page->Nacitani())
            return text;
        QString result;
        SubstituteExpressions(text, k->objectName(), *page, result);
        return result;
    };
}

TCasoveBody CasoveBodyKomponenty(const QWidget* komponenta)
{
    const auto* page = komponenta ? qobject_cast<const TrtStranka*>(komponenta->parentWidget()) : nullptr;
    if (!page)
        return {};
    return {page->CasoveBody, page->Procento};
}
