#pragma once
// The property dialog of a page and, reduced, of the master page: placement and size, name,
// title, font, background, shape, what the page takes from the master page, its action list and
// its comments. It edits a copy of the page's look; only an accepted OK writes the page.
#include "b_stranka.h"
#include "v_spolecne.h"

#include <QDialog>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class EditorContext;
class TqxBackgroundImage;

class Tv_stranka_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    // The core of the editor the page belongs to: the control level and the test's page names.
    explicit Tv_stranka_dlg(EditorContext& jadro, QWidget* parent = nullptr);
    ~Tv_stranka_dlg() override;

    // The page whose components the action dialogs offer (the edited page itself).
    TbaseStranka* StrankaProAkce = nullptr;

    void NactiVlastnosti(TbaseStranka* stranka);
    // Checks every field; only then writes the component and closes with 1.
    void OKBtnClick() override;
    QWidget* tabZakladni;
    QGroupBox* GroupBoxZPredlohyPouzit;
    QCheckBox* ckbPouzitVelikost;
    QCheckBox* ckbPouzitTvar;
    QCheckBox* ckbPouzitPismo;
    QCheckBox* ckbPouzitPozadi;
    QCheckBox* ckbPouzitKomponenty;
    QGroupBox* GroupBoxUmisteni;
    QRadioButton* rdbUmisteniNastavene;
    QRadioButton* rdbUmisteniAutomaticke;
    // The nine automatic positions in the order of TFormPosition from fpTopLeft (index 0) to fpCenter.
    std::array<QToolButton*, 9> btnUmisteni{};
    QCheckBox* ckbPevneUmisteni;
    QGroupBox* RadioGroupVelikost;
    QRadioButton* rdbVelikostNastavena;
    QRadioButton* rdbVelikostCelaObrazovka;

    QWidget* tabVzhled;
    QCheckBox* ckbTitulkovyPruh;
    TqxEdit* edtNadpis;
    QPushButton* FontBtn;
    QGroupBox* GroupBoxPozadi;
    QRadioButton* rdbPozadiJednobarevne;
    QRadioButton* rdbPozadiPrechod;
    QRadioButton* rdbPozadiObrazek;
    QPushButton* btnVyberBarvyPozadi;
    TqxBackgroundImage* PozadiColorSample;
    QPushButton* btnVyberPrechoduPozadi;
    QPushButton* btnVyberObrazkuPozadi;
    QGroupBox* RadioGroupUmisteniObrazku;
    std::array<QRadioButton*, 3> rdbUmisteniObrazku{}; // "ve středu", "dlaždice", "roztáhnout"
    QGroupBox* GroupBoxTvarFormulare;
    // Rectangle, round rectangle, octagon, ellipse (the order of the speed buttons).
    std::array<QToolButton*, 4> btnTvar{};
    QLabel* lblNastaveni;
    QSpinBox* edtNastaveni;
    QWidget* tabAkce;
    QWidget* tabKomentare;
    QPlainTextEdit* MemoKomentare;

    // The working copies the sub-dialogs change.
    const TStrankaData& Data() const { return m_data; }

    void BarvaClick();
    void PrechodClick();
    void ObrazekClick();
    void FontBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One function per tab and group, in the order the author meets them.
    void vytvorZalozkuZakladni();
    void vytvorSkupinuPredlohy();
    void vytvorSkupinuUmisteni();
    void vytvorSkupinuVelikosti();
    void vytvorZalozkuVzhled();
    void vytvorSkupinuPozadi();
    void vytvorSkupinuTvaru();
    void vytvorZalozkuKomentare();
    void propojOvladani();

    void nastavTvar(TFormShape tvar);
    TFormShape tvar() const;
    void nastavPozadi(TFormBackground pozadi);
    void nastavUmisteni(TFormPosition pozice);
    void nastavVelikost(TFormSize velikost);
    // Enabled and read-only states from the controls' choices.
    void obnov();
    // A master-page box was clicked: own saved values come back for the unchecked ones.
    void predlohaClick();

    EditorContext& m_jadro;
    TbaseStranka* m_stranka = nullptr;
    TStrankaData m_data;
    int m_nactenySklon = 0;
    QString m_nacteneKomentare;
    QButtonGroup* m_umisteni;
    QButtonGroup* m_tvary;
    std::unique_ptr<TEditorAkciDialogu> m_akce;
    bool m_akceNacteny = false;
};
