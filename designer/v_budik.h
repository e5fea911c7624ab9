#pragma once
// The property dialog of the countdown: a countdown from a time limit (with its looks, the
// table that weights the page's points by the time used, and the action list run when the time
// is up) or a clock that only measures time.
#include "b_budik.h"
#include "TextEffects.h"
#include "v_spolecne.h"

#include "v_tabulka.h"

class QAction;
class QButtonGroup;
class QRadioButton;
class QSpinBox;
class TbaseBudik;

class Tv_budik_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_budik_dlg(QWidget* parent = nullptr);
    ~Tv_budik_dlg() override;

    QCheckBox* ckbSpustene;
    QRadioButton* rdbOdpocet;
    QRadioButton* rdbHodiny;
    QSpinBox* edtLimitM;
    QSpinBox* edtLimitS;
    QSpinBox* edtLimitMS;
    QCheckBox* ckbOpakovatOdpocet;
    QGroupBox* GroupBoxVzhledBudiku;
    QGroupBox* GroupBoxVzhledHodin;
    QButtonGroup* VzhledBudiku; // ids are the countdown types
    QButtonGroup* VzhledHodin;
    QCheckBox* ckbPlynulyTeplomer;
    TBarevnyVzorek* BarvaPozadiSample;
    TBarevnyVzorek* BarvaTeplomeruSample;
    QPushButton* btnBarvaTeplomeru;
    QCheckBox* ckbPruhledne;
    QCheckBox* ckbPismoStranky;
    QCheckBox* ckbRamecek;
    TTabulkaRadku* StringGridModifikace;
    QTableWidget* StringGridPosledni;
    QAction* Action_PridejRadek;
    QAction* Action_OdstranRadek;
    QWidget* TabSheetZakladni;
    QWidget* TabSheetVzhled;
    QWidget* TabSheetModifikace;
    QWidget* TabSheetAkce;
    TFont Pismo;
    TTextEffects Efekty;

    void NactiVlastnosti(TbaseBudik* komponenta);
    void OKBtnClick() override;
    bool ZkontrolujTabulku();
    void rdbFceBudiku();
    void btnTeplomerClick();
    void btnFontClick();
    void btnTextEffectsClick();
    void Action_PridejRadekExecute();
    void Action_OdstranRadekExecute();
    bool StringGridPosledniExit();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // One function per tab and group, in the order the author meets them.
    void vytvorZalozkuZakladni();
    void vytvorZalozkuVzhled();
    void vytvorVzhledyBudiku();
    QGroupBox* vytvorSkupinuBarev();
    void vytvorZalozkuModifikace();
    // The fixed last row "a více..." under the rows of the table.
    QTableWidget* vytvorPosledniRadek(QWidget* skupina);

    QString Bunka(int sloupec, int radek) const;
    void NastavBunku(int sloupec, int radek, const QString& text);
    void StringGridModifikaceSelectCell(int radek, int sloupec, int predchoziRadek, int predchoziSloupec);
    QStringList ObsahTabulky() const;
    TRadkyModifikace RadkyTabulky() const;
    // Shows the tab of the field, makes the cell current, focuses the field and tells why.
    void UkazProblem(const TProblemVstupu<TPoleBudiku>& problem);

    TbaseBudik* m_komponenta = nullptr;
    std::unique_ptr<TEditorAkciDialogu> m_akce;
    QStringList m_nactenaTabulka;
    bool m_vracim = false;
};
