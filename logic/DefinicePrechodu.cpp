// The grid itself: cells, queries, links, reading and writing, rows and column pairs,
// in-between cells and the master-page marker.
#include "DefinicePrechodu.h"
#include "DefinicePrechoduIntern.h"

#include "ErrorLogUnit.h"
#include "Formatting.h"
#include "Texty.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "qxFiler.h"

#include <algorithm>

using namespace prechody_intern;

int TStrankyProPrechody::PocetKoncuAVolaniStranky(const QString& jmeno) const
{
    QStringList konce, volani;
    SeznamKoncuAVolaniStranky(jmeno, konce, volani);
    return static_cast<int>(konce.size() + volani.size());
}

TDefinicePrechodu::TDefinicePrechodu(const TStrankyProPrechody* stranky) : m_stranky(stranky)
{
    Vyprazdni(VychoziPocetSloupcu, VychoziPocetRadku);
}

TDefinicePrechodu::~TDefinicePrechodu()
{
    // The link list holds references only; the cells go with the grid.
    m_propojky.clear();
}

// Returns the cell's object, or nullptr both for an empty slot and for coordinates outside the
// grid, so callers can probe neighbours without their own bounds checks; the grid keeps ownership.
TPozice* TDefinicePrechodu::Policko(int sloupec, int radek) const
{
    return JeVGridu(sloupec, radek) ? m_bunky[static_cast<size_t>(sloupec)][static_cast<size_t>(radek)].get()
                                    : nullptr;
}

// Refuses an oversize request by throwing before anything is cleared, so the old grid survives a
// refusal. Otherwise every cell and the link list go, but NaplnSeznamPropojek is not called here.
void TDefinicePrechodu::Vyprazdni(int sloupcu, int radku)
{
    if (sloupcu > MaxSloupcu || radku > MaxRadku)
        throw EqxReadError(VelikostMrizkyMimoMeze(sloupcu, radku));
    TZmena z(*this);
    m_propojky.clear();
    m_bunky.clear();
    sloupcu = std::max(sloupcu, 2);
    // Columns are kept as pairs: at least 2, and an odd count is rounded up, e.g. 0 gives 2, 3
    // gives 4 and 4 stays 4; rows are at least 1.
    sloupcu += sloupcu % 2;
    m_pocetRadku = std::max(radku, 1);
    m_bunky.resize(static_cast<size_t>(sloupcu));
    for (auto& sloupec : m_bunky)
        sloupec.resize(static_cast<size_t>(m_pocetRadku));
}

// ---- cell objects ----

TPozice* TDefinicePrechodu::vlozBunku(int sloupec, int radek, std::unique_ptr<TPozice> bunka)
{
    // An occupied slot is freed through uvolni rather than overwritten, so the old object's
    // dependants (owner list, in-between cells, link registration) are cleaned up first. The
    // coordinates must lie in the grid, because the indexing below does no check.
    if (Policko(sloupec, radek))
        uvolni(sloupec, radek);
    // The object carries its own coordinates, which other code reads, e.g. a transition's owner
    // position when saving.
    bunka->Sloupec = sloupec;
    bunka->Radek = radek;
    auto& misto = m_bunky[static_cast<size_t>(sloupec)][static_cast<size_t>(radek)];
    misto = std::move(bunka);
    // The returned pointer stays owned by the grid.
    return misto.get();
}

// Hands the object to the caller and leaves the slot empty without touching anything that refers
// to it; code that discards an object with dependants uses uvolni instead. Outside the grid it
// gives nullptr.
std::unique_ptr<TPozice> TDefinicePrechodu::vyjmi(int sloupec, int radek)
{
    if (!JeVGridu(sloupec, radek))
        return nullptr;
    return std::move(m_bunky[static_cast<size_t>(sloupec)][static_cast<size_t>(radek)]);
}

// Moving onto itself does nothing, and an empty source moves nothing. An occupied target is freed
// by vlozBunku, and the moved object gets the new coordinates.
void TDefinicePrechodu::presunBunku(int zs, int zr, int sloupec, int radek)
{
    if (zs == sloupec && zr == radek)
        return;
    auto bunka = vyjmi(zs, zr);
    if (bunka)
        vlozBunku(sloupec, radek, std::move(bunka));
}

