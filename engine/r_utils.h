#pragma once
// Wording and formatting of the run-time side: Czech word forms after numbers, points,
// shortening, the Czech names of the component kinds, and the bracketed expressions of texts.
#include "Extended.h"

#include <QString>

// True when an opening bracket not preceded by a backslash is followed on the same line by a
// closing bracket. Only such texts are substituted and repainted.
bool ContainsExpressions(const QString& text);
QString ShortenText(const QString& text, int n);
QString FormatPoints(Extended number);
QString ParenthesizeNegative(const QString& numberText);
QString PointsWord(const QString& numberText);
QString SecondsWord(int n);
QString ElapsedWord(int n);
QString GetComponentTypeName(const QString& className);
