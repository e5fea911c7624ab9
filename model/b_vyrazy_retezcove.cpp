/*
 * Evaluates string expressions by reading operands left to right with a small cursor over the text
 * and appending each operand's text, and checks them the same way without building a result. Both
 * loops take an operand, then ask for a "+", and stop at the first operand with no "+" after it;
 * the text must end there, or the expression is rejected. The evaluator throws on its first bad
 * operand, while the checker answers false, and both record master-page use in the caller's
 * findings.
 */
#include "b_vyrazy_retezcove.h"

#include "Texty.h"
#include "b_utils.h"

namespace {

// Reads the operands of a string expression one after another.
class TRetezcovyCtenar {
public:
    // Keeps a reference to the text and hands out views into it, so the text must outlive the
    // reader and every operand it returned.
    explicit TRetezcovyCtenar(const QString& vyraz) : m_s(vyraz) {}

    // The next operand after leading blanks: a literal up to the first quote that no backslash
    // precedes (the rest of the text when there is none), or a name up to a blank, quote or "+".
    QStringView Operand()
    {
        mezery();
        const qsizetype zacatek = m_pos;
        if (m_pos < m_s.size() && m_s[m_pos] == u'\'') {
            ++m_pos;
            // The character before m_pos always exists here, since the opening quote was already
            // passed. For 'a\'b' the escaped quote does not end the literal.
            while (m_pos < m_s.size() && !(m_s[m_pos] == u'\'' && m_s[m_pos - 1] != u'\\'))
                ++m_pos;
            // An unterminated literal runs to the end of the text; JeTextovaKonstanta then rejects
            // it because it does not end in a quote.
            if (m_pos < m_s.size())
                ++m_pos;
        } else {
            // A "+" or quote where an operand should start gives an empty operand.
            while (m_pos < m_s.size() && m_s[m_pos] != u' ' && m_s[m_pos] != u'\'' && m_s[m_pos] != u'+')
                ++m_pos;
        }
        return QStringView(m_s).mid(zacatek, m_pos - zacatek);
    }

    // Steps over blanks and one "+"; false when no "+" follows.
    bool Plus()
    {
        mezery();
        if (m_pos < m_s.size() && m_s[m_pos] == u'+') {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool Konec() const { return m_pos >= m_s.size(); }
    QString Zbytek() const { return m_s.mid(m_pos); }

private:
    void mezery()
    {
        while (m_pos < m_s.size() && m_s[m_pos] == u' ')
            ++m_pos;
    }

    const QString& m_s;
    qsizetype m_pos = 0;
};

} // namespace

// "''" is the empty literal. In "'\''" the inner quote follows a backslash, so the text is one
// literal whose value is a single quote.
bool JeTextovaKonstanta(QStringView text)
{
    if (text.size() < 2 || text.front() != u'\'' || text.back() != u'\'')
        return false;
    for (qsizetype i = 1; i < text.size() - 1; ++i)
        if (text[i] == u'\'' && text[i - 1] != u'\\')
            return false;
    return true;
}

// Expects a text that JeTextovaKonstanta accepted. Only backslash-quote pairs are replaced; any
// other backslash stays as written.
QString HodnotaTextoveKonstanty(QStringView text)
{
    QString vnitrek = text.mid(1, text.size() - 2).toString();
    vnitrek.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    return vnitrek;
}

QString VyhodnotRetezcovyVyraz(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                               TSkriptovaStranka* predloha, bool PovolitPrevod, bool VymazatZpravy,
                               TNalezyVyrazu* nalezy)
{
    // Warnings are kept unless asked otherwise, so a caller can collect them over several
    // evaluations.
    if (VymazatZpravy && nalezy)
        nalezy->Varovani.clear();
    bool* const pouzita = nalezy ? &nalezy->PouzitaPredloha : nullptr;
    TRetezcovyCtenar ctenar(vyraz);
    QString vysledek;
    do {
        const QStringView token = ctenar.Operand();
        if (JePromennaNeboVlastnost(seznam, token, stranka, predloha, pouzita)) {
            if (TypPromenne(seznam, token, stranka, predloha, pouzita) == TypText) {
                vysledek += TextovaHodnota(seznam, token, stranka, predloha, pouzita);
            } else if (!PovolitPrevod) {
                // A number variable or property is an error unless the caller allows turning it
                // into text.
                throw EqxVyrazError(Format(Texty::sPromennaMusiBytText, {token.toString()}));
            } else {
                if (nalezy)
                    nalezy->Varovani.append(
                        Format(Texty::sCiselnaPromennaPrevedenaNaText, {token.toString(), vyraz}));
                vysledek += HodnotaJakoText(seznam, token, stranka, predloha, pouzita);
            }
        } else if (JeTextovaKonstanta(token)) {
            vysledek += HodnotaTextoveKonstanty(token);
        } else {
            throw EqxVyrazError(Format(Texty::sPromennaNeexistuje, {token.toString()}));
        }
    } while (ctenar.Plus());
    // For "'a' 'b'" no "+" follows the first literal, so the loop ends with "'b'" left over, and
    // the error reports it.
    if (!ctenar.Konec())
        throw EqxVyrazError(Format(Texty::sChybnyTvarVyrazu, {vyraz, ctenar.Zbytek()}));
    return vysledek;
}

bool KontrolaRetezcovehoVyrazu(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                               TSkriptovaStranka* predloha, TNalezyVyrazu* nalezy)
{
    bool* const pouzita = nalezy ? &nalezy->PouzitaPredloha : nullptr;
    // Any failure inside the name lookups counts as "not an expression" instead of leaving the
    // checker.
    try {
        TRetezcovyCtenar ctenar(vyraz);
        do {
            const QStringView token = ctenar.Operand();
            if (JePromennaNeboVlastnost(seznam, token, stranka, predloha, pouzita)) {
                // Unlike the evaluator, the checker never accepts a number variable, whatever
                // conversion an evaluation might allow.
                if (TypPromenne(seznam, token, stranka, predloha, pouzita) != TypText)
                    return false;
            } else if (!JeTextovaKonstanta(token)) {
                return false;
            }
        } while (ctenar.Plus());
        return ctenar.Konec();
    } catch (const std::exception&) {
        return false;
    }
}
