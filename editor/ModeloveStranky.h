#pragma once
// Pages kept as plain page models: the page record read and written by the page model and its
// components by the kinds' own models. The container keeps such pages where no design page is
// wanted (the container's tests and benchmark), with the same records as the designer writes.
#include "KontejnerTestu.h"
#include "b_stranka.h"

class QWidget;

class TModelovaStranka : public TbaseStranka {
    Q_OBJECT
public:
    explicit TModelovaStranka(QWidget* parent = nullptr);
    bool Zmenena = false;
    // Reads the record after its name: the password marker (not on the master page), the
    // entries and the component records up to and including the end of list.
    void NactiStranku(TqxReader& reader) override;
    // The component records in the page's child order.
    void ZapisKomponenty(TqxWriter& writer) const;
};

// Creates the model of the kind, parented by the page, and lets it read its record after its
// kind tag; an unknown tag raises the stream's "Chybný tvar souboru!".
QWidget* VytvorModelKomponenty(TqxReader& reader, const QString& tag, QWidget* stranka);
// Writes a component model's whole record; false for a widget that is no component.
bool ZapisModelKomponenty(const QWidget& komponenta, TqxWriter& writer);
// The record tag of a component model ("btn", ...), empty for anything else.
QString TagModeluKomponenty(const QWidget& komponenta);

class TModeloveStranky : public TStrankyKontejneru {
public:
    std::unique_ptr<TbaseStranka> Vytvor(const QString& jmeno, bool predloha) override;
    void Zapis(const TbaseStranka& stranka, TqxWriter& writer, bool maHeslo, const QString& heslo) override;
    bool Zmenena(const TbaseStranka& stranka) const override;
    void PouzijPredlohu(TbaseStranka& stranka, TbaseStranka* predloha) override;
    QStringList DruhyKomponent(const TbaseStranka& stranka) const override;

protected:
    void NastavZmenena(TbaseStranka& stranka, bool zmenena) override;
};
