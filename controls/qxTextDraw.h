#pragma once
// Text drawing with the format bits the stored components and the captions use: alignment, word
// breaks, tab expansion, "&" prefixes and the measuring mode. The bits keep the values the stored
// formats were written with.
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace QxDT {
inline constexpr unsigned Left = 0x0;
inline constexpr unsigned Center = 0x1;
inline constexpr unsigned Right = 0x2;
inline constexpr unsigned VCenter = 0x4;
inline constexpr unsigned Bottom = 0x8;
inline constexpr unsigned WordBreak = 0x10;
inline constexpr unsigned SingleLine = 0x20;
inline constexpr unsigned ExpandTabs = 0x40;
inline constexpr unsigned NoClip = 0x100;
inline constexpr unsigned CalcRect = 0x400;
inline constexpr unsigned NoPrefix = 0x800;
inline constexpr unsigned RtlReading = 0x20000;
} // namespace QxDT

// Draws text in rect with the painter's font and pen, or with CalcRect only measures it: rect then
// keeps its top-left and gets the size of the text (word-wrapped in its width with WordBreak).
// A carriage return, a line feed or the pair of them breaks the line unless SingleLine.
void QxDrawText(QPainter& painter, const QString& text, QRect& rect, unsigned format);

// The same measure without a painter.
QRect QxMeasureText(const QFont& font, const QString& text, const QRect& rect, unsigned format);

// The caption's pieces between carriage returns and line feeds; empty pieces are dropped.
QStringList QxCaptionLines(const QString& text);
