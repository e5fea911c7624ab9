#pragma once
// The property dialog of the label: place and size, the text with its alignment, wrapping and
// angle, the background, the font and text effects, shown live on a sample label.
#include "v_spolecne.h"

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;
class TbaseLabel;
class TqxLabel;

class Tv_label_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_label_dlg(QWidget* parent = nullptr);

    QCheckBox* CheckBoxAutoSize;
    QPlainTextEdit* MemoText;
    // Left, centre, right; top, middle, bottom.
    QToolButton* btnZarovnani[3];
    QToolButton* btnSvisle[3];
    QCheckBox* CheckBoxWordWrap;
    QSpinBox* edtUhel;
    QLabel* lblPozorUhel;
    QCheckBox* CheckBoxPruhledny;
    TBarevnyVzorek* BarvaPozadiSample;
    QCheckBox* ckbPismoStranky;
    QCheckBox* CheckBoxAntialiasing;
    QWidget* BackgroundPaintBox;
    TqxLabel* lblUkazka;

    void NactiVlastnosti(TbaseLabel* komponenta);
    void OKBtnClick() override;
    void AktualizujUkazku();
    void CheckBoxAutoSizeClick();
    void edtUhelChange();
    void FontBtnClick();
    void EfektBtnClick();

private:
    // The tab "Nápis": the text with its settings beside the sample with its looks.
    QGroupBox* vytvorSkupinuTextu(QWidget* napis);
    // The horizontal and the vertical alignment buttons in one row.
    QHBoxLayout* vytvorTlacitkaZarovnani(QGroupBox* text);
    QVBoxLayout* vytvorUkazku(QWidget* napis);

    TbaseLabel* m_komponenta = nullptr;
    QString m_nactenyText;
};
