#pragma once
// The edit-line kind's model: the typed edit line plus what makes it a question (the right
// answers of its answer type, the keywords, points and the reveal settings), its visibility in
// the test and its tab-order number. It reads and writes the "edt" record and publishes the
// edit line's script properties. The run-time and design leaves derive from it.
#include "Vlastnosti.h"
#include "b_odpoved.h"
#include "qxEdit.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TqxReader;
class TqxWriter;

// How a real answer is right: exactly, within a tolerance in per cent, within an interval.
enum TJakRealneCislo : std::uint8_t { soPresne, soTolerance, soInterval };
// How a text answer is right: equal to a right answer, or by its keywords.
enum TJakRetezec : std::uint8_t { sorPorovnani, sorKlicovaSlova };

// What the author set for the answer, apart from the edit line itself; the evaluation reads it.
struct TNastaveniEditu : TNastaveniOdpovedi {
    QStringList SpravnaOdpovedCislaCela;
    TJakRealneCislo JakJeSpravnaOdpovedRealneCislo = soPresne;
    QString SpravnaOdpovedCisloRealne = QStringLiteral("0");
    int Tolerance = 5;
    QString RozmeziOd = QStringLiteral("0");
    QString RozmeziDo = QStringLiteral("0");
    TJakRetezec JakJeSpravnaOdpovedRetezec = sorPorovnani;
    QStringList SpravnaOdpovedRetezec;
    bool RozlisovatMalaVelka = false;
    QStringList KlicovaSlovaPovinna;
    bool VsechnaPovinnaKlicovaSlova = true;
    bool PovinnaSlovaVPoradi = false;
    QStringList KlicovaSlovaZakazana;
    bool IgnorovatPouzeZadanaIgnorovanaKlicovaSlova = false;
    QStringList KlicovaSlovaIgnorovana;
    bool PouzivatZastupneZnaky = false;

    bool operator==(const TNastaveniEditu&) const = default;
};

class TbaseEdit : public TqxEdit, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new edit line is empty, takes its parent page's font (Arial 10 otherwise) and counts
    // itself last in its parent's tab order.
    explicit TbaseEdit(QWidget* parent = nullptr);
    ~TbaseEdit() override;

    TNastaveniEditu Nastaveni;
    // The tab-order number of the record ("tob").
    std::int16_t Poradi = 0;
    // Follows the parent's font; kept with the record.
    bool ParentFont = true;

    // Visibility in the test; the model keeps it apart from the window's own, so a hidden line
    // stays on the design page.
    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // Revealing; the model only keeps the flag.
    virtual void SetProzrazeno(bool prozrazeno);
    bool Prozrazeno() const { return m_prozrazeno; }
    // The points; 0 in the model.
    virtual int GetBody();
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list.
    virtual void NactiKomponentu(TqxReader& reader);

    // Writes the whole record: kind tag, entries and the end of list.
    void UlozKomponentu(TqxWriter& writer) const;
    // Stores the number and applies it as the tab order among the siblings.
    void NastavPoradi(std::int16_t poradi);

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

protected:
    bool m_viditelne = true;
    bool m_prozrazeno = false;
};
