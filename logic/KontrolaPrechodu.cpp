// The check of one cell with its path analyses, the description of the selected cell, the
// comparison with the test's pages and the update that repairs what the author accepts.
#include "DefinicePrechodu.h"
#include "DefinicePrechoduIntern.h"

#include "Texty.h"
#include "b_utils.h"

using namespace prechody_intern;

namespace {

// Sets both outputs and returns false, so a check reports a finding and leaves in one statement.
// In every check of this file, false means a finding and true means none.
bool nalez(int& zavaznost, QString& text, int z, const QString& t)
{
    zavaznost = z;
    text = t;
    return false;
}

// Only the cell one column to the left, and only when it is a transition; otherwise null. Every
// caller first rejects column 0, so the column passed is never negative.
const TPrechod* prechodVlevo(const TDefinicePrechodu& d, int sloupec, int radek)
{
    return dynamic_cast<const TPrechod*>(d.Policko(sloupec - 1, radek));
}

// An end-of-page transition gets the end-of-page wording, and every other type gets the page-call
// wording.
QString typPrechodu(const TPrechod* t)
{
    return t->Typ == TPrechod::KonecStranky ? Texty::sKonecStrankyPopis : Texty::sVolaniStrankyPopis;
}

// Names of ends and calls are compared without regard to case, so "Konec" matches a listed
// "konec".
bool obsahuje(const QStringList& seznam, const QString& jmeno) { return seznam.contains(jmeno, Qt::CaseInsensitive); }

// The walks go left only; a damaged grid whose owner stands elsewhere ends the walk.
template <typename Najdi>
bool projdiCestu(const TDefinicePrechodu& d, int sloupec, int radek, Najdi najdi)
{
    // The walk starts at the transition column left of the checked cell and never inspects column
    // 0. Each step needs a transition at (a, radek) and tests it with najdi. It then jumps to the
    // row of that transition's owner and continues from the column left of the owner. The owner
    // must stand strictly left, so a falls by at least two per step and the loop ends. Example: a
    // return at (4,2) tests (3,2); if its owner stands at (2,0), the next test is (1,0).
    int a = sloupec - 1;
    while (a > 0) {
        auto* t = dynamic_cast<const TPrechod*>(d.Policko(a, radek));
        if (!t)
            break;
        if (najdi(t))
            return true;
        const TStranka* s = t->Stranka;
        if (!s || s->Sloupec >= a)
            break;
        // Reaching a link start counts as success, because the path cannot be followed further
        // back through the grid.
        if (dynamic_cast<const TZacatekPropojeni*>(s))
            return true;
        radek = s->Radek;
        a = s->Sloupec - 1;
    }
    return false;
}

} // namespace

// Both outputs are reset first, so a cell without a finding always yields information severity and
// an empty text. A master page cell gets the same check as a page, and empty or unlisted cell
// kinds have no finding.
bool TDefinicePrechodu::ZkontrolujPolicko(int sloupec, int radek, int& zavaznost, QString& text) const
{
    zavaznost = zpInformace;
    text.clear();
    switch (TypPolicka(sloupec, radek)) {
    case tpStranka:
    case tpPredloha: return ZkontrolujStranku(sloupec, radek, zavaznost, text);
    case tpZacatekPropojeni: return ZkontrolujZacatekPropojeni(sloupec, radek, zavaznost, text);
    case tpPrechod: return ZkontrolujPrechod(sloupec, radek, zavaznost, text);
    case tpNavratNaStranku: return ZkontrolujNavratNaStranku(sloupec, radek, zavaznost, text);
    case tpNavratZVolani: return ZkontrolujNavratZVolani(sloupec, radek, zavaznost, text);
    case tpKonecTestu: return ZkontrolujKonecTestu(sloupec, radek, zavaznost, text);
    case tpKonecPropojeni: return ZkontrolujKonecPropojeni(sloupec, radek, zavaznost, text);
    default: return true;
    }
}

bool TDefinicePrechodu::ZkontrolujStranku(int sloupec, int radek, int& zavaznost, QString& text) const
{
    zavaznost = zpInformace;
    text.clear();
    // A page in column 0 is exempt. Any other page must have a transition on its left, or it gets
    // a warning. A missing owner gives no finding.
    const TStranka* s = vlastnik(sloupec, radek);
    if (s && sloupec > 0 && TypPolicka(sloupec - 1, radek) != tpPrechod)
        return nalez(zavaznost, text, zpVarovani, Format(Texty::sNaStrankuNevedePrechod, {s->Jmeno}));
    return true;
}

