#pragma once
// The dialog that builds or edits a loop: a fixed count ("cyklf") or a comparison that must hold
// ("cyklw"). The caller sets code, parameter and page, shows it modally and reads code and
// parameter after the result 1; "Storno", Esc and the close box give 2.
#include "dlgEditacePodminkyUnit.h"

class QSpinBox;

class TdlgEditaceCyklu : public QDialog {
    Q_OBJECT
public:
    explicit TdlgEditaceCyklu(QWidget* parent = nullptr);
    ~TdlgEditaceCyklu() override;

    QString Kod;
    QString Parametr;
    const TPopisStranky* Stranka = nullptr;

    void NactiCyklus();
    bool ZkontrolujCyklus();
    void UlozCyklus();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rdbTypCykluClick();

    QRadioButton* rdbTypCyklu_for;
    QRadioButton* rdbTypCyklu_while;
    QStackedWidget* NotebookCyklus;
    QSpinBox* edtPocetOpakovani;
    TPolePorovnani m_porovnani;
    bool m_zobrazeno = false;
};

