/*
 * Scores a pupil's answer to an edit line and builds the text that reports it, reading the
 * author's settings by reference. Body picks a test by the edit type: comparison or the keyword
 * test for text, a match for integers, and exact, tolerance or interval checks for reals. The
 * author's numeric values pass through dosad first, and the pupil's text never does.
 * TextVyhodnoceni then takes the verdict from the points alone and, for a wrong answer, adds the
 * explanation that vysvetleni chooses by the same type.
 */
#include "VyhodnoceniEditu.h"

#include "Formatting.h"
#include "StringCompare_wildCards.h"
#include "Texty.h"
#include "b_utils.h"
#include "r_utils.h"

#include <QLocale>
#include <cmath>

namespace {

const QString kNovyRadek = QStringLiteral("\r\n");

// The right integer of an entry: substituted, converted as a real, cut to its whole part.
std::optional<std::int64_t> celeCislo(const QString& text)
{
    // The bound keeps the cast inside the range of a 64-bit integer. A text that does not convert,
    // an infinity, a NaN or a larger value gives no number. Truncation goes toward zero: "7.8"
    // gives 7 and "-7.8" gives -7.
    const auto x = TryStrToFloat(text);
    if (!x || !std::isfinite(*x) || std::fabs(*x) > 9.2e18L)
        return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(*x));
}

// Keywords listed one a line, quoted, with a comma after all but the last.
QString seznamSlov(const QStringList& slova, int odsazeni)
{
    QString text;
    for (int i = 0; i < slova.size(); ++i) {
        // Each word starts a new line indented by odsazeni blanks: ["a", "b"] with 4 gives "\r\n
        // 'a',\r\n    'b'".
        text += kNovyRadek + QString(odsazeni, u' ') + u'\'' + slova[i] + u'\'';
        if (i + 1 < slova.size())
            text += u',';
    }
    return text;
}

} // namespace

QString TextBodu(Extended body)
{
    const QString text = FormatPoints(body);
    return ParenthesizeNegative(text) + u' ' + PointsWord(text);
}

QString TextCasovychBodu(int p, const TCasoveBody& casove)
{
    if (!casove.Casove)
        return QString();
    // The product is taken as Extended before dividing, so the fraction survives: p = 5 at 75%
    // gives 3.75, not the 3 of integer division.
    return QStringLiteral(" (") + Texty::sZaznamPodleCasu + u' ' + QString::number(casove.Procento) +
           QStringLiteral("%, tj. ") + TextBodu(static_cast<Extended>(p) * casove.Procento / 100) + u')';
}

// m_n is only a reference, so the settings must outlive the evaluator.
TVyhodnoceniEditu::TVyhodnoceniEditu(const TNastaveniEditu& nastaveni, TEditType typ, TDosazeni dosazeni)
    : m_n(nastaveni), m_typ(typ), m_dosazeni(std::move(dosazeni))
{
}

QString TVyhodnoceniEditu::dosad(const QString& text) const { return m_dosazeni ? m_dosazeni(text) : text; }

QString TVyhodnoceniEditu::TextOdpovedi(const QString& odpoved) { return Texty::sEdtZadanaOdpoved + odpoved; }

QStringList TVyhodnoceniEditu::Slova(const QString& odpoved)
{
    static const QString oddelovace = QStringLiteral(" !,-.;?");
    QStringList slova;
    QString slovo;
    // Runs of separators give no empty words. Every other character, tabs and line breaks
    // included, stays inside a word: "a, b!" gives ["a", "b"].
    for (const QChar c : odpoved) {
        if (oddelovace.contains(c)) {
            if (!slovo.isEmpty())
                slova.append(slovo);
            slovo.clear();
        } else {
            slovo += c;
        }
    }
    if (!slovo.isEmpty())
        slova.append(slovo);
    return slova;
}

bool TVyhodnoceniEditu::KontrolaKlicovychSlov(const QString& odpoved) const
{
    const bool velikost = m_n.RozlisovatMalaVelka;
    const bool znaky = m_n.PouzivatZastupneZnaky;
    // slova is not const because the ignore check removes words from it. najdi captures it by
    // reference, so later searches see the shortened list.
    QStringList slova = Slova(odpoved);
    auto najdi = [&](const QString& k) { return WildcardIndexOf(k, slova, velikost, znaky); };

    if (m_n.VsechnaPovinnaKlicovaSlova) {
        int predchozi = -1;
        for (const QString& k : m_n.KlicovaSlovaPovinna) {
            const int i = najdi(k);
            if (i < 0)
                return false;
            // Each key is checked against the index found for the previous key, so two keys may
            // share a word but may not go backwards. With words ["b", "a"] and required ["a",
            // "b"], a is found at 1 and b at 0, and the answer is refused.
            if (m_n.PovinnaSlovaVPoradi && i < predchozi)
                return false;
            predchozi = i;
        }
    } else {
        // With an empty required list this branch refuses every answer, while the all-required
        // branch accepts it.
        bool nektere = false;
        for (const QString& k : m_n.KlicovaSlovaPovinna)
            nektere = nektere || najdi(k) >= 0;
        if (!nektere)
            return false;
    }
    for (const QString& k : m_n.KlicovaSlovaZakazana)
        if (najdi(k) >= 0)
            return false;
    // Every match of each listed key is removed. Any word left over is one the author did not
    // name, and it refuses the answer.
    if (m_n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova) {
        for (const QStringList* seznam : {&m_n.KlicovaSlovaPovinna, &m_n.KlicovaSlovaZakazana,
                                          &m_n.KlicovaSlovaIgnorovana})
            for (const QString& k : *seznam)
                for (int i = najdi(k); i >= 0; i = najdi(k))
                    slova.removeAt(i);
        if (!slova.isEmpty())
            return false;
    }
    return true;
}

