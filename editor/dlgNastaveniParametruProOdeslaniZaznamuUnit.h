#pragma once
#include "PruvodceTestem.h"

#include <QDialog>

class QLineEdit;

// "Parametry pro odeslání záznamu": the five values of the record e-mail, checked on OK.
class TdlgNastaveniParametruProOdeslaniZaznamu : public QDialog {
    Q_OBJECT
public:
    explicit TdlgNastaveniParametruProOdeslaniZaznamu(QWidget* parent = nullptr);
    void Nastav(const TParametryMailu& mail);
    TParametryMailu Parametry() const;
    // The OK button: the checks in their order; a refusal shows its message, focuses its field
    // and keeps the dialog open.
    void OKBtnClick();

    QLineEdit* edtPostMessageToAddress = nullptr;
    QLineEdit* edtPostMessageSubject = nullptr;
    QLineEdit* edtPostMessageFromAddress = nullptr;
    QLineEdit* edtHost = nullptr;
    QLineEdit* edtUserID = nullptr;
};
