#include "b_vyrazy_ciselne.h"

#include "Texty.h"
#include "b_utils.h"
#include "b_vyrazy_retezcove.h"

#include <QCollator>
#include <QLocale>
#include <cstdint>
#include <cstdlib>
#include <string>

QStringList ChybyCiselnehoVyrazu;
bool CiselnyVyrazJeRealny = false;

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

// One recursive-descent pass. The checker runs the same pass: every refusal raises, and the
// checker turns that into false.
class TCiselnyParser {
public:
    TCiselnyParser(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                   TSkriptovaStranka* predloha, bool povolitPrevod, bool jenKontrola, bool jeKontrolor,
                   bool& realny)
        : m_seznam(seznam), m_vyraz(vyraz), m_s(vyraz.constData()), m_n(vyraz.size()), m_stranka(stranka),
          m_predloha(predloha), m_povolitPrevod(povolitPrevod), m_jenKontrola(jenKontrola),
          m_jeKontrolor(jeKontrolor), m_realny(realny)
    {
    }

    Extended Spocti()
    {
        const Extended v = vyraz();
        if (m_pos < m_n)
            chybnyTvar();
        return v;
    }

private:
    [[noreturn]] void chybnyTvar() const
    {
        throw EqxVyrazError(Format(Texty::sChybnyTvarVyrazu, {m_vyraz, m_vyraz.mid(m_pos)}));
    }

    void mezery()
    {
        while (m_pos < m_n && m_s[m_pos] == u' ')
            ++m_pos;
    }

    Extended vyraz()
    {
        if (++m_hloubka > MaxHloubka)
            chybnyTvar();
        Extended v = clen();
        for (;;) {
            mezery();
            if (m_pos >= m_n || (m_s[m_pos] != u'+' && m_s[m_pos] != u'-'))
                break;
            const bool plus = m_s[m_pos++] == u'+';
            const Extended b = clen();
            v = plus ? v + b : v - b;
        }
        --m_hloubka;
        return v;
    }

    Extended clen()
    {
        Extended v = faktor();
        for (;;) {
            mezery();
            if (m_pos >= m_n || (m_s[m_pos] != u'*' && m_s[m_pos] != u'/'))
                break;
            const bool krat = m_s[m_pos++] == u'*';
            const Extended b = faktor();
            if (krat) {
                v *= b;
            } else {
                m_realny = true;
                if (b == 0 && !m_jeKontrolor)
                    throw EqxVyrazError(Texty::sDeleniNulou);
                if (b != 0)
                    v /= b;
            }
        }
        return v;
    }

    Extended faktor()
    {
        mezery();
        Extended v = operand();
        // A check never divides by zero: whatever a name holds now may differ when the test runs.
        if (m_jenKontrola && v == 0)
            v = 1;
        return v;
    }

    Extended operand()
    {
        bool zaporne = false;
        if (m_pos < m_n && m_s[m_pos] == u'-') {
            zaporne = true;
            ++m_pos;
        }
        Extended v;
        const QChar c = m_pos < m_n ? m_s[m_pos] : QChar();
        if (m_pos < m_n && (jeCislice(c) || c == u'+' || c == u'-')) {
            v = cislo();
        } else if (c == u'(') {
            ++m_pos;
            v = vyraz();
            mezery();
            if (m_pos < m_n && m_s[m_pos] == u')')
                ++m_pos;
        } else {
            v = jmeno();
        }
        mezery();
        return zaporne ? -v : v;
    }

    // Digits are gathered as one integer and scaled once, so the value is the nearest real to
    // the written number however many digits it has.
    Extended cislo()
    {
        const qsizetype zacatek = m_pos;
        std::uint64_t mantisa = 0;
        int cislic = 0, desetinnych = 0;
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
            m_realny = true;
        }
        if (cislic <= 19)
            return static_cast<Extended>(mantisa) / mocninyDeseti[desetinnych];
        std::string ascii;
        ascii.reserve(static_cast<size_t>(m_pos - zacatek));
        for (qsizetype i = zacatek; i < m_pos; ++i)
            ascii += jeCislice(m_s[i]) ? static_cast<char>(m_s[i].unicode()) : '.';
        return std::strtold(ascii.c_str(), nullptr);
    }

    Extended jmeno()
    {
        const qsizetype zacatek = m_pos;
        while (m_pos < m_n && !ukoncujeJmeno(m_s[m_pos]))
            ++m_pos;
        const QStringView nazev(m_s + zacatek, m_pos - zacatek);
        int typ;
        Extended cislo = 0;
        if (const TPromenna* p = m_seznam.Najdi(nazev)) {
            typ = p->Typ;
            cislo = p->Cislo;
        } else if (JePromennaNeboVlastnost(m_seznam, nazev, m_stranka, m_predloha)) {
            typ = TypVlastnostiKomponenty(nazev, m_stranka, m_predloha);
            if (typ != TypText)
                cislo = CiselnaHodnotaVlastnosti(nazev, m_stranka, m_predloha);
        } else {
            throw EqxVyrazError(Format(Texty::sPromennaNeexistuje, {nazev.toString()}));
        }
        if (typ == TypCislo)
            m_realny = true;
        if (typ != TypText)
            return cislo;
        if (!m_povolitPrevod || m_jeKontrolor)
            throw EqxVyrazError(Format(Texty::sPromennaMusiBytCislo, {nazev.toString()}));
        m_realny = true;
        if (m_jenKontrola) {
            ChybyCiselnehoVyrazu.append(Texty::sRetezcovaPromennaVCiselnemVyrazu);
            return 0;
        }
        const QString text = TextovaHodnota(m_seznam, nazev, m_stranka, m_predloha);
        try {
            return StrToFloatAnySeparator(text);
        } catch (const EConvertError&) {
            throw EqxVyrazError(Format(Texty::sChybaPrevoduTextovePromenne, {text, nazev.toString()}));
        }
    }

    const TSeznamPromennych& m_seznam;
    const QString& m_vyraz;
    const QChar* m_s;
    qsizetype m_n;
    qsizetype m_pos = 0;
    int m_hloubka = 0;
    TSkriptovaStranka* m_stranka;
    TSkriptovaStranka* m_predloha;
    bool m_povolitPrevod;
    bool m_jenKontrola;
    bool m_jeKontrolor;
    bool& m_realny;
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
                              TSkriptovaStranka* predloha, bool PovolitPrevod, bool JenKontrola)
{
    CiselnyVyrazJeRealny = false;
    if (JenKontrola)
        ChybyCiselnehoVyrazu.clear();
    if (!zavorkySedi(vyraz))
        throw EqxKontrolaVyrazuError(Texty::sChybneZavorky);
    TCiselnyParser parser(seznam, vyraz, stranka, predloha, PovolitPrevod, JenKontrola, false,
                          CiselnyVyrazJeRealny);
    return parser.Spocti();
}

bool KontrolaCiselnehoVyrazu(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                             TSkriptovaStranka* predloha)
{
    if (!zavorkySedi(vyraz))
        return false;
    bool realny = false;
    try {
        TCiselnyParser parser(seznam, vyraz, stranka, predloha, false, false, true, realny);
        parser.Spocti();
        return true;
    } catch (const std::exception&) {
        return false;
    }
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
