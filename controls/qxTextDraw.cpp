/*
 * The QxDT format bits are mapped onto the toolkit's alignment and text flags. Text is drawn, or
 * measured, after its line breaks are normalised the same way in both paths. Measuring lays the
 * text out at the origin in a practically unbounded box and keeps only the size, placed at the
 * caller's top-left. Caption splitting is done separately and does not use the format bits.
 */
#include "qxTextDraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

QString LineBreaksForLayout(QString text, bool singleLine)
{
    // The pair is replaced first so "\r\n" becomes one break, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (singleLine)
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

int QtFlags(unsigned format)
{
    int flags = 0;
    // Center wins when both Center and Right are set.
    if (format & QxDT::Center)
        flags |= Qt::AlignHCenter;
    else if (format & QxDT::Right)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical placement applies to a single line only; a block of lines starts at the top.
    if ((format & QxDT::SingleLine) && (format & QxDT::VCenter))
        flags |= Qt::AlignVCenter;
    else if ((format & QxDT::SingleLine) && (format & QxDT::Bottom))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & QxDT::WordBreak)
        flags |= Qt::TextWordWrap;
    if (format & QxDT::ExpandTabs)
        flags |= Qt::TextExpandTabs;
    // Unless NoPrefix is set, "&File" shows "File" with the F underlined and "&&" shows one "&".
    if (!(format & QxDT::NoPrefix))
        flags |= Qt::TextShowMnemonic;
    if (format & QxDT::NoClip)
        flags |= Qt::TextDontClip;
    if (format & QxDT::SingleLine)
        flags |= Qt::TextSingleLine;
    return flags;
}

QRect Measure(const QFontMetrics& fm, const QString& text, const QRect& rect, unsigned format)
{
    // 1 << 20 is 1048576 pixels, so nothing wraps or clips while measuring unless WordBreak asks
    // for it.
    constexpr int kUnbounded = 1 << 20;
    // qMax keeps a zero or negative width from making every character wrap onto its own line.
    const int width = (format & QxDT::WordBreak) ? qMax(1, rect.width()) : kUnbounded;
    // Alignment is replaced with left and top because only the size of the bounds is used.
    const int flags = (QtFlags(format) & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) | Qt::AlignLeft |
                      Qt::AlignTop;
    const QRect bounds = fm.boundingRect(QRect(0, 0, width, kUnbounded), flags,
                                         LineBreaksForLayout(text, format & QxDT::SingleLine));
    // Empty text measures 0 x 0. For example, rect (10, 20, 100, 50) with text measuring 18 x 16
    // gives (10, 20, 18, 16).
    return QRect(rect.topLeft(), QSize(text.isEmpty() ? 0 : bounds.width(), text.isEmpty() ? 0 : bounds.height()));
}

} // namespace

void QxDrawText(QPainter& painter, const QString& text, QRect& rect, unsigned format)
{
    if (format & QxDT::CalcRect) {
        rect = Measure(painter.fontMetrics(), text, rect, format);
        return;
    }
    if (text.isEmpty())
        return;
    painter.drawText(rect, QtFlags(format), LineBreaksForLayout(text, format & QxDT::SingleLine));
}

QRect QxMeasureText(const QFont& font, const QString& text, const QRect& rect, unsigned format)
{
    return Measure(QFontMetrics(font), text, rect, format);
}

QStringList QxCaptionLines(const QString& text)
{
    QStringList lines;
    QString piece;
    // For example, "a\r\n\r\nb" gives ["a", "b"]: the empty pieces between breaks are dropped.
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (!piece.isEmpty())
                lines << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        lines << piece;
    return lines;
}