bool TDefinicePrechodu::ZkontrolujPrechod(int sloupec, int radek, int& zavaznost, QString& text) const
{
    zavaznost = zpInformace;
    text.clear();
    auto* t = dynamic_cast<const TPrechod*>(Policko(sloupec, radek));
    if (!t)
        return true;
    // Only a transition pointing at an empty cell or at a link start is a finding. A transition
    // pointing at a page, a return or an end passes.
    const int cil = TypPolicka(sloupec + 1, radek);
    if (cil != tpPrazdne && cil != tpZacatekPropojeni)
        return true;
    QString prvni, druhy;
    // TPredloha and TZacatekPropojeni are tested before the general owner case, so each gets its
    // own wording. A link start leaves the first part empty and names only the link. A transition
    // with no owner leaves both parts empty.
    if (dynamic_cast<const TPredloha*>(t->Stranka)) {
        prvni = Format(Texty::sPrechodCast, {t->Jmeno, typPrechodu(t)});
        druhy = Texty::sZPredlohyStranek;
    } else if (dynamic_cast<const TZacatekPropojeni*>(t->Stranka)) {
        druhy = Format(Texty::sZPropojky, {t->Stranka->Jmeno});
    } else if (t->Stranka) {
        prvni = Format(Texty::sPrechodCast, {t->Jmeno, typPrechodu(t)});
        druhy = Format(Texty::sZeStranky, {t->Stranka->Jmeno});
    }
    return nalez(zavaznost, text, zpChyba,
                 Format(cil == tpPrazdne ? Texty::sPrechodNaPrazdnePolicko : Texty::sPrechodNaPropojku, {prvni, druhy}));
}

// The steps are ordered: column 0 first, then an odd column (which these checks treat as a
// transition column), then a missing transition on the left, which is only a warning. Next comes a
// page call on the left, which is an error. The walk back along the path runs last, and it must
// pass a page of the return's name.
bool TDefinicePrechodu::ZkontrolujNavratNaStranku(int sloupec, int radek, int& zavaznost, QString& text) const
{
    zavaznost = zpInformace;
    text.clear();
    auto* n = dynamic_cast<const TNavratNaStranku*>(Policko(sloupec, radek));
    if (!n)
        return true;
    if (sloupec == 0)
        return nalez(zavaznost, text, zpChyba, Texty::sNavratNaStrankuVPocatecnim);
    if (sloupec % 2)
        return nalez(zavaznost, text, zpChyba, Texty::sNavratNaStrankuVPrechodu);
    const TPrechod* vlevo = prechodVlevo(*this, sloupec, radek);
    if (!vlevo)
        return nalez(zavaznost, text, zpVarovani, Texty::sDoNavratuNaStrankuNevede);
    if (vlevo->Typ == TPrechod::VolaniStranky)
        return nalez(zavaznost, text, zpChyba, Texty::sDoNavratuNaStrankuVolani);
    if (!NaCesteJeStranka(sloupec, radek, n->Jmeno))
        return nalez(zavaznost, text, zpVarovani, Texty::sNavratNaStrankuCesta);
    return true;
}

// Same order of steps as the return to a page, but the walk must pass a page-call transition
// instead of a named page.
bool TDefinicePrechodu::ZkontrolujNavratZVolani(int sloupec, int radek, int& zavaznost, QString& text) const
{
    zavaznost = zpInformace;
    text.clear();
    if (sloupec == 0)
        return nalez(zavaznost, text, zpChyba, Texty::sNavratZVolaniVPocatecnim);
    if (sloupec % 2)
        return nalez(zavaznost, text, zpChyba, Texty::sNavratZVolaniVPrechodu);
    const TPrechod* vlevo = prechodVlevo(*this, sloupec, radek);
    if (!vlevo)
        return nalez(zavaznost, text, zpVarovani, Texty::sDoNavratuZVolaniNevede);
    if (vlevo->Typ == TPrechod::VolaniStranky)
        return nalez(zavaznost, text, zpChyba, Texty::sDoNavratuZVolaniVolani);
    if (!NaCesteJeVolani(sloupec, radek))
        return nalez(zavaznost, text, zpVarovani, Texty::sNavratZVolaniCesta);
    return true;
}

