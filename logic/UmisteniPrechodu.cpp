// Placing, moving and removing markers and transitions, and laying out a page's transitions.
#include "DefinicePrechodu.h"
#include "DefinicePrechoduIntern.h"

#include "ErrorLogUnit.h"
#include "Texty.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"

#include <algorithm>

using namespace prechody_intern;

namespace {

// The owner of the transition left of the cell when it is a link (exactly that class).
const TZacatekPropojeni* propojkaVlevo(const TDefinicePrechodu& d, int sloupec, int radek)
{
    // Gives null when the cell to the left is not a transition, or when its owner is a page rather
    // than a link.
    if (auto* t = dynamic_cast<const TPrechod*>(d.Policko(sloupec - 1, radek)))
        return dynamic_cast<const TZacatekPropojeni*>(t->Stranka);
    return nullptr;
}

// The three tests every return and end-of-test marker shares, in the order of placing.
bool lzeUmistitJednoduchou(const TDefinicePrechodu& d, int sloupec, int radek, const QString& proPrechod,
                           const QString& proPocatecni, const QString& neprazdne, QString& duvod)
{
    // A cell outside the grid fails without setting duvod, so callers cannot count on a reason
    // whenever the result is false.
    if (!d.JeVGridu(sloupec, radek))
        return false;
    // Odd columns hold transitions and even columns hold markers. Column 0 is the start-page
    // column, so no other marker may go there.
    if (sloupec % 2) {
        duvod = proPrechod;
        return false;
    }
    if (sloupec == 0) {
        duvod = proPocatecni;
        return false;
    }
    if (d.TypPolicka(sloupec, radek) != tpPrazdne) {
        duvod = neprazdne;
        return false;
    }
    return true;
}

// The same tests when moving: the start-page column is tested before the odd columns.
bool lzePresunoutJednoduchou(const TDefinicePrechodu& d, int sloupec, int radek, const QString& proPrechod,
                             const QString& proPocatecni, const QString& neprazdne, QString& duvod)
{
    // Column 0 is even, so swapping these two tests changes neither the result nor the reason.
    if (!d.JeVGridu(sloupec, radek))
        return false;
    if (sloupec == 0) {
        duvod = proPocatecni;
        return false;
    }
    if (sloupec % 2) {
        duvod = proPrechod;
        return false;
    }
    if (d.TypPolicka(sloupec, radek) != tpPrazdne) {
        duvod = neprazdne;
        return false;
    }
    return true;
}

} // namespace

// ---- may place ----

bool TDefinicePrechodu::LzeUmistitStranku(int sloupec, int radek, QString& duvod) const
{
    // A page needs an even column, column 0 only while no start page exists, an empty cell, and a
    // free cell to its right, where its transitions unfold.
    if (!JeVGridu(sloupec, radek))
        return false;
    if (sloupec % 2) {
        duvod = Texty::sStrankaProPrechod;
        return false;
    }
    if (sloupec == 0 && ExistujePocatecniStranka()) {
        duvod = Texty::sStrankaPocatecniJedna;
        return false;
    }
    if (TypPolicka(sloupec, radek) != tpPrazdne) {
        duvod = Texty::sStrankaNeprazdne;
        return false;
    }
    // The last column has no right neighbour to test, e.g. with 7 columns a page in column 6 skips
    // this check.
    if (sloupec != PocetSloupcu() - 1 && Policko(sloupec + 1, radek)) {
        duvod = Texty::sStrankaNapravoNeniPrazdne;
        return false;
    }
    return true;
}

// Return, call-return and end-of-test markers need only the three shared tests, each with its own
// reason texts.
bool TDefinicePrechodu::LzeUmistitNavratNaStranku(int sloupec, int radek, QString& duvod) const
{
    return lzeUmistitJednoduchou(*this, sloupec, radek, Texty::sNavratNaStrankuProPrechod,
                                 Texty::sNavratNaStrankuProPocatecni, Texty::sNavratNaStrankuNeprazdne, duvod);
}

bool TDefinicePrechodu::LzeUmistitNavratZVolani(int sloupec, int radek, QString& duvod) const
{
    return lzeUmistitJednoduchou(*this, sloupec, radek, Texty::sNavratZVolaniProPrechod,
                                 Texty::sNavratZVolaniProPocatecni, Texty::sNavratZVolaniNeprazdne, duvod);
}

bool TDefinicePrechodu::LzeUmistitKonecTestu(int sloupec, int radek, QString& duvod) const
{
    return lzeUmistitJednoduchou(*this, sloupec, radek, Texty::sKonecTestuProPrechod, Texty::sKonecTestuProPocatecni,
                                 Texty::sKonecTestuNeprazdne, duvod);
}

