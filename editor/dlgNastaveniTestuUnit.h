#pragma once
// The test settings: whether editing the test (and any of its pages) needs a password, and the
// password. OK refuses a ticked box with an empty entry unless the test was protected already.
#include <QDialog>

class QCheckBox;
class QLineEdit;

class TdlgNastaveniTestu : public QDialog {
    Q_OBJECT
public:
    // chraneny: the test is protected now (the box starts ticked, the entry empty).
    explicit TdlgNastaveniTestu(bool chraneny, QWidget* parent = nullptr);

    bool Chranit() const;
    QString Heslo() const;
    // The entry follows the box: enabled with the window colour, or disabled, emptied and grey.
    void AktualizujHeslo();

    QCheckBox* chkChranit() const { return m_chranit; }
    QLineEdit* edtHeslo() const { return m_heslo; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bylChranen;
    QCheckBox* m_chranit;
    QLineEdit* m_heslo;
};
