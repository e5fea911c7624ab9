/*
 * A line edit that filters typed characters for integer and real types, and turns the background
 * to a focus colour while it has focus. When focus moves to another control, it checks the text
 * and shows a message on bad input. keyPressEvent passes printable characters through FilterKey,
 * which may convert or reject them. focusOutEvent calls DoExit, and emits Exited only when the
 * text passes. The styles other than normal and no-frame are bevels painted over the edit.
 */
#include "qxEdit.h"

#include "Dialogs.h"
#include "Formatting.h"
#include "SluzbaDialogu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

// The messages of the check on leaving; %s is the text.
const QString kNeniCeleCislo = QStringLiteral("'%s' není celé číslo!");
const QString kNeniRealneCislo = QStringLiteral("'%s' není reálné číslo!");

void sound(TEditSound kind)
{
    SluzbaDialogu().Zvuk(kind);
}

// The two edges of a bevel: top-left and bottom-right colours.
struct Edge {
    TColor topLeft, bottomRight;
};

void drawEdge(QPainter& p, const QRect& r, const Edge& e)
{
    // Left and top take the first colour, right and bottom the second; the corners are drawn
    // twice.
    p.setPen(ToQColor(e.topLeft));
    p.drawLine(r.left(), r.bottom(), r.left(), r.top());
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.setPen(ToQColor(e.bottomRight));
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
}

} // namespace

TqxEdit::TqxEdit(QWidget* parent) : QLineEdit(parent)
{
    m_font.Name = QStringLiteral("MS Sans Serif");
    setFont(m_font.ToQFont());
    setFocusPolicy(Qt::StrongFocus);
    ApplyPalette();
}

TqxEdit::~TqxEdit() = default;

void TqxEdit::ApplyPalette()
{
    // Background from m_color and text from the font colour; called again after either changes.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(m_color));
    pal.setColor(QPalette::Text, ToQColor(m_font.Color));
    setPalette(pal);
}

void TqxEdit::SetFocusColor(TColor value)
{
    if (value != m_focusColor) {
        m_focusColor = value;
        update();
    }
}

void TqxEdit::SetAlignment(TAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    // Text is always centred vertically.
    setAlignment((value == taRightJustify ? Qt::AlignRight
                  : value == taCenter     ? Qt::AlignHCenter
                                          : Qt::AlignLeft) |
                 Qt::AlignVCenter);
}

void TqxEdit::SetEditStyle(qxEdit::TEditStyle value)
{
    if (value == m_editStyle)
        return;
    m_editStyle = value;
    // The normal look is the edit's own single border; the others are bevels drawn here.
    setFrame(value == edsNormal);
    // Bevel styles keep 2 px free so the text stays clear of the two drawn rings.
    const int margin = value == edsNormal ? 0 : value == edsNoFrame ? 0 : 2;
    setTextMargins(margin, margin, margin, margin);
    update();
}

void TqxEdit::SetColor(TColor value)
{
    if (value == m_color)
        return;
    m_color = value;
    ApplyPalette();
    update();
}

void TqxEdit::SetFont(const TFont& font)
{
    m_font = font;
    setFont(font.ToQFont());
    ApplyPalette();
}

QChar TqxEdit::FilterKey(TEditType type, TConversionType conversion, QChar key, const QString& text)
{
    switch (type) {
    case etString:
        return key;
    case etInteger:
        // Digits and signs only; a sign is allowed at any position.
        return key == u'+' || key == u'-' || (key >= u'0' && key <= u'9') ? key : QChar();
    case etReal:
        break;
    }
    // The conversion runs first. With comma-to-period, a ',' typed into "3" becomes '.', and a
    // second one in "3." is rejected because the text already holds a '.'.
    if (conversion == tcCommaToPeriod && key == u',')
        key = u'.';
    else if (conversion == tcPeriodToComma && key == u'.')
        key = u',';
    const bool allowed = key == u'+' || key == u',' || key == u'-' || key == u'.' || (key >= u'0' && key <= u'9') ||
                         key == u'E' || key == u'e';
    if (!allowed)
        return QChar();
    if ((key == u',' || key == u'.') && text.contains(u'.'))
        return QChar();
    return key;
}

