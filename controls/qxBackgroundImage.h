#pragma once
// The picture control of the pages and the colour and gradient swatch of the dialogs: a
// picture shown as it is, stretched, centred or tiled, or the whole area filled with one colour
// or with one of the seven gradients.
#include "Graphics.h"
#include "Picture.h"

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <cstdint>

// The image control the background image builds on: a picture drawn at the top-left corner at
// its own size, centred or stretched to the control, optionally with its transparent colour
// (a bitmap's bottom-left pixel) left out. Created 105 x 105.
class TqxImageEx : public QWidget {
    Q_OBJECT
public:
    explicit TqxImageEx(QWidget* parent = nullptr);
    ~TqxImageEx() override;

    const TPicture& Picture() const { return m_picture; }
    // With AutoSize the control takes the picture's size.
    void SetPicture(const TPicture& picture);
    bool Center() const { return m_center; }
    void SetCenter(bool value);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    // On a design page the control draws a dashed frame, so an empty image can be found.
    bool Designing() const { return m_designing; }
    void SetDesigning(bool value);

    // Paints the control on its own canvas.
    virtual void Paint(QPainter& canvas);

protected:
    void paintEvent(QPaintEvent*) override;
    // The picture as the image control draws it.
    void PaintPicture(QPainter& canvas) const;

private:
    void adjustSize();

    TPicture m_picture;
    bool m_center = false;
    bool m_stretch = false;
    bool m_transparent = false;
    bool m_autoSize = false;
    bool m_designing = false;
};

enum TBackgroundStyle : std::uint8_t {
    BackgroundImage,
    TiledImage,
    SingleColor,
    VerticalSpread,
    MiddleSpread,
    HorizontalSpread,
    CenterSpread,
    DiagonalSpread,
    ReDiagonalSpread,
    OutSpread,
};

class TqxBackgroundImage : public TqxImageEx {
    Q_OBJECT
public:
    explicit TqxBackgroundImage(QWidget* parent = nullptr);
    ~TqxBackgroundImage() override;

    TColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(TColor value);
    TColor SpreadColor() const { return m_spreadColor; }
    void SetSpreadColor(TColor value);
    TBackgroundStyle BackgroundStyle() const { return m_backgroundStyle; }
    void SetBackgroundStyle(TBackgroundStyle value);
    std::uint16_t GradientSteps() const { return m_gradientSteps; }
    // A value below 2 is stored as 2 without a repaint.
    void SetGradientSteps(std::uint16_t value);

    void Paint(QPainter& canvas) override;

    // The names of the styles ("BackgroundImage" ... "OutSpread") and back; -1 for an unknown name.
    static QString StyleName(TBackgroundStyle style);
    static int StyleFromName(const QString& name);

private:
    TColor m_backgroundColor = clAqua;
    TColor m_spreadColor = clRed;
    TBackgroundStyle m_backgroundStyle = BackgroundImage;
    std::uint16_t m_gradientSteps = 100;
};

// The eyedropper cursor the image dialog shows while the author picks a transparent colour:
// number 101 in the cursor table, hot spot at the top-left pixel.
inline constexpr int crEyeDropper = 101;
const QCursor& EyeDropperCursor();
