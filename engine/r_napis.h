#pragma once
// The label while a test runs: it shows the values of its bracketed expressions, and a label
// hidden in the test is not shown.
#include "b_napis.h"
#include "r_textova.h"

class TrtLabel : public TrtTextova<TbaseLabel> {
    Q_OBJECT
public:
    explicit TrtLabel(QWidget* parent = nullptr);
    ~TrtLabel() override;

    QString TridaKomponenty() const override { return QStringLiteral("TrtLabel"); }

protected:
    void ZobrazDosazeny() override { ZobrazText(); }
};