// A link start carries one transition in the next column, much like a page. Because the shared
// tests already rule out columns 0 and odd ones, sloupec is at least 2 here. The cell to the left
// may not be a transition, and the cell to the right must be free for the link's own transition.
bool TDefinicePrechodu::LzeUmistitZacatekPropojeni(int sloupec, int radek, QString& duvod) const
{
    if (!lzeUmistitJednoduchou(*this, sloupec, radek, Texty::sPropojkaProPrechod, Texty::sPropojkaProPocatecni,
                               Texty::sPropojkaNeprazdne, duvod))
        return false;
    if (TypPolicka(sloupec - 1, radek) == tpPrechod) {
        duvod = Texty::sDoPropojkyNemuzeVestPrechod;
        return false;
    }
    if (sloupec != PocetSloupcu() - 1 && Policko(sloupec + 1, radek)) {
        duvod = Texty::sPropojkaNapravoNeniMisto;
        return false;
    }
    return true;
}

bool TDefinicePrechodu::LzeUmistitKonecPropojeni(int sloupec, int radek, const QString& jmeno, QString& duvod) const
{
    if (!lzeUmistitJednoduchou(*this, sloupec, radek, Texty::sKonecPropojeniProPrechod,
                               Texty::sKonecPropojeniProPocatecni, Texty::sKonecPropojeniNeprazdne, duvod))
        return false;
    // A link end may not stand directly right of the transition of the link it names.
    if (const TZacatekPropojeni* p = propojkaVlevo(*this, sloupec, radek); p && p->Jmeno == jmeno) {
        duvod = Texty::sKonecPropojeniZaStejnouPropojkou;
        return false;
    }
    return true;
}

// Dispatches on marker kind. jmeno matters only for link ends, and an unknown kind gives false
// with no reason.
bool TDefinicePrechodu::LzeUmistit(TDruhZnacky druh, int sloupec, int radek, const QString& jmeno,
                                   QString& duvod) const
{
    switch (druh) {
    case dzStranka: return LzeUmistitStranku(sloupec, radek, duvod);
    case dzNavratNaStranku: return LzeUmistitNavratNaStranku(sloupec, radek, duvod);
    case dzNavratZVolani: return LzeUmistitNavratZVolani(sloupec, radek, duvod);
    case dzKonecTestu: return LzeUmistitKonecTestu(sloupec, radek, duvod);
    case dzZacatekPropojeni: return LzeUmistitZacatekPropojeni(sloupec, radek, duvod);
    case dzKonecPropojeni: return LzeUmistitKonecPropojeni(sloupec, radek, jmeno, duvod);
    }
    return false;
}

// ---- placing ----

bool TDefinicePrechodu::UmistiStranku(int sloupec, int radek, const QString& jmeno, QString& duvod)
{
    if (!LzeUmistitStranku(sloupec, radek, duvod))
        return false;
    // A page with no ends and no calls, or having no page list at all, is refused with a warning
    // dialog. duvod is left unchanged in that case.
    if (!m_stranky || m_stranky->PocetKoncuAVolaniStranky(jmeno) <= 0) {
        ShowDlgMsg(Format(Texty::sStrankaNemaPrechody, {jmeno}), dmkWarning, dmbOK);
        return false;
    }
    // z is held to the end of the function, so it spans insertion, growth, unfolding and selection
    // as one edit.
    TZmena z(*this);
    auto s = std::make_unique<TStranka>();
    s->Jmeno = jmeno;
    // The page must stand in its cell before RozvinPrechodyStranky, which checks the cell's type
    // and fills the column to its right.
    vlozBunku(sloupec, radek, std::move(s));
    rustGridu(sloupec, radek);
    RozvinPrechodyStranky(sloupec, radek);
    vyber(sloupec, radek);
    return true;
}

bool TDefinicePrechodu::UmistiNavratNaStranku(int sloupec, int radek, const QString& jmeno, QString& duvod)
{
    if (!LzeUmistitNavratNaStranku(sloupec, radek, duvod))
        return false;
    TZmena z(*this);
    // The return marker keeps the target page's name as given. No page list check is made, unlike
    // for pages.
    auto n = std::make_unique<TNavratNaStranku>();
    n->Jmeno = jmeno;
    vlozBunku(sloupec, radek, std::move(n));
    rustGridu(sloupec, radek);
    vyber(sloupec, radek);
    return true;
}