int TVyhodnoceniEditu::Body(const QString& odpoved) const
{
    const int ok = m_n.BodyZaSpravnou, ko = m_n.BodyZaSpatnou;
    switch (m_typ) {
    case etString:
        // Only sorKlicovaSlova selects the keyword test. Every other setting compares the whole
        // answer with each right text, and an empty list of right texts refuses.
        if (m_n.JakJeSpravnaOdpovedRetezec == sorKlicovaSlova)
            return KontrolaKlicovychSlov(odpoved) ? ok : ko;
        for (const QString& spravna : m_n.SpravnaOdpovedRetezec) {
            // Without case sensitivity, both sides are upper-cased by the default locale. The
            // right texts are used as they are, without substitution.
            const bool stejne = m_n.RozlisovatMalaVelka ? odpoved == spravna
                                                        : QLocale().toUpper(odpoved) == QLocale().toUpper(spravna);
            if (stejne)
                return ok;
        }
        return ko;
    case etInteger: {
        const auto n = TryStrToInt(odpoved);
        if (!n)
            return ko;
        for (const QString& spravna : m_n.SpravnaOdpovedCislaCela) {
            // Each right answer is substituted and truncated, so "7.8" accepts the pupil's 7. A
            // right answer that does not convert is skipped rather than raising.
            const auto c = celeCislo(dosad(spravna));
            if (c && *c == *n)
                return ok;
        }
        return ko;
    }
    case etReal: {
        const auto x = TryStrToFloat(odpoved);
        if (!x)
            return ko;
        bool spravne = false;
        switch (m_n.JakJeSpravnaOdpovedRealneCislo) {
        case soPresne:
            spravne = *x == StrToFloat(dosad(m_n.SpravnaOdpovedCisloRealne));
            break;
        case soTolerance: {
            const Extended e = StrToFloat(dosad(m_n.SpravnaOdpovedCisloRealne));
            // The width comes from |e|: with e itself a negative expected value would swap the bounds and
            // refuse every answer, the expected value included.
            const Extended d = m_n.Tolerance * (e < 0 ? -e : e) / 100;
            // With e = -50 and Tolerance 10, d is 5, so everything from -55 to -45 inclusive
            // counts as right.
            spravne = e - d <= *x && *x <= e + d;
            break;
        }
        case soInterval: {
            const Extended a = StrToFloat(dosad(m_n.RozmeziOd));
            // The lower bound is converted first, and an answer below it is refused before the
            // upper bound is read. Both bounds are inclusive.
            if (*x < a)
                break;
            spravne = *x <= StrToFloat(dosad(m_n.RozmeziDo));
            break;
        }
        }
        return spravne ? ok : ko;
    }
    }
    return ko;
}

QString TVyhodnoceniEditu::TextVyhodnoceni(int p, const TCasoveBody& casove) const
{
    // The verdict comes from the points alone: p equal to BodyZaSpravnou reads as right, and any
    // other value reads as wrong.
    const bool spravne = p == m_n.BodyZaSpravnou;
    QString text = spravne ? Texty::sSpravnaOdpoved : Texty::sSpatnaOdpoved;
    // The author's own reveal text replaces both the points line and the explanation.
    if (m_n.VlastniProzrazeniOdpovedi)
        return text + kNovyRadek + kNovyRadek +
               dosad(spravne ? m_n.VlastniTextProzrazeniOdpovediOK : m_n.VlastniTextProzrazeniOdpovediKO);
    text += kNovyRadek + Texty::sZisk + QStringLiteral(": ") + TextBodu(p) + TextCasovychBodu(p, casove);
    if (!spravne) {
        const QString proc = vysvetleni();
        if (!proc.isEmpty())
            text += kNovyRadek + kNovyRadek + proc;
    }
    return text;
}

QString TVyhodnoceniEditu::vysvetleni() const
{
    switch (m_typ) {
    case etInteger:
        return vysvetleniCelehoCisla();
    case etReal:
        return vysvetleniRealnehoCisla();
    case etString:
        break;
    }
    // etString and any value outside the switch fall through to the text explanation.
    return vysvetleniRetezce();
}