bool TqxEdit::TextIsValid(TEditType type, const QString& text)
{
    // An empty text passes for every type.
    if (text.isEmpty())
        return true;
    switch (type) {
    case etInteger: return TryStrToInt(text).has_value();
    case etReal: return TryStrToFloat(text).has_value();
    case etString: break;
    }
    return true;
}

void TqxEdit::keyPressEvent(QKeyEvent* e)
{
    // Enter without modifiers moves focus on instead of reaching the edit.
    if (m_enterIsTab && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        e->accept();
        return;
    }
    const QString typed = e->text();
    // Only single printable characters without Ctrl, Alt or Meta are filtered; navigation and
    // shortcuts pass unchanged.
    const bool character = typed.size() == 1 && typed[0].isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!character || m_editType == etString) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QChar key = FilterKey(m_editType, m_conversion, typed[0], text());
    if (key.isNull()) {
        // A rejected character makes a sound and is swallowed.
        sound(TEditSound::Exclamation);
        e->accept();
        return;
    }
    if (key == typed[0]) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Same key code with the converted text, so the edit inserts the converted character; its
    // acceptance is copied back.
    QKeyEvent converted(e->type(), e->key(), e->modifiers(), QString(key), e->isAutoRepeat(),
                        static_cast<ushort>(e->count()));
    QLineEdit::keyPressEvent(&converted);
    e->setAccepted(converted.isAccepted());
}

void TqxEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Remembers the colour to restore on leaving.
    m_colorBeforeFocus = m_color;
    m_highlighted = m_highlightFocus;
    if (m_highlightFocus)
        SetColor(m_focusColor);
}

void TqxEdit::focusOutEvent(QFocusEvent* e)
{
    // A colour set meanwhile (a revealed answer's verdict) stays.
    if (m_highlighted && m_color == m_focusColor)
        SetColor(m_colorBeforeFocus);
    m_highlighted = false;
    QLineEdit::focusOutEvent(e);
    // Only a move to another control of the window is leaving the edit; another window coming to
    // the front (the message below among them) is not.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason || m_checking)
        return;
    if (DoExit())
        emit Exited();
}

bool TqxEdit::DoExit()
{
    // Leaving is allowed when warnings are off, the text is valid, or the type is not numeric.
    if (!m_showWarning || TextIsValid(m_editType, text()))
        return true;
    if (m_editType != etInteger && m_editType != etReal)
        return true;
    m_checking = true;
    // The message runs its own event loop and the edit may be destroyed meanwhile; then no member
    // is touched.
    QPointer<TqxEdit> self(this);
    sound(TEditSound::Asterisk);
    QString message = m_editType == etInteger ? kNeniCeleCislo : kNeniRealneCislo;
    message.replace(QLatin1String("%s"), text());
    ShowMessage(message);
    if (!self)
        return false;
    // Back into the edit, in its window brought back to the front.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    // Cleared only after focus is back, so focus moves caused by the message and the refocusing
    // start no second check.
    m_checking = false;
    return false;
}

void TqxEdit::paintEvent(QPaintEvent* e)
{
    // The line edit paints first, and the two 1-px bevel rings are drawn over its edges.
    QLineEdit::paintEvent(e);
    if (m_editStyle == edsNormal || m_editStyle == edsNoFrame)
        return;
    QPainter p(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const Edge raisedOuter{cl3DLight, cl3DDkShadow}, raisedInner{clBtnHighlight, clBtnShadow};
    const Edge sunkenOuter{clBtnShadow, clBtnHighlight}, sunkenInner{cl3DDkShadow, cl3DLight};
    switch (m_editStyle) {
    case edsLowered:
        drawEdge(p, outer, sunkenOuter);
        drawEdge(p, inner, sunkenInner);
        break;
    case edsRaised:
        drawEdge(p, outer, raisedOuter);
        drawEdge(p, inner, raisedInner);
        break;
    case edsLoweredFrame: // lowered outside, raised inside: an etched groove
        drawEdge(p, outer, sunkenOuter);
        drawEdge(p, inner, raisedInner);
        break;
    case edsRaisedFrame:
        drawEdge(p, outer, raisedOuter);
        drawEdge(p, inner, sunkenInner);
        break;
    default:
        break;
    }
}
