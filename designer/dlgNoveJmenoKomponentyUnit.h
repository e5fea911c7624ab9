#pragma once
// Asked by paste when the pasted component's name is taken on the page: the caller sets the
// message and the proposed name, shows the dialog modally and reads the name after OK.
#include <QDialog>

class QLabel;
class QLineEdit;

class TdlgNoveJmenoKomponenty : public QDialog {
    Q_OBJECT
public:
    explicit TdlgNoveJmenoKomponenty(QWidget* parent = nullptr);

    QLabel* lblHlaska() const { return m_hlaska; }
    QLineEdit* edtJmeno() const { return m_jmeno; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_hlaska;
    QLineEdit* m_jmeno;
};