bool TDefinicePrechodu::UmistiNavratZVolani(int sloupec, int radek, QString& duvod)
{
    if (!LzeUmistitNavratZVolani(sloupec, radek, duvod))
        return false;
    TZmena z(*this);
    vlozBunku(sloupec, radek, std::make_unique<TNavratZVolani>());
    rustGridu(sloupec, radek);
    vyber(sloupec, radek);
    return true;
}

bool TDefinicePrechodu::UmistiKonecTestu(int sloupec, int radek, QString& duvod)
{
    if (!LzeUmistitKonecTestu(sloupec, radek, duvod))
        return false;
    TZmena z(*this);
    vlozBunku(sloupec, radek, std::make_unique<TKonecTestu>());
    rustGridu(sloupec, radek);
    vyber(sloupec, radek);
    return true;
}

// Inserts the link marker, registers it, then puts its single transition in the next column and
// records it in the link's Prechody. The link and its transition then point at each other.
// vlozBunku returns the inserted cell, which is cast back to the type just created.
void TDefinicePrechodu::pridejPropojku(int sloupec, int radek, const QString& jmeno)
{
    auto link = std::make_unique<TZacatekPropojeni>();
    link->Jmeno = jmeno;
    auto* p = static_cast<TZacatekPropojeni*>(vlozBunku(sloupec, radek, std::move(link)));
    PridejPropojkuDoSeznamu(p);
    rustGridu(sloupec, radek);
    auto t = std::make_unique<TPrechod>();
    t->Stranka = p;
    p->Prechody.push_back(static_cast<TPrechod*>(vlozBunku(sloupec + 1, radek, std::move(t))));
}

bool TDefinicePrechodu::UmistiZacatekPropojeni(int sloupec, int radek, QString& duvod)
{
    if (!LzeUmistitZacatekPropojeni(sloupec, radek, duvod))
        return false;
    // A fresh name is proposed and offered to the callback for editing. No callback, or a refusal,
    // cancels silently with duvod unchanged. Only the edited name is validated.
    QString jmeno = NoveJmenoPropojeni();
    if (!ZadejJmenoPropojeni || !ZadejJmenoPropojeni(jmeno))
        return false;
    if (!JePlatneJmenoPropojeni(jmeno, duvod))
        return false;
    TZmena z(*this);
    pridejPropojku(sloupec, radek, jmeno);
    vyber(sloupec, radek);
    return true;
}

bool TDefinicePrechodu::UmistiKonecPropojeni(int sloupec, int radek, const QString& jmeno, QString& duvod)
{
    if (!LzeUmistitKonecPropojeni(sloupec, radek, jmeno, duvod))
        return false;
    // The named link must already exist. The end stores both its name and a pointer to the link
    // itself.
    TZacatekPropojeni* link = NajdiPropojku(jmeno);
    if (!link) {
        duvod = Texty::sNejprveJmenoPropojeni;
        return false;
    }
    TZmena z(*this);
    auto o = std::make_unique<TKonecPropojeni>();
    o->Jmeno = link->Jmeno;
    o->Propojka = link;
    vlozBunku(sloupec, radek, std::move(o));
    rustGridu(sloupec, radek);
    vyber(sloupec, radek);
    return true;
}

// Dispatches on marker kind, passing jmeno only to the kinds that use it.
bool TDefinicePrechodu::Umisti(TDruhZnacky druh, int sloupec, int radek, const QString& jmeno, QString& duvod)
{
    switch (druh) {
    case dzStranka: return UmistiStranku(sloupec, radek, jmeno, duvod);
    case dzNavratNaStranku: return UmistiNavratNaStranku(sloupec, radek, jmeno, duvod);
    case dzNavratZVolani: return UmistiNavratZVolani(sloupec, radek, duvod);
    case dzKonecTestu: return UmistiKonecTestu(sloupec, radek, duvod);
    case dzZacatekPropojeni: return UmistiZacatekPropojeni(sloupec, radek, duvod);
    case dzKonecPropojeni: return UmistiKonecPropojeni(sloupec, radek, jmeno, duvod);
    }
    return false;
}

// ---- may move ----

// Whether walking the transition column from one row toward another (that row excluded) meets
// a transition or an in-between cell of another owner.
bool TDefinicePrechodu::krizeni(const TStranka* s, int sloupec, int odRadku, int kRadku) const
{
    const int krok = kRadku > odRadku ? 1 : -1;
    for (int r = odRadku; r != kRadku; r += krok) {
        const TPozice* b = Policko(sloupec, r);
        if (auto* t = dynamic_cast<const TPrechod*>(b); t && t->Stranka != s)
            return true;
        if (auto* m = dynamic_cast<const TPoleMeziPrechody*>(b); m && m->Stranka != s)
            return true;
    }
    return false;
}