// Frees the cell's object and everything that depends on it, so that nothing keeps pointing
// at it: a transition leaves its owner's list; an owner takes its transitions and in-between
// cells with it, a link also its registration and the bindings of its jumps.
void TDefinicePrechodu::uvolni(int sloupec, int radek)
{
    TPozice* bunka = Policko(sloupec, radek);
    if (!bunka)
        return;
    TZmena z(*this);
    // A transition only leaves its owner's list; its own slot is emptied at the end.
    if (auto* t = dynamic_cast<TPrechod*>(bunka)) {
        if (t->Stranka)
            t->Stranka->Prechody.removeAll(t);
    } else if (auto* s = dynamic_cast<TStranka*>(bunka)) {
        // In-between cells are cleared while the owner still stands at these coordinates, because
        // that call finds the owner by position.
        ZrusObsazeniPolicekMeziPrechodyStranky(sloupec, radek);
        // The loop runs over a copy, since the owner's list is emptied before its transitions are
        // destroyed.
        const auto prechody = s->Prechody;
        s->Prechody.clear();
        for (TPrechod* t : prechody) {
            t->Stranka = nullptr;
            // A transition is destroyed only if it still occupies the slot it records, so an
            // object placed there since then is left alone.
            if (Policko(t->Sloupec, t->Radek) == t)
                vyjmi(t->Sloupec, t->Radek).reset();
        }
        // Every jump bound to this link start is unbound, so no jump is left pointing at the
        // destroyed object.
        if (auto* link = dynamic_cast<TZacatekPropojeni*>(s)) {
            const bool registrovana = std::find(m_propojky.begin(), m_propojky.end(), link) != m_propojky.end();
            for (auto& sl : m_bunky)
                for (auto& b : sl)
                    if (auto* o = dynamic_cast<TKonecPropojeni*>(b.get()); o && o->Propojka == link)
                        o->Propojka = nullptr;
            // Only a registered link start leaves the list and triggers the list-change
            // notification.
            if (registrovana) {
                std::erase(m_propojky, link);
                NaplnSeznamPropojek();
            }
        }
    }
    vyjmi(sloupec, radek).reset();
}

// After rows or columns are inserted or erased, the vectors have shifted, so each object's stored
// coordinates are rewritten from its slot; empty slots are skipped.
void TDefinicePrechodu::precisluj()
{
    for (size_t c = 0; c < m_bunky.size(); ++c)
        for (size_t r = 0; r < m_bunky[c].size(); ++r)
            if (auto& b = m_bunky[c][r]) {
                b->Sloupec = static_cast<int>(c);
                b->Radek = static_cast<int>(r);
            }
}

// nullptr for empty or out-of-grid slots and for objects that are not a TStranka. Master-page
// markers and link starts count, since they are stored as TStranka.
TStranka* TDefinicePrechodu::vlastnik(int sloupec, int radek) const
{
    return dynamic_cast<TStranka*>(Policko(sloupec, radek));
}

// ---- queries ----

int TDefinicePrechodu::TypPolicka(int sloupec, int radek) const { return GetCellKind(Policko(sloupec, radek)); }

int TDefinicePrechodu::TypPrechodu(int sloupec, int radek) const
{
    if (auto* t = dynamic_cast<const TPrechod*>(Policko(sloupec, radek)))
        return t->Typ;
    // A non-transition is logged, and -1 is returned as the type.
    ErrorLog(Texty::sMistoTypPrechodu, Format(Texty::sNaPoziciNeniPrechod, {cislo(sloupec), cislo(radek)}));
    return -1;
}

// Only column 0 is scanned, and anything there but an empty slot or the master-page marker counts.
bool TDefinicePrechodu::ExistujePocatecniStranka() const
{
    for (int r = 0; r < m_pocetRadku; ++r) {
        const int typ = TypPolicka(0, r);
        if (typ != tpPrazdne && typ != tpPredloha)
            return true;
    }
    return false;
}

