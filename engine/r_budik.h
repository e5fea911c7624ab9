#pragma once
// The countdown while a test runs: when its time is up it has its page run its action list,
// then starts again when it repeats automatically; it weights the page's points by the time
// used ("bodyc"); revealing stops it, freezes its percentage and shows the evaluation in the
// popup. Every step has the page substitute its texts again, so texts showing the time follow
// it; a countdown of the master page also refreshes its copies on the other pages.
#include "b_budik.h"
#include "r_komponenta.h"
#include "r_prozrazeni.h"

#include <QPointer>

class TrtStranka;

// "Uplynulo 12 sekund z časového limitu 60 sekund.\r\nZisk 50% bodů." for the limit and the
// time left in seconds and the percentage.
QString TextVyhodnoceniBudiku(Extended casLimit, Extended cas, std::int32_t procent);

class TrtBudik : public TbaseBudik, public TrtKomponenta {
    Q_OBJECT
public:
    explicit TrtBudik(TrtStranka* page = nullptr);
    ~TrtBudik() override;

    bool GetViditelne() const override;
    void SetViditelne(bool viditelne) override;
    bool GetBezici() const override;
    void SetBezici(bool bezici) override;
    void SetProzrazeno(bool prozrazeno) override;
    std::int32_t GetProcent() const override;
    // Reads the record, then applies "bez" again: the limit read after it stops the timer.
    void NactiKomponentu(TqxReader& reader) override;
    void TimerTick() override;

    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return this; }
    QString TridaKomponenty() const override { return QStringLiteral("TrtBudik"); }
    bool SdilenaPredlohou() const override { return true; }
    TAkceList* SeznamAkci() override { return &Akce; }
    bool JeBudik() const override { return true; }
    int ProcentoBudiku() const override { return GetProcent(); }
    void Prozrad() override { SetProzrazeno(true); }
    // Empty for the clock types.
    QString TextVyhodnoceni() const override;

    const TOknoProzrazeni& OknoProzrazeni() const { return m_okno; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void obnovTexty();

    QPointer<TrtStranka> m_stranka; // the page that created it (the master page for its own)
    std::int32_t m_zmrazeneProcento = 100;
    QString m_textProzrazeni;
    TOknoProzrazeni m_okno;
    // While the expiry list runs: whether it stopped the countdown itself.
    bool m_seznamBezi = false;
    bool m_zastavenSeznamem = false;
};
