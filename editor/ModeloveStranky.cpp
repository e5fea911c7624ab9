/*
 * Reads and writes plain page models and their component models through one table of component
 * kinds. Each entry pairs a kind's record tag with a reader and a writer. The reader creates the
 * kind with the page as its parent. The writer tests the widget's kind with dynamic_cast and, when
 * given no writer, only tests it. Each lookup walks the table in order and stops at the first
 * match. TModeloveStranky serves the container's page interface by casting every page it gets to
 * TModelovaStranka.
 */
#include "ModeloveStranky.h"

#include "Texty.h"
#include "b_budik.h"
#include "b_edit.h"
#include "b_kalkulacka.h"
#include "b_moznosti.h"
#include "b_nahcislo.h"
#include "b_napis.h"
#include "b_obrazek.h"
#include "b_rtftext.h"
#include "b_slovniuloha.h"
#include "b_tlacitko.h"
#include "qxFiler.h"

namespace {

template <typename Kind>
QWidget* vytvor(TqxReader& reader, QWidget* stranka)
{
    auto* k = new Kind(stranka);
    k->NactiKomponentu(reader);
    return k;
}

// Every kind with its tag (the model's own), its reader and its writer.
struct TDruh {
    const QString& (*Tag)();
    QWidget* (*Vytvor)(TqxReader&, QWidget*);
    bool (*Zapis)(const QWidget&, TqxWriter*);
};

// The dynamic_cast also accepts a class derived from Kind, so a widget goes to the first table
// entry whose kind it is or derives from. Passing a null writer turns this into a kind test that
// writes nothing.
template <typename Kind>
bool zapis(const QWidget& w, TqxWriter* writer)
{
    const auto* k = dynamic_cast<const Kind*>(&w);
    if (k && writer)
        k->UlozKomponentu(*writer);
    return k != nullptr;
}

template <typename Kind>
constexpr TDruh druh()
{
    return {&Kind::ZnackaZaznamu, &vytvor<Kind>, &zapis<Kind>};
}

const TDruh druhy[] = {
    druh<TbaseImage>(),  druh<TbaseLabel>(),  druh<TbaseRTFText>(),      druh<TbaseKalkulacka>(),
    druh<TbaseEdit>(),   druh<TbaseMoznosti>(), druh<TbaseButton>(),     druh<TbaseBudik>(),
    druh<TbaseSlovniUloha>(), druh<TbaseNahCislo>(),
};

} // namespace

QWidget* VytvorModelKomponenty(TqxReader& reader, const QString& tag, QWidget* stranka)
{
    for (const TDruh& d : druhy)
        if (tag == d.Tag())
            return d.Vytvor(reader, stranka);
    // An unknown tag aborts the read of the whole page, because nothing here skips a record.
    throw EqxReadError(Texty::sChybnyTvarSouboru);
}

bool ZapisModelKomponenty(const QWidget& komponenta, TqxWriter& writer)
{
    // The first matching kind writes the record; a child that is no component leaves the writer
    // untouched.
    for (const TDruh& d : druhy)
        if (d.Zapis(komponenta, &writer))
            return true;
    return false;
}

QString TagModeluKomponenty(const QWidget& komponenta)
{
    for (const TDruh& d : druhy)
        if (d.Zapis(komponenta, nullptr))
            return d.Tag();
    return QString();
}

TModelovaStranka::TModelovaStranka(QWidget* parent) : TbaseStranka(parent) {}

void TModelovaStranka::NactiStranku(TqxReader& reader)
{
    // The master page's record has no password marker. A page's marker is read past here and its
    // password is discarded.
    if (!JePredloha()) {
        QString heslo;
        CtiZnackuHesla(reader, heslo);
    }
    // Each component is parented to this page, so ZapisKomponenty later finds it among the page's
    // children.
    NactiPolozky(reader, [this](TqxReader& r, const QString& tag) { VytvorModelKomponenty(r, tag, this); });
}

void TModelovaStranka::ZapisKomponenty(TqxWriter& writer) const
{
    // Children that are no component, such as helper widgets, are skipped because
    // ZapisModelKomponenty returns false for them.
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o))
            ZapisModelKomponenty(*w, writer);
}

std::unique_ptr<TbaseStranka> TModeloveStranky::Vytvor(const QString& jmeno, bool predloha)
{
    auto s = std::make_unique<TModelovaStranka>();
    // The master page gets no name; only ordinary pages are named.
    if (predloha)
        s->NastavPredlohu(true);
    else
        s->SetName(jmeno);
    return s;
}

void TModeloveStranky::Zapis(const TbaseStranka& stranka, TqxWriter& writer, bool maHeslo, const QString& heslo)
{
    // This is a reference cast, so a page of any other class throws std::bad_cast instead of being
    // written.
    const auto& s = dynamic_cast<const TModelovaStranka&>(stranka);
    s.ZapisZaznam(writer, maHeslo, heslo, [&s](TqxWriter& w) { s.ZapisKomponenty(w); });
}

bool TModeloveStranky::Zmenena(const TbaseStranka& stranka) const
{
    return dynamic_cast<const TModelovaStranka&>(stranka).Zmenena;
}

void TModeloveStranky::NastavZmenena(TbaseStranka& stranka, bool zmenena)
{
    dynamic_cast<TModelovaStranka&>(stranka).Zmenena = zmenena;
}

void TModeloveStranky::PouzijPredlohu(TbaseStranka& stranka, TbaseStranka* predloha)
{
    // With no master page, the page is left as it is.
    if (predloha)
        stranka.PrevezmiFormat(*predloha, stranka.PouzitZPredlohy);
}

QStringList TModeloveStranky::DruhyKomponent(const TbaseStranka& stranka) const
{
    QStringList tagy;
    // The list has one tag per component, with repeats kept. For example, two buttons and an image
    // give three tags.
    for (QObject* o : stranka.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !TagModeluKomponenty(*w).isEmpty())
            tagy << TagModeluKomponenty(*w);
    return tagy;
}