bool TDefinicePrechodu::ExistujeZnackaPredlohy() const
{
    for (int r = 0; r < m_pocetRadku; ++r)
        if (TypPolicka(0, r) == tpPredloha)
            return true;
    return false;
}

void TDefinicePrechodu::KrajniPrechodyStranky(int sloupec, int radek, int& prvni, int& posledni) const
{
    const TStranka* s = vlastnik(sloupec, radek);
    // On a cell without an owner the outputs are not written, so callers should preset them.
    if (!s) {
        ErrorLog(Texty::sMistoKrajniPrechodyStranky,
                 Format(Texty::sPolickoNeobsahujeJenStranku, {cislo(sloupec), cislo(radek)}));
        return;
    }
    krajniRadky(s, prvni, posledni);
}

bool TDefinicePrechodu::JeRadekPrazdny(int radek) const
{
    for (int c = 0; c < PocetSloupcu(); ++c)
        if (TypPolicka(c, radek) != tpPrazdne)
            return false;
    return true;
}

bool TDefinicePrechodu::JeSloupecPrazdny(int sloupec) const
{
    // Any column is rounded down to its pair, e.g. 5 checks columns 4 and 5. Any object counts as
    // content, and a pair outside the grid is logged and reported empty.
    const int p = sloupec - sloupec % 2;
    if (sloupec < 0 || p + 1 >= PocetSloupcu()) {
        ErrorLog(Texty::sMistoJeSloupecPrazdny, Format(Texty::sSloupecMimoGrid, {cislo(p), cislo(p + 1)}));
        return true;
    }
    for (int c = p; c <= p + 1; ++c)
        for (int r = 0; r < m_pocetRadku; ++r)
            if (Policko(c, r))
                return false;
    return true;
}

bool TDefinicePrechodu::MaKonecStranky(int sloupec, int radek, const QString& jmeno) const
{
    // Only the owner's transition list is searched, with names compared by stejne; a non-owner
    // cell gives false.
    if (const TStranka* s = vlastnik(sloupec, radek))
        for (const TPrechod* t : s->Prechody)
            if (t->Typ == TPrechod::KonecStranky && stejne(t->Jmeno, jmeno))
                return true;
    return false;
}

bool TDefinicePrechodu::MaVolaniStranky(int sloupec, int radek, const QString& jmeno) const
{
    if (const TStranka* s = vlastnik(sloupec, radek))
        for (const TPrechod* t : s->Prechody)
            if (t->Typ == TPrechod::VolaniStranky && stejne(t->Jmeno, jmeno))
                return true;
    return false;
}

// ---- links ----

TZacatekPropojeni* TDefinicePrechodu::NajdiPropojku(const QString& jmeno) const
{
    for (TZacatekPropojeni* p : m_propojky)
        if (stejne(p->Jmeno, jmeno))
            return p;
    return nullptr;
}

// The colour follows the link's place in the registration list, cycling through eight, e.g. index
// 9 gets barvy[1]. Removing a link therefore shifts the colours of later ones, and an unregistered
// name gets blue.
QColor TDefinicePrechodu::BarvaPropojky(const QString& jmeno) const
{
    static const QColor barvy[8] = {{192, 220, 192}, {166, 202, 240}, {0, 255, 0},   {255, 0, 255},
                                    {0, 255, 255},   {0, 128, 0},     {128, 128, 0}, {128, 0, 0}};
    for (size_t i = 0; i < m_propojky.size(); ++i)
        if (stejne(m_propojky[i]->Jmeno, jmeno))
            return barvy[i % 8];
    return {0, 0, 255};
}

QStringList TDefinicePrechodu::JmenaPropojek() const
{
    QStringList jmena;
    for (const TZacatekPropojeni* p : m_propojky)
        jmena.append(p->Jmeno);
    return jmena;
}

