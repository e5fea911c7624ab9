#pragma once
// The word-problem kind's model ("slv", "Slovní úloha"): the widget plus the given values, the
// author's right procedures in reference form, the points for a right and a wrong procedure,
// the reveal settings and the visibility in the test. It reads and writes the "slv" record and
// publishes the word problem's script properties.
#include "Extended.h"
#include "Vlastnosti.h"
#include "slov_ul.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TqxReader;
class TqxWriter;

// One given value: its name (the grid's first column) and the value.
struct TZaznamHodnoty {
    QString Jmeno;
    Extended Hodnota = 0;
    bool operator==(const TZaznamHodnoty&) const = default;
};

// The text with each "[n]" (n a digit from 1 to 9) replaced by the n-th of the value texts,
// an empty text when there is no such value; everything else, "[0]" included, copied unchanged.
QString DosadHodnoty(const QString& text, const QStringList& hodnoty);

// The points of a procedure: right when the pupil built one (a procedure never touched is
// never right) and it equals one of the right procedures exactly.
bool JePostupSpravny(const QString& referencni, const QStringList& spravnePostupy);

class TbaseSlovniUloha : public TSlovniUloha, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new word problem takes its parent page's font.
    explicit TbaseSlovniUloha(QWidget* parent = nullptr);
    ~TbaseSlovniUloha() override;

    std::vector<TZaznamHodnoty> Hodnoty;
    QStringList SpravnePostupy;
    std::int32_t BodyZaSpravnou = 1;
    std::int32_t BodyZaSpatnou = 0;
    bool BarevneZvyraznovatSpravnouOdpoved = true;
    bool VlastniProzrazeniOdpovedi = false;
    QString VlastniTextProzrazeniOdpovediOK;
    QString VlastniTextProzrazeniOdpovediKO;
    // The tab-order number of the record ("tob").
    std::int16_t Poradi = 0;

    virtual void SetProzrazeno(bool prozrazeno);
    virtual bool Prozrazeno() const { return m_prozrazeno; }
    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // The points; the model says 0.
    virtual std::int32_t GetBody();
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list, then fills
    // the grid.
    virtual void NactiKomponentu(TqxReader& reader);

    // The grid from the values: column 0 the name, column 1 the value; without values one
    // empty row and the grid disabled. Then the layout.
    void NaplnTabulkuZadani();
    // "[n]" replaced by the text of the grid's row n value cell.
    QString DosadHodnotyZadani(const QString& text) const;
    void NastavPoradi(std::int16_t poradi);

    void UlozKomponentu(TqxWriter& writer) const;

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

protected:
    bool m_prozrazeno = false;
    bool m_viditelne = true;
};
