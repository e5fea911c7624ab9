#pragma once
// Confirms the removal of a condition or loop and asks whether its body goes too. "OK" gives 6,
// "Storno", Esc and the close box 2.
#include <QDialog>

class QLabel;
class QRadioButton;

class TdlgSmazatRidiciStrukturu : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSmazatRidiciStrukturu(QWidget* parent = nullptr);

    // 0 a condition, 1 a loop.
    int Typ = 0;
    void NastavTyp(int typ);
    // "také vymazat" is chosen: the body goes with the structure.
    bool SmazatTelo() const;

private:
    QLabel* lblText;
    QRadioButton* rdbVymazat;
    QRadioButton* rdbPonechat;
};

