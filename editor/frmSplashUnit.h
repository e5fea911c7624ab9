#pragma once
// The splash window shown while the editor starts, and the About box ("O programu"). Both show
// the program's picture and its version.
#include <QDialog>
#include <QWidget>

class QLabel;

// The program's picture: its name on a blue gradient with a few test pages drawn in.
QPixmap ObrazekProgramu(const QSize& velikost);

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    QLabel* Verze() const { return m_verze; }

private:
    QLabel* m_verze;
};

class TdlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit TdlgAbout(QWidget* parent = nullptr);
    QLabel* Verze() const { return m_verze; }
    // Esc closes the box with the result of "OK".
    void reject() override;

private:
    QLabel* m_verze;
};
