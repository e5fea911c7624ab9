#pragma once
// The image while a test runs: an image hidden in the test is not shown. The master page lends
// its images to the pages that show them.
#include "b_obrazek.h"
#include "r_viditelna.h"

class TrtImage : public TrtViditelna<TbaseImage> {
    Q_OBJECT
public:
    explicit TrtImage(QWidget* parent = nullptr);
    ~TrtImage() override;

    QString TridaKomponenty() const override { return QStringLiteral("TrtImage"); }
    bool SdilenaPredlohou() const override { return true; }
};
