/*
 * Converts reals, integers, dates and times to and from text, using a comma as the decimal
 * separator and day.month.year dates. digits18 turns a real into its 18 significant decimal digits
 * and exponent, and roundDigits rounds that digit string. FloatToStrPrec then lays the digits out
 * in general form, and FloatToStrFixed lays them out in fixed form. Parsing checks the shape of
 * the text by hand: reals are rebuilt as a point-separated byte string for strtold, and integers
 * are summed in 128 bits so that overflow is caught before narrowing. LocalNow keeps a cached UTC
 * offset for each thread, and FormatDateTime reads runs of pattern letters.
 */
#include "Formatting.h"

#include "SysUtils.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The kind is said as the Czech user reads it: "celé číslo", "reálné číslo".
QString conversionError(QStringView text, const QString& kind)
{
    return QStringLiteral("'%1' není platné %2.").arg(text, kind);
}

// The value's 18 significant decimal digits (what an 80-bit real holds) and its decimal exponent.
void digits18(Extended value, QString& digits, int& exponent)
{
    char buf[64];
    // "%.17Le" prints one digit before the point and 17 after it, 18 in all, and fabs drops the
    // sign, which callers add themselves. For example, 2.5 gives "2.50000000000000000e+00", so the
    // digits are "250000000000000000" and the exponent is 0.
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
    digits.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits += QChar(*p);
    exponent = *p == 'e' ? std::atoi(p + 1) : 0;
}

// Rounds a digit string to `keep` digits, halves away from zero, as the platform's conversion
// does; a carry out of the first digit raises the exponent.
void roundDigits(QString& digits, int& exponent, int keep)
{
    // A negative keep means the value lies entirely below the last kept place, so it rounds to
    // zero.
    if (keep < 0) {
        digits = QStringLiteral("0");
        return;
    }
    if (digits.size() <= keep)
        return;
    // Only the first dropped digit decides, and rounding works on the magnitude.
    const bool up = digits[keep] >= u'5';
    digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        }
        // Example: "9996" with keep 3 truncates to "999", and the round-up turns all the nines to
        // "000". A '1' is then prepended ("1000"), the exponent rises by one, and the string is
        // cut back to "100". qMax leaves one digit when keep is 0.
        if (i >= 0) {
            digits[i] = QChar(digits[i].unicode() + 1);
        } else {
            digits.prepend(u'1');
            ++exponent;
            digits.truncate(qMax(keep, 1));
        }
    }
    // With keep 0 and no round-up, nothing is left, so "0" keeps the string nonempty.
    if (digits.isEmpty())
        digits = QStringLiteral("0");
}

// Digits and decimal exponent of a value rounded to `precision` significant digits, without
// trailing zeros.
void decompose(Extended value, int precision, QString& digits, int& exp)
{
    digits18(value, digits, exp);
    roundDigits(digits, exp, precision);
    // Trailing zeros go but one digit always stays: "250000000000000000" becomes "25".
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
}

} // namespace

