/*
 * Builds a display label inside a lowered panel and eighteen speed buttons, each one inside its
 * own panel; ArrangeButtons lays them out again on every resize and on every change to the display
 * or the buttons. Clicks and keystrokes both end in KeyPress. A click passes its button's Tag
 * character and sets m_fromClick, while a key looks up the button with the matching Tag and shows
 * it down until KeyUp. Digits, the comma and backspace edit the display text. Operators go through
 * OperatorStep, which keeps the running value in m_accumulator and defers a sum or difference
 * while a product or quotient follows. SetDisplayText cuts the text to MaxFigures or enters the
 * error state, and only C leaves that state.
 */
#include "qxKalkulacka.h"

#include "Dialogs.h"
#include "Formatting.h"
#include "qxLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <cmath>
#include <cstdio>

const QString TqxKalkulacka::ErrorText = QStringLiteral("Chyba");
const QString TqxKalkulacka::RangeMessage = QStringLiteral("Hodnota musí být mezi 4 a 19!");

namespace {

// 177 is 0x00B1, the code of the ± caption. It is therefore the Tag of the ± button and the key
// that KeyPress compares against.
constexpr char16_t PlusMinus = 177;

// The captions in creation order.
const char16_t* const kCaptions[TqxKalkulacka::ButtonCount] = {
    u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"0", u"\u00B1", u",", u"+", u"-", u"*", u"/", u"CA", u"=",
};
// Object names, so that a test finds a button as a user would.
const char* const kNames[TqxKalkulacka::ButtonCount] = {
    "klk1", "klk2", "klk3", "klk4", "klk5", "klk6", "klk7", "klk8", "klk9",
    "klk0", "klkZnamenko", "klkCarka", "klkPlus", "klkMinus", "klkKrat", "klkDeleno", "klkCA", "klkRovno",
};

// A one-pixel three-dimensional frame on the rectangle's edges; the rectangle shrinks by one.
void Frame3D(QPainter& p, QRect& r, TColor topLeft, TColor bottomRight)
{
    const QColor tl = ToQColor(topLeft);
    const QColor br = ToQColor(bottomRight);
    // The top and left edges stop one pixel short, so the corners belong to the bottom-right
    // colour. Because the rectangle shrinks by one on each side, a second call draws just inside
    // the first: a 10x10 rectangle becomes 8x8.
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
    r.adjust(1, 1, -1, -1);
}

// General format with 19 significant digits: plain notation without trailing zeros for values
// of at most 19 integer digits and at least 0.00001 in magnitude, otherwise "d,dddE-07".
QString General19(Extended value)
{
    // Zero, NaN and infinity skip the digit parsing. A negative zero compares equal to 0, so it
    // prints as "0".
    if (value == 0 || std::isnan(value) || std::isinf(value))
        return value == 0 ? QStringLiteral("0") : FloatToStr(value);
    char buffer[64];
    // One leading digit and 18 decimals give 19 significant digits. For example, 1234.5 gives
    // "1.234500000000000000e+03".
    std::snprintf(buffer, sizeof buffer, "%.18Le", value);
    const QString s = QString::fromLatin1(buffer);
    const bool negative = s.startsWith(u'-');
    const qsizetype e = s.indexOf(u'e');
    // The sign and the dot are removed, leaving "1234500000000000000" with exponent 3. Trailing
    // zeros then drop, leaving "12345".
    QString digits = s.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.remove(u'.');
    const int exponent = s.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString out;
    if (exponent < 19 && std::fabs(value) >= 0.00001L) {
        if (exponent < 0) {
            // Take 0.00123: the digits are "123" and the exponent is -3, so two zeros follow the
            // comma and the text is "0,00123".
            out = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
        } else {
            // With exponent 3, "12345" splits into "1234" and "5", giving "1234,5". For 1200 the
            // digits are only "12", so the integer part is padded back to "1200".
            QString intPart = digits.left(exponent + 1);
            intPart += QString(exponent + 1 - intPart.size(), u'0');
            const QString frac = digits.mid(exponent + 1);
            out = frac.isEmpty() ? intPart : intPart + u',' + frac;
        }
    } else {
        // Take 1.5e-7: the digits are "15", so the text is "1,5E-07". A positive exponent gets no
        // sign, so 1e20 becomes "1E20".
        out = digits.left(1);
        if (digits.size() > 1)
            out += u',' + digits.mid(1);
        out += u'E';
        if (exponent < 0)
            out += u'-';
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    return negative ? u'-' + out : out;
}

} // namespace

// ---- panel and speed button -------------------------------------------------------------------

TqxKalkPanel::TqxKalkPanel(QWidget* parent) : QWidget(parent) {}

void TqxKalkPanel::SetColor(TColor value)
{
    m_color = value;
    update();
}

void TqxKalkPanel::SetBevelOuter(TBevel value)
{
    m_bevel = value;
    update();
}

void TqxKalkPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    // bvNone leaves only the fill. A lowered bevel swaps the colours of a raised one.
    p.fillRect(r, ToQColor(m_color));
    if (m_bevel == bvRaised)
        Frame3D(p, r, clBtnHighlight, clBtnShadow);
    else if (m_bevel == bvLowered)
        Frame3D(p, r, clBtnShadow, clBtnHighlight);
}

