/*
 * Draws a check item and handles its input. Geometry places the mark, the picture, the caption and
 * the focus frame from the two layouts, the sizes and the caption as measured with its text
 * effects; Paint then draws them in that order. Every state change goes through SetState, which
 * keeps Checked in step (grayed leaves it as it was) and emits Changed. Mouse, the space key and
 * the Alt accelerator move the state; a press checks an unchecked item and the release does the
 * other steps, with m_justChecked keeping one click from doing both.
 */
#include "qxCheckItem.h"

#include "Utils_komp.h"
#include "smartdraw.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

namespace {

// A rectangle with right and bottom the first pixel outside, as the layout is computed on.
struct R {
    // Edges in pixels, with r and b exclusive: l 0 and r 10 give a width of 10.
    int l = 0, t = 0, r = 0, b = 0;
    int w() const { return r - l; }
    int h() const { return b - t; }
    // Zero or negative width or height counts as empty; unite relies on this to skip unset
    // rectangles.
    bool empty() const { return r <= l || b <= t; }
    QRect q() const { return QRect(l, t, r - l, b - t); }
    // QRect's right() is inclusive, so the width is added instead: QRect(2, 3, 5, 4) gives l 2, t
    // 3, r 7, b 7.
    static R of(const QRect& x) { return {x.left(), x.top(), x.left() + x.width(), x.top() + x.height()}; }
};

// The union of two rectangles; an empty one does not count.
R unite(const R& a, const R& b)
{
    // An empty side is ignored, so a zero rectangle does not stretch the union to the origin:
    // {0,0,0,0} with {5,5,9,9} gives {5,5,9,9}.
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

// The extent of a text as the effects draw it, measured in the rectangle.
R measure(const QString& text, const R& area, unsigned flags, const TFont& font, const TTextEffects& effects)
{
    // Measuring only needs a painter that carries the font, so a 1×1 scratch image serves without
    // touching the widget. The call passes true where Paint passes false, and reads back the
    // rectangle that DrawTextEffects fills in.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter p(&scratch);
    p.setFont(font.ToQFont());
    QRect result;
    DrawTextEffects(p, text, area.q(), flags, font, effects, true, result);
    return R::of(result);
}

// Geometry and Paint both take their flags from here, so the measured text and the drawn text wrap
// and align the same way.
unsigned captionFlags(bool wordWrap, TCheckButtonLayout buttonLayout, TLayout layout)
{
    // Tabs are always expanded. Word wrap chooses DT_WORDBREAK; otherwise the caption stays on one
    // line.
    unsigned flags = (wordWrap ? DT_WORDBREAK : DT_SINGLELINE) | DT_EXPANDTABS;
    // A right button layout or a right layout right-aligns the text, and a centre button layout
    // centres it.
    if (buttonLayout == blRight)
        flags |= DT_RIGHT;
    if (buttonLayout == blCenter)
        flags |= DT_CENTER;
    if (layout == layRight)
        flags |= DT_RIGHT;
    return flags;
}

// The accelerator letter of a caption: the character after the first lone "&".
QChar acceleratorOf(const QString& caption)
{
    // The loop stops one character before the end, so a trailing "&" yields no letter. "&&" is
    // skipped as a pair: in "A&&B&c" the pair at 1–2 is passed over and 'C' is returned from index
    // 5.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    // A null QChar means there is no accelerator, and UpdateShortcut then drops the shortcut.
    return QChar();
}

} // namespace

TqxCheckItem::TqxCheckItem(QWidget* parent) : QWidget(parent)
{
    resize(90, 15);
    // StrongFocus lets both Tab and a click give the item focus, which the space key and the focus
    // frame depend on.
    setFocusPolicy(Qt::StrongFocus);
    m_font.Name = QStringLiteral("MS Sans Serif");
    // The effects repaint the item when they change, except while Loading, so reading a record
    // does not repaint once per property.
    m_textEffects.OnChange = [this](TTextEffects*) {
        if (!Loading)
            update();
    };
}

TqxCheckItem::~TqxCheckItem() = default;

void TqxCheckItem::SetCaption(const QString& caption)
{
    // An unchanged caption returns early and skips rebuilding the shortcut.
    if (caption == m_caption)
        return;
    m_caption = caption;
    UpdateShortcut();
    update();
}

void TqxCheckItem::UpdateShortcut()
{
    const QChar key = acceleratorOf(m_caption);
    if (key.isNull()) {
        // With no letter the shortcut is deleted and the pointer cleared, so a later caption that
        // has a letter creates a fresh one.
        delete m_shortcut;
        m_shortcut = nullptr;
        return;
    }
    // The shortcut is created and connected only once and then reused. Later captions change only
    // its key, so Accelerator is never connected twice.
    if (!m_shortcut) {
        m_shortcut = new QShortcut(this);
        // WindowShortcut lets Alt+letter fire anywhere in the item's window, not only while the
        // item has focus.
        m_shortcut->setContext(Qt::WindowShortcut);
        connect(m_shortcut, &QShortcut::activated, this, &TqxCheckItem::Accelerator);
    }
    // The letter is parsed as a key sequence and combined with Alt: a caption of "&Yes" gives 'Y',
    // so the shortcut is Alt+Y.
    m_shortcut->setKey(QKeySequence(Qt::ALT | QKeySequence(QString(key))[0].key()));
}

void TqxCheckItem::SetButtonLayout(TCheckButtonLayout value)
{
    if (value != m_buttonLayout) {
        m_buttonLayout = value;
        update();
    }
}

void TqxCheckItem::SetLayout(TLayout value)
{
    if (value != m_layout) {
        m_layout = value;
        update();
    }
}

void TqxCheckItem::SetAllowGrayed(bool value)
{
    if (value != m_allowGrayed) {
        m_allowGrayed = value;
        update();
    }
}

void TqxCheckItem::SetBackgroundColor(TColor value)
{
    if (value != m_backgroundColor) {
        m_backgroundColor = value;
        update();
    }
}

void TqxCheckItem::SetChecked(bool value)
{
    // The check compares with m_checked, not with the state. A grayed item whose Checked is
    // already false therefore stays grayed after SetChecked(false).
    if (value == m_checked)
        return;
    m_checked = value;
    // The state change goes through SetState, which emits Changed.
    SetState(value ? cbChecked : cbUnchecked);
    update();
}

void TqxCheckItem::SetCheckSize(int value)
{
    if (value != m_checkSize) {
        m_checkSize = value;
        update();
    }
}

void TqxCheckItem::SetFont(const TFont& font)
{
    // An equal font returns early; otherwise the new font is stored, but it is not repainted while
    // Loading.
    if (font == m_font)
        return;
    m_font = font;
    if (!Loading)
        update();
}

void TqxCheckItem::SetSpacing(int value)
{
    if (value != m_spacing) {
        m_spacing = value;
        update();
    }
}

void TqxCheckItem::SetState(TCheckBoxState value)
{
    if (value == m_state)
        return;
    m_state = value;
    // A grayed item keeps what Checked said before.
    if (value == cbChecked)
        m_checked = true;
    else if (value == cbUnchecked)
        m_checked = false;
    update();
    // Changed fires on every real state change, whether it came from code, a click or a key;
    // Clicked is emitted separately and only for user actions.
    emit Changed();
}

void TqxCheckItem::SetStyle(TCheckStyle value)
{
    if (value != m_style) {
        m_style = value;
        update();
    }
}

void TqxCheckItem::SetTransparent(bool value)
{
    if (value != m_transparent) {
        m_transparent = value;
        // The item is marked opaque only when it is not transparent, because Paint fills the whole
        // rectangle only in that case; a transparent item lets the parent show through.
        setAttribute(Qt::WA_OpaquePaintEvent, !value);
        update();
    }
}

void TqxCheckItem::SetWordWrap(bool value)
{
    if (value != m_wordWrap) {
        m_wordWrap = value;
        update();
    }
}

void TqxCheckItem::SetPicture(const TPicture& picture)
{
    // Pictures are not compared, so setting one always repaints.
    m_picture = picture;
    update();
}

void TqxCheckItem::SetTextEffects(const TTextEffects& effects) { m_textEffects.Assign(effects); }

namespace {

// What the item's parts are placed by: its layouts, client rectangle and the sizes involved.
struct TCheckPlacement {
    // Holds the values that picturePos, markRect, captionArea, alignCaption and focusFrame all
    // read, built once per Geometry call.
    TLayout layout;
    TCheckButtonLayout buttonLayout;
    R client;
    int cs; // the check mark's size
    int spacing;
    int pw, ph; // the picture's size, 0 without one
    // With a spacing of 4, sp is 8 beside a picture and 4 without one.
    int sp;     // the gap before the caption: doubled beside a picture

