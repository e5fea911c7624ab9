#pragma once
// The options group while a test runs: it shows its items in random order or as a random
// selection if asked, substitutes the bracketed expressions of the item texts, gives points for
// the marks, and when revealed it freezes the points, colours right and wrong items, locks the
// marks and shows its evaluation in a popup that follows the mouse.
#include "VyhodnoceniMoznosti.h"
#include "b_moznosti.h"
#include "r_komponenta.h"
#include "r_prozrazeni.h"

#include <vector>

class TrtMoznosti : public TbaseMoznosti, public TrtKomponenta {
    Q_OBJECT
public:
    explicit TrtMoznosti(QWidget* parent = nullptr);
    ~TrtMoznosti() override;

    // As read from the record; the shown lists are rebuilt from these every time the page shows.
    QStringList PolozkyPuvodni;
    QStringList BodyPuvodni;
    std::vector<TPicture> ObrazkyPuvodni;
    // The item texts as the author wrote them, in the order shown.
    QStringList TextyPolozekBezDosazeni;
    // The marks at reveal, one "a" (marked) or "n" per item.
    QStringList ZaznamOdpovedi;
    int BodyPriProzrazeni = 0;
    QString TextProzrazeni;
    const TOknoProzrazeni& OknoProzrazeni() const { return m_okno; }

    void SetProzrazeno(bool prozrazeno) override;
    bool GetViditelne() const override;
    void SetViditelne(bool viditelne) override;
    QString GetItemsTextNoSubst() const override;
    int GetBody() override;
    void NactiKomponentu(TqxReader& reader) override;
    void ZamichejPolozky() override;
    // The random generator of the shuffles; the clock-seeded one unless a test sets its own.
    TNahoda Nahoda;

    // Substitutes the item texts again; marks and colours stay.
    void ObnovTextyPolozek();
    // The items as the evaluation sees them: shown text, points entry, mark (at reveal, or now).
    std::vector<TPolozkaMoznosti> Polozky() const;

    // While revealed, a click or a key puts the marks back as they were at reveal.
    bool CanModify() override;

    // TrtKomponenta
    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return this; }
    QString TridaKomponenty() const override { return QStringLiteral("TrtMoznosti"); }
    int PoradiZaznamu() const override { return Poradi; }
    void ObnovTexty() override;
    bool MaVyrazy() const override;
    bool JeOdpoved() const override { return true; }
    void Prozrad() override { SetProzrazeno(true); }
    void PovolOdpoved(bool povolit) override { SetPovolene(povolit); }
    QString TextOdpovedi() const override;
    QString TextVyhodnoceni() const override;

protected:
    void GroupMouseMove(const QPoint& pos, const QPoint& globalPos) override;
    void leaveEvent(QEvent* e) override;

private:
    void obarvi(int index, TColor barva);
    TVyhodnoceniMoznosti vyhodnoceni() const;

    TOknoProzrazeni m_okno;
};
