#pragma once
// The two dialogs of the variables window: defining or editing a variable of the test
// (`TdlgDefNovePromenne`) and changing a variable's current value while the test runs
// (`TdlgZmenaHodnotyPromenne`). Each checks its fields on OK and stays open on a refusal.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TqxEdit;
class TSeznamPromennych;

// A read-only field as the editor shows one: greyed and skipped by Tab.
void NastavJenProCteni(QLineEdit* edit);
// Centres a dialog over a window, or over the dock host that holds the window.
void VycentrujNadOknem(QWidget* dialog, QWidget* okno);

class TdlgDefNovePromenne : public QDialog {
    Q_OBJECT
public:
    // The name is checked against the variables of the list (the test's own).
    explicit TdlgDefNovePromenne(const TSeznamPromennych& promenne, QWidget* parent = nullptr);

    // The name of the variable being edited, empty for a new one.
    QString PuvodniJmeno;

    QLineEdit* EditJmeno() const { return m_jmeno; }
    QComboBox* ComboBoxTyp() const { return m_typ; }
    TqxEdit* EditPocReal() const { return m_pocReal; }
    QLineEdit* EditPocString() const { return m_pocString; }
    QPushButton* OKBtn() const { return m_ok; }
    // 2 for "číslo", 1 for "text".
    int Typ() const;
    // The field of the chosen type shows.
    void ZmenaTypu();
    // The checks of OK in their order; false after the message was shown and the field focused.
    bool Zkontroluj();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const TSeznamPromennych& m_promenne;
    QLineEdit* m_jmeno;
    QComboBox* m_typ;
    TqxEdit* m_pocReal;
    QLineEdit* m_pocString;
    QPushButton* m_ok;
};

class TdlgZmenaHodnotyPromenne : public QDialog {
    Q_OBJECT
public:
    explicit TdlgZmenaHodnotyPromenne(QWidget* parent = nullptr);

    QLabel* lblJmeno() const { return m_jmeno; }
    QLabel* lblTyp() const { return m_typ; }
    TqxEdit* edtHodnotaR() const { return m_hodnotaR; }
    QLineEdit* edtHodnotaS() const { return m_hodnotaS; }
    QPushButton* OKBtn() const { return m_ok; }
    // Fills the dialog for a variable: its name, type (1 text, 2 number) and value text.
    void Nastav(const QString& jmeno, int typ, const QString& hodnota);
    int Typ() const { return m_typCislo; }
    bool Zkontroluj();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_jmeno;
    QLabel* m_typ;
    TqxEdit* m_hodnotaR;
    QLineEdit* m_hodnotaS;
    QPushButton* m_ok;
    int m_typCislo = 2;
};
