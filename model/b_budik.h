#pragma once
// The countdown kind's model ("bud", "Budík"): the countdown display plus its visibility in the
// test, the action list run when the time is up, automatic repeat, and the table of elapsed
// times and percentages that weights a page's points by the time used ("bodyc"). It reads and
// writes the "bud" record and publishes the countdown's script properties.
#include "Extended.h"
#include "ProblemVstupu.h"
#include "Typy.h"
#include "Vlastnosti.h"
#include "qxCountDown.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class TqxReader;
class TqxWriter;

// One row of the time table: up to `Cas` elapsed seconds the page's points count `Procent`
// percent; the row with `Cas` -1 applies after all others.
struct TZaznamModifikace {
    std::int32_t Cas = 0;
    std::int32_t Procent = 100;
    bool operator==(const TZaznamModifikace&) const = default;
};

// The time table, kept in the order of its keys: the time padded with zeros to ten digits, or
// "xxx" for the -1 row, so rows stand by ascending time with the -1 row last. A second row
// with the time of an existing one is dropped.
class TModifikaceBodu {
public:
    static QString Klic(std::int32_t cas);
    // False when a row with the same time is already there (the new one is dropped).
    bool Pridej(std::int32_t cas, std::int32_t procent);
    void Clear() { m_radky.clear(); }
    bool IsEmpty() const { return m_radky.empty(); }
    int Count() const { return static_cast<int>(m_radky.size()); }
    const std::vector<TZaznamModifikace>& Radky() const { return m_radky; }
    // The percentage for a = the whole elapsed seconds plus one, taken as an unsigned 16-bit
    // number: the first row (in key order) whose time is at least a, else the last row; an
    // empty table gives 100.
    std::int32_t Procento(std::uint16_t a) const;
    bool operator==(const TModifikaceBodu&) const = default;

private:
    std::vector<TZaznamModifikace> m_radky;
};

class TbaseBudik : public TqxCountDown, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new countdown takes its parent page's font, is 150 by 30, has a limit of 15 seconds,
    // the horizontal gauge, no smooth gauge, no repeat, and empty list and table.
    explicit TbaseBudik(QWidget* parent = nullptr);
    ~TbaseBudik() override;

    // The list run when the time is up.
    TAkceList Akce;
    TModifikaceBodu ModifikaceBodu;
    bool AutomatickyOpakovatOdpocet = false;

    // Visibility in the test; the model keeps it apart from the window's own.
    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // Running: a stored flag in the model, the control's Running at run time.
    virtual bool GetBezici() const;
    virtual void SetBezici(bool bezici);
    virtual void SetProzrazeno(bool prozrazeno);
    virtual bool Prozrazeno() const { return m_prozrazeno; }
    // The percentage of points for the time used; the model says 0.
    virtual std::int32_t GetProcent() const;
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list.
    virtual void NactiKomponentu(TqxReader& reader);

    // Seconds: the time (a clock's whole seconds) and the limit. Writing takes the whole
    // milliseconds.
    Extended Cas() const;
    void SetCas(Extended sekundy);
    Extended CasLimit() const;
    void SetCasLimit(Extended sekundy);
    // Smooth gauge: steps of 100 ms instead of 1000 ms.
    bool PlynulyTeplomer() const { return m_plynuly; }
    void SetPlynulyTeplomer(bool value);

    void UlozKomponentu(TqxWriter& writer) const;

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

protected:
    bool m_viditelne = true;
    bool m_bezici = false;
    bool m_prozrazeno = false;
    bool m_plynuly = false;
};

// The values of the countdown's property dialog that its OK checks: the fields as the author
// left them, the table rows as (time, percent) texts.
using TRadkyModifikace = std::vector<std::array<QString, 2>>;
enum class TPoleBudiku { LimitSekundy, PosledniProcento, Tabulka };
struct TVstupBudiku {
    bool Odpocet = true;
    std::int64_t LimitMs = 0;
    QString PosledniProcento;
    TRadkyModifikace Radky;
};
// The table's rows: one row with both cells empty passes; otherwise every cell, row by row,
// time before percent, must be a whole number.
std::optional<TProblemVstupu<TPoleBudiku>> ZkontrolujRadkyModifikace(const TRadkyModifikace& radky);
// Rows by ascending time (a selection sort that swaps whole rows); the rows must have passed
// the check above.
void SeradRadkyModifikace(TRadkyModifikace& radky);
// A countdown needs a limit above 0, a whole closing percent and a table that passes; a clock
// is not checked.
std::optional<TProblemVstupu<TPoleBudiku>> ZkontrolujVstupBudiku(const TVstupBudiku& vstup);
