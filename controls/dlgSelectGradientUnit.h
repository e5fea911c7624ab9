#pragma once
// The small modal form in which an author edits a two-colour gradient and its fill style.
#include "Gradient.h"

#include <QDialog>

#include <array>

class QFrame;
class QRadioButton;
class QSpinBox;
class TqxBackgroundImage;

class TdlgSelectGradient : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSelectGradient(QWidget* parent = nullptr);

    void Nastav(const TGradient& gradient);
    void Zapis(TGradient& gradient) const;

    // Every style sample takes the two colours and the steps.
    void RefreshSamples();
    // The chosen style's cell looks pressed in.
    void MarkChosenStyle();

    void BackgroundColorBitBtnClick();
    void SpreadColorBitBtnClick();

private:
    void StylKliknut(int style);

    TqxBackgroundImage* m_prvni = nullptr;
    TqxBackgroundImage* m_druha = nullptr;
    QSpinBox* m_kroky = nullptr;
    std::array<QRadioButton*, 7> m_radia{};
    std::array<QFrame*, 7> m_panely{};
    std::array<TqxBackgroundImage*, 7> m_vzorky{};
};