    // Left and right layouts place along x, so their button layout positions the parts vertically.
    bool Horizontal() const { return layout == layLeft || layout == layRight; }
};

// The picture beside the mark.
QPoint picturePos(const TCheckPlacement& k)
{
    const int CL = k.client.l, CT = k.client.t, CR = k.client.r, CB = k.client.b;
    int x = 0, y = 0;
    switch (k.layout) {
    // The picture follows the mark along the layout axis: layLeft with cs 13 and spacing 4 gives x
    // 17.
    case layLeft: x = k.cs + k.spacing; break;
    // On an item 90 wide with a 16-pixel picture, layRight gives 90 − 16 − 13 − 4 = 57.
    case layRight: x = CR - k.pw - k.cs - k.spacing; break;
    case layTop: y = k.cs + k.spacing; break;
    case layBottom: y = CB - k.ph - k.cs - k.spacing; break;
    }
    // The cross axis comes from the button layout. For blMiddle on an item 15 high with an
    // 11-pixel picture, y is (15 − (0 + 11)) / 2 = 2.
    if (k.Horizontal()) {
        if (k.buttonLayout == blTop)
            y = 0;
        else if (k.buttonLayout == blMiddle)
            y = (CB - (CT + k.ph)) / 2;
        else if (k.buttonLayout == blBottom)
            y = CB - k.ph;
    } else {
        // For the top and bottom layouts, blLeft, blRight and blCenter set x; any other button
        // layout leaves x as the switch left it.
        if (k.buttonLayout == blLeft)
            x = 0;
        else if (k.buttonLayout == blRight)
            x = CR - k.pw;
        else if (k.buttonLayout == blCenter)
            x = (CR - (CL + k.pw)) / 2;
    }
    return QPoint(x, y);
}

// The mark: a strip of the check size on its side, then the check size along it.
R markRect(const TCheckPlacement& k)
{
    const int cs = k.cs;
    R m = k.client;
    switch (k.layout) {
    // The first switch cuts a strip cs wide on the layout side: layLeft on a 90×15 item with cs 13
    // gives l 0, r 13.
    case layLeft: m.r = m.l + cs; break;
    case layRight: m.l = m.r - cs; break;
    case layTop: m.b = m.t + cs; break;
    case layBottom: m.t = m.b - cs; break;
    }
    switch (k.buttonLayout) {
    // blTop pins the mark to y 0, which is the client top because Geometry always starts the
    // client at the origin.
    case blTop: m.t = 0; m.b = cs; break;
    // blMiddle centres the mark in the strip: height 15 and cs 13 give t (15 − 13) / 2 + 0 = 1 and
    // b 14.
    case blMiddle: m.t = (m.h() - cs) / 2 + m.t; m.b = m.t + cs; break;
    case blBottom: m.t = m.b - cs; break;
    case blLeft: m.l = 0; m.r = cs; break;
    case blRight: m.l = m.r - cs; break;
    case blCenter: m.l = (m.w() - cs) / 2 + m.l; m.r = m.l + cs; break;
    }
    return m;
}

// What is left for the caption beside mark and picture.
R captionArea(const TCheckPlacement& k)
{
    // The caption area is the client minus mark, picture and sp on the layout side: layLeft, 90
    // wide, cs 13, no picture and sp 4 leave l 17.
    R area = k.client;
    switch (k.layout) {
    case layLeft: area.l += k.sp + k.cs + k.pw; break;
    case layRight: area.r -= k.cs + k.pw + k.sp; break;
    // The top is assigned rather than added to, which gives the same result because the client top
    // is 0.
    case layTop: area.t = k.sp + k.cs + k.ph; break;
    case layBottom: area.b -= k.cs + k.ph + k.sp; break;
    }
    return area;
}

// Moves the measured caption c to its place in the area, by the button layout.
void alignCaption(const TCheckPlacement& k, const R& area, R& c)
{
    const int CR = k.client.r;
    // Only the edges move; the caption keeps the width and height it was measured with.
    const int cw = c.w(), ch = c.h();
    if (k.Horizontal()) {
        // In horizontal layouts the button layout sets the top: for blMiddle, an area 15 high and
        // a caption 13 high give t = 0 + 1 = 1.
        if (k.buttonLayout == blTop)
            c.t = area.t;
        else if (k.buttonLayout == blMiddle)
            c.t = area.t + (area.h() - ch) / 2;
        else if (k.buttonLayout == blBottom)
            c.t = area.b - ch;
        c.b = c.t + ch;
        // For layRight the caption ends just before the gap to the mark: client 90, cs 13, no
        // picture and sp 4 give r 73 and l 73 − cw.
        if (k.layout == layRight) {
            c.r = CR - k.cs - k.pw - k.sp;
            c.l = c.r - cw;
        }
    } else {
        // In vertical layouts blRight sets the caption flush to the client's right edge and
        // blCenter centres it over the whole client width; blLeft keeps the measured left edge.
        if (k.buttonLayout == blRight) {
            c.r = CR;
            c.l = c.r - cw;
        } else if (k.buttonLayout == blCenter) {
            c.l = (CR - cw) / 2;
            c.r = c.l + cw;
        }
        // For layBottom the caption sits on the bottom of the area, above the mark.
        if (k.layout == layBottom) {
            c.b = area.b;
            c.t = c.b - ch;
        }
    }
}

// The focus frame around the caption c and the picture.
R focusFrame(const TCheckPlacement& k, const R& area, const R& c)
{
    // The frame starts as a span for the picture across the button layout, is adjusted to the
    // layout side, is united with the caption, and is then grown by one pixel on every side.
    const int CL = k.client.l, CR = k.client.r, CB = k.client.b;
    const int pw = k.pw, ph = k.ph, ch = c.h();
    R f;
    // gap is the offset past the mark, which the frame starts from.
    const int gap = k.cs + k.spacing;
    switch (k.buttonLayout) {
    case blTop: f = {gap, 0, c.r, ph}; break;
    case blMiddle: {
        // blMiddle takes the taller of the caption and the picture and centres it in the area:
        // area height 15, ch 13 and ph 0 give hh 13 and t 1.
        const int hh = std::max(ch, ph);
        f = {area.l, area.t + (area.h() - hh) / 2, area.r, 0};
        f.b = f.t + hh;
        break;
    }
    case blBottom: f = {gap, c.b - ph, c.r, c.b}; break;
    case blLeft: f = {0, gap, pw, c.b}; break;
    case blRight: f = {CR - pw, gap, CR, c.b}; break;
    // blCenter centres a span as wide as the picture: CL 0, CR 90 and pw 16 give l 37 and r 53.
    case blCenter: f = {(CR - (CL + pw)) / 2, gap, (CR + pw - CL) / 2, c.b}; break;
    }
    switch (k.layout) {
    case layLeft: f.l = gap; f.r = c.r; break;
    case layRight: f.l = c.l; f.r = CR - gap; break;
    case layBottom: f.b = CB - gap; f.t = f.b - ch; break;
    case layTop: break;
    }
    // Without a picture f can have zero width or height, and unite then returns the caption alone.
    const R frame = unite(c, f);
    // Growing by one pixel on every side puts the dotted frame around the caption's pixels rather
    // than on them.
    return {frame.l - 1, frame.t - 1, frame.r + 1, frame.b + 1};
}

} // namespace

TCheckItemGeometry TqxCheckItem::Geometry() const
{
    // An empty picture counts as size 0, so the placement reduces to mark and caption.
    const bool hasPicture = !m_picture.IsEmpty();
    const int pw = hasPicture ? m_picture.Width() : 0;
    const int ph = hasPicture ? m_picture.Height() : 0;
    const TCheckPlacement k{m_layout,
                            m_buttonLayout,
                            R{0, 0, width(), height()},
                            m_checkSize,
                            m_spacing,
                            pw,
                            ph,
                            hasPicture ? m_spacing * 2 : m_spacing};
    TCheckItemGeometry g;
    g.PicturePos = picturePos(k);
    g.Mark = markRect(k).q();

    const R area = captionArea(k);
    QString text = m_caption;
    // An empty caption or a lone "&" gets a space, so the measured rectangle still has a line's
    // height for the caption and the focus frame.
    if (text.isEmpty() || text == u"&")
        text += u' ';
    // The flags are the same ones Paint uses, so the measured rectangle matches the drawn text.
    R c = measure(text, area, captionFlags(m_wordWrap, m_buttonLayout, m_layout), m_font, m_textEffects);
    alignCaption(k, area, c);
    g.Caption = c.q();
    // The frame is computed from the aligned caption, so it follows the caption to its final
    // place.
    g.FocusFrame = focusFrame(k, area, c).q();
    return g;
}

void TqxCheckItem::DrawMark(QPainter& p, const QRect& qr)
{
    const R r = R::of(qr);
    switch (m_style) {
    case csCheckBox:
    case csRadioButton:
    case csPushButton: {
        // The platform's own frame controls.
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = qr;
        // Focus and hover are cleared from the state copied from the widget, so the platform
        // indicator draws neither; the item draws its own dotted focus frame.
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        // As a push button, the item is raised when unchecked, sunken and on when checked, and
        // flat when grayed.
        if (m_style == csPushButton) {
            opt.state |= QStyle::State_Raised;
            if (m_state == cbChecked)
                opt.state = (opt.state & ~QStyle::State_Raised) | QStyle::State_Sunken | QStyle::State_On;
            else if (m_state == cbGrayed)
                opt.features |= QStyleOptionButton::Flat;
            style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &p, this);
            break;
        }
        // When grayed, a check box shows as indeterminate and a radio button as on, both drawn
        // disabled.
        if (m_state == cbChecked)
            opt.state |= QStyle::State_On;
        else if (m_state == cbGrayed)
            opt.state = (opt.state & ~QStyle::State_Enabled) |
                        (m_style == csCheckBox ? QStyle::State_NoChange : QStyle::State_On);
        else
            opt.state |= QStyle::State_Off;
        style()->drawPrimitive(m_style == csCheckBox ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton,
                               &opt, &p, this);
        break;
    }
    case csDiamond: {
        // m is half the width, so the corners sit at the edge midpoints: a 13-pixel mark gives
        // corners at (l+6, t), (l, t+6), (l+6, b−1) and (r−1, t+6).
        const int m = (r.r - r.l) / 2;
        // Checked and grayed both look pressed: shadow on the upper-left edges and highlight on
        // the lower-right, swapped when unchecked.
        const bool sunk = m_state != cbUnchecked;
        const QColor first = ToQColor(sunk ? clBtnShadow : clBtnHighlight);
        const QColor second = ToQColor(sunk ? clBtnHighlight : clBtnShadow);
        p.save();
        // Antialiasing is off so the edges stay single-pixel lines.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(first);
        p.drawPolyline(QPolygon({{r.l + m, r.t}, {r.l, r.t + m}, {r.l + m, r.b - 1}}));
        p.setPen(second);
        p.drawPolyline(QPolygon({{r.l + m, r.b - 1}, {r.r - 1, r.t + m}, {r.l + m, r.t}}));
        // The fill is button face when unchecked, black when checked and grey when grayed. The pen
        // takes the same colour, so the inner diamond has no outline of its own.
        const QColor fill = m_state == cbUnchecked ? ToQColor(clBtnFace)
                            : m_state == cbChecked ? QColor(Qt::black)
                                                   : QColor(128, 128, 128);
        p.setBrush(fill);
        p.setPen(fill);
        // The filled diamond sits one pixel inside the edges drawn above.
        p.drawPolygon(QPolygon({{r.l + m, r.t + 1}, {r.r - 2, r.t + m}, {r.l + m, r.b - 2}, {r.l + 1, r.t + m}}));
        p.restore();
        break;
    }
    case csTrafficLight: {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        // The light is green when unchecked, red when checked and yellow when grayed.
        const QColor light = m_state == cbUnchecked ? QColor(0, 255, 0)
                             : m_state == cbChecked ? QColor(255, 0, 0)
                                                    : QColor(255, 255, 0);
        p.setBrush(light);
        // For a 13-pixel mark the light is a 10×10 ellipse at (l+1, t+1), inside the rim arcs.
        p.drawEllipse(QRect(r.l + 1, r.t + 1, r.w() - 3, r.h() - 3));
        p.setBrush(Qt::NoBrush);
        const QRect full(r.l, r.t, r.w() - 1, r.h() - 1);
        p.setPen(ToQColor(clBtnShadow));
        // Qt angles are in sixteenths of a degree: the shadow arc runs from 45° through 225° over
        // the upper-left half, and the highlight covers the lower-right half.
        p.drawArc(full, 45 * 16, 180 * 16);
        p.setPen(ToQColor(clBtnHighlight));
        p.drawArc(full, 225 * 16, 180 * 16);
        p.restore();
        break;
    }
    }
}

