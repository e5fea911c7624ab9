#pragma once
// The property dialog of the calculator: place and size, the colours of the calculator, its
// buttons and display, the two fonts, the display's length and its decimals.
#include "v_spolecne.h"

class QRadioButton;
class QSpinBox;
class TbaseKalkulacka;

class Tv_kalkul_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_kalkul_dlg(QWidget* parent = nullptr);

    TBarevnyVzorek* BarvaKalkulackySample;
    TBarevnyVzorek* BarvaTlacitekSample;
    TBarevnyVzorek* BarvaDisplayeSample;
    QCheckBox* ckbPismoStranky;
    QCheckBox* ckbPlochaTlacitka;
    QSpinBox* edtPocetCifer;
    QRadioButton* RadioButtonPlovouci;
    QRadioButton* RadioButtonPevny;
    QSpinBox* edtDesetiny;
    TFont PismoTlacitek;
    TFont PismoDispleje;

    void NactiVlastnosti(TbaseKalkulacka* komponenta);
    void OKBtnClick() override;
    void RadioButtonPointClick();
    void btnPismoTlacitekClick();
    void btnPismoDisplejeClick();

private:
    TbaseKalkulacka* m_komponenta = nullptr;
};
