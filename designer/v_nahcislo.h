#pragma once
// The property dialog of the random number: place, name, when a new number is drawn, its type,
// the interval and the decimals.
#include "v_spolecne.h"

class QRadioButton;
class QSpinBox;
class TbaseNahCislo;

class Tv_nahcislo_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_nahcislo_dlg(QWidget* parent = nullptr);

    QRadioButton* rdbPriZobrazeni;
    QRadioButton* rdbPriDotazu;
    QRadioButton* rdbCele;
    QRadioButton* rdbRealne;
    QLineEdit* edtOd;
    QLineEdit* edtDo;
    QSpinBox* edtPocDesMist;

    void NactiVlastnosti(TbaseNahCislo* komponenta);
    void OKBtnClick() override;
    void rdbTypCislaClick();

private:
    TbaseNahCislo* m_komponenta = nullptr;
};