QString TVyhodnoceniEditu::vysvetleniCelehoCisla() const
{
    const QStringList& cisla = m_n.SpravnaOdpovedCislaCela;
    // The right answers here are not guarded: one that does not convert raises.
    auto cislo = [&](const QString& s) {
        const Extended x = StrToFloat(dosad(s));
        return QString::number(static_cast<qint64>(std::trunc(x)));
    };
    // An empty list gives an empty text, which TextVyhodnoceni leaves out.
    if (cisla.size() == 1)
        return Format(Texty::sEdtCeleCislo, {cislo(cisla[0])});
    if (cisla.size() >= 2) {
        QStringList texty;
        for (const QString& s : cisla)
            texty.append(cislo(s));
        return Texty::sEdtJednoZCelychCisel + texty.join(QStringLiteral("; ")) + u'.';
    }
    return QString();
}

QString TVyhodnoceniEditu::vysvetleniRealnehoCisla() const
{
    // These values go through TryStrToFloat, so an author value that does not convert gives
    // sEdtOdpovedNeniZadana instead of raising as Body does.
    auto hodnota = [&](const QString& s) { return TryStrToFloat(dosad(s)); };
    switch (m_n.JakJeSpravnaOdpovedRealneCislo) {
    case soPresne:
        if (const auto e = hodnota(m_n.SpravnaOdpovedCisloRealne))
            return QString(Texty::sEdtRealneCislo).replace(QLatin1String("%g"), FloatToStr(*e));
        break;
    case soTolerance:
        if (const auto e = hodnota(m_n.SpravnaOdpovedCisloRealne))
            return QString(Texty::sEdtRealneCisloTolerance)
                       .replace(QLatin1String("%g"), FloatToStr(*e))
                       .replace(QLatin1String("%d"), QString::number(m_n.Tolerance)) +
                   QStringLiteral("%.");
        break;
    case soInterval: {
        const auto a = hodnota(m_n.RozmeziOd);
        const auto b = hodnota(m_n.RozmeziDo);
        if (a && b) {
            QString s = Texty::sEdtRealneCisloInterval;
            // The first "%g" takes the lower bound. After that replacement, the next indexOf finds
            // the second "%g", which takes the upper bound.
            s.replace(s.indexOf(QLatin1String("%g")), 2, FloatToStr(*a));
            s.replace(s.indexOf(QLatin1String("%g")), 2, FloatToStr(*b));
            return s;
        }
        break;
    }
    }
    return Texty::sEdtOdpovedNeniZadana;
}

QString TVyhodnoceniEditu::vysvetleniRetezce() const
{
    const QString bezOhledu = m_n.RozlisovatMalaVelka ? QString() : kNovyRadek + Texty::sEdtBezOhleduNaVelikost;
    if (m_n.JakJeSpravnaOdpovedRetezec == sorPorovnani) {
        const QStringList& odpovedi = m_n.SpravnaOdpovedRetezec;
        if (odpovedi.isEmpty())
            return QString();
        QString text;
        if (odpovedi.size() == 1)
            text = Texty::sEdtSpravnouOdpovediJe + kNovyRadek + QStringLiteral("    '") + odpovedi[0] + u'\'';
        else
            text = Texty::sEdtJedenZRetezcu + u':' + seznamSlov(odpovedi, 4);
        return text + bezOhledu + u'.';
    }
    return Texty::sEdtSpravnaOdpoved + u' ' + vysvetleniKlicovychSlov() + bezOhledu + u'.';
}

QString TVyhodnoceniEditu::vysvetleniKlicovychSlov() const
{
    QString text;
    const QStringList& povinna = m_n.KlicovaSlovaPovinna;
    if (!povinna.isEmpty()) {
        text += kNovyRadek + u' ' + Texty::sEdtMusiObsahovat + u' ';
        // The wording follows KontrolaKlicovychSlov: one word, all words (with the order line when
        // PovinnaSlovaVPoradi holds), or at least one.
        if (povinna.size() == 1) {
            text += Texty::sEdtSlovo;
        } else if (m_n.VsechnaPovinnaKlicovaSlova) {
            text += Texty::sEdtVsechnaSlova;
            if (m_n.PovinnaSlovaVPoradi)
                text += kNovyRadek + QStringLiteral("   ") + Texty::sEdtVUvedenemPoradi;
            text += u':';
        } else {
            text += Texty::sEdtAsponJedno;
        }
        text += seznamSlov(povinna, 5);
    }
    const QStringList& zakazana = m_n.KlicovaSlovaZakazana;
    if (!zakazana.isEmpty()) {
        text += kNovyRadek + u' ' + Texty::sEdtNesmiObsahovat + u' ' +
                (zakazana.size() == 1 ? Texty::sEdtSlovo : Texty::sEdtZadneZeSlov) + seznamSlov(zakazana, 5);
    }
    const QStringList& ignorovana = m_n.KlicovaSlovaIgnorovana;
    // Only in this mode do unnamed words refuse an answer, so only here are the ignored words
    // listed. Otherwise one line says that every other word is ignored.
    if (m_n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova) {
        if (!ignorovana.isEmpty())
            text += kNovyRadek + u' ' +
                    (ignorovana.size() == 1 ? Texty::sEdtIgnorovanoSlovo : Texty::sEdtIgnorovanaSlova) +
                    seznamSlov(ignorovana, 5);
    } else {
        text += kNovyRadek + u' ' + Texty::sEdtOstatniIgnorovana;
    }
    return text;
}
