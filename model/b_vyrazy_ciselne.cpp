#include "b_vyrazy_ciselne.h"

#include "Texty.h"
#include "b_utils.h"
#include "b_vyrazy_retezcove.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Nesting beyond this is refused instead of running the stack out.
constexpr int MaxHloubka = 500;

// Exactly representable powers of ten for numbers of at most 19 digits.
constexpr Extended mocninyDeseti[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                      1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

bool jeCislice(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool ukoncujeJmeno(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u')':
    case u'*':
    case u'+':
    case u'-':
    case u'/':
        return true;
    default:
        return false;
    }
}

bool zavorkySedi(const QString& vyraz)
{
    int pocet = 0;
    for (QChar c : vyraz) {
        if (c == u'(')
            ++pocet;
        else if (c == u')' && --pocet < 0)
            return false;
    }
    return pocet == 0;
}

// An expression is parsed once into a program that is run at every evaluation: operands in the
// order the text names them, each operator after its operands. A text that breaks the grammar
// gets its refusal as an instruction at the place where reading stopped, so the names before it
// are looked up (and refused) first, exactly as a single reading pass would do it.
// The form run outside check mode drops the factor marks (they only act in a check), computes
// what stands on numbers alone in advance, and gives an operator whose right operand is a number
// or a name that operand itself (the ...C and ...J instructions), so that a usual expression runs
// in a few steps.
enum class TOp : std::uint8_t {
    Cislo, Jmeno, Neguj, Plus, Minus, Krat, Deleno, Faktor, Chyba, Hloubka,
    PlusC, MinusC, KratC, DelenoC, PlusJ, MinusJ, KratJ, DelenoJ,
};

struct TInstrukce {
    TOp op;
    bool realny = false; // a number written with a decimal part
    std::uint32_t jmeno = 0; // index of the name, for TOp::Jmeno
    Extended hodnota = 0;
};

struct TJmenoVProgramu {
    QString text;
    QString velkymi;
    // The variable found last time, valid while the list keeps its generation.
    mutable const TSeznamPromennych* seznam = nullptr;
    mutable std::uint64_t generace = 0;
    mutable TPromenna* promenna = nullptr;
};

struct TProgram {
    bool zavorkySedi = true;
    std::vector<TInstrukce> kod; // as read, for checks
    std::vector<TInstrukce> rychly; // the same reduced, for runs
    std::vector<TJmenoVProgramu> jmena;
    QString chyba; // the message of a Chyba or Hloubka instruction
    int zasobnik = 0; // the most values the program holds at once
    // For each name, its variable in the list of generation `generace`, or none: a run checks
    // one number for all names instead of the list and generation at each. Written in place,
    // so a run that a nested evaluation refreshes keeps reading valid pointers.
    mutable std::uint64_t generace = 0;
    mutable std::vector<const TPromenna*> promenne;
};

class TPrekladac {
public:
    TPrekladac(const QString& vyraz, TProgram& program)
        : m_vyraz(vyraz), m_s(vyraz.constData()), m_n(vyraz.size()), m_p(program)
    {
    }

    void Preloz()
    {
        try {
            vyraz();
            if (m_pos < m_n)
                chybnyTvar();
        } catch (const TKonec&) {
        }
        int hloubka = 0;
        for (const TInstrukce& i : m_p.kod) {
            switch (i.op) {
            case TOp::Cislo:
            case TOp::Jmeno: ++hloubka; break;
            case TOp::Plus:
            case TOp::Minus:
            case TOp::Krat:
            case TOp::Deleno: --hloubka; break;
            default: break;
            }
            m_p.zasobnik = std::max(m_p.zasobnik, hloubka);
        }
        zredukuj();
    }

private:
    struct TKonec {};

    [[noreturn]] void chybnyTvar()
    {
        m_p.chyba = Format(Texty::sChybnyTvarVyrazu, {m_vyraz, m_vyraz.mid(m_pos)});
        m_p.kod.push_back({TOp::Chyba});
        throw TKonec{};
    }

    void vloz(TOp op) { m_p.kod.push_back({op}); }

    // Builds the run form from the code as read. Numbers are combined with the same Extended
    // arithmetic a run uses, in the same order, so the values are the same to the last bit; a
    // division by a zero number stays, so that the run raises it.
    void zredukuj()
    {
        std::vector<TInstrukce>& r = m_p.rychly;
        r.reserve(m_p.kod.size());
        for (const TInstrukce& i : m_p.kod) {
            if (i.op == TOp::Faktor)
                continue;
            const bool binarni = i.op == TOp::Plus || i.op == TOp::Minus || i.op == TOp::Krat || i.op == TOp::Deleno;
            if (i.op == TOp::Neguj && !r.empty() && r.back().op == TOp::Cislo) {
                r.back().hodnota = -r.back().hodnota;
                continue;
            }
            if (!binarni || r.empty()) {
                r.push_back(i);
                continue;
            }
            TInstrukce& prava = r.back();
            if (prava.op == TOp::Cislo && !(i.op == TOp::Deleno && prava.hodnota == 0)) {
                if (r.size() >= 2 && r[r.size() - 2].op == TOp::Cislo) {
                    TInstrukce& leva = r[r.size() - 2];
                    switch (i.op) {
                    case TOp::Plus: leva.hodnota += prava.hodnota; break;
                    case TOp::Minus: leva.hodnota -= prava.hodnota; break;
                    case TOp::Krat: leva.hodnota *= prava.hodnota; break;
                    default: leva.hodnota /= prava.hodnota; break;
                    }
                    leva.realny = leva.realny || prava.realny || i.op == TOp::Deleno;
                    r.pop_back();
                    continue;
                }
                prava.op = i.op == TOp::Plus ? TOp::PlusC : i.op == TOp::Minus ? TOp::MinusC
                         : i.op == TOp::Krat ? TOp::KratC : TOp::DelenoC;
                continue;
            }
            if (prava.op == TOp::Jmeno) {
                prava.op = i.op == TOp::Plus ? TOp::PlusJ : i.op == TOp::Minus ? TOp::MinusJ
                         : i.op == TOp::Krat ? TOp::KratJ : TOp::DelenoJ;
                continue;
            }
            r.push_back(i);
        }
    }

    void mezery()
    {
        while (m_pos < m_n && m_s[m_pos] == u' ')
            ++m_pos;
    }

    void vyraz()
    {
        if (++m_hloubka > MaxHloubka) {
            m_p.chyba = Format(Texty::sChybnyTvarVyrazu, {m_vyraz, m_vyraz.mid(m_pos)});
            m_p.kod.push_back({TOp::Hloubka});
            throw TKonec{};
        }
        clen();
        for (;;) {
            mezery();
            if (m_pos >= m_n || (m_s[m_pos] != u'+' && m_s[m_pos] != u'-'))
                break;
            const bool plus = m_s[m_pos++] == u'+';
            clen();
            vloz(plus ? TOp::Plus : TOp::Minus);
        }
        --m_hloubka;
    }

    void clen()
    {
        faktor();
        for (;;) {
            mezery();
            if (m_pos >= m_n || (m_s[m_pos] != u'*' && m_s[m_pos] != u'/'))
                break;
            const bool krat = m_s[m_pos++] == u'*';
            faktor();
            vloz(krat ? TOp::Krat : TOp::Deleno);
        }
    }

    void faktor()
    {
        mezery();
        operand();
        vloz(TOp::Faktor);
    }

    void operand()
    {
        bool zaporne = false;
        if (m_pos < m_n && m_s[m_pos] == u'-') {
            zaporne = true;
            ++m_pos;
        }
        const QChar c = m_pos < m_n ? m_s[m_pos] : QChar();
        if (m_pos < m_n && (jeCislice(c) || c == u'+' || c == u'-')) {
            cislo();
        } else if (c == u'(') {
            ++m_pos;
            vyraz();
            mezery();
            if (m_pos < m_n && m_s[m_pos] == u')')
                ++m_pos;
        } else {
            jmeno();
        }
        mezery();
        if (zaporne)
            vloz(TOp::Neguj);
    }

    // Digits are gathered as one integer and scaled once, so the value is the nearest real to
    // the written number however many digits it has.
    void cislo()
    {
        const qsizetype zacatek = m_pos;
        std::uint64_t mantisa = 0;
        int cislic = 0, desetinnych = 0;
        bool realny = false;
        auto behCislic = [&](bool desetinne) {
            if (m_pos >= m_n || !jeCislice(m_s[m_pos]))
                chybnyTvar();
            while (m_pos < m_n && jeCislice(m_s[m_pos])) {
                if (cislic < 19)
                    mantisa = mantisa * 10 + (m_s[m_pos].unicode() - u'0');
                ++cislic;
                if (desetinne)
                    ++desetinnych;
                ++m_pos;
            }
        };
        behCislic(false);
        if (m_pos < m_n && (m_s[m_pos] == u',' || m_s[m_pos] == u'.')) {
            ++m_pos;
            behCislic(true);
            realny = true;
        }
        Extended v;
        if (cislic <= 19) {
            v = static_cast<Extended>(mantisa) / mocninyDeseti[desetinnych];
        } else {
            std::string ascii;
            ascii.reserve(static_cast<size_t>(m_pos - zacatek));
            for (qsizetype i = zacatek; i < m_pos; ++i)
                ascii += jeCislice(m_s[i]) ? static_cast<char>(m_s[i].unicode()) : '.';
            v = std::strtold(ascii.c_str(), nullptr);
        }
        m_p.kod.push_back({TOp::Cislo, realny, 0, v});
    }

    void jmeno()
    {
        const qsizetype zacatek = m_pos;
        while (m_pos < m_n && !ukoncujeJmeno(m_s[m_pos]))
            ++m_pos;
        TJmenoVProgramu j;
        j.text = m_vyraz.mid(zacatek, m_pos - zacatek);
        j.velkymi = JmenoPromenneVelkymi(j.text);
        m_p.kod.push_back({TOp::Jmeno, false, static_cast<std::uint32_t>(m_p.jmena.size()), 0});
        m_p.jmena.push_back(std::move(j));
    }

    const QString& m_vyraz;
    const QChar* m_s;
    qsizetype m_n;
    qsizetype m_pos = 0;
    int m_hloubka = 0;
    TProgram& m_p;
};

// Programs are freed only when no evaluation runs, so a nested one (a property read that
// evaluates) never frees the program of the one around it.
int g_vyhodnoceni = 0;

struct TBehVyhodnoceni {
    TBehVyhodnoceni() { ++g_vyhodnoceni; }
    ~TBehVyhodnoceni() { --g_vyhodnoceni; }
    TBehVyhodnoceni(const TBehVyhodnoceni&) = delete;
    TBehVyhodnoceni& operator=(const TBehVyhodnoceni&) = delete;
};

// The programs of the texts evaluated so far.
class TPreklady {
public:
    // The last texts by the address of their characters: the same text object asked again is
    // found without reading it. Each slot keeps a reference to the text, so its characters can
    // neither change nor be given to another text while they are the key here.
    [[gnu::always_inline]] const TProgram& Program(const QString& vyraz)
    {
        // Texts made one after another lie close together: by the address bits just above the
        // allocation grain, texts within 16 kB of each other never share a slot.
        const auto adresa = reinterpret_cast<std::uintptr_t>(vyraz.constData());
        TSlot& slot = m_posledni[(adresa >> 4) % m_posledni.size()];
        if (slot.program && slot.klic.data_ptr().isSharedWith(vyraz.data_ptr()) &&
            slot.klic.constData() == vyraz.constData() && slot.klic.size() == vyraz.size()) [[likely]]
            return *slot.program;
        return najdiNeboPreloz(vyraz, slot);
    }

private:
    struct TSlot {
        QString klic;
        const TProgram* program = nullptr;
    };

    [[gnu::noinline]] const TProgram& najdiNeboPreloz(const QString& vyraz, TSlot& slot)
    {
        auto it = m_vsechny.find(vyraz);
        if (it == m_vsechny.end()) {
            auto novy = std::make_unique<TProgram>();
            novy->zavorkySedi = zavorkySedi(vyraz);
            if (novy->zavorkySedi)
                TPrekladac(vyraz, *novy).Preloz();
            novy->promenne.assign(novy->jmena.size(), nullptr);
            // Texts typed in the editor one by one must not pile up.
            if (m_vsechny.size() >= 8192 && g_vyhodnoceni == 0) {
                for (TSlot& s : m_posledni)
                    s = TSlot();
                m_vsechny.clear();
            }
            it = m_vsechny.emplace(vyraz, std::move(novy)).first;
        }
        slot.klic = vyraz;
        slot.program = it->second.get();
        return *slot.program;
    }

    std::array<TSlot, 1024> m_posledni;
    std::unordered_map<QString, std::unique_ptr<TProgram>> m_vsechny;
};

[[gnu::always_inline]] inline const TProgram& prelozeny(const QString& vyraz)
{
    static TPreklady preklady;
    return preklady.Program(vyraz);
}

// Runs a program. The checker runs the same program: every refusal raises, and the checker
// turns that into false.
class TVykonavac {
public:
    TVykonavac(const TSeznamPromennych& seznam, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
               bool povolitPrevod, bool jenKontrola, bool jeKontrolor, bool& realny, TNalezyVyrazu* nalezy)
        : m_seznam(seznam), m_stranka(stranka), m_predloha(predloha),
          m_povolitPrevod(povolitPrevod), m_jenKontrola(jenKontrola), m_jeKontrolor(jeKontrolor), m_realny(realny),
          m_chyby(nalezy ? &nalezy->Chyby : nullptr), m_pouzita(nalezy ? &nalezy->PouzitaPredloha : nullptr)
    {
    }

    // The top of the stack is kept apart in `v`, so that the usual step (an operator with its
    // right operand in the instruction) touches no memory.
    [[gnu::always_inline]] Extended Spocti(const TProgram& p, const std::vector<TInstrukce>& kod)
    {
        Extended malyZasobnik[16];
        std::unique_ptr<Extended[]> velkyZasobnik;
        Extended* z = malyZasobnik;
        if (p.zasobnik > 16) [[unlikely]] {
            velkyZasobnik = std::make_unique<Extended[]>(static_cast<size_t>(p.zasobnik));
            z = velkyZasobnik.get();
        }
        int n = 0; // values below the top
        Extended v = 0;
        bool realny = false;
        if (p.generace != m_seznam.Generace()) [[unlikely]]
            najdiCisla(p);
        const TPromenna* const* const promenne = p.promenne.data();
        const TInstrukce* k = kod.data();
        const TInstrukce* const konec = k + kod.size();
        // A program starts with an operand: it becomes the top without storing the empty one
        // below it.
        if (k != konec && k->op == TOp::Cislo) {
            realny = k->realny;
            v = k->hodnota;
            ++k;
        } else if (k != konec && k->op == TOp::Jmeno) {
            if (const TPromenna* c = promenne[k->jmeno]; c && c->Typ == TypCislo) {
                realny = true;
                v = c->Cislo;
            } else {
                v = jmenoPomalu(p, p.jmena[k->jmeno], realny);
            }
            ++k;
        }
        for (; k != konec; ++k) {
            const TInstrukce& i = *k;
            switch (i.op) {
            case TOp::Cislo:
                realny |= i.realny;
                z[n++] = v;
                v = i.hodnota;
                break;
            case TOp::Jmeno:
                z[n++] = v;
                if (const TPromenna* c = promenne[i.jmeno]; c && c->Typ == TypCislo) {
                    realny = true;
                    v = c->Cislo;
                } else {
                    v = jmenoPomalu(p, p.jmena[i.jmeno], realny);
                }
                break;
            case TOp::Neguj:
                v = -v;
                break;
            case TOp::Plus:
                v = z[--n] + v;
                break;
            case TOp::Minus:
                v = z[--n] - v;
                break;
            case TOp::Krat:
                v = z[--n] * v;
                break;
            case TOp::Deleno:
                realny = true;
                if (v != 0)
                    v = z[--n] / v;
                else
                    v = deleniNulou(z[--n]);
                break;
            case TOp::PlusC:
                realny |= i.realny;
                v += i.hodnota;
                break;
            case TOp::MinusC:
                realny |= i.realny;
                v -= i.hodnota;
                break;
            case TOp::KratC:
                realny |= i.realny;
                v *= i.hodnota;
                break;
            case TOp::DelenoC: // never by zero: that stays a plain division
                realny = true;
                v /= i.hodnota;
                break;
            case TOp::PlusJ:
            case TOp::MinusJ:
            case TOp::KratJ:
            case TOp::DelenoJ:
                if (const TPromenna* c = promenne[i.jmeno]; c && c->Typ == TypCislo) {
                    realny = true;
                    if (i.op == TOp::PlusJ)
                        v += c->Cislo;
                    else if (i.op == TOp::MinusJ)
                        v -= c->Cislo;
                    else if (i.op == TOp::KratJ)
                        v *= c->Cislo;
                    else if (c->Cislo != 0)
                        v /= c->Cislo;
                    else
                        v = deleniNulou(v);
                } else {
                    v = operaceSeJmenemPomalu(v, i.op, p, p.jmena[i.jmeno], realny);
                }
                break;
            case TOp::Faktor:
                // A check never divides by zero: whatever a name holds now may differ when the
                // test runs.
                if (m_jenKontrola && v == 0)
                    v = 1;
                break;
            case TOp::Chyba:
                m_realny |= realny;
                throw EqxVyrazError(p.chyba);
            case TOp::Hloubka:
                m_realny |= realny;
                throw EqxVyrazPrilisVnorenyError(p.chyba);
            }
        }
        m_realny |= realny;
        return v;
    }

private:
    TPromenna* promenna(const TJmenoVProgramu& j) const
    {
        if (j.seznam != &m_seznam || j.generace != m_seznam.Generace()) {
            j.seznam = &m_seznam;
            j.generace = m_seznam.Generace();
            j.promenna = m_seznam.Najdi(j.velkymi);
        }
        return j.promenna;
    }

    // The slow ways are calls that take the top of the stack and give it back, so that it is
    // never alive across a call and the usual steps keep it in a register.
    [[gnu::noinline]] Extended deleniNulou(Extended a)
    {
        if (!m_jeKontrolor) {
            m_realny = true;
            throw EqxVyrazError(Texty::sDeleniNulou);
        }
        return a;
    }

    // Finds the variables of the program's names in this list.
    [[gnu::noinline]] void najdiCisla(const TProgram& p) const
    {
        for (size_t k = 0; k < p.jmena.size(); ++k)
            p.promenne[k] = promenna(p.jmena[k]);
        p.generace = m_seznam.Generace();
    }

    [[gnu::noinline]] Extended operaceSeJmenemPomalu(Extended v, TOp op, const TProgram& p, const TJmenoVProgramu& j,
                                                     bool& realny)
    {
        const Extended x = jmenoPomalu(p, j, realny);
        switch (op) {
        case TOp::PlusJ: return v + x;
        case TOp::MinusJ: return v - x;
        case TOp::KratJ: return v * x;
        default:
            realny = true;
            return x != 0 ? v / x : deleniNulou(v);
        }
    }

    // Any name: a variable of any type, or a property.
    [[gnu::noinline]] Extended jmenoPomalu(const TProgram& p, const TJmenoVProgramu& j, bool& realny)
    {
        // A property read may evaluate, and so add or remove variables: what the run holds is
        // found again afterwards.
        struct TPoCteni {
            const TProgram& p;
            const TVykonavac& v;
            ~TPoCteni()
            {
                if (p.generace != v.m_seznam.Generace())
                    v.najdiCisla(p);
            }
        } poCteni{p, *this};
        // The flag gathered so far goes where this way (and any error it raises) sets it.
        m_realny |= realny;
        const QStringView nazev(j.text);
        int typ;
        Extended cislo = 0;
        if (const TPromenna* p = promenna(j)) {
            typ = p->Typ;
            cislo = p->Cislo;
        } else if (JePromennaNeboVlastnost(m_seznam, nazev, m_stranka, m_predloha, m_pouzita)) {
            typ = TypVlastnostiKomponenty(nazev, m_stranka, m_predloha, m_pouzita);
            if (typ != TypText)
                cislo = CiselnaHodnotaVlastnosti(nazev, m_stranka, m_predloha, m_pouzita);
        } else {
            throw EqxVyrazError(Format(Texty::sPromennaNeexistuje, {j.text}));
        }
        if (typ == TypCislo)
            m_realny = true;
        if (typ != TypText)
            return cislo;
        if (!m_povolitPrevod || m_jeKontrolor)
            throw EqxVyrazError(Format(Texty::sPromennaMusiBytCislo, {j.text}));
        m_realny = true;
        if (m_jenKontrola) {
            if (m_chyby)
                m_chyby->append(Texty::sRetezcovaPromennaVCiselnemVyrazu);
            return 0;
        }
        const QString text = TextovaHodnota(m_seznam, nazev, m_stranka, m_predloha, m_pouzita);
        try {
            return StrToFloatAnySeparator(text);
        } catch (const EConvertError&) {
            throw EqxVyrazError(Format(Texty::sChybaPrevoduTextovePromenne, {text, j.text}));
        }
    }

    const TSeznamPromennych& m_seznam;
    TSkriptovaStranka* m_stranka;
    TSkriptovaStranka* m_predloha;
    bool m_povolitPrevod;
    bool m_jenKontrola;
    bool m_jeKontrolor;
    bool& m_realny;
    QStringList* m_chyby;
    bool* m_pouzita;
};

const QCollator& ceskeRazeni()
{
    static const QCollator razeni = [] {
        QCollator c{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return razeni;
}

template <typename T>
bool porovnej(const QString& op, const T& a, const T& b)
{
    if (op == u"=")
        return a == b;
    if (op == u"<")
        return a < b;
    if (op == u">")
        return a > b;
    if (op == u"<>")
        return a != b;
    if (op == u"<=")
        return a <= b;
    if (op == u">=")
        return a >= b;
    return false;
}

} // namespace

Extended VyhodnotCiselnyVyraz(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                              TSkriptovaStranka* predloha, bool PovolitPrevod, bool JenKontrola,
                              TNalezyVyrazu* nalezy)
{
    bool bezNalezu = false;
    bool& realny = nalezy ? nalezy->JeRealny : bezNalezu;
    realny = false;
    if (JenKontrola && nalezy)
        nalezy->Chyby.clear();
    const TProgram& program = prelozeny(vyraz);
    if (!program.zavorkySedi)
        throw EqxKontrolaVyrazuError(Texty::sChybneZavorky);
    // A text of numbers alone was computed when it was read.
    if (!JenKontrola && program.rychly.size() == 1 && program.rychly[0].op == TOp::Cislo) {
        realny = program.rychly[0].realny;
        return program.rychly[0].hodnota;
    }
    const TBehVyhodnoceni beh;
    // Only a check needs the factor marks that the run form leaves out.
    return TVykonavac(seznam, stranka, predloha, PovolitPrevod, JenKontrola, false, realny, nalezy)
        .Spocti(program, JenKontrola ? program.kod : program.rychly);
}

bool KontrolaCiselnehoVyrazu(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                             TSkriptovaStranka* predloha, TNalezyVyrazu* nalezy)
{
    // The check looks at names and their kinds only and never reads a value: a property read may
    // act (a random number draws anew at every read), and the text it checks is evaluated right
    // after, so a read here would act twice for one bracket.
    const TProgram& program = prelozeny(vyraz);
    if (!program.zavorkySedi)
        return false;
    bool* const pouzita = nalezy ? &nalezy->PouzitaPredloha : nullptr;
    try {
        for (const TInstrukce& i : program.kod) {
            if (i.op == TOp::Chyba || i.op == TOp::Hloubka)
                return false;
            if (i.op != TOp::Jmeno)
                continue;
            const TJmenoVProgramu& j = program.jmena[i.jmeno];
            int typ;
            if (const TPromenna* p = seznam.Najdi(j.velkymi))
                typ = p->Typ;
            else if (JePromennaNeboVlastnost(seznam, j.text, stranka, predloha, pouzita))
                typ = TypVlastnostiKomponenty(j.text, stranka, predloha, pouzita);
            else
                return false;
            if (typ != TypCislo && typ != TypCeleCislo)
                return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool JeVyrazPrilisVnoreny(const QString& vyraz)
{
    const TProgram& program = prelozeny(vyraz);
    return !program.kod.empty() && program.kod.back().op == TOp::Hloubka;
}

bool VyhodnotPodminku(const TSeznamPromennych& seznam, const QString& podminka, TSkriptovaStranka* stranka,
                      TSkriptovaStranka* predloha)
{
    QString levy, op, pravy;
    SplitComparison(podminka, levy, op, pravy);
    if (op.isEmpty())
        throw EqxPorovnaniError(Texty::sChybnyZapisPodminky + QStringLiteral(" (") + podminka + u')');
    try {
        const Extended a = VyhodnotCiselnyVyraz(seznam, levy, stranka, predloha, false, false);
        const Extended b = VyhodnotCiselnyVyraz(seznam, pravy, stranka, predloha, false, false);
        return porovnej(op, a, b);
    } catch (const EqxVyrazPrilisVnorenyError& e) {
        // No reading as texts can mend that: the expression's own error is the one to show.
        throw EqxPorovnaniError(Texty::sChybnyZapisPodminky + QStringLiteral(" (") + e.Message() + u')');
    } catch (const Exception&) {
    }
    try {
        const QString a = VyhodnotRetezcovyVyraz(seznam, levy, stranka, predloha, false, false);
        const QString b = VyhodnotRetezcovyVyraz(seznam, pravy, stranka, predloha, false, false);
        return porovnej(op, ceskeRazeni().compare(a, b), 0);
    } catch (const Exception& e) {
        throw EqxPorovnaniError(Texty::sChybnyZapisPodminky + QStringLiteral(" (") + e.Message() + u')');
    }
}
