#pragma once
// The small modal form in which an author edits the shadow and highlight of a text; and the
// colour samples and colour choice it shares with the gradient form.
#include "TextEffects.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QFrame;
class QPixmap;
class QSpinBox;
class QToolButton;
class TqxBackgroundImage;

// Asks for a colour, starting at the given one; false when the author cancels.
bool ChooseColor(TColor& color, QWidget* parent);

// The palette picture of the colour buttons (16 x 16).
QPixmap PaletteGlyph();

// A colour sample: a single-colour background image in a framed panel that reports clicks.
TqxBackgroundImage* MakeColorSample(QWidget* parent, const QString& name, const QString& hint, QSize size,
                                    std::function<void()> onClick);

// The eight directions of a pad, in the order of their cells (top left to bottom right, no centre).
inline constexpr std::array<TDirection, 8> kPadDirections = {diUpLeft, diUp,       diUpRight, diLeft,
                                                               diRight,  diDownLeft, diDown,    diDownRight};

class TdlgSelectTextEffects : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSelectTextEffects(QWidget* parent = nullptr);

    // Fills the pads, the distances and the samples from the record.
    void Nastav(const TTextEffects& effects);
    // Writes the form into the record through its setters, in the order the record expects.
    void Zapis(TTextEffects& effects) const;

    void btnNoneClick();
    void btnShadowClick();
    void btnLoweredClick();
    void btnRaisedClick();
    void btnBarvaStinuClick();
    void btnBarvaZvyrazneniClick();

private:
    struct TPad {
        std::array<QToolButton*, 8> buttons{};
        std::vector<TDirection> Dole() const;
        void Nastav(TDirection direction);
    };
    void Predvolba(TDirection shadow, int shadowDepth, TDirection highlight, int highlightDepth);
    QWidget* Skupina(const QString& caption, bool stin);

    TPad m_stin;
    TPad m_zvyrazneni;
    QSpinBox* m_vzdalenostStinu = nullptr;
    QSpinBox* m_vzdalenostZvyrazneni = nullptr;
    TqxBackgroundImage* m_barvaStinu = nullptr;
    TqxBackgroundImage* m_barvaZvyrazneni = nullptr;
};
