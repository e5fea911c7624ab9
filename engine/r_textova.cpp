/*
 * Makes a component's substituted text through its run-time page: Hodnota substitutes on first
 * need, Obnov on each refresh, and a flag blocks re-entry.
 */
#include "r_textova.h"

#include "r_stranka.h"

#include <QWidget>

bool TDosazenyText::Obnov(QWidget& komponenta, const QString& autorsky)
{
    auto* page = qobject_cast<TrtStranka*>(komponenta.parentWidget());
    if (!page || page->Nacitani() || m_probiha)
        return false;
    // The guard clears the flag on every way out, an exception included.
    struct Probiha {
        bool& flag;
        ~Probiha() { flag = false; }
    } probiha{m_probiha = true};
    m_ceka = false;
    QString vysledek;
    SubstituteExpressions(autorsky, komponenta.objectName(), *page, vysledek);
    m_hodnota = vysledek;
    return true;
}

const QString& TDosazenyText::Hodnota(QWidget& komponenta, const QString& autorsky)
{
    if (m_ceka)
        Obnov(komponenta, autorsky);
    return m_hodnota;
}