void TqxCheckItem::Paint(QPainter& p)
{
    // A transparent item skips the fill, matching the opaque-paint attribute that SetTransparent
    // turns off.
    if (!m_transparent)
        p.fillRect(rect(), ToQColor(m_backgroundColor));
    // The geometry is recomputed on every paint, so it always follows the current size and
    // settings.
    const TCheckItemGeometry g = Geometry();
    if (!m_picture.IsEmpty())
        SmartDrawGraphic(p, QRect(g.PicturePos, QSize(m_picture.Width(), m_picture.Height())), m_picture);
    // Later parts paint over earlier ones: background, picture, mark, caption, then focus frame.
    DrawMark(p, g.Mark);

    QString text = m_caption;
    // The same substitution as in Geometry keeps the drawn text in the rectangle that was measured
    // for it.
    if (text.isEmpty() || text == u"&")
        text += u' ';
    const unsigned flags = captionFlags(m_wordWrap, m_buttonLayout, m_layout);
    p.setFont(m_font.ToQFont());
    QRect drawn;
    if (isEnabled()) {
        DrawTextEffects(p, text, g.Caption, flags, m_font, m_textEffects, false, drawn);
    } else {
        // Engraved: a highlight two pixels and a shadow one pixel down-right of the enabled place.
        TFont font = m_font;
        font.Color = clBtnHighlight;
        // The highlight is drawn first and the shadow over it, so only the highlight's lower-right
        // edge remains visible.
        DrawTextEffects(p, text, g.Caption.translated(2, 2), flags, font, m_textEffects, false, drawn);
        font.Color = clBtnShadow;
        DrawTextEffects(p, text, g.Caption.translated(1, 1), flags, font, m_textEffects, false, drawn);
    }
    // The frame is drawn only while the item has focus; focusInEvent and focusOutEvent repaint so
    // it appears and disappears.
    if (hasFocus())
        DrawDottedFrame(p, RGB(128, 128, 128), g.FocusFrame);
}

void TqxCheckItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

void TqxCheckItem::mousePressEvent(QMouseEvent* e)
{
    // A press changes only an unchecked item, checking it at once and emitting Clicked;
    // m_justChecked then tells the release not to step the state further.
    if (e->button() == Qt::LeftButton && isEnabled() && CanModify()) {
        // m_pressed makes the release act only for a press this item saw.
        m_pressed = true;
        setFocus(Qt::MouseFocusReason);
        if (m_state == cbUnchecked) {
            SetState(cbChecked);
            m_justChecked = true;
            emit Clicked();
        }
    }
    QWidget::mousePressEvent(e);
}

void TqxCheckItem::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_pressed && e->button() == Qt::LeftButton) {
        m_pressed = false;
        // The release moves checked to grayed when AllowGrayed is set, or to unchecked otherwise,
        // and grayed to unchecked. Clicking a checked item thus unchecks it on release, while
        // clicking an unchecked one checks it on press.
        if (!m_justChecked && isEnabled() && CanModify()) {
            const TCheckBoxState before = m_state;
            if (m_state == cbChecked)
                SetState(m_allowGrayed ? cbGrayed : cbUnchecked);
            else if (m_state == cbGrayed)
                SetState(cbUnchecked);
            // Clicked fires only when the state actually moved.
            if (m_state != before)
                emit Clicked();
        }
        m_justChecked = false;
    }
    // m_pressed is cleared again for a release of any button.
    m_pressed = false;
    QWidget::mouseReleaseEvent(e);
}

