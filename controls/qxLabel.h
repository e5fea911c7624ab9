#pragma once
// The text label of the pages: a caption drawn rotated by any whole angle, with a shadow and a
// highlight and optionally with the font's antialiased quality.
#include "Graphics.h"
#include "TextEffects.h"

#include <QWidget>
#include <cstdint>

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

class TqxLabel : public QWidget {
    Q_OBJECT
public:
    explicit TqxLabel(QWidget* parent = nullptr);
    ~TqxLabel() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value) { m_parentFont = value; }
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    // With ParentColor the background is the parent's colour rather than Color.
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool value);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);

    int Angle() const { return m_angle; }
    void SetAngle(int value);
    bool Antialiasing() const { return m_antialiasing; }
    void SetAntialiasing(bool value);
    TTextEffects& TextEffects() { return m_textEffects; }
    const TTextEffects& TextEffects() const { return m_textEffects; }
    void SetTextEffects(const TTextEffects& value);

    // While true (a page is being read) changes of the text effects do not repaint.
    bool Loading = false;

    // Fits the size to the caption when AutoSize is set; the position stays.
    virtual void AdjustBounds();
    // Paints the label on its own canvas.
    virtual void Paint(QPainter& canvas);

    // The angle reduced to 0..359.
    static int ReducedAngle(int angle);
    // The lines an auto-sized caption measures: pieces between carriage returns and line feeds,
    // empty pieces not counted.
    static QStringList CaptionLines(const QString& caption);
    // The text a rotated label draws: a rotated caption is one line, the first.
    static QString RotatedText(const QString& caption);

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    QString m_caption;
    TFont m_font;
    bool m_parentFont = true;
    TColor m_color = clBtnFace;
    bool m_parentColor = true;
    bool m_transparent = false;
    bool m_wordWrap = false;
    bool m_showAccelChar = true;
    TTextLayout m_layout = tlTop;
    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
    TTextEffects m_textEffects;
    int m_angle = 0;
    long double m_cos = 1, m_sin = 0; // kept with the angle
    bool m_antialiasing = false;
};
