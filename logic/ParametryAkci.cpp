/*
 * Converts each action code's stored parameter to and from the fields the editor's dialogs show,
 * and checks those fields before they are joined. VychoziPoleAkce gives each code's field count
 * and presets. RozdelParametrAkce fills those fields from a stored text, and SlozParametrAkce
 * joins them back. Each Zkontroluj function first resets its TOdmitnuti, runs its tests in a fixed
 * order and stops at the first failure, reporting the field index and message. Comparisons,
 * questions and loop counts have their own split, join and check, built on the same helpers.
 */
#include "ParametryAkci.h"

#include "Formatting.h"
#include "PopisStranky.h"
#include "Texty.h"
#include "b_utils.h"

const QString VychoziSmtpServer = QStringLiteral("smtp.seznam.cz");
const QString VychoziSmtpUzivatel = QStringLiteral("quilora       ");

namespace {

// A text counts as blank when it is empty or begins with a space, so " x" is refused just like ""
// by every check that uses this.
bool prazdneNeboMezera(const QString& s) { return s.isEmpty() || s.front() == u' '; }

// Fills the refusal and always returns false, so a check can record the failure and leave in a
// single return statement.
bool odmitni(TOdmitnuti& o, int pole, const QString& zprava)
{
    o.Pole = pole;
    o.Zprava = zprava;
    return false;
}

// Only ASCII letters pass; accented letters fail, so JePlatnyIdentifikator refuses any name
// containing one.
bool jePismeno(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Shared by kon and vol, each passing its own messages: the blank test, then the underscore rule,
// then commas. A leading "_" is required on the master page and refused elsewhere, so "_x" passes
// only when predloha is true.
bool zkontrolujNazevPrechodu(const QString& nazev, bool predloha, const QString& mezery, const QString& podtrzitko,
                             const QString& naPredloze, const QString& carka, TOdmitnuti& o)
{
    if (prazdneNeboMezera(nazev))
        return odmitni(o, 0, mezery);
    if (!predloha && nazev.front() == u'_')
        return odmitni(o, 0, podtrzitko);
    if (predloha && nazev.front() != u'_')
        return odmitni(o, 0, naPredloze);
    // The name goes into a transition line, whose fields are split at commas without an escape:
    // a comma would shift the owner's column and row and the test could not be opened again.
    if (nazev.contains(u','))
        return odmitni(o, 0, carka);
    return true;
}

bool obsahujeZnakPorovnani(const QString& s)
{
    return s.contains(u'<') || s.contains(u'=') || s.contains(u'>');
}

} // namespace

// Only A to Z are shifted by the fixed ASCII distance; every other character, accented letters
// included, stays as it is, so "KonecA1" becomes "koneca1".
QString MalaPismenaAZ(const QString& text)
{
    QString s = text;
    for (QChar& c : s)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return s;
}

// An empty text is refused before front() is read; "_a1" passes, while "1a" and "a-b" do not.
bool JePlatnyIdentifikator(const QString& text)
{
    if (text.isEmpty() || !(jePismeno(text.front()) || text.front() == u'_'))
        return false;
    for (QChar c : text)
        if (!(jePismeno(c) || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    return true;
}

// The list's size is the field count the other functions rely on: RozdelParametrAkce indexes it
// directly, so each code it handles must get enough fields here.
QStringList VychoziPoleAkce(const QString& kod)
{
    if (kod == u"prir")
        return {QString(), QString()};
    if (kod == u"bodyc")
        return {QStringLiteral("Budik1")};
    if (kod == u"kon" || kod == u"vol" || kod == u"zapz" || kod == u"zazu")
        return {QString()};
    if (kod == u"cekej")
        return {QString::number(VychoziCekani)};
    if (kod == u"zazm")
        return {QString(), QString(), Texty::sVecZaznamu, VychoziSmtpServer, VychoziSmtpUzivatel};
    return {};
}

QStringList RozdelParametrAkce(const QString& kod, const QString& parametr)
{
    // Starts from the presets, which also give the list the size the indexing below needs.
    QStringList pole = VychoziPoleAkce(kod);
    if (kod == u"prir") {
        SplitAssignment(parametr, pole[0], pole[1]);
    } else if (kod == u"kon" || kod == u"vol" || kod == u"bodyc" || kod == u"zapz" || kod == u"zazu") {
        pole[0] = parametr;
    } else if (kod == u"zazm") {
        SplitInto5Fields(parametr, u'*', pole[0], pole[1], pole[2], pole[3], pole[4]);
    } else if (kod == u"cekej") {
        const auto ms = TryStrToInt(parametr);
        // An empty or non-integer text falls back to the preset, so "abc" gives "1000".
        pole[0] = QString::number(ms && !parametr.isEmpty() ? *ms : VychoziCekani);
    }
    return pole;
}

QString SlozParametrAkce(const QString& kod, const QStringList& pole)
{
    // Fields past the end of the list read as empty, so a shorter list than the code expects still
    // joins.
    auto p = [&pole](int i) { return i < pole.size() ? pole[i] : QString(); };
    if (kod == u"prir")
        return p(0) + Texty::sPrirazeniZnak + p(1);
    // Only A to Z are lowered, so "Konec" is stored as "konec".
    if (kod == u"kon" || kod == u"vol")
        return MalaPismenaAZ(p(0));
    if (kod == u"bodyc" || kod == u"zapz" || kod == u"zazu")
        return p(0);
    if (kod == u"zazm")
        return QStringList{p(0), p(1), p(2), p(3), p(4)}.join(u'*');
    if (kod == u"cekej") {
        // A text that is no integer is stored as the preset, so this join never writes a
        // non-number.
        const auto ms = TryStrToInt(p(0));
        return QString::number(ms ? *ms : VychoziCekani);
    }
    return QString();
}

bool ZkontrolujPoleAkce(const QString& kod, const QStringList& pole, bool predloha, TOdmitnuti& o)
{
    o = TOdmitnuti();
    auto p = [&pole](int i) { return i < pole.size() ? pole[i] : QString(); };
    if (kod == u"kon")
        return zkontrolujNazevPrechodu(p(0), predloha, Texty::sKonecMezery, Texty::sKonecPodtrzitko,
                                       Texty::sKonecPredloha, Texty::sCarkaVNazvuKonce, o);
    if (kod == u"vol")
        return zkontrolujNazevPrechodu(p(0), predloha, Texty::sVolaniMezery, Texty::sVolaniPodtrzitko,
                                       Texty::sVolaniPredloha, Texty::sCarkaVNazvuVolani, o);
    if (kod == u"prir") {
        if (prazdneNeboMezera(p(0)))
            return odmitni(o, 0, Texty::sPrirazeniLeva);
        // The split at run time takes the first ":" or "=" for the assignment sign.
        if (p(0).contains(u':') || p(0).contains(u'='))
            return odmitni(o, 0, Texty::sLevaStranaZnaky);
        if (prazdneNeboMezera(p(1)))
            return odmitni(o, 1, Texty::sPrirazeniPrava);
        return true;
    }
    if (kod == u"bodyc") {
        if (!JePlatnyIdentifikator(p(0)))
            return odmitni(o, 0, Format(Texty::sNeplatneJmenoKomponenty, {p(0)}));
        return true;
    }
    if (kod == u"zazu") {
        if (p(0).isEmpty())
            return odmitni(o, 0, Texty::sNeniNazevSouboru);
        // Only the part after the last "\" or "/" is tested for a dot, so "a.b/zaznam" passes
        // while "zaznam.txt" is refused; with no separator, lomitko is -1 and the whole name is
        // tested.
        const qsizetype lomitko = std::max(p(0).lastIndexOf(u'\\'), p(0).lastIndexOf(u'/'));
        if (p(0).mid(lomitko + 1).contains(u'.'))
            return odmitni(o, 0, Texty::sNazevSouboruSPriponou);
        return true;
    }
    if (kod == u"zazm") {
        // "*" separates the five fields and has no escape.
        for (int i = 0; i < 5; ++i)
            if (p(i).contains(u'*'))
                return odmitni(o, i, Texty::sHvezdickaVPoli);
        for (int i = 0; i < 5; ++i)
            if (ContainsControlCharacter(p(i)))
                return odmitni(o, i, Texty::sRidiciZnakVPoli);
        // Only recipient, sender and server must be filled; subject and user name may stay empty.
        if (p(0).isEmpty())
            return odmitni(o, 0, Texty::sNeniAdresat);
        if (p(1).isEmpty())
            return odmitni(o, 1, Texty::sNeniOdesilatel);
        if (p(3).isEmpty())
            return odmitni(o, 3, Texty::sNeniSmtpServer);
        return true;
    }
    if (kod == u"cekej") {
        // Checked here because the join would otherwise replace a non-number with the preset
        // without telling the author.
        if (!IsInteger(p(0)))
            return odmitni(o, 0, Texty::sPocetSekund);
        return true;
    }
    return true;
}

QString TextovyLiteral(const QString& text)
{
    // The reader ends a literal at a quote that no backslash precedes and turns \' back into a
    // quote, so escaping every quote gives any text back, a trailing backslash included.
    QString vnitrek = text;
    // For example, it's becomes 'it\'s'.
    vnitrek.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + vnitrek + u'\'';
}

TPorovnani RozdelPorovnani(const QString& parametr)
{
    TPorovnani p;
    SplitComparison(parametr, p.Leva, p.Operator, p.Prava);
    return p;
}

// Joined without spaces: "a", ">=" and "5" give "a>=5".
QString SlozPorovnani(const TPorovnani& p) { return p.Leva + p.Operator + p.Prava; }

bool ZkontrolujPorovnani(const TPorovnani& p, const TKontrolaVyrazu* kontrola, TOdmitnuti& o)
{
    o = TOdmitnuti();
    if (prazdneNeboMezera(p.Leva))
        return odmitni(o, 0, Texty::sChybneZapsanyVyraz);
    // The operator must match one of the six exactly, so "=<" or " =" is refused on field 1.
    if (std::find(OperatoryPorovnani.begin(), OperatoryPorovnani.end(), p.Operator) == OperatoryPorovnani.end())
        return odmitni(o, 1, Texty::sChybneZapsanyVyraz);
    if (prazdneNeboMezera(p.Prava))
        return odmitni(o, 2, Texty::sChybneZapsanyVyraz);
    // The run-time split cuts at the first of these characters.
    if (obsahujeZnakPorovnani(p.Leva))
        return odmitni(o, 0, Texty::sZnakyPorovnani);
    if (obsahujeZnakPorovnani(p.Prava))
        return odmitni(o, 2, Texty::sZnakyPorovnani);
    if (!kontrola)
        return true;
    // The checker may call a side both a number and a text; such a side then pairs with a side of
    // either kind.
    const bool levaCislo = kontrola->JeCiselny(p.Leva);
    const bool levaText = kontrola->JeTextovy(p.Leva);
    if (!levaCislo && !levaText)
        return odmitni(o, 0, Texty::sChybneZapsanyVyraz);
    const bool pravaCislo = kontrola->JeCiselny(p.Prava);
    const bool pravaText = kontrola->JeTextovy(p.Prava);
    if (!pravaCislo && !pravaText)
        return odmitni(o, 2, Texty::sChybneZapsanyVyraz);
    // Numbers are compared when both sides are numbers, texts when both are texts.
    if (!(levaCislo && pravaCislo) && !(levaText && pravaText))
        return odmitni(o, 2, Texty::sRuzneTypyStran);
    return true;
}

TDotaz RozdelDotaz(const QString& parametr)
{
    TDotaz d;
    QString druh;
    QStringList tlacitka, priznaky;
    ParseQuestionCondition(parametr, d.Otazka, druh, tlacitka, priznaky);
    // A flag counts only when it is exactly "1"; flags beyond the stored list read as unset.
    auto priznak = [&priznaky](int i) { return i < priznaky.size() && priznaky[i] == u"1"; };
    if (druh == u"U") {
        d.VlastniTlacitka = true;
        for (int i = 0; i < 4; ++i) {
            // Captions missing from the stored text become empty, replacing the presets "Ano" and
            // "Ne".
            d.Tlacitka[static_cast<size_t>(i)] = i < tlacitka.size() ? tlacitka[i] : QString();
            d.Splneno[static_cast<size_t>(i)] = priznak(i);
        }
    } else {
        // "Ano" when the first flag is set, then "Ne" when the second is.
        if (priznak(0))
            d.SplnenoPriNe = false;
        // When both flags are set, this later check wins and SplnenoPriNe ends true; with neither
        // set, the preset false remains.
        if (priznak(1))
            d.SplnenoPriNe = true;
    }
    return d;
}

QString SlozDotaz(const TDotaz& d)
{
    // The yes/no form always writes fixed captions and flags, so a question "Q" satisfied by "Ne"
    // is stored as "Q\D\Ano;Ne;;\0;1;0;0".
    if (!d.VlastniTlacitka)
        return d.Otazka + QStringLiteral("\\D\\Ano;Ne;;\\") +
               (d.SplnenoPriNe ? QStringLiteral("0;1;0;0") : QStringLiteral("1;0;0;0"));
    QStringList priznaky;
    for (bool s : d.Splneno)
        priznaky << (s ? QStringLiteral("1") : QStringLiteral("0"));
    // Own buttons are stored as the question, "\U\", the four captions joined by ";", "\", then
    // four 0/1 flags, for example "Q\U\A;B;;\1;0;0;0".
    return d.Otazka + QStringLiteral("\\U\\") + QStringList(d.Tlacitka.begin(), d.Tlacitka.end()).join(u';') +
           u'\\' + priznaky.join(u';');
}

bool ZkontrolujDotaz(const TDotaz& d, TOdmitnuti& o)
{
    o = TOdmitnuti();
    // The question runs up to the first "\", which has no escape.
    if (d.Otazka.contains(u'\\'))
        return odmitni(o, 0, Texty::sLomitkoVDotazu);
    if (!d.VlastniTlacitka)
        return true;
    // A caption made only of spaces counts as empty.
    auto prazdne = [&d](int i) { return TrimLeadingSpaces(d.Tlacitka[static_cast<size_t>(i)]).isEmpty(); };
    if (prazdne(0) && prazdne(1) && prazdne(2) && prazdne(3))
        return odmitni(o, 1, Texty::sVyplnteTlacitko);
    bool vyplneneZa = false;
    // Scanning from the last button, an empty caption before a filled one is a gap: with captions
    // "A", "", "C", "" the flag is set at index 2, and index 1 is refused and reported as field 2.
    for (int i = 3; i >= 0; --i) {
        if (!prazdne(i))
            vyplneneZa = true;
        else if (vyplneneZa)
            return odmitni(o, i + 1, Texty::sVynechaneTlacitko);
    }
    // A button without a caption cannot be the one that satisfies the condition.
    for (int i = 0; i < 4; ++i)
        if (prazdne(i) && d.Splneno[static_cast<size_t>(i)])
            return odmitni(o, i + 1, Texty::sTlacitkoBezTextu);
    for (int i = 0; i < 4; ++i) {
        const QString& t = d.Tlacitka[static_cast<size_t>(i)];
        // ";" separates the captions and "\" separates the stored parts, so neither may appear
        // inside a caption.
        if (t.contains(u';') || t.contains(u'\\'))
            return odmitni(o, i + 1, Texty::sZnakyVTlacitku);
    }
    return true;
}

int RozdelPocetOpakovani(const QString& parametr)
{
    // Spaces around the number are ignored, so " 5 " gives 5, while "" or "x" give the preset.
    const auto n = TryStrToInt(parametr.trimmed());
    return n && !parametr.trimmed().isEmpty() ? *n : VychoziPocetOpakovani;
}