// Same placement checks as the returns, but an end of test needs no path analysis.
bool TDefinicePrechodu::ZkontrolujKonecTestu(int sloupec, int radek, int& zavaznost, QString& text) const
{
    zavaznost = zpInformace;
    text.clear();
    if (sloupec == 0)
        return nalez(zavaznost, text, zpChyba, Texty::sKonecTestuVPocatecnim);
    if (sloupec % 2)
        return nalez(zavaznost, text, zpChyba, Texty::sKonecTestuVPrechodu);
    const TPrechod* vlevo = prechodVlevo(*this, sloupec, radek);
    if (!vlevo)
        return nalez(zavaznost, text, zpVarovani, Texty::sDoKonceTestuNevede);
    if (vlevo->Typ == TPrechod::VolaniStranky)
        return nalez(zavaznost, text, zpChyba, Texty::sDoKonceTestuVolani);
    return true;
}

// Unlike the other targets, a link start must have no transition on its left: any transition there
// is an error, not a warning.
bool TDefinicePrechodu::ZkontrolujZacatekPropojeni(int sloupec, int radek, int& zavaznost, QString& text) const
{
    zavaznost = zpInformace;
    text.clear();
    if (sloupec == 0)
        return nalez(zavaznost, text, zpChyba, Texty::sPropojkaVPocatecnim);
    if (sloupec % 2)
        return nalez(zavaznost, text, zpChyba, Texty::sPropojkaVPrechodu);
    if (prechodVlevo(*this, sloupec, radek))
        return nalez(zavaznost, text, zpChyba, Texty::sDoPropojkyNemuzeVestPrechod);
    return true;
}

// Besides the usual placement checks, a link end is an error when the transition on its left
// belongs to a link start of the same name as the end.
bool TDefinicePrechodu::ZkontrolujKonecPropojeni(int sloupec, int radek, int& zavaznost, QString& text) const
{
    zavaznost = zpInformace;
    text.clear();
    auto* o = dynamic_cast<const TKonecPropojeni*>(Policko(sloupec, radek));
    if (!o)
        return true;
    if (sloupec == 0)
        return nalez(zavaznost, text, zpChyba, Texty::sKonecPropojeniVPocatecnim);
    if (sloupec % 2)
        return nalez(zavaznost, text, zpChyba, Texty::sKonecPropojeniVPrechodu);
    const TPrechod* vlevo = prechodVlevo(*this, sloupec, radek);
    if (!vlevo)
        return nalez(zavaznost, text, zpVarovani, Texty::sDoKonecPropojeniNevede);
    if (auto* p = dynamic_cast<const TZacatekPropojeni*>(vlevo->Stranka); p && p->Jmeno == jmenoSkoku(o))
        return nalez(zavaznost, text, zpChyba, Texty::sKonecPropojeniZaStejnouPropojkouChyba);
    return true;
}

// True when any transition on the path back is owned by a page whose name matches under stejne, or
// when the walk reaches a link start.
bool TDefinicePrechodu::NaCesteJeStranka(int sloupec, int radek, const QString& jmeno) const
{
    return projdiCestu(*this, sloupec, radek,
                       [&](const TPrechod* t) { return t->Stranka && stejne(t->Stranka->Jmeno, jmeno); });
}

bool TDefinicePrechodu::NaCesteJeVolani(int sloupec, int radek) const
{
    // True when any transition on the path back is a page call, or when the walk reaches a link
    // start.
    return projdiCestu(*this, sloupec, radek, [](const TPrechod* t) { return t->Typ == TPrechod::VolaniStranky; });
}

// ---- the description of the selected cell ----

QString TDefinicePrechodu::PozicePolicka(int sloupec, int radek)
{
    // Shows 1-based numbers: column 0, row 2 is shown as 1 and 3.
    return Format(Texty::sPozicePolicka, {cislo(sloupec + 1), cislo(radek + 1)});
}

