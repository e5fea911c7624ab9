/*
 * Scores an options group and writes its result texts, reading the settings by reference and
 * passing the author's reveal texts through the hook. Every item's points entry must be an
 * integer, because JeSpravna and BodyPolozky convert it on each call. PoradiPolozek builds the
 * shown order of item indexes from the correct flags, through repeated calls to Zamichej, each of
 * which draws from the random hook.
 */
#include "VyhodnoceniMoznosti.h"

#include "Formatting.h"
#include "Texty.h"
#include "r_utils.h"

#include <algorithm>

namespace {

const QString kNovyRadek = QStringLiteral("\r\n");

// "\r\n     č.3 - " before an item's text.
QString radekPolozky(int poradi) { return kNovyRadek + QStringLiteral("     č.") + QString::number(poradi) + QStringLiteral(" - "); }

} // namespace

TVyhodnoceniMoznosti::TVyhodnoceniMoznosti(const TNastaveniMoznosti& nastaveni, TDosazeni dosazeni)
    : m_n(nastaveni), m_dosazeni(std::move(dosazeni))
{
}

int TVyhodnoceniMoznosti::BodyPolozky(const TPolozkaMoznosti& polozka) { return StrToInt(polozka.Body); }

bool TVyhodnoceniMoznosti::JeSpravna(const TPolozkaMoznosti& polozka) { return BodyPolozky(polozka) > 0; }

int TVyhodnoceniMoznosti::Body(const std::vector<TPolozkaMoznosti>& polozky) const
{
    int soucet = 0;
    bool spravne = true;
    // Extended scoring returns the sum of the marked entries. Simple scoring is all or nothing:
    // the answer is right only when every item is marked exactly when its entry is above 0. With
    // entries 2, -1, 0 and the first two marked, the sum is 1, but the -1 item is marked, so
    // simple scoring gives BodyZaSpatnou. An empty list counts as right.
    for (const TPolozkaMoznosti& p : polozky) {
        const bool spravna = JeSpravna(p);
        if (p.Oznacena)
            soucet += BodyPolozky(p);
        if (p.Oznacena != spravna)
            spravne = false;
    }
    if (m_n.RozsireneBodovani)
        return soucet;
    return spravne ? m_n.BodyZaSpravnou : m_n.BodyZaSpatnou;
}

QString TVyhodnoceniMoznosti::TextOdpovedi(const std::vector<TPolozkaMoznosti>& polozky)
{
    QString text;
    // Numbers follow the position in polozky, starting at 1, and each text is cut by ShortenText
    // at 32.
    for (size_t i = 0; i < polozky.size(); ++i)
        if (polozky[i].Oznacena)
            text += radekPolozky(static_cast<int>(i) + 1) + ShortenText(polozky[i].Text, 32);
    if (text.isEmpty())
        return Texty::sMozZadanaOdpovedZadna;
    return Texty::sMozZadanaOdpovedOznaceny + text;
}

