#pragma once
// The calculator kind's model: the calculator plus its tab-order number and the visibility in
// the test. It reads and writes the "klk" record and publishes the calculator's script
// properties. The run-time and design leaves derive from it.
#include "Vlastnosti.h"
#include "qxKalkulacka.h"

#include <cstdint>

class TqxReader;
class TqxWriter;

class TbaseKalkulacka : public TqxKalkulacka, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new calculator takes its page's colour and font (Arial 10 without a page) and counts
    // itself last in its parent's tab order.
    explicit TbaseKalkulacka(QWidget* parent = nullptr);
    ~TbaseKalkulacka() override;

    // The tab-order number of the record ("tob").
    std::int16_t Poradi = 0;
    // Stores the number and puts the calculator at that place of its parent's tab order. A page
    // that is still being read applies the final order itself once every record is read.
    void NastavPoradi(std::int16_t poradi);

    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list.
    virtual void NactiKomponentu(TqxReader& reader);

    // Writes the whole record: kind tag, entries, the two fonts and the end of list.
    void UlozKomponentu(TqxWriter& writer) const;

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

protected:
    bool m_viditelne = true;
};