void TDefinicePrechodu::PopisPolicka(int sloupec, int radek, QString& text, int& zavaznost) const
{
    text.clear();
    zavaznost = zpInformace;
    const TPozice* b = Policko(sloupec, radek);
    // An empty cell leaves the text empty. A master page cell gets its fixed text without any
    // check. Any finding of the cell check becomes the description, with its severity.
    const int typ = GetCellKind(b);
    if (typ == tpPrazdne)
        return;
    if (typ == tpPredloha) {
        text = Texty::sPredlohaStranek;
        return;
    }
    if (!ZkontrolujPolicko(sloupec, radek, zavaznost, text))
        return;
    // After a passing check, the severity is set back to information before the description is
    // chosen.
    zavaznost = zpInformace;
    switch (typ) {
    case tpStranka:
        // A page in column 0 is described as the starting page.
        text = Format(sloupec == 0 ? Texty::sPopisPocatecniStranka : Texty::sPopisStranka,
                      {static_cast<const TStranka*>(b)->Jmeno});
        return;
    case tpNavratNaStranku:
        text = Format(Texty::sPopisNavratNaStranku, {static_cast<const TNavratNaStranku*>(b)->Jmeno});
        return;
    case tpNavratZVolani: text = Texty::sPopisNavratZVolani; return;
    case tpKonecTestu: text = Texty::sPopisKonecTestu; return;
    case tpZacatekPropojeni: text = Format(Texty::sPopisPropojka, {static_cast<const TStranka*>(b)->Jmeno}); return;
    case tpKonecPropojeni:
        text = Format(Texty::sPopisKonecPropojeni, {jmenoSkoku(static_cast<const TKonecPropojeni*>(b))});
        return;
    default: break;
    }
    // A transition: by its owner's exact class and what stands to its right.
    const auto* t = static_cast<const TPrechod*>(b);
    // The target's name is read only for a page, a return to a page and a link end. Other targets
    // leave it empty and use texts without a name.
    const TPozice* cil = Policko(sloupec + 1, radek);
    const int typCile = GetCellKind(cil);
    QString jmenoCile;
    if (typCile == tpStranka)
        jmenoCile = static_cast<const TStranka*>(cil)->Jmeno;
    else if (typCile == tpNavratNaStranku)
        jmenoCile = static_cast<const TNavratNaStranku*>(cil)->Jmeno;
    else if (typCile == tpKonecPropojeni)
        jmenoCile = jmenoSkoku(static_cast<const TKonecPropojeni*>(cil));
    // A transition without an owner keeps the empty text that the passing check left.
    if (!t->Stranka)
        return;
    const QString& vlastnik = t->Stranka->Jmeno;
    if (dynamic_cast<const TPredloha*>(t->Stranka)) {
        switch (typCile) {
        case tpStranka: text = Format(Texty::sPopisPredlohaNaStranku, {jmenoCile}); break;
        case tpNavratNaStranku: text = Format(Texty::sPopisPredlohaNaNavratNaStranku, {jmenoCile}); break;
        case tpNavratZVolani: text = Texty::sPopisPredlohaNaNavratZVolani; break;
        case tpKonecTestu: text = Texty::sPopisPredlohaNaKonecTestu; break;
        // A target kind without its own wording clears the text. A master page or link-start
        // transition therefore never describes a link-end target; only a page's transition does.
        default: text.clear(); break;
        }
    } else if (dynamic_cast<const TZacatekPropojeni*>(t->Stranka)) {
        switch (typCile) {
        case tpStranka: text = Format(Texty::sPopisPropojkaNaStranku, {vlastnik, jmenoCile}); break;
        case tpNavratNaStranku: text = Format(Texty::sPopisPropojkaNaNavratNaStranku, {vlastnik, jmenoCile}); break;
        case tpNavratZVolani: text = Format(Texty::sPopisPropojkaNaNavratZVolani, {vlastnik}); break;
        case tpKonecTestu: text = Format(Texty::sPopisPropojkaNaKonecTestu, {vlastnik}); break;
        default: text.clear(); break;
        }
    } else {
        // Every page-transition text starts with the transition name, its type wording and the
        // owner's name; some targets append the target name.
        const QStringList zaklad{t->Jmeno, typPrechodu(t), vlastnik};
        switch (typCile) {
        case tpStranka: text = Format(Texty::sPopisStrankaNaStranku, zaklad + QStringList{jmenoCile}); break;
        case tpNavratNaStranku:
            text = Format(Texty::sPopisStrankaNaNavratNaStranku, zaklad + QStringList{jmenoCile});
            break;
        case tpNavratZVolani: text = Format(Texty::sPopisStrankaNaNavratZVolani, zaklad); break;
        case tpKonecTestu: text = Format(Texty::sPopisStrankaNaKonecTestu, zaklad); break;
        case tpKonecPropojeni:
            text = Format(Texty::sPopisStrankaNaKonecPropojeni, zaklad + QStringList{jmenoCile});
            break;
        default: text.clear(); break;
        }
    }
}