QString FloatToStrPrec(Extended value, int precision)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Zero returns plain "0", never with a sign or an exponent.
    if (value == 0)
        return QStringLiteral("0");
    QString digits;
    int exp = 0;
    decompose(value, precision, digits, exp);
    QString out;
    if (value < 0)
        out += u'-';
    // The exponent is tested after rounding. With precision 15, 1e20 is "1E20" and 1.5e-7 is
    // "1,5E-7", while 0.00001 (exponent -5) still prints as "0,00001". 999999999999999.9 rounds to
    // "1" with exponent 15, so it prints "1E15".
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
    // Example: -0.001 has exponent -3, giving "0," then two zeros then "1".
    if (exp < 0) {
        out += u'0';
        out += DecimalSeparator;
        out += QString(-exp - 1, u'0');
        out += digits;
        return out;
    }
    // Whole values are padded with zeros: 100 has digits "1" and exponent 2, giving "1" + "00".
    if (digits.size() <= exp + 1) {
        out += digits;
        out += QString(exp + 1 - digits.size(), u'0');
        return out;
    }
    // Otherwise the point falls inside the digits: 2.5 gives "2" "," "5".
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
    decimals = qBound(0, decimals, 18);
    QString digits;
    int exp = 0;
    QString intPart, fracPart;
    if (value != 0) {
        digits18(value, digits, exp);
        // keep the digits down to the wanted decimal place
        const int keep = exp + 1 + decimals;
        // Example: 0.0004 with 2 decimals has exponent -4 and keep -1, so it prints as zero.
        if (keep < 0) {
            digits = QStringLiteral("0");
            exp = 0;
        } else if (keep == 0) { // only the rounding digit is left: 0.5 and more rounds to one unit
            const bool up = digits[0] >= u'5';
            digits = up ? QStringLiteral("1") : QStringLiteral("0");
            // Example: 0.006 with 2 decimals has exponent -3 and keep 0. The leading '6' rounds up
            // to "1" with exponent -2, which is one unit of the last place, "0,01".
            exp = up ? -decimals : 0;
        } else {
            // A carry raises the exponent: 9.96 with 1 decimal rounds to "10" with exponent 1,
            // which prints "10,0".
            roundDigits(digits, exp, keep);
        }
    } else {
        digits = QStringLiteral("0");
    }
    // place the digits: digit i has the decimal weight 10^(exp - i)
    bool nonZero = false;
    for (QChar d : digits)
        if (d != u'0')
            nonZero = true;
    // A result of all zeros prints only zeros, and the sign test below drops the minus, so -0.001
    // with 2 decimals gives "0,00".
    if (!nonZero)
        exp = 0;
    // The loop walks the weights from the highest integer place (at least the units) down to the
    // last decimal, and places outside the digit string print '0'. For 2.5 with 2 decimals the
    // digits are "250" and the exponent is 0, so the weights 0, -1 and -2 take i = 0, 1, 2, giving
    // "2,50". For 0.05 with 1 decimal the digits are "1" and the exponent is -1, giving "0,1".
    for (int w = qMax(exp, 0); w >= -decimals; --w) {
        const int i = exp - w;
        const QChar d = (i >= 0 && i < digits.size() && nonZero) ? digits[i] : u'0';
        if (w >= 0)
            intPart += d;
        else
            fracPart += d;
    }
    QString out = (value < 0 && nonZero ? QStringLiteral("-") : QString()) + intPart;
    if (decimals > 0)
        out += DecimalSeparator + fracPart;
    return out;
}

std::optional<Extended> TryStrToFloatSep(const QString& text, QChar separator)
{
    qsizetype i = 0, n = text.size();
    // Only space characters are trimmed, at both ends; tabs are not.
    while (i < n && text[i] == u' ')
        ++i;
    while (n > i && text[n - 1] == u' ')
        --n;
    QByteArray c;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        c += static_cast<char>(text[i++].unicode());
    int digits = 0;
    // isDigit also accepts digits of other scripts, so the test below 128 keeps the byte copy to
    // ASCII digits.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        c += static_cast<char>(text[i++].unicode());
        ++digits;
    }
    // Whatever separator is given, the buffer holds a '.' in its place.
    if (i < n && text[i] == separator) {
        c += '.';
        ++i;
        while (i < n && text[i].unicode() < 128 && text[i].isDigit()) {
            c += static_cast<char>(text[i++].unicode());
            ++digits;
        }
    }
    // The mantissa needs at least one digit in total: "5," and ",5" pass, while "," alone fails.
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
        // An exponent mark needs at least one digit after it, so "1E" fails.
        if (expDigits == 0)
            return std::nullopt;
    }
    // Anything left over, such as a second separator or a letter, rejects the text.
    if (i != n)
        return std::nullopt;
    char* end = nullptr;
    const Extended v = std::strtold(c.constData(), &end);
    // Values too large for Extended, such as "1E99999", come back as infinity and are rejected.
    if (end != c.constData() + c.size() || std::isinf(v))
        return std::nullopt;
    return v;
}

std::optional<Extended> TryStrToFloat(const QString& text) { return TryStrToFloatSep(text, DecimalSeparator); }

Extended StrToFloat(const QString& text)
{
    if (auto v = TryStrToFloat(text))
        return *v;
    throw EConvertError(conversionError(text, QStringLiteral("reálné číslo")));
}

