#include "StringCompare_wildCards.h"

#include <vector>

bool WildcardMatch(const QString& text, const QString& pattern, bool caseSensitive)
{
    const QString t = caseSensitive ? text : text.toUpper();
    const QString p = caseSensitive ? pattern : pattern.toUpper();
    const qsizetype n = t.size(), m = p.size();
    // Column j holds, for every i, whether the text from i matches the pattern from j. Filled
    // from the end of the pattern, so a run of "*" costs no more than one pass of the text
    // (a pupil's long answer against a pattern full of "*" stays quick).
    std::vector<char> dalsi(static_cast<size_t>(n + 1)), tento(static_cast<size_t>(n + 1));
    for (qsizetype i = 0; i < n; ++i)
        dalsi[static_cast<size_t>(i)] = false; // nothing of the pattern left, text left
    dalsi[static_cast<size_t>(n)] = true;
    for (qsizetype j = m - 1; j >= 0; --j) {
        const QChar c = p[j];
        // Used-up text: only a pattern that is exactly one "*" is left over successfully.
        tento[static_cast<size_t>(n)] = (j == m - 1 && c == u'*');
        if (c == u'*') {
            bool nektery = dalsi[static_cast<size_t>(n)];
            for (qsizetype i = n - 1; i >= 0; --i) {
                nektery = nektery || dalsi[static_cast<size_t>(i)];
                tento[static_cast<size_t>(i)] = nektery;
            }
        } else {
            for (qsizetype i = n - 1; i >= 0; --i)
                tento[static_cast<size_t>(i)] = (c == u'?' || c == t[i]) && dalsi[static_cast<size_t>(i + 1)];
        }
        std::swap(dalsi, tento);
    }
    return dalsi[0];
}

int WildcardIndexOf(const QString& pattern, const QStringList& list, bool caseSensitive, bool useWildcards)
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < list.size(); ++i) {
        if (useWildcards ? WildcardMatch(list[i], pattern, caseSensitive) : list[i].compare(pattern, cs) == 0)
            return i;
    }
    return -1;
}