TqxSpeedButton::TqxSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    // The button never takes the focus, so the calculator keeps the keyboard. WA_Hover lets the
    // hover frame repaint.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TqxSpeedButton::SetFont(const TFont& font)
{
    m_font = font;
    update();
}

void TqxSpeedButton::paintEvent(QPaintEvent*)
{
    // Flat and transparent: the panel beneath shows through; a frame only while pressed or
    // under the mouse.
    QPainter p(this);
    QRect r = rect();
    if (isDown())
        Frame3D(p, r, clBtnShadow, clBtnHighlight);
    else if (underMouse() && isEnabled())
        Frame3D(p, r, clBtnHighlight, clBtnShadow);
    p.setFont(m_font.ToQFont());
    p.setPen(ToQColor(isEnabled() ? m_font.Color : clGrayText));
    QRect text = rect();
    // Moving the text one pixel down and right while the button is pressed makes it look sunk.
    if (isDown())
        text.translate(1, 1);
    p.drawText(text, Qt::AlignCenter, this->text());
}

void TqxSpeedButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // MouseDown is emitted before the base handler runs, so the calculator takes the focus on
        // the press. m_mousePressed lets AllButtonsUp leave a button alone while the mouse holds
        // it.
        m_mousePressed = true;
        emit MouseDown();
    }
    QAbstractButton::mousePressEvent(e);
}

void TqxSpeedButton::mouseReleaseEvent(QMouseEvent* e)
{
    QAbstractButton::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        m_mousePressed = false;
}

void TqxSpeedButton::enterEvent(QEnterEvent* e)
{
    QAbstractButton::enterEvent(e);
    // Repainting on enter and leave shows and hides the hover frame.
    update();
}

void TqxSpeedButton::leaveEvent(QEvent* e)
{
    QAbstractButton::leaveEvent(e);
    update();
}

// ---- the calculator ---------------------------------------------------------------------------

TqxKalkulacka::TqxKalkulacka(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(100, 150);

    m_displayPanel = new TqxKalkPanel(this);
    m_displayPanel->SetColor(0x808080);
    m_displayPanel->SetBevelOuter(TqxKalkPanel::bvLowered);
    m_display = new TqxLabel(m_displayPanel);
    m_display->setObjectName(QStringLiteral("klkDisplej"));
    m_display->SetAutoSize(false);
    m_display->SetParentColor(false);
    m_display->SetColor(clBtnFace);
    m_display->SetTransparent(false);
    m_display->SetAlignment(taRightJustify);
    m_display->SetParentFont(false);
    TFont displayFont = m_display->Font();
    displayFont.Size = 12;
    m_display->SetFont(displayFont);

    // Each button is a child of the panel at its own index. place() can therefore set the button
    // at (0,0) with the panel's size.
    for (int i = 0; i < ButtonCount; ++i) {
        auto* panel = new TqxKalkPanel(this);
        m_panels[static_cast<size_t>(i)] = panel;
    }
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new TqxSpeedButton(m_panels[static_cast<size_t>(i)]);
        const QString caption = QString::fromUtf16(kCaptions[i]);
        b->setText(caption);
        b->setObjectName(QString::fromLatin1(kNames[i]));
        // The Tag is the caption's first character: "CA" gives 'C'. KeyPress and ButtonClick match
        // on its low byte, which also holds ± (177).
        b->Tag = caption.at(0).unicode();
        b->SetFont(m_font);
        connect(b, &QAbstractButton::clicked, this, [this, b] { ButtonClick(b); });
        connect(b, &TqxSpeedButton::MouseDown, this, &TqxKalkulacka::ButtonMouseDown);
        m_buttons[static_cast<size_t>(i)] = b;
    }
    SetDisplayText(QStringLiteral("0"));
    ArrangeButtons();
}

TqxKalkulacka::~TqxKalkulacka() = default;