// ---- comparison with the pages ----

bool TDefinicePrechodu::ZjistiZmenyPolicka(int sloupec, int radek, int zneni, QStringList& texty) const
{
    // zneni selects what is collected: 0 collects repair texts, 1 collects problem texts, and any
    // other value collects nothing but still returns whether the cell matches the pages.
    texty.clear();
    bool aktualni = true;
    auto problem = [&](const QString& oprava, const QString& popis) {
        aktualni = false;
        if (zneni == 0)
            texty.append(oprava);
        else if (zneni == 1)
            texty.append(popis);
    };
    // Without a page source nothing can be compared, so every cell counts as current.
    if (!m_stranky)
        return true;
    const int typ = TypPolicka(sloupec, radek);
    if (typ == tpNavratNaStranku) {
        // A return is current only while its page still exists in the test.
        const QString& x = static_cast<const TNavratNaStranku*>(Policko(sloupec, radek))->Jmeno;
        if (!m_stranky->JeStrankaTestu(x))
            problem(Format(Texty::sOpravaNavratNeexistuje, {x, PopisMistaPolicka(sloupec, radek)}),
                    Format(Texty::sProblemStrankaNeexistuje, {x}));
        return aktualni;
    }
    if (typ != tpStranka && typ != tpPredloha)
        return true;
    const TStranka* s = vlastnik(sloupec, radek);
    const bool predloha = typ == tpPredloha;
    // A missing master page or page returns at once. Its transitions are not compared, since the
    // whole cell would be removed.
    if (predloha && !m_stranky->PredlohaExistuje()) {
        problem(Texty::sOpravaPredlohaNeexistuje, Texty::sProblemPredlohaNeexistuje);
        return false;
    }
    if (!predloha && !m_stranky->JeStrankaTestu(s->Jmeno)) {
        problem(Format(Texty::sOpravaStrankaNeexistuje, {s->Jmeno, PopisMistaPolicka(sloupec, radek)}),
                Format(Texty::sProblemStrankaNeexistuje, {s->Jmeno}));
        return false;
    }
    QStringList konce, volani;
    m_stranky->SeznamKoncuAVolaniStranky(predloha ? Texty::sZnackaPredlohyJmeno : s->Jmeno, konce, volani);
    // The master page's texts have no page name in them; the pages' texts start with it.
    auto args = [&](const QString& jmeno) { return predloha ? QStringList{jmeno} : QStringList{s->Jmeno, jmeno}; };
    // Each end and each call the pages list must have a transition. Each transition of the owner
    // must in turn be listed; the comparison here is case-insensitive.
    for (const QString& e : konce)
        if (!MaKonecStranky(sloupec, radek, e))
            problem(Format(predloha ? Texty::sOpravaPredlohaNovyKonec : Texty::sOpravaNovyKonec, args(e)),
                    Format(predloha ? Texty::sProblemPredlohaNovyKonec : Texty::sProblemNovyKonec, args(e)));
    for (const QString& v : volani)
        if (!MaVolaniStranky(sloupec, radek, v))
            problem(Format(predloha ? Texty::sOpravaPredlohaNoveVolani : Texty::sOpravaNoveVolani, args(v)),
                    Format(predloha ? Texty::sProblemPredlohaNoveVolani : Texty::sProblemNoveVolani, args(v)));
    for (const TPrechod* t : s->Prechody) {
        if (t->Typ == TPrechod::VolaniStranky && !obsahuje(volani, t->Jmeno))
            problem(Format(predloha ? Texty::sOpravaPredlohaNemaVolani : Texty::sOpravaNemaVolani, args(t->Jmeno)),
                    Format(predloha ? Texty::sProblemPredlohaNemaVolani : Texty::sProblemNemaVolani, args(t->Jmeno)));
        else if (t->Typ == TPrechod::KonecStranky && !obsahuje(konce, t->Jmeno))
            problem(Format(predloha ? Texty::sOpravaPredlohaNemaKonec : Texty::sOpravaNemaKonec, args(t->Jmeno)),
                    Format(predloha ? Texty::sProblemPredlohaNemaKonec : Texty::sProblemNemaKonec, args(t->Jmeno)));
    }
    return aktualni;
}