// Suffixes of existing names that start with the prefix and have more after it are padded to width
// 5, the same as the candidates, so both compare in one form. The first free n is returned
// unpadded after the prefix. The loop ends because the taken list is finite.
QString TDefinicePrechodu::NoveJmenoPropojeni() const
{
    const QString& predpona = Texty::sPropojPrefix;
    QStringList obsazene;
    for (const TZacatekPropojeni* p : m_propojky)
        if (p->Jmeno.size() > predpona.size() && p->Jmeno.startsWith(predpona, Qt::CaseSensitive)) {
            QString zbytek;
            PadWithZeros(p->Jmeno.mid(predpona.size()), 5, zbytek);
            obsazene.append(zbytek);
        }
    for (int n = 1;; ++n) {
        QString text;
        PadWithZeros(QString::number(n), 5, text);
        if (!obsazene.contains(text))
            return predpona + QString::number(n);
    }
}

void TDefinicePrechodu::PridejPropojkuDoSeznamu(TZacatekPropojeni* propojka)
{
    // Null and a name already registered are ignored, so the list holds each name at most once.
    if (!propojka || NajdiPropojku(propojka->Jmeno))
        return;
    m_propojky.push_back(propojka);
    NaplnSeznamPropojek();
}

void TDefinicePrechodu::OdeberPropojkuZeSeznamu(TZacatekPropojeni* propojka)
{
    // Removes by pointer and notifies even when the pointer was not in the list.
    std::erase(m_propojky, propojka);
    NaplnSeznamPropojek();
}

void TDefinicePrechodu::VymazSeznamPropojek()
{
    m_propojky.clear();
    NaplnSeznamPropojek();
}

void TDefinicePrechodu::NaplnSeznamPropojek()
{
    // The callback is optional; every change to the link list reaches listeners only through here.
    if (PriZmeneSeznamuPropojek)
        PriZmeneSeznamuPropojek();
}

void TDefinicePrechodu::OdstranPrechodyNaPropojku(const QString& jmeno)
{
    TZmena z(*this);
    // Jumps whose bound link has this exact name (compared with ==, not stejne) are freed; unbound
    // jumps stay.
    for (int c = 0; c < PocetSloupcu(); ++c)
        for (int r = 0; r < m_pocetRadku; ++r)
            if (auto* o = dynamic_cast<TKonecPropojeni*>(Policko(c, r)); o && o->Propojka && o->Propojka->Jmeno == jmeno)
                uvolni(c, r);
}

bool TDefinicePrechodu::JePlatneJmenoPropojeni(const QString& jmeno, QString& zprava) const
{
    auto jePismeno = [](QChar ch) {
        return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'_';
    };
    // A valid name has 1 to 8 characters: an ASCII letter or underscore first, then letters,
    // digits or underscores. So "_a1" passes, "1a" fails, and nine letters fail. A valid name that
    // is already taken is refused too, and zprava is set only on refusal.
    bool platne = !jmeno.isEmpty() && jmeno.size() <= 8 && jePismeno(jmeno[0]);
    for (QChar ch : jmeno)
        platne = platne && (jePismeno(ch) || (ch >= u'0' && ch <= u'9'));
    if (!platne) {
        zprava = Format(Texty::sNeplatneJmenoPropojeni, {jmeno});
        return false;
    }
    if (ExistujePropojka(jmeno)) {
        zprava = Format(Texty::sPropojeniExistuje, {jmeno});
        return false;
    }
    return true;
}

// ---- reading and writing ----

namespace {

// The cell of a stored line of any kind but a transition, which also needs its owner.
std::unique_ptr<TPozice> bunkaZeZaznamu(QChar druh, const QString& jmeno)
{
    // Kinds S, M and P make a page, a master-page marker and a link start, all named. N and O
    // carry a name; Z and E do not. Other letters give nullptr.
    switch (druh.unicode()) {
    case u'S':
    case u'M':
    case u'P': {
        std::unique_ptr<TStranka> s;
        if (druh == u'S')
            s = std::make_unique<TStranka>();
        else if (druh == u'M')
            s = std::make_unique<TPredloha>();
        else
            s = std::make_unique<TZacatekPropojeni>();
        s->Jmeno = jmeno;
        return s;
    }
    case u'N': {
        auto n = std::make_unique<TNavratNaStranku>();
        n->Jmeno = jmeno;
        return n;
    }
    case u'Z': return std::make_unique<TNavratZVolani>();
    case u'E': return std::make_unique<TKonecTestu>();
    case u'O': {
        auto o = std::make_unique<TKonecPropojeni>();
        o->Jmeno = jmeno;
        return o;
    }
    }
    return nullptr;
}

} // namespace