Extended TqxKalkulacka::CalcResult() const { return StrToFloat(DisplayText()); }

QString TqxKalkulacka::FormatValue(Extended value, int decimalPlaces)
{
    // -0 compares equal to 0. Assigning 0 stores a positive zero, so no "-0" is shown.
    if (value == 0)
        value = 0; // no "-0"
    // Large values use the general form even when decimals are set. For example, 1e20 with 2
    // decimals still gives "1E20".
    if (decimalPlaces == -1 || std::fabs(value) >= 1e19L)
        return General19(value);
    return FloatToStrFixed(value, decimalPlaces);
}

void TqxKalkulacka::SetCalcResult(Extended value) { SetDisplayText(FormatValue(value, m_decimalPlaces)); }

void TqxKalkulacka::SetMaxFigures(int value)
{
    // For example, 25 shows the message and stores 19.
    if (value > 19) {
        ShowMessage(RangeMessage);
        value = 19;
    } else if (value < 4) {
        ShowMessage(RangeMessage);
        value = 4;
    }
    m_maxFigures = value;
}

void TqxKalkulacka::SetFont(const TFont& font)
{
    m_font = font;
    // Setting a font explicitly clears ParentFont. Each button receives the same font.
    m_parentFont = false;
    for (TqxSpeedButton* b : m_buttons)
        b->SetFont(font);
    update();
}

void TqxKalkulacka::SetColor(TColor value)
{
    m_color = value;
    update();
}

const TFont& TqxKalkulacka::DisplayFont() const { return m_display->Font(); }

void TqxKalkulacka::SetDisplayFont(const TFont& font)
{
    m_display->SetFont(font);
    ArrangeButtons();
}

TColor TqxKalkulacka::DisplayColor() const { return m_display->Color(); }

void TqxKalkulacka::SetDisplayColor(TColor value)
{
    m_display->SetColor(value);
    ArrangeButtons();
}

TColor TqxKalkulacka::ButtonColor() const { return m_panels[0]->Color(); }

void TqxKalkulacka::SetButtonColor(TColor value)
{
    for (TqxKalkPanel* p : m_panels)
        p->SetColor(value);
    ArrangeButtons();
}

// Only the first panel is checked; SetFlatButtons gives every panel the same bevel.
bool TqxKalkulacka::FlatButtons() const { return m_panels[0]->BevelOuter() == TqxKalkPanel::bvNone; }

void TqxKalkulacka::SetFlatButtons(bool value)
{
    for (TqxKalkPanel* p : m_panels)
        p->SetBevelOuter(value ? TqxKalkPanel::bvNone : TqxKalkPanel::bvRaised);
    ArrangeButtons();
    update();
}

QString TqxKalkulacka::DisplayText() const { return m_display->Caption(); }

void TqxKalkulacka::ArrangeButtons()
{
    // Take a 100x150 calculator whose label is 16 high. Then panelHeight is 21, w = 85/4 = 21, h =
    // 119/5 = 23 and t0 = 26. CA is h2 = round(15.33) = 15 high, and the right column starts at a
    // = 73, five pixels after the digits.
    const int labelHeight = QFontMetrics(m_display->Font().ToQFont()).height();
    m_display->setGeometry(4, 2, width() - 17, labelHeight);
    const int panelHeight = labelHeight + 5;
    m_displayPanel->setGeometry(4, 4, width() - 8, panelHeight);
    // A calculator too small for its display gets empty buttons, not wrapped-around sizes.
    const int w = std::max(0, (width() - 15) / 4);
    const int h = std::max(0, (height() - panelHeight - 10) / 5);
    const int t0 = panelHeight + 5;
    const int h2 = static_cast<int>(std::nearbyintl(h * (2.0L / 3.0L)));
    const int a = 3 * w + 10;
    auto place = [this](int index, int left, int top, int width, int height) {
        m_panels[static_cast<size_t>(index)]->setGeometry(left, top, width, height);
        m_buttons[static_cast<size_t>(index)]->setGeometry(0, 0, width, height);
    };
    const int col[3] = {5, 5 + w, 5 + 2 * w};
    // "7" "8" "9" / "4" "5" "6" / "1" "2" "3"
    for (int digit = 1; digit <= 9; ++digit) {
        // Digits 7 to 9 fill row 0 and 1 to 3 fill row 2. (digit-1)%3 picks the column.
        const int row = 2 - (digit - 1) / 3;
        place(digit - 1, col[(digit - 1) % 3], t0 + row * h, w, h);
    }
    place(9, col[0], t0 + 3 * h, w, h);            // "0"
    place(bPlusMinus, col[1], t0 + 3 * h, w, h);   // "±"
    place(bComma, col[2], t0 + 3 * h, w, h);       // ","
    place(bClear, a, t0, w, h2);                   // "CA"
    place(bPlus, a, t0 + h, w, h);
    place(bMinus, a, t0 + 2 * h, w, h);
    place(bTimes, a, t0 + 3 * h, w, h);
    // "=" spans the three digit columns in the fifth row, and "/" sits to its right.
    place(bEquals, col[0], t0 + 4 * h, 3 * w, h);
    place(bDivide, a, t0 + 4 * h, w, h);
}