// Moving an owner within its column. The target must be empty, and an owner without transitions
// needs nothing more.
bool TDefinicePrechodu::lzePresunoutVlastnika(const TStranka* s, int sloupec, int radek, const QString& neprazdne,
                                              const QString& krizeniText, QString& duvod) const
{
    if (TypPolicka(sloupec, radek) != tpPrazdne) {
        duvod = neprazdne;
        return false;
    }
    if (s->Prechody.empty())
        return true;
    // When the cell right of the target already belongs to s's transition block, the owner stays
    // beside it and no crossing can occur.
    const TPozice* vpravo = Policko(sloupec + 1, radek);
    if (auto* t = dynamic_cast<const TPrechod*>(vpravo); t && t->Stranka == s)
        return true;
    if (auto* m = dynamic_cast<const TPoleMeziPrechody*>(vpravo); m && m->Stranka == s)
        return true;
    int prvni = -1, posledni = -1;
    krajniRadky(s, prvni, posledni);
    // Otherwise the walk goes from the target row toward the nearer end of the block. E.g. with
    // transitions in rows 4 to 6, target row 9 checks rows 9, 8 and 7, and target row 1 checks
    // rows 1, 2 and 3.
    const int konec = radek < posledni ? prvni : posledni;
    if (krizeni(s, sloupec + 1, radek, konec)) {
        duvod = krizeniText;
        return false;
    }
    return true;
}

// A change of column is judged as a fresh placement. A move within the column is judged as an
// owner move with its crossing test.
bool TDefinicePrechodu::LzePresunoutStranku(int zs, int zr, int sloupec, int radek, QString& duvod) const
{
    const TStranka* s = vlastnik(zs, zr);
    if (!s || !JeVGridu(sloupec, radek))
        return false;
    if (sloupec != zs)
        return LzeUmistitStranku(sloupec, radek, duvod);
    return lzePresunoutVlastnika(s, sloupec, radek, Texty::sStrankaNeprazdne, Texty::sStrankaKrizeni, duvod);
}

// A master marker may only move up or down its own column.
bool TDefinicePrechodu::LzePresunoutPredlohu(int zs, int zr, int sloupec, int radek, QString& duvod) const
{
    const TStranka* s = vlastnik(zs, zr);
    if (!s || !JeVGridu(sloupec, radek))
        return false;
    if (sloupec != zs) {
        duvod = Texty::sPredlohaJenPrvniSloupec;
        return false;
    }
    return lzePresunoutVlastnika(s, sloupec, radek, Texty::sPredlohaNeprazdne, Texty::sPredlohaKrizeni, duvod);
}

// A link start moving to another column is judged as a fresh link placement, since its transition
// will be recreated there.
bool TDefinicePrechodu::LzePresunoutZacatekPropojeni(int zs, int zr, int sloupec, int radek, QString& duvod) const
{
    const TStranka* s = vlastnik(zs, zr);
    if (!s || !JeVGridu(sloupec, radek))
        return false;
    if (sloupec != zs)
        return LzeUmistitZacatekPropojeni(sloupec, radek, duvod);
    if (TypPolicka(sloupec, radek) != tpPrazdne) {
        duvod = Texty::sPropojkaNeprazdne;
        return false;
    }
    if (s->Prechody.size() != 1) {
        ErrorLog(Texty::sMistoLzePresunoutZacatekPropojeni, Texty::sZacatekPropojeniNemaJedenPrechod);
        return true;
    }
    return lzePresunoutVlastnika(s, sloupec, radek, Texty::sPropojkaNeprazdne, Texty::sPropojkaKrizeni, duvod);
}

// Markers without transitions ignore the source cell, and only the target is tested.
bool TDefinicePrechodu::LzePresunoutNavratNaStranku(int /*zs*/, int /*zr*/, int sloupec, int radek, QString& duvod) const
{
    return lzePresunoutJednoduchou(*this, sloupec, radek, Texty::sNavratNaStrankuProPrechod,
                                   Texty::sNavratNaStrankuProPocatecni, Texty::sNavratNaStrankuNeprazdne, duvod);
}

bool TDefinicePrechodu::LzePresunoutNavratZVolani(int /*zs*/, int /*zr*/, int sloupec, int radek, QString& duvod) const
{
    return lzePresunoutJednoduchou(*this, sloupec, radek, Texty::sNavratZVolaniProPrechod,
                                   Texty::sNavratZVolaniProPocatecni, Texty::sNavratZVolaniNeprazdne, duvod);
}

