#include "Formatting.h"

#include "SysUtils.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

QString conversionError(const QString& text, const char* kind)
{
    return QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(kind));
}

// Digits and decimal exponent of a value rounded to `precision` significant digits.
void decompose(Extended value, int precision, QString& digits, int& exponent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", precision - 1, std::fabs(value));
    // buf: d.ddddde[+-]xx
    QString mant;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            mant += QChar(*p);
    exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (mant.size() > 1 && mant.endsWith(u'0'))
        mant.chop(1);
    digits = mant;
}

} // namespace

QString FloatToStrPrec(Extended value, int precision)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    QString digits;
    int exp = 0;
    decompose(value, precision, digits, exp);
    QString out;
    if (value < 0)
        out += u'-';
    if (exp >= precision || exp < -5) {
        out += digits.left(1);
        if (digits.size() > 1) {
            out += DecimalSeparator;
            out += digits.mid(1);
        }
        out += u'E';
        out += QString::number(exp);
        return out;
    }
    if (exp < 0) {
        out += u'0';
        out += DecimalSeparator;
        out += QString(-exp - 1, u'0');
        out += digits;
        return out;
    }
    if (digits.size() <= exp + 1) {
        out += digits;
        out += QString(exp + 1 - digits.size(), u'0');
        return out;
    }
    out += digits.left(exp + 1);
    out += DecimalSeparator;
    out += digits.mid(exp + 1);
    return out;
}

QString FloatToStr(Extended value) { return FloatToStrPrec(value, 15); }

QString FloatToStrFixed(Extended value, int decimals)
{
    if (std::isnan(value) || std::isinf(value))
        return FloatToStr(value);
    if (decimals < 0)
        decimals = 0;
    if (decimals > 18)
        decimals = 18;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*Lf", decimals, value);
    QString out = QString::fromLatin1(buf);
    out.replace(u'.', DecimalSeparator);
    if (out.startsWith(u'-')) { // "-0,00" shows without its sign
        bool allZero = true;
        for (QChar c : out.mid(1))
            if (c != u'0' && c != DecimalSeparator)
                allZero = false;
        if (allZero)
            out.remove(0, 1);
    }
    return out;
}

std::optional<Extended> TryStrToFloatSep(const QString& text, QChar separator)
{
    qsizetype i = 0, n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    while (n > i && text[n - 1] == u' ')
        --n;
    QByteArray c;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        c += static_cast<char>(text[i++].unicode());
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        c += static_cast<char>(text[i++].unicode());
        ++digits;
    }
    if (i < n && text[i] == separator) {
        c += '.';
        ++i;
        while (i < n && text[i].unicode() < 128 && text[i].isDigit()) {
            c += static_cast<char>(text[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        c += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            c += static_cast<char>(text[i++].unicode());
        int expDigits = 0;
        while (i < n && text[i].unicode() < 128 && text[i].isDigit()) {
            c += static_cast<char>(text[i++].unicode());
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    char* end = nullptr;
    const Extended v = std::strtold(c.constData(), &end);
    if (end != c.constData() + c.size() || std::isinf(v))
        return std::nullopt;
    return v;
}

std::optional<Extended> TryStrToFloat(const QString& text) { return TryStrToFloatSep(text, DecimalSeparator); }

Extended StrToFloat(const QString& text)
{
    if (auto v = TryStrToFloat(text))
        return *v;
    throw EConvertError(conversionError(text, "floating point value"));
}

std::optional<std::int64_t> TryStrToInt64(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return std::nullopt;
    unsigned __int128 acc = 0;
    for (; i < n; ++i) {
        const char16_t ch = text[i].unicode();
        int d;
        if (ch >= u'0' && ch <= u'9')
            d = ch - u'0';
        else if (base == 16 && ch >= u'a' && ch <= u'f')
            d = ch - u'a' + 10;
        else if (base == 16 && ch >= u'A' && ch <= u'F')
            d = ch - u'A' + 10;
        else
            return std::nullopt;
        acc = acc * base + d;
        if (acc > (static_cast<unsigned __int128>(1) << 64))
            return std::nullopt;
    }
    if (base == 16 && acc <= std::numeric_limits<std::uint64_t>::max()) {
        // hex texts are bit patterns: $FFFFFFFFFFFFFFFF is -1
        const auto bits = static_cast<std::int64_t>(static_cast<std::uint64_t>(acc));
        return negative ? -bits : bits;
    }
    if (!negative && acc > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    if (negative && acc > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + 1)
        return std::nullopt;
    return negative ? static_cast<std::int64_t>(-static_cast<__int128>(acc)) : static_cast<std::int64_t>(acc);
}

std::optional<std::int32_t> TryStrToInt(const QString& text)
{
    const qsizetype i = text.indexOf(QRegularExpression(QStringLiteral("[$xX]")));
    const bool hex = i >= 0;
    auto v = TryStrToInt64(text);
    if (!v)
        return std::nullopt;
    if (hex && *v >= 0 && *v <= 0xFFFFFFFFLL) // hex texts are 32-bit patterns: $FFFFFFFF is -1
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
    if (*v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::int32_t StrToInt(const QString& text)
{
    if (auto v = TryStrToInt(text))
        return *v;
    throw EConvertError(conversionError(text, "integer value"));
}

QString IntToStr(std::int64_t value) { return QString::number(value); }

QString DateToStr(const QDate& date) { return date.toString(QStringLiteral("d.M.yyyy")); }
QString TimeToStr(const QTime& time) { return time.toString(QStringLiteral("h:mm:ss")); }
QString DateTimeToStr(const QDateTime& dt)
{
    QString s = DateToStr(dt.date());
    if (dt.time() != QTime(0, 0))
        s += u' ' + TimeToStr(dt.time());
    return s;
}

QString FormatDateTime(const QString& pattern, const QDateTime& dt)
{
    QString out;
    const QDate d = dt.date();
    const QTime t = dt.time();
    bool afterHour = false;
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        if (c == u'd') {
            out += run >= 2 ? two(d.day()) : QString::number(d.day());
            afterHour = false;
        } else if (c == u'm') {
            const int v = afterHour ? t.minute() : d.month();
            out += run >= 2 ? two(v) : QString::number(v);
            afterHour = false;
        } else if (c == u'y') {
            out += run >= 3 ? QString::number(d.year()) : two(d.year() % 100);
            afterHour = false;
        } else if (c == u'h') {
            out += run >= 2 ? two(t.hour()) : QString::number(t.hour());
            afterHour = true;
        } else if (c == u'n') {
            out += run >= 2 ? two(t.minute()) : QString::number(t.minute());
            afterHour = false;
        } else if (c == u's') {
            out += run >= 2 ? two(t.second()) : QString::number(t.second());
            afterHour = false;
        } else {
            out += pattern.mid(i, run);
            i += run;
            continue;
        }
        i += run;
    }
    return out;
}