void TqxKalkulacka::SetDisplayText(const QString& text)
{
    // When the text is too long, only the fraction is cut; it is not rounded. With MaxFigures 12,
    // "3,14159265358979" keeps "3" and has room for 10 fraction digits: "3,1415926535". An integer
    // part longer than the limit is an error. When no room is left, only the integer part is
    // shown.
    if (text.size() <= m_maxFigures) {
        m_display->SetCaption(text);
        return;
    }
    const qsizetype comma = text.indexOf(u',');
    const QString integer = comma < 0 ? text : text.left(comma);
    if (integer.size() > m_maxFigures) {
        ErrorBeep();
        m_state = esError;
        m_display->SetCaption(ErrorText);
        return;
    }
    QString fraction;
    if (comma >= 0)
        fraction = text.mid(std::max(text.lastIndexOf(u','), text.lastIndexOf(u'.')) + 1);
    const int room = m_maxFigures - static_cast<int>(integer.size()) - 1;
    m_display->SetCaption(room > 0 ? integer + u',' + fraction.left(room) : integer);
}

void TqxKalkulacka::ClearAll()
{
    // A null operator makes the next OperatorStep take its default branch, which only stores the
    // value. SetCalcResult shows zero in the DecimalPlaces format.
    m_state = esNewNumber;
    SetDisplayText(QStringLiteral("0"));
    m_accumulator = 0;
    m_operator = QChar(0);
    SetCalcResult(0);
    m_additivePending = false;
}

void TqxKalkulacka::ErrorBeep()
{
    QApplication::beep();
    emit Beep();
}

void TqxKalkulacka::KeyPress(QChar& key)
{
    // The key is changed through the reference, so the caller also sees '='.
    if (key == u'\r')
        key = u'=';
    // The lookup uses the key before upper-casing. A lowercase c therefore clears without showing
    // CA down. When several buttons match, the last one wins.
    if (!m_fromClick) {
        m_keyButton = nullptr;
        for (TqxSpeedButton* b : m_buttons)
            if ((b->Tag & 0xFF) == key.unicode())
                m_keyButton = b;
        if (m_keyButton)
            m_keyButton->setDown(true);
    }
    m_fromClick = false;
    const QChar k = key.toUpper();
    // In the error state every key except C or c is ignored.
    if (m_state != esError || k == u'C') {
        const QString shown = DisplayText();
        // Backspace takes off the last character, and an empty result becomes "0": "7" turns into
        // "0".
        if (k == QChar(8)) {
            if (!shown.isEmpty()) {
                const QString rest = shown.left(shown.size() - 1);
                SetDisplayText(rest.isEmpty() ? QStringLiteral("0") : rest);
            }
            m_state = esEntering;
        } else if (k >= u'0' && k <= u'9') {
            QString text = shown;
            // After an operator, or over a lone "0", a digit starts a new number. The limit is
            // checked on the text before the digit is added.
            if (m_state == esNewNumber || text == u"0")
                text.clear();
            m_state = esEntering;
            if (text.size() < m_maxFigures)
                SetDisplayText(text + k);
            else
                ErrorBeep();
        } else if (k == u',') {
            // The comma is appended to whatever is shown and the state becomes entering, so the
            // digits that follow extend that text.
            if (shown.contains(u','))
                ErrorBeep();
            else if (shown.size() < m_maxFigures)
                SetDisplayText(shown + u',');
            else
                ErrorBeep();
            m_state = esEntering;
        } else if (k == u'C') {
            ClearAll();
        } else if (k == QChar(PlusMinus)) {
            // ± negates the shown value and formats it again with DecimalPlaces.
            SetCalcResult(-CalcResult());
        } else if (k == u'*' || k == u'+' || k == u'-' || k == u'/' || k == u'=') {
            OperatorStep(k);
        }
    }
    // The error text is shown as it is: it is no number to cut to the limit.
    if (m_state == esError)
        m_display->SetCaption(ErrorText);
}

