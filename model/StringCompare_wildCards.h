#pragma once
// Matching with "?" (exactly one character) and "*" (any run, the empty one too). The whole
// text must be matched; once the text is used up only a single trailing "*" may be left.
#include <QString>
#include <QStringList>

bool WildcardMatch(const QString& text, const QString& pattern, bool caseSensitive);
// Index of the first entry the pattern matches (or equals, without wildcards), or -1.
int WildcardIndexOf(const QString& pattern, const QStringList& list, bool caseSensitive, bool useWildcards);
