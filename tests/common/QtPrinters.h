/*
 * Each overload writes one Qt value in a short form: strings in quotes, byte arrays as hex inside
 * "bytes(…)", points as "x,y", rectangles as "x,y wxh", and string lists in brackets with each
 * item quoted.
 */
#pragma once
// Readable Qt values in test failure messages.
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << "bytes(" << b.toHex().toStdString() << ')'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << ',' << p.y(); }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[';
    // Only items after the first get a leading comma, so {"a","b"} prints as ["a", "b"] and an
    // empty list prints as [].
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << ']';
}
