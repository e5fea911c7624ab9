/*
 * Turns a picture that could not be opened into the user's message: the reason plus the named
 * parts of its place. It also gives the platform's picture errors the program's own wording.
 * Doplnena rebuilds the error with one more part, so the message is made again as the error passes
 * outward.
 */
#include "ChybaObrazku.h"

#include "b_utils.h"

namespace {

QString zprava(const QString& duvod, const TMistoObrazku& m)
{
    QStringList kde;
    // An empty component means the page's background; component 'A' on page 'P' joins to
    // "komponenty 'A' na stránce 'P'".
    kde << (m.Komponenta.isEmpty() ? Texty::sObrazekPozadiStranky : Format(Texty::sObrazekKomponenty, {m.Komponenta}));
    if (!m.Stranka.isEmpty())
        kde << Format(Texty::sObrazekNaStrance, {m.Stranka});
    if (!m.Soubor.isEmpty())
        kde << Format(Texty::sObrazekVSouboru, {m.Soubor});
    return Format(Texty::sObrazekNelzeOtevrit, {kde.join(u' '), duvod});
}

QString duvodChyby(TChybaGrafiky kod, const QStringList& u)
{
    switch (kod) {
    case TChybaGrafiky::Poskozena: return Format(Texty::sObrazekPoskozen, u);
    case TChybaGrafiky::PrilisVelka: return Format(Texty::sObrazekPrilisVelky, u);
    case TChybaGrafiky::PametObrazku: return Format(Texty::sObrazkyPrekrocilyPamet, u);
    case TChybaGrafiky::NeznamaPripona: return Format(Texty::sNeznamyFormatObrazku, u);
    case TChybaGrafiky::NelzeOtevrit: return Format(Texty::sSouborNelzeOtevrit, u);
    case TChybaGrafiky::VelkySoubor: return Format(Texty::sSouborObrazkuPrilisVelky, u);
    }
    // Reached only by a value outside the six cases; it reads as a damaged picture.
    return Format(Texty::sObrazekPoskozen, u);
}

// The platform's picture errors in the program's own words; a picture loaded from a file names it.
QString textChybyGrafiky(TChybaGrafiky kod, const QStringList& u, const QString& soubor)
{
    if (soubor.isEmpty())
        return duvodChyby(kod, u);
    return Format(Texty::sObrazekNelzeOtevrit, {Format(Texty::sObrazekVSouboru, {soubor}), duvodChyby(kod, u)});
}

} // namespace

void NastavTextyObrazku() { NastavTextyChybGrafiky(&textChybyGrafiky); }

EChybaObrazku::EChybaObrazku(QString duvod, TMistoObrazku misto)
    : EqxReadError(zprava(duvod, misto)), m_duvod(std::move(duvod)), m_misto(std::move(misto))
{
}

EChybaObrazku EChybaObrazku::Doplnena(QString TMistoObrazku::*pole, const QString& hodnota) const
{
    TMistoObrazku m = m_misto;
    // A part already named by a reader nearer the picture wins.
    if ((m.*pole).isEmpty())
        m.*pole = hodnota;
    return EChybaObrazku(m_duvod, m);
}
