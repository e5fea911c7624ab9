#pragma once
// The push button of the pages: a button that paints its whole face itself, cut to one of eight
// outlines, with a bevel of lines (optionally softened), a glyph beside the caption and a caption
// drawn with text effects.
#include "Graphics.h"
#include "TextEffects.h"

#include <QImage>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QRegion>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>

enum TButtonShape : std::uint8_t {
    btsRectangle,
    btsRoundRect,
    btsEllipse,
    btsOctagon,
    btsArrowLeft,
    btsArrowRight,
    btsParallelogramLeft,
    btsParallelogramRight,
};

enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonStyle : std::uint8_t { bsAutoDetect, bsWin31, bsNew };
// The images of a glyph strip, in their order in the strip.
enum TButtonState : std::uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };

// A rectangle as the outlines are computed on: right and bottom are the first pixel outside.
struct TqxRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    TqxRect Shrunk(int n) const { return {Left + n, Top + n, Right - n, Bottom - n}; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TqxRect From(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    bool operator==(const TqxRect&) const = default;
};

// Outline points of the shapes on the rectangle r with the slope a. Each list closes on its first
// point: 21 points for the rounded rectangle, 9 for the octagon, 7 for the arrows, 5 for the
// parallelograms.
QPolygon RoundRectOutline(const TqxRect& r, int a);
QPolygon OctagonOutline(const TqxRect& r, int a);
QPolygon ArrowLeftOutline(const TqxRect& r, int a);
QPolygon ArrowRightOutline(const TqxRect& r, int a);
QPolygon ParallelogramLeftOutline(const TqxRect& r, int a);
QPolygon ParallelogramRightOutline(const TqxRect& r, int a);
// The closed outline of a polygonal shape (empty for the rectangle and the ellipse).
QPolygon ShapeOutline(TButtonShape shape, const TqxRect& r, int a);
// The region a button of the shape covers on (0, 0, width, height); empty for the rectangle,
// which keeps its window whole.
QRegion ButtonShapeRegion(TButtonShape shape, int width, int height, int slope);

// The glyph strip of a button: up to four equal images side by side (up, disabled, down,
// exclusive). The transparent colour is the bitmap's bottom-left pixel; without a bitmap it is
// olive. Images are cut on first use and kept until the strip or its settings change.
class TqxButtonGlyph {
public:
    const QImage& Glyph() const { return m_glyph; }
    // Takes the bitmap; a strip whose width is a multiple of its height counts its images.
    void SetGlyph(const QImage& glyph);
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int value);
    TColor TransparentColor() const { return m_transparentColor; }
    bool IsEmpty() const { return m_glyph.isNull() || m_glyph.width() == 0 || m_glyph.height() == 0; }
    // Size of one image.
    QSize ImageSize() const;

    // The image drawn for a state: the strip's own image when it has one, the up image otherwise,
    // and for the disabled state of a one-image strip an embossed copy. The transparent colour
    // becomes transparent, or the system button face when not drawn transparently. Only the part
    // `cast` of the image (in its own pixels; the whole image when empty) is made: a glyph of a
    // huge bitmap costs what the button shows of it.
    QPixmap StateImage(TButtonState state, bool transparent, const QRect& cast = QRect()) const;

    std::function<void()> OnChange;

private:
    struct TKus {
        QRect cast;
        QPixmap obraz;
    };
    void Changed();
    QImage CutImage(int index, const QRect& cast) const;
    QImage Embossed(const QRect& cast) const;

    QImage m_glyph;
    int m_numGlyphs = 1;
    TColor m_transparentColor = clOlive;
    mutable std::array<std::optional<TKus>, 8> m_cache; // state × transparent
};

// Where the glyph and the caption go in a client rectangle. textSize is the caption's measured
// size; spacing and margin of -1 centre. Right-to-left swaps the left and right layouts.
struct TqxButtonLayoutResult {
    QPoint GlyphPos;
    QRect TextBounds;
};
TqxButtonLayoutResult CalcButtonLayout(const QRect& client, const QPoint& offset, QSize glyphSize, QSize textSize,
                                       TButtonLayout layout, int margin, int spacing, bool rightToLeft);

class TqxButton : public QPushButton {
    Q_OBJECT
public:
    explicit TqxButton(QWidget* parent = nullptr);
    ~TqxButton() override;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);

    bool Default() const { return isDefault(); }
    void SetDefault(bool value);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool value);
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int value) { m_modalResult = value; }

    TButtonStyle Style() const { return m_style; }
    void SetStyle(TButtonStyle value);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout value);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);
    int Margin() const { return m_margin; }
    void SetMargin(int value);
    bool Active() const { return m_active; }
    bool Antialiasing() const { return m_antialiasing; }
    void SetAntialiasing(bool value);
    TTextEffects& TextEffects() { return m_textEffects; }
    const TTextEffects& TextEffects() const { return m_textEffects; }
    void SetTextEffects(const TTextEffects& value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    bool TransparentGlyph() const { return m_transparentGlyph; }
    void SetTransparentGlyph(bool value);
    TButtonShape ButtonShape() const { return m_buttonShape; }
    void SetButtonShape(TButtonShape value);
    int Slope() const { return m_slope; }
    void SetSlope(int value);

    const QImage& Glyph() const { return m_glyph.Glyph(); }
    void SetGlyph(const QImage& glyph);
    int NumGlyphs() const { return m_glyph.NumGlyphs(); }
    void SetNumGlyphs(int value);
    const TqxButtonGlyph& GlyphHolder() const { return m_glyph; }

    // While true (a page is being read) changes of the text effects do not repaint.
    bool Loading = false;

    // The region the button is cut to; empty for the rectangle.
    QRegion ShapeRegion() const;

    // Paints the button onto another canvas (a page showing a master-page button it does not
    // hold): never pressed or focused. No region applies there.
    void DrawOnCanvas(QPainter& canvas, const QRect& rect);
    void DrawButton(QPainter& canvas, const QRect& rect, bool pressed, bool focused, bool enabled);

    // The form's notice that this button became, or stopped being, its active button.
    void SetButtonStyle(bool isDefault);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void ApplyRegion();
    void UpdateActive();
    void ListenToFocus();
    static void FocusChanged(QWidget* old, QWidget* now);
    void Click();
    void DrawShape(QPainter& p, TqxRect& r, bool pressed);
    void DrawGlyphAndCaption(QPainter& p, const QRect& r, TButtonState state, bool enabled);
    void DrawFocusMark(QPainter& p, const QRect& rect);

    TqxButtonGlyph m_glyph;
    TFont m_font;
    bool m_cancel = false;
    int m_modalResult = 0;
    TButtonStyle m_style = bsAutoDetect;
    TButtonLayout m_layout = blGlyphLeft;
    int m_spacing = 4;
    int m_margin = -1;
    bool m_active = false;
    bool m_modifiedGlyph = false;
    bool m_antialiasing = false;
    TTextEffects m_textEffects;
    TColor m_color = clBtnFace;
    bool m_transparentGlyph = false;
    TButtonShape m_buttonShape = btsRectangle;
    int m_slope = 16;
    QImage m_offscreen;
    mutable QRegion m_region;
    mutable std::tuple<QSize, TButtonShape, int> m_regionKey{QSize(-1, -1), btsRectangle, 0};
    class QShortcut* m_cancelShortcut = nullptr;
};