bool TDefinicePrechodu::LzePresunoutKonecTestu(int /*zs*/, int /*zr*/, int sloupec, int radek, QString& duvod) const
{
    return lzePresunoutJednoduchou(*this, sloupec, radek, Texty::sKonecTestuProPrechod,
                                   Texty::sKonecTestuProPocatecni, Texty::sKonecTestuNeprazdne, duvod);
}

// The source must be a link end. jmenoSkoku gives the name it refers to, so it still may not land
// right behind the transition of its own link.
bool TDefinicePrechodu::LzePresunoutKonecPropojeni(int zs, int zr, int sloupec, int radek, QString& duvod) const
{
    auto* o = dynamic_cast<const TKonecPropojeni*>(Policko(zs, zr));
    if (!o || !lzePresunoutJednoduchou(*this, sloupec, radek, Texty::sKonecPropojeniProPrechod,
                                       Texty::sKonecPropojeniProPocatecni, Texty::sKonecPropojeniNeprazdne, duvod))
        return false;
    if (const TZacatekPropojeni* p = propojkaVlevo(*this, sloupec, radek); p && p->Jmeno == jmenoSkoku(o)) {
        duvod = Texty::sKonecPropojeniZaStejnouPropojkou;
        return false;
    }
    return true;
}

// A transition moves only within its column, to an empty cell. The path from the target back to
// its owner's row must hold no cell of another owner.
bool TDefinicePrechodu::LzePresunoutPrechod(int zs, int zr, int sloupec, int radek, QString& duvod) const
{
    auto* t = dynamic_cast<const TPrechod*>(Policko(zs, zr));
    if (!t || !JeVGridu(sloupec, radek))
        return false;
    if (sloupec != zs) {
        duvod = Texty::sPrechodJinySloupec;
        return false;
    }
    if (TypPolicka(sloupec, radek) != tpPrazdne) {
        duvod = Texty::sPrechodNeprazdne;
        return false;
    }
    // The walk includes both the target and the owner's row, e.g. owner at row 3 and target row 7
    // checks rows 7, 6, 5, 4 and 3. A transition without an owner checks only the target row.
    const int radekVlastnika = t->Stranka ? t->Stranka->Radek : radek;
    const int krok = radekVlastnika > radek ? 1 : -1;
    for (int r = radek;; r += krok) {
        const TPozice* b = Policko(sloupec, r);
        const bool cizi = (dynamic_cast<const TPrechod*>(b) && static_cast<const TPrechod*>(b)->Stranka != t->Stranka) ||
                          (dynamic_cast<const TPoleMeziPrechody*>(b) &&
                           static_cast<const TPoleMeziPrechody*>(b)->Stranka != t->Stranka);
        if (cizi) {
            duvod = Texty::sPrechodKrizeni;
            return false;
        }
        if (r == radekVlastnika)
            break;
    }
    return true;
}

// Dispatches on what stands in the source cell. Any other content gives false with no reason.
bool TDefinicePrechodu::LzePresunout(int zs, int zr, int sloupec, int radek, QString& duvod) const
{
    switch (TypPolicka(zs, zr)) {
    case tpStranka: return LzePresunoutStranku(zs, zr, sloupec, radek, duvod);
    case tpPredloha: return LzePresunoutPredlohu(zs, zr, sloupec, radek, duvod);
    case tpNavratNaStranku: return LzePresunoutNavratNaStranku(zs, zr, sloupec, radek, duvod);
    case tpNavratZVolani: return LzePresunoutNavratZVolani(zs, zr, sloupec, radek, duvod);
    case tpKonecTestu: return LzePresunoutKonecTestu(zs, zr, sloupec, radek, duvod);
    case tpZacatekPropojeni: return LzePresunoutZacatekPropojeni(zs, zr, sloupec, radek, duvod);
    case tpKonecPropojeni: return LzePresunoutKonecPropojeni(zs, zr, sloupec, radek, duvod);
    case tpPrechod: return LzePresunoutPrechod(zs, zr, sloupec, radek, duvod);
    default: return false;
    }
}

// ---- moving ----

void TDefinicePrechodu::presunVlastnikaVeSloupci(int zs, int zr, int sloupec, int radek)
{
    // ZrusObsazeniPolicekMeziPrechodyStranky works from the old coordinates, so it must run before
    // presunBunku. The filling then starts from the new ones.
    ZrusObsazeniPolicekMeziPrechodyStranky(zs, zr);
    presunBunku(zs, zr, sloupec, radek);
    ObsadPolickaMeziPrechodyStranky(sloupec, radek);
}

