#pragma once
#include <QDialog>

class QLineEdit;

// "Texty pochvaly a pokárání": the two texts of the final page's labels.
class TdlgTextPochvalyApokarani : public QDialog {
    Q_OBJECT
public:
    explicit TdlgTextPochvalyApokarani(QWidget* parent = nullptr);
    QLineEdit* edtPochvala = nullptr;
    QLineEdit* edtPokarani = nullptr;
};