void TqxCheckItem::mouseDoubleClickEvent(QMouseEvent* e)
{
    // DoubleClicked needs the item enabled; the press that follows checks enabled and CanModify
    // itself.
    if (isEnabled())
        emit DoubleClicked();
    // The second press of a double click is a press as well.
    mousePressEvent(e);
}

void TqxCheckItem::mouseMoveEvent(QMouseEvent* e)
{
    // Every move is forwarded as MouseMoved; buttons in a group translate it into group
    // coordinates.
    emit MouseMoved(e);
    QWidget::mouseMoveEvent(e);
}

void TqxCheckItem::keyPressEvent(QKeyEvent* e)
{
    // Space with no modifier toggles between checked and unchecked, and a grayed item goes to
    // checked. This emits only Changed, not Clicked. KeyPressed fires for every key after that
    // handling.
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && isEnabled() && CanModify())
        SetState(m_state == cbChecked ? cbUnchecked : cbChecked);
    emit KeyPressed(e);
    QWidget::keyPressEvent(e);
}

void TqxCheckItem::Accelerator()
{
    // The accelerator steps unchecked to checked, checked to grayed (or unchecked) and grayed to
    // unchecked. Each case changes the state, so Clicked always follows a real change.
    if (!isEnabled() || !CanModify())
        return;
    switch (m_state) {
    case cbUnchecked: SetState(cbChecked); break;
    case cbChecked: SetState(m_allowGrayed ? cbGrayed : cbUnchecked); break;
    case cbGrayed: SetState(cbUnchecked); break;
    }
    emit Clicked();
}

void TqxCheckItem::focusInEvent(QFocusEvent* e)
{
    // The repaint shows the focus frame.
    update();
    QWidget::focusInEvent(e);
}

void TqxCheckItem::focusOutEvent(QFocusEvent* e)
{
    // The repaint removes the focus frame.
    update();
    QWidget::focusOutEvent(e);
}

void TqxCheckItem::changeEvent(QEvent* e)
{
    // A change of enabled state repaints, because Paint switches between normal and engraved text.
    if (e->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(e);
}
