#pragma once
// The calculation line of the word problem: a calculator without digit buttons. The pupil drags a
// given value onto it, presses an operator, drags the next value and so on, and ends with
// "Hotovo". Every value and operator goes as a step into the procedure texts of the word problem
// that holds the line (TSlovniUloha::PridejKrok): as shown, and with each value as "[n]" for the
// row n of the grid it came from.
#include "Controls.h"
#include "Extended.h"
#include "Graphics.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class TSlovniUloha;

// A label that takes drops of the program's own drags (TZadaniGrid::ZacniTahnout). The owner
// decides what it accepts and what a drop does.
class TDropLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<bool(QObject* source)> OnDragOver;
    std::function<void(QObject* source)> OnDragDrop;
};

class TKalkulackaBezTlacitek : public QWidget {
    Q_OBJECT
public:
    // The parent must be the word problem: the steps are written into it.
    explicit TKalkulackaBezTlacitek(TSlovniUloha* parent);
    ~TKalkulackaBezTlacitek() override;

    // The value on the display (decimal comma). Reading "Chyba" raises EConvertError.
    Extended Vysledek() const;
    // Shows the value with 10 significant digits: fixed with DesMist decimals, or the general
    // format when DesMist is -1.
    void SetVysledek(Extended value);
    // Decimals of computed values; -1 selects the general format.
    std::int32_t DesMist = 2;

    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);

    // Shows the text; one longer than 12 characters beeps and leaves the display as it was.
    void ZobrazText(const QString& text);
    QString TextDispleje() const { return m_displej->text(); }
    // Back to the start: "0", nothing pending, not finished, no error.
    void Vynuluj();
    void ZamkniOperace();
    void OdemkniOperace();
    // A drop of a given value from the grid (the source must be the grid).
    void PrijmiHodnotu(QObject* source);
    // An operator key: "+", "-", "*", "/" or "=" (which is "Hotovo").
    void KeyPress(QChar key);

    bool Dokonceno() const { return m_dokonceno; }
    bool Chyba() const { return m_chyba; }

    // Mouse moves over the line and its parts, in the line's coordinates.
    std::function<void(QObject* sender, const QPoint& pos)> OnMouseMove;

    TDropLabel* CilTazeni() const { return m_dropLabel; }
    QPushButton* Tlacitko(QChar op) const;

    void Paint(QPainter& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rozmisti();
    void tlacitkoClick(QPushButton* sender);

    TSlovniUloha* m_uloha;
    QFrame* m_displejPanel;
    QLabel* m_displej;
    QFrame* m_dropPanel;
    TDropLabel* m_dropLabel;
    std::array<QPushButton*, 5> m_tlacitka{};

    TFont m_font;
    TColor m_color = clBtnFace;
    bool m_chyba = false;
    Extended m_akumulator = 0;
    QChar m_operator;
    std::int32_t m_posledniRadek = 0;
    QString m_posledniHodnota;
    QChar m_odlozenyOperator;
    Extended m_odlozenyScitanec = 0;
    bool m_scitaniCeka = false;
    bool m_dokonceno = false;
};