// Each line holds column, row, kind, name, and the owner's column and row. The grid is first
// emptied to the stored size. Lines with an unknown kind are skipped silently, while bad
// coordinates throw and leave the grid as read so far.
void TDefinicePrechodu::NactiDefiniciPrechodu(const QStringList& radky, int sloupcu, int radku)
{
    TZmena z(*this);
    Vyprazdni(sloupcu, radku);
    std::vector<TKonecPropojeni*> skoky;
    int cisloRadku = 0;
    for (const QString& radek : radky) {
        ++cisloRadku;
        QString fc, fr, druh, jmeno, fvc, fvr;
        SplitInto6Fields(radek, u',', fc, fr, druh, jmeno, fvc, fvr);
        const int c = StrToInt(fc);
        const int r = StrToInt(fr);
        if (druh.isEmpty() || !QStringLiteral("SMPKVNZEO").contains(druh[0]))
            continue;
        // A line beyond the counts read with the lines widens the grid rather than losing the cell.
        if (c < 0 || r < 0 || c >= MaxSloupcu || r >= MaxRadku)
            throw EqxReadError(Format(Texty::sPrechodZaHraniciMrizky, {QString::number(cisloRadku), radek,
                                                                       QString::number(MaxSloupcu),
                                                                       QString::number(MaxRadku)}));
        zvetsi(c + 1, r + 1);
        // The owner is looked up when the transition's line is read, so a transition listed before
        // its owner is dropped.
        if (druh[0] == u'K' || druh[0] == u'V') {
            const int vc = StrToInt(fvc);
            const int vr = StrToInt(fvr);
            // A transition without an owner could never be shown or followed; it is left out.
            if (!vlastnik(vc, vr) || (vc == c && vr == r))
                continue;
            auto t = std::make_unique<TPrechod>();
            t->Jmeno = jmeno;
            t->Typ = druh[0] == u'K' ? TPrechod::KonecStranky : TPrechod::VolaniStranky;
            // The slot is freed before the owner is fetched again, since the owner pointer is
            // taken fresh from the grid.
            uvolni(c, r);
            auto* vl = vlastnik(vc, vr);
            auto* p = static_cast<TPrechod*>(vlozBunku(c, r, std::move(t)));
            p->Stranka = vl;
            vl->Prechody.push_back(p);
            continue;
        }
        // Every kind that reaches here has a case in bunkaZeZaznamu, so bunka is never null.
        std::unique_ptr<TPozice> bunka = bunkaZeZaznamu(druh[0], jmeno);
        uvolni(c, r);
        TPozice* vlozena = vlozBunku(c, r, std::move(bunka));
        if (auto* link = dynamic_cast<TZacatekPropojeni*>(vlozena))
            PridejPropojkuDoSeznamu(link);
        if (auto* o = dynamic_cast<TKonecPropojeni*>(vlozena))
            skoky.push_back(o);
    }
    // In-between cells are built only once all transitions are placed, because their spans come
    // from the transitions.
    ObsadPolickaMeziPrechodyVsechStranek();
    // Jumps are bound after all lines are read, so a jump may come before its link in the list.
    // One replaced by a later line was destroyed, hence the slot check.
    for (TKonecPropojeni* o : skoky)
        if (Policko(o->Sloupec, o->Radek) == o)
            o->Propojka = NajdiPropojku(o->Jmeno);
    // A definition stored without the marker gets one when the page source has a master page in
    // use.
    if (!ExistujeZnackaPredlohy())
        PridejZnackuPredlohy();
    NaplnSeznamPropojek();
}

// Only grows. Columns are rounded up to a pair, e.g. a cell in column 4 asks for 5 and gets 6.
// Rows take the larger of the old and requested counts, and every column is resized to match.
void TDefinicePrechodu::zvetsi(int sloupcu, int radku)
{
    sloupcu += sloupcu % 2;
    if (sloupcu > PocetSloupcu())
        m_bunky.resize(static_cast<size_t>(sloupcu));
    m_pocetRadku = std::max(m_pocetRadku, radku);
    for (auto& sloupec : m_bunky)
        sloupec.resize(static_cast<size_t>(m_pocetRadku));
}

