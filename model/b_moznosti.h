#pragma once
// The options kind's model: a group of check items that is a multiple-choice question. Each
// item has a points entry (simple scoring: "1" correct, "0" wrong; extended scoring: its own
// points); the group has the points of a right and a wrong answer, the random order and
// selection settings and the reveal settings. It reads and writes the "moz" record and
// publishes the group's script properties. The run-time and design leaves derive from it.
#include "ProblemVstupu.h"
#include "Vlastnosti.h"
#include "b_odpoved.h"
#include "qxCheckItemGroup.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class TqxReader;
class TqxWriter;

// The scoring and reveal settings, apart from the items; the evaluation reads them.
// Under extended scoring the own text of a right answer is the only one.
struct TNastaveniMoznosti : TNastaveniOdpovedi {
    bool RozsireneBodovani = false;
    bool NahodnePoradiPolozek = false;
    bool NahodnyVyberPolozek = false;
    int NahodneVybratPolozek = 0;

    bool operator==(const TNastaveniMoznosti&) const = default;
};

class TbaseMoznosti : public TqxCheckItemGroup, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new group is not radio style, has Arial 10 for its items and caption (or its parent
    // page's font) and is a tab stop.
    explicit TbaseMoznosti(QWidget* parent = nullptr);
    ~TbaseMoznosti() override;

    TNastaveniMoznosti Nastaveni;
    // One entry per item, parallel to Items.
    QStringList BodyZaOdpovedi;
    // The tab-order number of the record ("tob").
    std::int16_t Poradi = 0;

    virtual void SetProzrazeno(bool prozrazeno);
    bool Prozrazeno() const { return m_prozrazeno; }
    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // Every item text without substitution, each followed by "\r\n".
    virtual QString GetItemsTextNoSubst() const;
    // The points; 0 in the model.
    virtual int GetBody();
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list.
    virtual void NactiKomponentu(TqxReader& reader);
    // Random order and selection of the items; nothing in the model.
    virtual void ZamichejPolozky();

    // The group's enabled state; setting it repaints every item and the group.
    bool Povolene() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetPovolene(bool povolene);

    // An item's picture (the item's own); empty past the items.
    TPicture ObrazekPolozky(int index) const;
    void NastavObrazekPolozky(int index, const TPicture& picture);

    // Writes the whole record: kind tag, entries, the items and the end of list.
    void UlozKomponentu(TqxWriter& writer) const;
    // Stores the number and applies it as the tab order among the siblings.
    void NastavPoradi(std::int16_t poradi);

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

protected:
    bool m_viditelne = true;
    bool m_prozrazeno = false;
};

// The values of the options' property dialog that its OK checks: each item's mark ("1" right)
// or points, and the number of items to pick at random while that choice is in use.
enum class TPoleMoznosti { BodyPolozky, PocetNahodnych };
struct TVstupMoznosti {
    bool RozsireneBodovani = false;
    QStringList BodyPolozek;
    bool NahodnyVyber = false;
    int PocetNahodnych = 0;
};
// The counts a random selection may show: at least one item, at most what the field offers.
constexpr int NejmeneNahodnychPolozek = 1;
constexpr int NejviceNahodnychPolozek = 255;
// The items marked right: "1" under simple scoring, whole points above 0 under extended.
int PocetSpravnychPolozek(const QStringList& bodyPolozek, bool rozsireneBodovani);
// The random count, when in use, between the items marked right and all the items, and never
// out of the field's range: a selection of none would show the pupil an empty group.
std::optional<TProblemVstupu<TPoleMoznosti>> ZkontrolujPocetNahodnych(const TVstupMoznosti& vstup);
// Under extended scoring every item's points a whole number; then the random count.
std::optional<TProblemVstupu<TPoleMoznosti>> ZkontrolujVstupMoznosti(const TVstupMoznosti& vstup);