bool TDefinicePrechodu::Presun(int zs, int zr, int sloupec, int radek, QString& duvod)
{
    if (!LzePresunout(zs, zr, sloupec, radek, duvod))
        return false;
    TZmena z(*this);
    switch (TypPolicka(zs, zr)) {
    case tpStranka:
        // The page is removed and placed anew under the same name, which unfolds its transitions
        // again from the page list. UmistiStranku selects the new cell itself, hence the early
        // return.
        if (sloupec != zs) {
            const QString jmeno = vlastnik(zs, zr)->Jmeno;
            OdstranStranku(zs, zr);
            return UmistiStranku(sloupec, radek, jmeno, duvod);
        }
        presunVlastnikaVeSloupci(zs, zr, sloupec, radek);
        break;
    case tpPredloha: presunVlastnikaVeSloupci(zs, zr, sloupec, radek); break;
    case tpZacatekPropojeni:
        // The old transitions are freed and one new transition is created right of the moved
        // marker, as pridejPropojku does. The loop iterates a copy, so it does not depend on what
        // uvolni does to Prechodu.
        if (sloupec != zs) {
            TStranka* link = vlastnik(zs, zr);
            ZrusObsazeniPolicekMeziPrechodyStranky(zs, zr);
            for (TPrechod* t : std::vector<TPrechod*>(link->Prechody.begin(), link->Prechody.end()))
                uvolni(t->Sloupec, t->Radek);
            presunBunku(zs, zr, sloupec, radek);
            rustGridu(sloupec, radek);
            auto t = std::make_unique<TPrechod>();
            t->Stranka = link;
            link->Prechody.push_back(static_cast<TPrechod*>(vlozBunku(sloupec + 1, radek, std::move(t))));
            ObsadPolickaMeziPrechodyStranky(sloupec, radek);
        } else {
            presunVlastnikaVeSloupci(zs, zr, sloupec, radek);
        }
        break;
    case tpNavratNaStranku:
    case tpNavratZVolani:
    case tpKonecTestu:
    case tpKonecPropojeni:
        // Simple markers have no transitions, so they only move and let the grid grow.
        presunBunku(zs, zr, sloupec, radek);
        rustGridu(sloupec, radek);
        break;
    case tpPrechod: {
        if (sloupec != zs) {
            ErrorLog(Texty::sMistoPresunPrechod, Texty::sPrechodNelzePretahnout);
            return false;
        }
        // The owner's in-between cells are cleared before the move and filled again after it. A
        // transition without an owner just moves.
        TStranka* s = static_cast<TPrechod*>(Policko(zs, zr))->Stranka;
        if (s)
            ZrusObsazeniPolicekMeziPrechodyStranky(s->Sloupec, s->Radek);
        presunBunku(zs, zr, sloupec, radek);
        if (s)
            ObsadPolickaMeziPrechodyStranky(s->Sloupec, s->Radek);
        break;
    }
    default: return false;
    }
    vyber(sloupec, radek);
    return true;
}

// ---- removing ----

void TDefinicePrechodu::OdstranStranku(int sloupec, int radek)
{
    // Also removes master markers. Any other content is logged with the cell coordinates and left
    // alone.
    const int typ = TypPolicka(sloupec, radek);
    if (typ != tpStranka && typ != tpPredloha) {
        ErrorLog(Texty::sMistoOdstranStranku, Format(Texty::sPolickoNeobsahujeStranku, {cislo(sloupec), cislo(radek)}));
        return;
    }
    uvolni(sloupec, radek);
}

void TDefinicePrechodu::OdstranNavratNaStranku(int sloupec, int radek)
{
    if (TypPolicka(sloupec, radek) != tpNavratNaStranku) {
        ErrorLog(Texty::sMistoOdstranNavratNaStranku,
                 Format(Texty::sPolickoNeobsahujeNavratNaStranku, {cislo(sloupec), cislo(radek)}));
        return;
    }
    uvolni(sloupec, radek);
}

void TDefinicePrechodu::OdstranNavratZVolani(int sloupec, int radek)
{
    if (TypPolicka(sloupec, radek) != tpNavratZVolani) {
        ErrorLog(Texty::sMistoOdstranNavratZVolani,
                 Format(Texty::sPolickoNeobsahujeNavratZVolani, {cislo(sloupec), cislo(radek)}));
        return;
    }
    uvolni(sloupec, radek);
}

void TDefinicePrechodu::OdstranKonecTestu(int sloupec, int radek)
{
    if (TypPolicka(sloupec, radek) != tpKonecTestu) {
        ErrorLog(Texty::sMistoOdstranKonecTestu,
                 Format(Texty::sPolickoNeobsahujeKonecTestu, {cislo(sloupec), cislo(radek)}));
        return;
    }
    uvolni(sloupec, radek);
}

