/*
 * Looks up the script properties of a component or page in the table its kind publishes, and
 * converts between the table's typed getters and setters and the text, integer and real values
 * that expressions use. Every lookup scans the table in order with a case-insensitive name match.
 * PopisVlastnosti turns a miss into the property error, while the yes/no queries just answer
 * false.
 */
#include "Vlastnosti.h"

#include "Formatting.h"
#include "Texty.h"
#include "b_utils.h"

namespace {

// Script names are short ASCII words; comparing lower-cased without building a new string
// keeps lookups inside expressions cheap.
bool stejnyNazev(QStringView skript, const QString& nazev)
{
    // Only the script side is lowered, because TTabulkaPro stores table names in lower case. So
    // "Sirka" matches the entry "sirka".
    if (skript.size() != nazev.size())
        return false;
    for (qsizetype i = 0; i < skript.size(); ++i)
        if (skript[i].toLower() != nazev[i])
            return false;
    return true;
}

QString velkymi(QStringView skript) { return skript.toString().toUpper(); }

// The message gets the upper-cased script name first, then the object's name.
[[noreturn]] void chybaTypu(const QString& zprava, const TSkriptovyObjekt& objekt, QStringView skript)
{
    throw EqxPropertyError(Format(zprava, {velkymi(skript), objekt.JmenoObjektu()}));
}

} // namespace

const TPopisVlastnosti* TTabulkaVlastnosti::Najdi(QStringView skript) const
{
    // The first matching entry wins, so a later entry with the same script name is never reached.
    for (const TPopisVlastnosti& p : m_polozky)
        if (stejnyNazev(skript, p.Skript))
            return &p;
    return nullptr;
}

const TPopisVlastnosti& PopisVlastnosti(const TSkriptovyObjekt& objekt, QStringView skript)
{
    if (const TPopisVlastnosti* p = objekt.TabulkaVlastnosti().Najdi(skript))
        return *p;
    throw EqxPropertyError(Format(Texty::sKomponentaNemaVlastnost, {objekt.JmenoObjektu(), velkymi(skript)}));
}

void SeznamVlastnostiKomponenty(const TSkriptovyObjekt* objekt, QStringList& skriptoveNazvy,
                                QStringList& nazvyVlastnosti, QStringList& typy)
{
    // The lists are cleared before the null check, so a null object leaves all three empty rather
    // than holding an earlier result.
    skriptoveNazvy.clear();
    nazvyVlastnosti.clear();
    typy.clear();
    if (!objekt)
        return;
    for (const TPopisVlastnosti& p : objekt->TabulkaVlastnosti().Polozky()) {
        skriptoveNazvy.append(p.Skript);
        nazvyVlastnosti.append(p.Vlastnost);
        typy.append(QString(QChar::fromLatin1(p.Typ)));
    }
}

bool MaVlastnost(const TSkriptovyObjekt& objekt, QStringView skript)
{
    return objekt.TabulkaVlastnosti().Najdi(skript) != nullptr;
}

bool JeVlastnostLogicka(const TSkriptovyObjekt& objekt, QStringView skript)
{
    const TPopisVlastnosti* p = objekt.TabulkaVlastnosti().Najdi(skript);
    // A missing property is simply not logical here; no error is raised.
    return p && p->Typ == 'B';
}

bool JeVlastnostZapisovatelna(const TSkriptovyObjekt& objekt, QStringView skript)
{
    const TPopisVlastnosti* p = objekt.TabulkaVlastnosti().Najdi(skript);
    return p && p->Zapis;
}

int TypVlastnosti(const TSkriptovyObjekt& objekt, QStringView skript)
{
    // 'B' and 'S' both fall to the default and count as text. An unknown name raises the error
    // from PopisVlastnosti.
    switch (PopisVlastnosti(objekt, skript).Typ) {
    case 'R':
        return TypCislo;
    case 'I':
        return TypCeleCislo;
    default:
        return TypText;
    }
}

void NastavVlastnost(TSkriptovyObjekt& objekt, QStringView skript, const QString& text)
{
    const TPopisVlastnosti& p = PopisVlastnosti(objekt, skript);
    // A table entry without a setter is a computed value ("body", "cislo", "procent"); refusing
    // it here keeps a text assignment, which skips the store's writability test, from reaching it.
    if (!p.Zapis)
        throw EqxPropertyError(
            Format(Texty::sVlastnostJenProCteni, {objekt.JmenoObjektu() + u'.' + skript.toString()}));
    switch (p.Typ) {
    case 'B':
        // True only for text that upper-cases to "A": "a" gives true, while "ano" or an empty text
        // gives false.
        p.Zapis(objekt, text.toUpper() == u"A");
        break;
    case 'I': {
        const auto v = TryStrToInt(text);
        // Text the parser rejects raises the type error before the setter is called, so the
        // property keeps its value.
        if (!v)
            chybaTypu(Texty::sNelzePriraditCeleCislo, objekt, skript);
        p.Zapis(objekt, *v);
        break;
    }
    case 'R': {
        const auto v = TryStrToFloat(text);
        if (!v)
            chybaTypu(Texty::sNelzePriraditRealneCislo, objekt, skript);
        p.Zapis(objekt, *v);
        break;
    }
    default:
        p.Zapis(objekt, text);
        break;
    }
}

QString VlastnostJakoText(const TSkriptovyObjekt& objekt, QStringView skript)
{
    const TPopisVlastnosti& p = PopisVlastnosti(objekt, skript);
    // Only 'S' and 'B' read as text. A boolean becomes "A" or "N", the letters NastavVlastnost
    // takes back; an integer or real raises the error instead of being formatted.
    if (p.Typ == 'S')
        return std::get<QString>(p.Cti(objekt));
    if (p.Typ == 'B')
        return std::get<bool>(p.Cti(objekt)) ? QStringLiteral("A") : QStringLiteral("N");
    chybaTypu(Texty::sVlastnostNeniText, objekt, skript);
}

std::int32_t VlastnostJakoCeleCislo(const TSkriptovyObjekt& objekt, QStringView skript)
{
    const TPopisVlastnosti& p = PopisVlastnosti(objekt, skript);
    // Numeric types are not converted: a real property read as an integer raises the error, and
    // the real reader refuses integers the same way.
    if (p.Typ != 'I')
        chybaTypu(Texty::sVlastnostNeniCislo, objekt, skript);
    return std::get<std::int32_t>(p.Cti(objekt));
}

Extended VlastnostJakoRealneCislo(const TSkriptovyObjekt& objekt, QStringView skript)
{
    const TPopisVlastnosti& p = PopisVlastnosti(objekt, skript);
    if (p.Typ != 'R')
        chybaTypu(Texty::sVlastnostNeniRealne, objekt, skript);
    return std::get<Extended>(p.Cti(objekt));
}
