#pragma once
// The property dialog of the edit line: place and size, the kind of value the pupil types, the
// right answers of that kind (texts, keywords, a real number with a tolerance or an interval,
// integers), the reveal settings, the looks and the points.
#include "v_spolecne.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TbaseEdit;
struct TNastaveniEditu;

class Tv_editradek_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_editradek_dlg(QWidget* parent = nullptr);

    QRadioButton* rdbText;
    QRadioButton* rdbRealne;
    QRadioButton* rdbCele;
    TSkupinaProzrazeni* Prozrazeni;
    QButtonGroup* Zarovnani; // ids are the alignments
    QCheckBox* ckbPismoStranky;
    QButtonGroup* Vzhled;    // ids are the edit styles
    TBarevnyVzorek* BarvaPozadiSample;
    QCheckBox* CheckBoxHighlightFocus;
    TBarevnyVzorek* BarvaZvyrazneniSample;
    QPushButton* btnBarvaZvyrazneni;
    QStackedWidget* NotebookTyp;
    QWidget* PageRetezec;
    QWidget* PageRealne;
    QWidget* PageCele;
    QTabWidget* PageControl2;
    QWidget* TabSheetJednoduche;
    QWidget* TabSheetKlicova;
    QPlainTextEdit* MemoSpravnaOdpovedRetezec;
    QCheckBox* ckbRozlisovatJednoduche;
    QPlainTextEdit* MemoPovinnaSlova;
    QComboBox* edtPovinnaSlovaPodminka;
    QCheckBox* ckbVPoradi;
    QPlainTextEdit* MemoZakazanaSlova;
    QCheckBox* ckbIgnorovanaSlova;
    QPlainTextEdit* MemoIgnorovanaSlova;
    QCheckBox* ckbRozlisovatKlicova;
    QCheckBox* ckbZastupneZnaky;
    QRadioButton* rdbRovno;
    QLineEdit* edtSpravnaOdpovedRealne;
    QCheckBox* ckbTolerance;
    QLineEdit* edtTolerance;
    QRadioButton* rdbInterval;
    QLineEdit* edtRozmeziOd;
    QLineEdit* edtRozmeziDo;
    QPlainTextEdit* MemoSpravnaOdpovedCele;
    QSpinBox* edtBodyZaSpravnou;
    QSpinBox* edtBodyZaSpatnou;
    QWidget* TabSheetZakladni;
    QWidget* TabSheetVzhled;
    QWidget* TabSheetBody;
    TFont Pismo;

    void NactiVlastnosti(TbaseEdit* komponenta);
    void OKBtnClick() override;
    void RadioGroupJakaHodnotaClick();
    void rdbRealCClick();
    void ckbToleranceClick();
    void ckbIgnorovanaSlovaClick();
    void edtPovinnaSlovaPodminkaChange();
    void CheckBoxHighlightFocusClick();
    void FontBtnClick();

private:
    // One function per tab, group and answer page, in the order the author meets them.
    void vytvorZalozkuZakladni();
    void vytvorZalozkuVzhled();
    QGroupBox* vytvorSkupinuPisma();
    QGroupBox* vytvorSkupinuVzhledu();
    QGroupBox* vytvorSkupinuBarvy();
    void vytvorZalozkuBody();
    void vytvorStranuRetezec();
    void vytvorZalozkuJednoduche();
    void vytvorZalozkuKlicova();
    void vytvorStranuRealne();
    void vytvorStranuCele();
    // The right answers of the chosen kind into the settings; false when one is refused.
    bool prevezmiOdpoved(TNastaveniEditu& n);
    // A real number or a bracketed expression that passes the check.
    bool JeCisloNeboVyraz(const QString& text, bool cele) const;
    void OdmitniOdpoved(QWidget* stranka, QWidget* pole, const QString& zprava, const QString& text);

    TbaseEdit* m_komponenta = nullptr;
    int m_nactenyVzhled = -1;
};
