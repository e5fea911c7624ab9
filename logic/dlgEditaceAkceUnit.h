#pragma once
// The dialog in which the author chooses one plain action and fills in its parameter. The
// caller sets the code, the parameter, whether the list is a page's own one and the page, shows
// it modally and reads code and parameter after the result 1; "Storno", Esc and the close box
// give 2.
#include "RadekOkStorno.h"

#include <QDialog>
#include <QString>
#include <map>

class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
struct TPopisStranky;

class TdlgEditaceAkce : public QDialog {
    Q_OBJECT
public:
    explicit TdlgEditaceAkce(QWidget* parent = nullptr);
    ~TdlgEditaceAkce() override;

    QString Kod;
    QString Parametr;
    bool AkceStranky = false;
    const TPopisStranky* Stranka = nullptr;

    // Fills the combo with the offered codes and shows the code and parameter.
    void FormShow();
    // Shows the code and parameter fields in the controls (also after the action-building menu
    // wrote them).
    void NactiAkci();
    // Joins the controls into the code and parameter fields.
    void UlozAkci();
    // The checks; the first refused field is focused after its message.
    bool ZkontrolujAkci();
    void OKBtnClick();
    void btnSestavitAkciClick();

    // The code of the selected combo item; empty when none is selected.
    QString VybranyKod() const;
    // The fields of a code's page in their order (see ParametryAkci.h).
    QStringList PoleStranky(const QString& kod) const;
    void NastavPoleStranky(const QString& kod, const QStringList& pole);
    QWidget* PolickoStranky(const QString& kod, int pole) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edtAkceChange();
    void NotebookParametryPageChanged();
    void zobrazStranku(const QString& kod);
    QLineEdit* radek(QWidget* stranka, const QString& jmeno);
    // The window is built one parameter page at a time, in the order the stack keeps them.
    QWidget* novaStranka(const QString& kod);
    void vytvorStranky();
    void vytvorStrankuSTextem(const QString& kod, const QString& text);
    void vytvorStrankuPrirazeni();
    QLineEdit* vytvorStrankuJednohoPole(const QString& kod, const QString& text, const QString& jmeno);
    void vytvorStrankuCekani();
    void vytvorStrankuEmailu();
    QFrame* vytvorPopisAkce();
    void rozvrhni(QFrame* popisPanel, QLayout* tlacitka);

    QComboBox* edtAkce;
    QLabel* lblParametryNadpis;
    QLabel* lblPopisAkce;
    QStackedWidget* NotebookParametry;
    QPushButton* btnSestavitAkci;
    QPushButton* OKBtn;
    QPushButton* StornoBtn;
    std::map<QString, QWidget*> m_stranky;
    std::map<QString, std::vector<QWidget*>> m_pole;
    QLineEdit* edtPromenna = nullptr;
    QLineEdit* edtVyraz = nullptr;
    QLineEdit* edtOmezovac = nullptr;
    QSpinBox* edtCekatSekund = nullptr;
    bool m_zobrazeno = false;
};

// The OK / Storno row of the dialogs that build actions, conditions and loops: their own captions,
// "StornoBtn", and Storno, Escape and the close box give 2, which their callers read as "nothing".
TNastaveniRadku RadekAkci(TNastaveniRadku::TTvar tvar = TNastaveniRadku::TTvar::Vpravo);

// "\r\n" and a lone "\r" of a stored hint or message as the line breaks Qt shows.
QString ZalomeniRadku(const QString& text);
