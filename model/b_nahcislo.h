#pragma once
// The random-number kind's model: an invisible holder of a random number that scripts read as
// "cislo". On a design page it is a fixed 30 x 25 icon. It reads and writes the "nhc" record.
#include "ProblemVstupu.h"
#include "Vlastnosti.h"
#include "qxRandomNumber.h"

#include <QWidget>
#include <optional>

class TqxReader;
class TqxWriter;

class TbaseNahCislo : public QWidget, public TSkriptovyObjekt {
    Q_OBJECT
public:
    explicit TbaseNahCislo(QWidget* parent = nullptr);
    ~TbaseNahCislo() override;

    TNumberType NumberType() const { return m_cislo.NumberType; }
    void SetNumberType(TNumberType value) { m_cislo.NumberType = value; }
    Extended Min() const { return m_cislo.Min; }
    void SetMin(Extended value) { m_cislo.Min = value; }
    Extended Max() const { return m_cislo.Max; }
    void SetMax(Extended value) { m_cislo.Max = value; }
    TGenerateWhen GenerateWhen() const { return m_cislo.GenerateWhen; }
    void SetGenerateWhen(TGenerateWhen value) { m_cislo.GenerateWhen = value; }
    // Decimals a real number is rounded to; -1 leaves it unrounded.
    int DecimalPlaces = 2;

    // The number handed out (drawn once, or anew at every read); a real one rounded to
    // DecimalPlaces in double precision, halves to the even neighbour.
    Extended RandomNumber() const;

    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list.
    virtual void NactiKomponentu(TqxReader& reader);
    // Writes the whole record: kind tag, entries and end of list.
    void UlozKomponentu(TqxWriter& writer) const;

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

    // The rounding of RandomNumber: to the decimals (negative: to tens, hundreds ...).
    static Extended Zaokrouhli(Extended value, int decimals);

protected:
    void paintEvent(QPaintEvent*) override;

    // Reading the number may draw the next one.
    mutable TqxRandomNumber m_cislo;
};

// The interval of the random-number dialog as the author left it: the two texts and, for a
// text left as it was loaded, the stored value it stands for (a text does not hold all its
// digits).
enum class TPoleNahCisla { Od, Do };
struct TVstupNahCisla {
    QString Od;
    QString Do;
    std::optional<Extended> PuvodniOd = std::nullopt;
    std::optional<Extended> PuvodniDo = std::nullopt;
    Extended HodnotaOd() const;
    Extended HodnotaDo() const;
};
// Both bounds real numbers, the upper above the lower; the problems are warnings.
std::optional<TProblemVstupu<TPoleNahCisla>> ZkontrolujVstupNahCisla(const TVstupNahCisla& vstup);