std::optional<std::int64_t> TryStrToInt64(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only leading spaces are skipped; a trailing space fails in the digit loop.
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
    // A sign or hex prefix with no digits after it fails.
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
        // Stopping once the value passes 2^64 keeps acc within 128 bits, since acc*16+15 cannot
        // overflow from there.
        if (acc > (static_cast<unsigned __int128>(1) << 64))
            return std::nullopt;
    }
    // The sign applies to the bit pattern, so "-$1" gives -1. An acc of exactly 2^64 falls through
    // to the decimal checks and fails.
    if (base == 16 && acc <= std::numeric_limits<std::uint64_t>::max()) {
        // hex texts are bit patterns: $FFFFFFFFFFFFFFFF is -1
        const auto bits = static_cast<std::int64_t>(static_cast<std::uint64_t>(acc));
        return negative ? -bits : bits;
    }
    // "9223372036854775808" fails here, but with a minus sign it passes the next check.
    if (!negative && acc > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    if (negative && acc > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + 1)
        return std::nullopt;
    // Negating in 128 bits turns 2^63 into the lowest int64 value without overflowing.
    return negative ? static_cast<std::int64_t>(-static_cast<__int128>(acc)) : static_cast<std::int64_t>(acc);
}

std::optional<std::int32_t> TryStrToInt(QStringView text)
{
    // In any text that TryStrToInt64 accepts, these characters can only be part of the hex prefix.
    const bool hex = text.contains(u'$') || text.contains(u'x') || text.contains(u'X');
    auto v = TryStrToInt64(text);
    if (!v)
        return std::nullopt;
    if (hex && *v >= 0 && *v <= 0xFFFFFFFFLL) // hex texts are 32-bit patterns: $FFFFFFFF is -1
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
    // Negative hex and all decimal texts go by the ordinary range: "-$1" is -1, and "2147483648"
    // fails.
    if (*v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::int32_t StrToInt(QStringView text)
{
    if (auto v = TryStrToInt(text))
        return *v;
    throw EConvertError(conversionError(text, QStringLiteral("celé číslo")));
}

QString IntToStr(std::int64_t value) { return QString::number(value); }

// Day and month are written without leading zeros, and the year has four digits.
QString DateToStr(const QDate& date) { return date.toString(QStringLiteral("d.M.yyyy")); }
QString TimeToStr(const QTime& time) { return time.toString(QStringLiteral("h:mm:ss")); }
QString DateTimeToStr(const QDateTime& dt)
{
    QString s = DateToStr(dt.date());
    // A time of exactly midnight is left out, so a bare date prints as a date only.
    if (dt.time() != QTime(0, 0))
        s += u' ' + TimeToStr(dt.time());
    return s;
}

QDateTime LocalNow()
{
    // Each thread keeps its own cache. The starting value is never a real minute count, so the
    // first call always reads the zone.
    thread_local std::int64_t minuta = std::numeric_limits<std::int64_t>::min();
    thread_local int posun = 0;
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    // This counts whole minutes since the epoch; the offset is read again only when that count
    // changes.
    const std::int64_t ted = utc.toSecsSinceEpoch() / 60;
    if (ted != minuta) {
        posun = utc.toLocalTime().offsetFromUtc();
        minuta = ted;
    }
    return utc.toOffsetFromUtc(posun);
}

QString FormatDateTime(const QString& pattern, const QDateTime& dt)
{
    QString out;
    const QDate d = dt.date();
    const QTime t = dt.time();
    bool afterHour = false;
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (qsizetype i = 0; i < pattern.size();) {
        // Letters match without regard to case, and a run of one letter forms one field, so "HH"
        // works like "hh".
        const QChar c = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        if (c == u'd') {
            out += run >= 2 ? two(d.day()) : QString::number(d.day());
            afterHour = false;
        } else if (c == u'm') {
            // afterHour makes "m" mean minutes straight after an hour field. Literal characters
            // leave it set, so "hh:mm" gives minutes, while "dd.mm" gives the month.
            const int v = afterHour ? t.minute() : d.month();
            out += run >= 2 ? two(v) : QString::number(v);
            afterHour = false;
        } else if (c == u'y') {
            // Three or more letters give the full year; "y" and "yy" give its last two digits with
            // a leading zero.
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
            // Any other run of characters is copied as it stands.
            out += pattern.mid(i, run);
            i += run;
            continue;
        }
        i += run;
    }
    return out;
}