// Asks for confirmation first. On yes, the transitions to the link are removed by name before the
// marker itself is freed.
void TDefinicePrechodu::OdstranZacatekPropojeni(int sloupec, int radek)
{
    if (TypPolicka(sloupec, radek) != tpZacatekPropojeni) {
        ErrorLog(Texty::sMistoOdstranZacatekPropojeni,
                 Format(Texty::sPolickoNeobsahujePropojku, {cislo(sloupec), cislo(radek)}));
        return;
    }
    const QString jmeno = vlastnik(sloupec, radek)->Jmeno;
    if (ShowDlgMsg(Format(Texty::sOdstranitPropojku, {jmeno}), dmkConfirmation, dmbAnoNe) != mrYes)
        return;
    TZmena z(*this);
    OdstranPrechodyNaPropojku(jmeno);
    uvolni(sloupec, radek);
}

void TDefinicePrechodu::OdstranKonecPropojeni(int sloupec, int radek)
{
    if (TypPolicka(sloupec, radek) != tpKonecPropojeni) {
        ErrorLog(Texty::sMistoOdstranKonecPropojeni,
                 Format(Texty::sPolickoNeobsahujeKonecPropojeni, {cislo(sloupec), cislo(radek)}));
        return;
    }
    uvolni(sloupec, radek);
}

void TDefinicePrechodu::SmazZnackuNaAktualnimPolicku()
{
    // Acts only in editing mode and only on the current cell. Transitions, master markers and
    // empty cells are ignored.
    if (Rezim != RezimEditace)
        return;
    const int c = AktualniSloupec, r = AktualniRadek;
    switch (TypPolicka(c, r)) {
    case tpStranka: OdstranStranku(c, r); break;
    case tpNavratNaStranku: OdstranNavratNaStranku(c, r); break;
    case tpNavratZVolani: OdstranNavratZVolani(c, r); break;
    case tpKonecTestu: OdstranKonecTestu(c, r); break;
    case tpZacatekPropojeni: OdstranZacatekPropojeni(c, r); break;
    case tpKonecPropojeni: OdstranKonecPropojeni(c, r); break;
    default: break;
    }
}

// ---- transitions of a page or the master marker ----

int TDefinicePrechodu::UmisteniPrvnihoPrechoduPriRozvinutiPrechodu(int sloupec, int radek, int pocet) const
{
    const int typ = TypPolicka(sloupec, radek);
    if (typ != tpStranka && typ != tpPredloha) {
        ErrorLog(Texty::sMistoUmisteniPrvnihoPrechodu,
                 Format(Texty::sPolickoNeobsahujeStranku, {cislo(sloupec), cislo(radek)}));
        return radek;
    }
    if (Policko(sloupec + 1, radek)) {
        ErrorLog(Texty::sMistoUmisteniPrvnihoPrechodu,
                 Format(Texty::sPolickoNapravoNeniPrazdne, {cislo(sloupec + 1), cislo(radek)}));
        return radek;
    }
    if (!m_stranky || !m_stranky->PrechodyNoveUmisteneStrankyRozvijetINahoru())
        return radek;
    int volnych = 0;
    for (int r = radek; r < m_pocetRadku && volnych < pocet && !Policko(sloupec + 1, r); ++r)
        ++volnych;
    if (volnych >= pocet)
        return radek;
    int zbyva = pocet - volnych;
    int prvni = radek;
    for (int r = radek - 1; r >= 0 && zbyva > 0 && !Policko(sloupec + 1, r); --r, --zbyva)
        prvni = r;
    return prvni;
}