void TqxKalkulacka::OperatorStep(QChar k)
{
    // Take 2+3*4=. At '*', the case for '+' sees a product next, so it saves 2 and '+' and leaves
    // 3 shown as the accumulator. At '=', the case for '*' gives 4*3+2 = 14. Likewise 10-2*3=
    // gives 10-3*2 = 4.
    const Extended x = CalcResult();
    const Extended a = m_accumulator;
    const Extended s = m_savedAddend;
    const bool productNext = k == u'*' || k == u'/';
    switch (m_operator.unicode()) {
    case u'*':
        if (m_additivePending && !productNext) {
            SetCalcResult(m_savedOperator == u'+' ? x * a + s : s - x * a);
            m_additivePending = false;
        } else {
            // With a sum pending, a product that a further product follows keeps the sum pending.
            // So 1+2*3*4= gives 4*6+1 = 25.
            SetCalcResult(x * a);
        }
        break;
    case u'/':
        if (x == 0) {
            // Division by zero returns before the accumulator and operator change. KeyPress then
            // shows the error text.
            m_state = esError;
        } else if (m_additivePending && !productNext) {
            SetCalcResult(m_savedOperator == u'+' ? a / x + s : s - a / x);
            m_additivePending = false;
        } else {
            SetCalcResult(a / x);
        }
        break;
    case u'+':
    case u'-':
        // The sum is not computed yet: the shown value becomes the accumulator for the product.
        if (productNext) {
            m_savedAddend = a;
            m_savedOperator = m_operator;
            m_additivePending = true;
        } else {
            // The accumulator comes first in a difference: a - x.
            SetCalcResult(m_operator == u'+' ? x + a : a - x);
        }
        break;
    default: break;
    }
    if (m_state == esError)
        return;
    m_state = esNewNumber;
    // The accumulator is read back from the display, so it carries only the precision that is
    // shown. With DecimalPlaces 2, 1/3 continues as its two-decimal text.
    m_accumulator = CalcResult();
    m_operator = k;
}

void TqxKalkulacka::KeyUp()
{
    // This brings up the button that a key showed down.
    if (m_keyButton)
        m_keyButton->setDown(false);
    m_fromClick = false;
}

void TqxKalkulacka::ButtonClick(TqxSpeedButton* button)
{
    QChar key(static_cast<char16_t>(button->Tag & 0xFF));
    // Setting m_fromClick stops KeyPress from showing a second button down for the click.
    m_fromClick = true;
    KeyPress(key);
}

void TqxKalkulacka::ButtonMouseDown()
{
    // Buttons never take the focus, so a press on one gives the focus to the calculator for the
    // keys that follow.
    if (isEnabled())
        setFocus(Qt::MouseFocusReason);
}

void TqxKalkulacka::AllButtonsUp()
{
    // When the focus changes, buttons held by a key come up, but a button held by the mouse stays
    // down.
    for (TqxSpeedButton* b : m_buttons)
        if (!b->MousePressed())
            b->setDown(false);
}

void TqxKalkulacka::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The first bevel and then a second one inside it form a two-step edge. The focus rectangle
    // goes in the outer band.
    QRect r = rect().adjusted(2, 2, -2, -2);
    p.fillRect(r, ToQColor(m_color));
    Frame3D(p, r, clBtnShadow, clWindowFrame);
    Frame3D(p, r, clBtnHighlight, clBtnShadow);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = ToQColor(m_color);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void TqxKalkulacka::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ArrangeButtons();
}

void TqxKalkulacka::keyPressEvent(QKeyEvent* e)
{
    QChar key;
    // Backspace and Enter are mapped to 8 and '\r'. Other keys with no printable text, such as Tab
    // and the arrows, go to the base class, so focus moves still work.
    if (e->key() == Qt::Key_Backspace)
        key = QChar(8);
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        key = QChar(u'\r');
    else if (!e->text().isEmpty() && e->text().at(0).unicode() >= 32)
        key = e->text().at(0);
    if (key.isNull()) {
        QWidget::keyPressEvent(e);
        return;
    }
    KeyPress(key);
}

void TqxKalkulacka::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat releases are ignored, so a held key's button stays down until the real release.
    if (e->isAutoRepeat())
        return;
    KeyUp();
    QWidget::keyReleaseEvent(e);
}

void TqxKalkulacka::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (isEnabled())
        setFocus(Qt::MouseFocusReason);
}

void TqxKalkulacka::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    AllButtonsUp();
    update();
}

void TqxKalkulacka::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    AllButtonsUp();
    update();
}