// Writes cells column by column, top to bottom. Kinds without a case, empty slots among them,
// write nothing. The owner fields stay -1 unless the cell is a transition with an owner.
void TDefinicePrechodu::UlozDefiniciPrechodu(QStringList& radky, int& sloupcu, int& radku) const
{
    radky.clear();
    sloupcu = PocetSloupcu();
    radku = m_pocetRadku;
    for (int c = 0; c < sloupcu; ++c)
        for (int r = 0; r < radku; ++r) {
            const TPozice* b = Policko(c, r);
            QString druh, jmeno;
            int vc = -1, vr = -1;
            switch (GetCellKind(b)) {
            case tpNavratNaStranku: druh = u'N'; jmeno = static_cast<const TNavratNaStranku*>(b)->Jmeno; break;
            case tpNavratZVolani: druh = u'Z'; break;
            case tpKonecTestu: druh = u'E'; break;
            case tpZacatekPropojeni: druh = u'P'; jmeno = static_cast<const TStranka*>(b)->Jmeno; break;
            case tpKonecPropojeni: druh = u'O'; jmeno = jmenoSkoku(static_cast<const TKonecPropojeni*>(b)); break;
            case tpPredloha: druh = u'M'; jmeno = static_cast<const TStranka*>(b)->Jmeno; break;
            case tpStranka: druh = u'S'; jmeno = static_cast<const TStranka*>(b)->Jmeno; break;
            case tpPrechod: {
                const auto* t = static_cast<const TPrechod*>(b);
                druh = t->Typ == TPrechod::KonecStranky ? u'K' : u'V';
                jmeno = t->Jmeno;
                if (t->Stranka) {
                    vc = t->Stranka->Sloupec;
                    vr = t->Stranka->Radek;
                }
                break;
            }
            default: continue;
            }
            radky.append(QStringList{cislo(c), cislo(r), druh, jmeno, cislo(vc), cislo(vr)}.join(u','));
        }
}

// ---- rows and column pairs ----

void TDefinicePrechodu::vlozRadek(int radek)
{
    TZmena z(*this);
    // All in-between cells are dropped before the rows shift and rebuilt afterwards, because a
    // span may cross the inserted row.
    ZrusObsazeniPolicekMeziPrechodyVsechStranek();
    // A row equal to the count appends at the bottom.
    radek = std::clamp(radek, 0, m_pocetRadku);
    for (auto& sloupec : m_bunky)
        sloupec.insert(sloupec.begin() + radek, nullptr);
    ++m_pocetRadku;
    precisluj();
    ObsadPolickaMeziPrechodyVsechStranek();
}

// Does no checks: the row must exist. Its objects are freed with their dependants before the row
// is erased.
void TDefinicePrechodu::odstranRadekBezKontroly(int radek)
{
    TZmena z(*this);
    ZrusObsazeniPolicekMeziPrechodyVsechStranek();
    for (int c = 0; c < PocetSloupcu(); ++c)
        uvolni(c, radek);
    for (auto& sloupec : m_bunky)
        sloupec.erase(sloupec.begin() + radek);
    --m_pocetRadku;
    precisluj();
    ObsadPolickaMeziPrechodyVsechStranek();
}

void TDefinicePrechodu::vlozSloupce(int sloupec)
{
    TZmena z(*this);
    // The position is rounded down to a pair boundary so pairs stay aligned, and the column count
    // appends at the right.
    sloupec = std::clamp(sloupec - sloupec % 2, 0, PocetSloupcu());
    for (int i = 0; i < 2; ++i) {
        std::vector<std::unique_ptr<TPozice>> novy(static_cast<size_t>(m_pocetRadku));
        m_bunky.insert(m_bunky.begin() + sloupec, std::move(novy));
    }
    precisluj();
}