QString TDefinicePrechodu::PopisMistaPolicka(int sloupec, int radek) const
{
    // A page or return gives its label with the name, and a master page gives its fixed text. Any
    // other kind gives an empty string.
    const TPozice* b = Policko(sloupec, radek);
    switch (GetCellKind(b)) {
    case tpStranka: return Texty::sStrankaLabel + u' ' + static_cast<const TStranka*>(b)->Jmeno;
    case tpNavratNaStranku: return Texty::sNavratNaStrankuLabel + u' ' + static_cast<const TNavratNaStranku*>(b)->Jmeno;
    case tpPredloha: return Texty::sPredlohaStranek;
    default: return {};
    }
}

void TDefinicePrechodu::ProvedAktualizaciPolicka(int sloupec, int radek)
{
    // Repairs exactly the differences that ZjistiZmenyPolicka reports. A return or page whose page
    // is gone is removed whole, and so is a master page marker without a master page.
    if (!m_stranky)
        return;
    const int typ = TypPolicka(sloupec, radek);
    if (typ == tpNavratNaStranku) {
        if (!m_stranky->JeStrankaTestu(static_cast<const TNavratNaStranku*>(Policko(sloupec, radek))->Jmeno))
            OdstranNavratNaStranku(sloupec, radek);
        return;
    }
    if (typ != tpStranka && typ != tpPredloha)
        return;
    TStranka* s = vlastnik(sloupec, radek);
    if (typ == tpPredloha && !m_stranky->PredlohaExistuje()) {
        OdstranZnackuPredlohy();
        return;
    }
    if (typ == tpStranka && !m_stranky->JeStrankaTestu(s->Jmeno)) {
        OdstranStranku(sloupec, radek);
        return;
    }
    // The object is created before the first change and lives until the method returns.
    TZmena z(*this);
    QStringList konce, volani;
    m_stranky->SeznamKoncuAVolaniStranky(typ == tpPredloha ? Texty::sZnackaPredlohyJmeno : s->Jmeno, konce, volani);
    // Adding a row above the marker moves it; its place is read again for every step.
    for (const QString& e : konce)
        if (!MaKonecStranky(s->Sloupec, s->Radek, e))
            PridejPrechod(s->Sloupec, s->Radek, TPrechod::KonecStranky, e);
    for (const QString& v : volani)
        if (!MaVolaniStranky(s->Sloupec, s->Radek, v))
            PridejPrechod(s->Sloupec, s->Radek, TPrechod::VolaniStranky, v);
    // Removals are collected by name and type first, so the loop over s->Prechody ends before any
    // transition is removed.
    std::vector<std::pair<QString, int>> odebrat;
    for (const TPrechod* t : s->Prechody)
        if ((t->Typ == TPrechod::VolaniStranky && !obsahuje(volani, t->Jmeno)) || (t->Typ == TPrechod::KonecStranky && !obsahuje(konce, t->Jmeno)))
            odebrat.emplace_back(t->Jmeno, t->Typ);
    // The last removal may take the marker with it, so nothing reads it afterwards.
    for (size_t i = 0; i < odebrat.size(); ++i)
        OdstranPrechod(s->Sloupec, s->Radek, odebrat[i].first, odebrat[i].second);
}

// First asks about a missing master page marker. It asks only when a master page exists and has at
// least one end or call. A yes adds the marker.
void TDefinicePrechodu::AktualizujPrechody(const std::function<bool(const TProblemAktualizace&)>& zeptejSe)
{
    if (!m_stranky)
        return;
    if (m_stranky->PredlohaExistuje() && m_stranky->PocetKoncuAVolaniStranky(Texty::sZnackaPredlohyJmeno) > 0 &&
        !ExistujeZnackaPredlohy()) {
        TProblemAktualizace p;
        p.DruhMista = 1;
        p.Texty = QStringList{Texty::sChybiZnackaPredlohy};
        if (zeptejSe(p))
            PridejZnackuPredlohy();
    }
    // The grid size is read again in each loop test, so columns or rows added by a repair are
    // visited as well. Each differing cell is selected and described, and it is repaired only when
    // zeptejSe answers true.
    for (int c = 0; c < PocetSloupcu(); ++c)
        for (int r = 0; r < PocetRadku(); ++r) {
            TProblemAktualizace p;
            if (ZjistiZmenyPolicka(c, r, 0, p.Texty))
                continue;
            vyber(c, r);
            p.Popis = PopisMistaPolicka(c, r);
            p.Sloupec = c;
            p.Radek = r;
            if (zeptejSe(p))
                ProvedAktualizaciPolicka(c, r);
        }
}
