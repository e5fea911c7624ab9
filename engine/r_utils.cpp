/*
 * Run-time wording helpers: expression detection, shortening, point formatting, Czech word forms
 * after numbers and Czech names of component classes.
 */
#include "r_utils.h"

#include "Formatting.h"
#include "b_utils.h"

#include <cmath>

bool ContainsExpressions(const QString& text)
{
    // Tracks an unescaped '[' on the current line; a line break resets it, so "[a\nb]" and "x\[y]"
    // hold no expression.
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'[' && (i == 0 || text[i - 1] != u'\\'))
            open = true;
        else if (c == u'\n' || c == u'\r')
            open = false;
        else if (c == u']' && open)
            return true;
    }
    return false;
}

QString ShortenText(const QString& text, int n)
{
    // A text of n characters or more is cut to n-4 characters plus three dots: with n=10, 12
    // characters become 9.
    if (text.size() >= n)
        return text.left(qMax(0, n - 4)) + QStringLiteral("...");
    return text;
}

QString FormatPoints(Extended number)
{
    if (std::isnan(number) || std::isinf(number))
        return QStringLiteral("0");
    // Whole numbers below the qint64 limit print without decimals (3.0 gives "3"); others get one
    // decimal place.
    if (number == std::trunc(number) && std::fabs(number) < 9.2e18L)
        return QString::number(static_cast<qint64>(number));
    return FloatToStrFixed(number, 1);
}

QString ParenthesizeNegative(const QString& numberText)
{
    const auto v = TryStrToFloat(numberText);
    if (!v)
        return QStringLiteral("0");
    return *v < 0 ? u'(' + numberText + u')' : numberText;
}

QString PointsWord(const QString& numberText)
{
    const auto v = TryStrToInt64(numberText);
    if (!v || *v == 0)
        return QStringLiteral("bodů");
    // Negating -(v+1) and adding 1 keeps the most negative qint64 from overflowing.
    const std::uint64_t n = *v < 0 ? static_cast<std::uint64_t>(-(*v + 1)) + 1 : static_cast<std::uint64_t>(*v);
    const auto tens = (n / 10) % 10;
    const auto units = n % 10;
    // The teens take "bodů"; otherwise ending 1 gives "bod" (21), 2–4 "body", the rest "bodů" (112
    // gives "bodů").
    if (tens == 1)
        return QStringLiteral("bodů");
    if (units == 1)
        return QStringLiteral("bod");
    if (units >= 2 && units <= 4)
        return QStringLiteral("body");
    return QStringLiteral("bodů");
}

QString SecondsWord(int n)
{
    // Same rule as PointsWord: 1 sekunda, 3 sekundy, 12 and 25 sekund.
    const int tens = (n / 10) % 10;
    const int units = n % 10;
    if (tens == 1)
        return QStringLiteral("sekund");
    if (units == 1)
        return QStringLiteral("sekunda");
    if (units >= 2 && units <= 4)
        return QStringLiteral("sekundy");
    return QStringLiteral("sekund");
}

QString ElapsedWord(int n)
{
    // Only exactly 1 and 2–4 are matched, so 21 gives "Uplynulo".
    if (n == 1)
        return QStringLiteral("Uplynula");
    if (n >= 2 && n <= 4)
        return QStringLiteral("Uplynuly");
    return QStringLiteral("Uplynulo");
}

QString GetComponentTypeName(const QString& className)
{
    static const struct {
        const char* cls;
        const char* name;
    } names[] = {
        {"TrtImage", "Obrázek"},         {"TrtLabel", "Nápis"},      {"TrtKalkulacka", "Kalkulačka"},
        {"TrtButton", "Tlačítko"},       {"TrtEdit", "Editační řádek"}, {"TrtBudik", "Budík"},
        {"TrtRTFText", "Text"},          {"TrtMoznosti", "Možnosti"}, {"TrtSlovniUloha", "Slovní úloha"},
        {"TrtNahCislo", "Náhodné číslo"},
    };
    for (const auto& n : names)
        if (className == QLatin1String(n.cls))
            return QString::fromUtf8(n.name);
    return QString();
}