void TDefinicePrechodu::rustGridu(int sloupec, int radek)
{
    // A touch on the last row adds a row, and a touch on the last column pair adds a pair, so free
    // space stays at the edges.
    if (radek == m_pocetRadku - 1)
        pripojRadek();
    if (sloupec == PocetSloupcu() - 2)
        vlozSloupce(PocetSloupcu());
}

void TDefinicePrechodu::PridejRadek(int radek, bool za)
{
    if (Rezim != RezimEditace)
        return;
    // With za set, the new row goes below the given one.
    vlozRadek(za ? radek + 1 : radek);
}

bool TDefinicePrechodu::OdstranRadek(int radek)
{
    if (Rezim != RezimEditace || radek < 0 || radek >= m_pocetRadku)
        return false;
    // Only an empty row can go, and at least one row must remain; each refusal tells the author
    // why.
    if (!JeRadekPrazdny(radek)) {
        ShowDlgMsg(Texty::sRadekNeniPrazdny, dmkWarning, dmbOK);
        return false;
    }
    if (m_pocetRadku <= 1) {
        ShowDlgMsg(Texty::sMusiZustatRadek, dmkWarning, dmbOK);
        return false;
    }
    odstranRadekBezKontroly(radek);
    return true;
}

void TDefinicePrechodu::PridejSloupce(int sloupec, bool za)
{
    if (Rezim != RezimEditace || sloupec < 0)
        return;
    const int p = sloupec - sloupec % 2;
    vlozSloupce(za ? p + 2 : p);
}

bool TDefinicePrechodu::OdstranSloupce(int sloupec)
{
    if (Rezim != RezimEditace || sloupec < 0 || sloupec >= PocetSloupcu())
        return false;
    const int p = sloupec - sloupec % 2;
    if (!JeSloupecPrazdny(p)) {
        ShowDlgMsg(Texty::sSloupceNejsouPrazdne, dmkWarning, dmbOK);
        return false;
    }
    if (PocetSloupcu() <= 2) {
        ShowDlgMsg(Texty::sMusiZustatSloupce, dmkWarning, dmbOK);
        return false;
    }
    // Removing the first pair moves column 2 into column 0, the start-page column. It may then
    // hold at most one page and nothing of any other kind.
    if (p == 0) {
        // Column 2 is to become the start-page column.
        int stranek = 0;
        for (int r = 0; r < m_pocetRadku; ++r) {
            const int typ = TypPolicka(2, r);
            if (typ == tpStranka)
                ++stranek;
            else if (typ != tpPrazdne) {
                ShowDlgMsg(Texty::sPrvniSloupceJinaZnacka, dmkWarning, dmbOK);
                return false;
            }
        }
        if (stranek >= 2) {
            ShowDlgMsg(Texty::sPrvniSloupceViceStranek, dmkWarning, dmbOK);
            return false;
        }
    }
    TZmena z(*this);
    // Both columns of the pair go at once, keeping the column count even.
    m_bunky.erase(m_bunky.begin() + p, m_bunky.begin() + p + 2);
    precisluj();
    return true;
}

void TDefinicePrechodu::OdstranPrebytecneRadky()
{
    if (Rezim != RezimEditace)
        return;
    TZmena z(*this);
    int r = 0;
    // After a removal r is not advanced, because the next row has slid into r; one row is always
    // kept.
    while (r < m_pocetRadku) {
        if (m_pocetRadku > 1 && JeRadekPrazdny(r))
            odstranRadekBezKontroly(r);
        else
            ++r;
    }
}

// ---- in-between cells ----

void TDefinicePrechodu::ObsadPolickaMeziPrechodyStranky(int sloupec, int radek)
{
    // Fills the empty slots of the next column from the higher of the owner's row and its first
    // transition row down to the lower of its own row and its last. E.g. an owner in row 3 with
    // transitions in rows 1 and 5 fills rows 1 to 5.
    TStranka* s = vlastnik(sloupec, radek);
    if (!s) {
        ErrorLog(Texty::sMistoObsadPolicka, Format(Texty::sPolickoNeobsahujeVlastnika, {cislo(sloupec), cislo(radek)}));
        return;
    }
    int prvni = -1, posledni = -1;
    krajniRadky(s, prvni, posledni);
    // Nothing is filled when krajniRadky leaves prvni negative or there is no next column.
    if (prvni < 0 || sloupec + 1 >= PocetSloupcu())
        return;
    TZmena z(*this);
    for (int r = std::min(radek, prvni); r <= std::max(radek, posledni); ++r)
        if (!Policko(sloupec + 1, r)) {
            auto mezi = std::make_unique<TPoleMeziPrechody>();
            mezi->Stranka = s;
            vlozBunku(sloupec + 1, r, std::move(mezi));
        }
}