QString TVyhodnoceniMoznosti::TextVyhodnoceni(const std::vector<TPolozkaMoznosti>& polozky, int p,
                                              const TCasoveBody& casove) const
{
    auto dosad = [this](const QString& s) { return m_dosazeni ? m_dosazeni(s) : s; };
    const QString zisk = Texty::sZisk + QStringLiteral(": ") + TextBodu(p) + TextCasovychBodu(p, casove);
    if (m_n.RozsireneBodovani) {
        // Under extended scoring only the OK reveal text is used, whatever the points.
        if (m_n.VlastniProzrazeniOdpovedi)
            return zisk + kNovyRadek + kNovyRadek + dosad(m_n.VlastniTextProzrazeniOdpovediOK);
        QString text = zisk + kNovyRadek + kNovyRadek + Texty::sMozBodoveOhodnoceni;
        for (size_t i = 0; i < polozky.size(); ++i)
            text += radekPolozky(static_cast<int>(i) + 1) + ParenthesizeNegative(polozky[i].Body) + u' ' +
                    PointsWord(polozky[i].Body) + QStringLiteral(" - ") + ShortenText(polozky[i].Text, 32);
        return text;
    }

    int oznacenych = 0, spravnych = 0;
    bool spatnaOznacena = false;
    for (const TPolozkaMoznosti& polozka : polozky) {
        const bool spravna = JeSpravna(polozka);
        oznacenych += polozka.Oznacena;
        spravnych += spravna;
        spatnaOznacena = spatnaOznacena || (polozka.Oznacena && !spravna);
    }
    // Unlike the edit line, the verdict here comes from the marks, not from p. With items 1 and 3
    // correct and only item 1 marked, 1 < 2 gives the incomplete verdict.
    const QString verdikt = spatnaOznacena          ? Texty::sSpatnaOdpoved
                            : oznacenych < spravnych ? Texty::sNeuplnaOdpoved
                                                     : Texty::sSpravnaOdpoved;
    const bool spravne = verdikt == Texty::sSpravnaOdpoved;
    QString text = verdikt + kNovyRadek + zisk;
    if (m_n.VlastniProzrazeniOdpovedi)
        return text + kNovyRadek + kNovyRadek +
               dosad(spravne ? m_n.VlastniTextProzrazeniOdpovediOK : m_n.VlastniTextProzrazeniOdpovediKO);
    if (spravne)
        return text;
    text += kNovyRadek + kNovyRadek;
    if (spravnych == 0)
        return text + Texty::sMozSpravneZadna;
    if (spravnych == static_cast<int>(polozky.size()))
        return text + Texty::sMozSpravneVsechny;
    text += Texty::sMozSpravneTyto;
    for (size_t i = 0; i < polozky.size(); ++i)
        if (JeSpravna(polozky[i]))
            text += radekPolozky(static_cast<int>(i) + 1) + ShortenText(polozky[i].Text, 32);
    return text;
}

void Zamichej(std::vector<int>& poradi, const TNahoda& nahoda)
{
    const int n = static_cast<int>(poradi.size());
    if (n == 0)
        return;
    // The loop makes n + 1 moves, so three entries are moved four times. The min keeps the index
    // inside the list should the hook return 1.
    for (int k = 0; k <= n; ++k) {
        const int i = std::min(n - 1, static_cast<int>(nahoda() * n));
        const int entry = poradi[static_cast<size_t>(i)];
        poradi.erase(poradi.begin() + i);
        poradi.push_back(entry);
    }
}

std::vector<int> PoradiPolozek(const std::vector<bool>& spravne, const TNastaveniMoznosti& nastaveni,
                               const TNahoda& nahoda)
{
    std::vector<int> poradi(spravne.size());
    for (size_t i = 0; i < poradi.size(); ++i)
        poradi[i] = static_cast<int>(i);
    if (nastaveni.NahodnePoradiPolozek)
        Zamichej(poradi, nahoda);
    if (nastaveni.NahodnyVyberPolozek) {
        Zamichej(poradi, nahoda);
        // The dialog stores at least 1; a count below it (a file stored by an earlier build, or
        // damaged) would show an empty group when no item is correct: one item is shown instead.
        const int vybrat = std::max(1, nastaveni.NahodneVybratPolozek);
        // Every correct item is kept whatever vybrat says. Wrong items are taken in shuffled order
        // only while the selection is smaller than vybrat, so two correct items with vybrat 1 show
        // both and no wrong one.
        std::vector<int> vyber;
        for (int i : poradi)
            if (spravne[static_cast<size_t>(i)])
                vyber.push_back(i);
        for (int i : poradi)
            if (!spravne[static_cast<size_t>(i)] && static_cast<int>(vyber.size()) < vybrat)
                vyber.push_back(i);
        poradi = std::move(vyber);
        // The final shuffle mixes the correct items, which were taken first, among the wrong ones.
        Zamichej(poradi, nahoda);
    }
    return poradi;
}
