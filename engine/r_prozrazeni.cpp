#include "r_prozrazeni.h"

#include "r_stranka.h"

#include <QCursor>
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

void TOknoProzrazeni::MysOpustila(const QWidget& komponenta)
{
    if (!m_okno || !m_okno->isVisible())
        return;
    // The popup lets the pointer through to the component; a window system that gives the
    // pointer to it all the same tells the component that the mouse left, while it stands where
    // it stood, on the component.
    const QPoint kurzor = QCursor::pos();
    const bool naKomponente = komponenta.rect().contains(komponenta.mapFromGlobal(kurzor));
    const bool podOknem = m_okno->geometry().contains(kurzor);
    if (naKomponente && podOknem)
        return;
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
