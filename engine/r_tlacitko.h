#pragma once
// The button while a test runs: a click runs its action list on its page, its caption shows
// the values of its bracketed expressions, and a button hidden in the test is not shown.
#include "b_tlacitko.h"
#include "r_textova.h"

class TrtButton : public TrtTextova<TbaseButton> {
    Q_OBJECT
public:
    explicit TrtButton(QWidget* parent = nullptr);
    ~TrtButton() override;

    QString TridaKomponenty() const override { return QStringLiteral("TrtButton"); }
    int PoradiZaznamu() const override { return Poradi; }
    TAkceList* SeznamAkci() override { return &Akce; }

protected:
    void ZobrazDosazeny() override;

private:
    // Runs the list on the page the button sits on (a master-page button lent to a page runs
    // there), then the page substitutes its texts again.
    void Klik();
};
