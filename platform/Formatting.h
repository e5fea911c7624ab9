#pragma once
// Number and date texts with the Czech settings fixed: decimal ",", date "d.M.yyyy",
// time "h:mm:ss". Reals show in the general format with at most 15 significant digits.
#include "Extended.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

inline constexpr QChar DecimalSeparator = u',';

// General format, 15 significant digits: "2,5", "100", "1E20", "1,5E-7", "-0,001".
QString FloatToStr(Extended value);
// General format with the given number of significant digits (1-18).
QString FloatToStrPrec(Extended value, int precision);
// Fixed format with the given number of decimals: FloatToStrFixed(2.5, 2) is "2,50".
QString FloatToStrFixed(Extended value, int decimals);

// Text to real with the system's decimal separator ","; blanks around the number are allowed,
// an exponent "E" too. Raises EConvertError for anything else.
Extended StrToFloat(const QString& text);
std::optional<Extended> TryStrToFloat(const QString& text);
// The same with an explicit decimal separator (used where "." must be accepted too).
std::optional<Extended> TryStrToFloatSep(const QString& text, QChar separator);

// 32-bit integer as the platform accepted it: leading blanks, a sign, decimal digits or hex
// after "$" or "0x". Raises EConvertError otherwise or when out of range.
std::int32_t StrToInt(QStringView text);
std::optional<std::int32_t> TryStrToInt(QStringView text);
std::optional<std::int64_t> TryStrToInt64(QStringView text);
QString IntToStr(std::int64_t value);

// Short date "d.M.yyyy", long time "h:mm:ss".
QString DateToStr(const QDate& date);
QString TimeToStr(const QTime& time);
QString DateTimeToStr(const QDateTime& dt);
// The local date and time now, its offset from UTC read from the system's zone at most once a
// minute (zones change their offset only on whole minutes): a page made for each of thousands
// of new pages would otherwise read the zone for each.
QDateTime LocalNow();
// Format patterns of the platform: "dd.mm.yyyy hh:nn:ss" and the like (d, dd, m, mm, yy,
// yyyy, h, hh, n, nn, s, ss; "mm" right after an hour means minutes).
QString FormatDateTime(const QString& pattern, const QDateTime& dt);
