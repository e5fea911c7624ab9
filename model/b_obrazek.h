#pragma once
// The image kind's model: the background image plus the visibility in the test. It reads and
// writes the "img" record and publishes the image's script properties. The run-time and
// design leaves derive from it.
#include "Vlastnosti.h"
#include "qxBackgroundImage.h"

class TqxReader;
class TqxWriter;

class TbaseImage : public TqxBackgroundImage, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new image shows no picture and has blue and cyan ready for a gradient, 15 steps.
    explicit TbaseImage(QWidget* parent = nullptr);
    ~TbaseImage() override;

    // Visibility in the test; the model keeps it apart from the window's visibility, so a
    // hidden image stays on the design page.
    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list.
    virtual void NactiKomponentu(TqxReader& reader);

    // Writes the whole record: kind tag, entries, the picture when there is one, end of list.
    void UlozKomponentu(TqxWriter& writer) const;

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

protected:
    bool m_viditelne = true;
};
