#pragma once
// The dialog that builds or edits a condition: a comparison ("podmp") or a question to the
// pupil ("podmd"). The caller sets code, parameter and page, shows it modally and reads code
// and parameter after the result 1; "Storno", Esc and the close box give 2.
#include <QDialog>
#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QGridLayout;
struct TPopisStranky;
struct TOdmitnuti;

// The three fields of a comparison (left side, operator, right side) in a grid row of a form,
// with the insert-name menu on a right-button press in either side. Shared with the loop dialog.
struct TPolePorovnani {
    QLineEdit* Leva = nullptr;
    QComboBox* Operator = nullptr;
    QLineEdit* Prava = nullptr;
};
TPolePorovnani VytvorPolePorovnani(QWidget* rodic, QGridLayout* mrizka, int radek);
void NactiPorovnani(const TPolePorovnani& pole, const QString& parametr);
struct TPorovnani;
TPorovnani PorovnaniZPoli(const TPolePorovnani& pole);
// Checks a comparison against the page and shows the refusal at its field.
bool ZkontrolujPolePorovnani(const TPolePorovnani& pole, const TPopisStranky* stranka);
// Opens the insert-name menu below a side that got a right-button press; true when it did.
bool MenuJmenProPorovnani(const TPolePorovnani& pole, QObject* watched, QEvent* event, const TPopisStranky* stranka,
                          QWidget* form);

class TdlgEditacePodminky : public QDialog {
    Q_OBJECT
public:
    explicit TdlgEditacePodminky(QWidget* parent = nullptr);
    ~TdlgEditacePodminky() override;

    QString Kod;
    QString Parametr;
    const TPopisStranky* Stranka = nullptr;

    void NactiPodminku();
    bool ZkontrolujPodminku();
    void UlozPodminku();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rdbTypPodminkyClick();
    void PageControlTlacitkaChange();
    void rozvrzeni(int vyska);
    // The window is built one group or page at a time.
    QGroupBox* vytvorTypPodminky();
    void vytvorStrankuPorovnani();
    void vytvorStrankuDotazu();
    QWidget* vytvorZalozkuAnoNe();
    QWidget* vytvorZalozkuVlastnichTlacitek();

    QRadioButton* rdbTypPodminky_porovnani;
    QRadioButton* rdbTypPodminky_dotaz;
    QStackedWidget* NotebookPodminka;
    TPolePorovnani m_porovnani;
    QLineEdit* edtDotaz;
    QTabWidget* PageControlTlacitka;
    QRadioButton* rdbAno;
    QRadioButton* rdbNe;
    std::array<QLineEdit*, 4> edtTlacitko{};
    std::array<QCheckBox*, 4> ckbTlacitko{};
    bool m_zobrazeno = false;
};

// Shows a refusal and focuses its field; shared by the two expression dialogs.
void OdmitniPole(const TOdmitnuti& odmitnuti, QWidget* pole);
