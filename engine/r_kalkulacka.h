#pragma once
// The calculator while a test runs: a pupil computes on it, scripts read and set "vysledek",
// and one hidden in the test is not shown.
#include "b_kalkulacka.h"
#include "r_viditelna.h"

class TrtKalkulacka : public TrtViditelna<TbaseKalkulacka> {
    Q_OBJECT
public:
    explicit TrtKalkulacka(QWidget* parent = nullptr);
    ~TrtKalkulacka() override;

    QString TridaKomponenty() const override { return QStringLiteral("TrtKalkulacka"); }
    int PoradiZaznamu() const override { return Poradi; }
};