void TDefinicePrechodu::ZrusObsazeniPolicekMeziPrechodyStranky(int sloupec, int radek)
{
    const TStranka* s = vlastnik(sloupec, radek);
    if (!s) {
        ErrorLog(Texty::sMistoZrusObsazeniPolicek,
                 Format(Texty::sPolickoNeobsahujeVlastnika, {cislo(sloupec), cislo(radek)}));
        return;
    }
    // The whole column: the span may already have changed under the cells that marked it.
    TZmena z(*this);
    for (int r = 0; r < m_pocetRadku; ++r)
        if (auto* mezi = dynamic_cast<TPoleMeziPrechody*>(Policko(sloupec + 1, r)); mezi && mezi->Stranka == s)
            vyjmi(sloupec + 1, r).reset();
}

// Each owner in the grid fills its span.
void TDefinicePrechodu::ObsadPolickaMeziPrechodyVsechStranek()
{
    for (int c = 0; c < PocetSloupcu(); ++c)
        for (int r = 0; r < m_pocetRadku; ++r)
            if (vlastnik(c, r))
                ObsadPolickaMeziPrechodyStranky(c, r);
}

// Objects are reset directly, without uvolni, since in-between cells are dropped here without
// cleaning up anything that refers to them.
void TDefinicePrechodu::ZrusObsazeniPolicekMeziPrechodyVsechStranek()
{
    TZmena z(*this);
    for (auto& sloupec : m_bunky)
        for (auto& b : sloupec)
            if (dynamic_cast<TPoleMeziPrechody*>(b.get()))
                b.reset();
}

// ---- the master-page marker ----

void TDefinicePrechodu::PridejZnackuPredlohy()
{
    // The marker needs a page source, an existing master page, no marker yet, and at least one end
    // or call named for the master page.
    if (!m_stranky || !m_stranky->PredlohaExistuje() || ExistujeZnackaPredlohy())
        return;
    const int k = m_stranky->PocetKoncuAVolaniStranky(Texty::sZnackaPredlohyJmeno);
    if (k <= 0)
        return;
    TZmena z(*this);
    int prazdnych = 0;
    // Trailing empty rows are counted, stopping before row 0.
    for (int r = m_pocetRadku - 1; r > 0 && JeRadekPrazdny(r); --r)
        ++prazdnych;
    // Each pripojRadek call counts as one new empty row until k free rows end the grid.
    for (; prazdnych < k; ++prazdnych)
        pripojRadek();
    // The marker takes the first of the last k rows, e.g. 10 rows, one empty, k = 3: two rows are
    // added and the marker goes into row 9.
    const int radek = m_pocetRadku - k;
    auto predloha = std::make_unique<TPredloha>();
    predloha->Jmeno = Texty::sZnackaPredlohyJmeno;
    vlozBunku(0, radek, std::move(predloha));
    RozvinPrechodyStranky(0, radek);
}

void TDefinicePrechodu::OdstranZnackuPredlohy()
{
    for (int r = 0; r < m_pocetRadku; ++r)
        if (TypPolicka(0, r) == tpPredloha) {
            // Freed through uvolni, so the marker's transitions and in-between cells go with it.
            uvolni(0, r);
            return;
        }
}

void TDefinicePrechodu::vyber(int sloupec, int radek)
{
    // Only the first marker found is removed. The current cell is recorded and the optional
    // callback told, with no bounds check.
    AktualniSloupec = sloupec;
    AktualniRadek = radek;
    if (PriVyberuPolicka)
        PriVyberuPolicka(sloupec, radek);
}