// Rebuilds the page's transitions from the page list. The existing ones are freed, then ends and
// after them calls are laid out in consecutive rows, in list order, from the row
// UmisteniPrvnihoPrechoduPriRozvinutiPrechodu gives. Finally the in-between cells are filled.
void TDefinicePrechodu::RozvinPrechodyStranky(int sloupec, int radek)
{
    const int typ = TypPolicka(sloupec, radek);
    if (typ != tpStranka && typ != tpPredloha) {
        ErrorLog(Texty::sMistoRozvinPrechodyStranky,
                 Format(Texty::sNaPoziciNeniNormalniStranka, {cislo(sloupec), cislo(radek)}));
        return;
    }
    if (!JeVGridu(sloupec + 1, radek) || Policko(sloupec + 1, radek)) {
        ErrorLog(Texty::sMistoRozvinPrechodyStranky,
                 Format(Texty::sNaPoziciNeniPrazdnePolicko, {cislo(sloupec + 1), cislo(radek)}));
        return;
    }
    TZmena z(*this);
    TStranka* s = vlastnik(sloupec, radek);
    QStringList konce, volani;
    if (m_stranky)
        m_stranky->SeznamKoncuAVolaniStranky(s->Jmeno, konce, volani);
    for (TPrechod* t : std::vector<TPrechod*>(s->Prechody.begin(), s->Prechody.end()))
        uvolni(t->Sloupec, t->Radek);
    const int pocetKoncu = static_cast<int>(konce.size());
    const int prvni = UmisteniPrvnihoPrechoduPriRozvinutiPrechodu(sloupec, radek, pocetKoncu + int(volani.size()));
    // An occupied target cell gets a new row inserted at r, so nothing is overwritten. Filling the
    // last row appends a row, so a row remains below the newest transition.
    auto pridej = [&](int r, const QString& jmeno, int typPrechodu) {
        if (Policko(s->Sloupec + 1, r))
            vlozRadek(r);
        auto t = std::make_unique<TPrechod>();
        t->Jmeno = jmeno;
        t->Typ = typPrechodu;
        t->Stranka = s;
        s->Prechody.push_back(static_cast<TPrechod*>(vlozBunku(s->Sloupec + 1, r, std::move(t))));
        if (r == m_pocetRadku - 1)
            pripojRadek();
    };
    for (int i = 0; i < pocetKoncu; ++i)
        pridej(prvni + i, konce[i], TPrechod::KonecStranky);
    for (int j = 0; j < volani.size(); ++j)
        pridej(prvni + pocetKoncu + j, volani[j], TPrechod::VolaniStranky);
    ObsadPolickaMeziPrechodyStranky(s->Sloupec, s->Radek);
}

// Adds one transition right below the owner's last one. A page without any transition is logged
// and left alone, since there is no block to extend.
void TDefinicePrechodu::PridejPrechod(int sloupec, int radek, int typ, const QString& jmeno)
{
    const int druh = TypPolicka(sloupec, radek);
    if (druh != tpStranka && druh != tpPredloha) {
        ErrorLog(Texty::sMistoPridejPrechod, Format(Texty::sPolickoNeobsahujeStranku, {cislo(sloupec), cislo(radek)}));
        return;
    }
    TStranka* s = vlastnik(sloupec, radek);
    if (s->Prechody.empty()) {
        ErrorLog(Texty::sMistoPridejPrechod,
                 Format(Texty::sStrankaNemaZadnyPrechodInterni, {cislo(sloupec), cislo(radek)}));
        return;
    }
    TZmena z(*this);
    int prvni = -1, posledni = -1;
    krajniRadky(s, prvni, posledni);
    // The row is inserted first, so the new transition never overwrites a cell. The in-between
    // cells are then recomputed around the longer block.
    vlozRadek(posledni + 1);
    ZrusObsazeniPolicekMeziPrechodyStranky(s->Sloupec, s->Radek);
    auto t = std::make_unique<TPrechod>();
    t->Jmeno = jmeno;
    t->Typ = typ;
    t->Stranka = s;
    s->Prechody.push_back(static_cast<TPrechod*>(vlozBunku(s->Sloupec + 1, posledni + 1, std::move(t))));
    ObsadPolickaMeziPrechodyStranky(s->Sloupec, s->Radek);
}

// Removes the first transition with the given name and, unless typ is negative, the given type. No
// match does nothing.
void TDefinicePrechodu::OdstranPrechod(int sloupec, int radek, const QString& jmeno, int typ)
{
    const int druh = TypPolicka(sloupec, radek);
    if (druh != tpStranka && druh != tpPredloha) {
        ErrorLog(Texty::sMistoOdstranPrechod, Format(Texty::sPolickoNeobsahujeStranku, {cislo(sloupec), cislo(radek)}));
        return;
    }
    TStranka* s = vlastnik(sloupec, radek);
    auto it = std::find_if(s->Prechody.begin(), s->Prechody.end(),
                           [&](const TPrechod* t) { return t->Jmeno == jmeno && (typ < 0 || t->Typ == typ); });
    if (it == s->Prechody.end())
        return;
    TZmena z(*this);
    ZrusObsazeniPolicekMeziPrechodyStranky(sloupec, radek);
    uvolni((*it)->Sloupec, (*it)->Radek);
    ObsadPolickaMeziPrechodyStranky(sloupec, radek);
    // Once the page's last transition is gone, the page itself is removed after an information
    // dialog.
    if (s->Prechody.empty()) {
        ShowDlgMsg(Format(Texty::sStrankaBudeOdstranena, {s->Jmeno}), dmkInformation, dmbOK);
        uvolni(sloupec, radek);
    }
}
