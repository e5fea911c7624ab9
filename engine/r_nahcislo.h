#pragma once
// The random number while a test runs: never seen, only read by scripts as "cislo".
#include "b_nahcislo.h"
#include "r_komponenta.h"

class TrtNahCislo : public TbaseNahCislo, public TrtKomponenta {
    Q_OBJECT
public:
    explicit TrtNahCislo(QWidget* parent = nullptr);
    ~TrtNahCislo() override;

    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return this; }
    QString TridaKomponenty() const override { return QStringLiteral("TrtNahCislo"); }
    void NactiKomponentu(TqxReader& reader) override { TbaseNahCislo::NactiKomponentu(reader); }
};
