/*
 * Keeps an action list as a tree of Uzel nodes owned through unique_ptr under a hidden root, and
 * exposes it both as a Qt item model and by flat position, the node's index in a pre-order walk
 * cached in m_poradi. Nacti builds the tree from a flat list with levels and Uloz writes it back
 * using each node's depth as its level. Inserting, wrapping, deleting and moving go through vloz
 * and vyjmi inside a model reset, so positions taken before a change are stale after it. A
 * condition or loop is a begin node holding its body as children, followed by an end node as its
 * sibling; LzeProvest decides which selections the editing operations accept.
 */
#include "AkceModel.h"

#include "IkonyAkci.h"
#include "Texty.h"
#include "b_utils.h"

#include <QMimeData>
#include <algorithm>

// Text is the cached display text, Ikona -1 means no icon, and Rodic is null for the root and for
// a detached node.
struct TAkceStromModel::Uzel {
    TdesignAkce Akce;
    QString Text;
    int Ikona = -1;
    Uzel* Rodic = nullptr;
    std::vector<std::unique_ptr<Uzel>> Deti;
};

namespace {

const QString mimeTyp = QStringLiteral("application/x-quilora-akce");

} // namespace

// The icon style asks GetActionName for the other form of the name.
QString NazevAkce(const QString& kod, int styl) { return GetActionName(kod, styl == zrsIkony); }

// Display text of a node: the name alone when there is no parameter, the helper descriptions for
// conditions and loops, only the first field of a "zazm" parameter split at '*', and otherwise the
// name followed by the whole parameter.
QString TextUzluAkce(const QString& kod, const QString& nazev, const QString& parametr)
{
    if (IsConditionBegin(kod))
        return nazev + QStringLiteral(" : ") + DescribeCondition(kod, parametr);
    if (IsLoopBegin(kod))
        return nazev + QStringLiteral(" : ") + DescribeLoop(kod, parametr);
    if (parametr.isEmpty())
        return nazev;
    if (kod == u"zazm") {
        QString adresat, f2, f3, f4, f5;
        SplitInto5Fields(parametr, u'*', adresat, f2, f3, f4, f5);
        return nazev + QStringLiteral(" : ") + adresat;
    }
    return nazev + QStringLiteral(" : ") + parametr;
}

// The root is an empty sentinel that never appears in the view or in the positions.
TAkceStromModel::TAkceStromModel(int styl, QObject* parent)
    : QAbstractItemModel(parent), m_koren(std::make_unique<Uzel>()), m_styl(styl)
{
}

TAkceStromModel::~TAkceStromModel() = default;

void TAkceStromModel::NastavStyl(int styl) { m_styl = styl; }

// The code is cut to five characters; the level is stored as given, but Uloz writes the tree depth
// instead.
std::unique_ptr<TAkceStromModel::Uzel> TAkceStromModel::novyUzel(const QString& kod, const QString& parametr,
                                                                int uroven) const
{
    auto u = std::make_unique<Uzel>();
    u->Akce.Kod = kod.left(5);
    u->Akce.Nazev = NazevAkce(u->Akce.Kod, m_styl);
    u->Akce.Parametr = parametr;
    u->Akce.Uroven = uroven;
    u->Text = TextUzluAkce(u->Akce.Kod, u->Akce.Nazev, parametr);
    u->Ikona = IndexObrazkuAkce(u->Akce.Kod, m_styl);
    return u;
}

// A condition begin gets the condition end; every other code gets the loop end.
std::unique_ptr<TAkceStromModel::Uzel> TAkceStromModel::koncovyUzel(const QString& kodZacatku) const
{
    return novyUzel(IsConditionBegin(kodZacatku) ? QStringLiteral("kpodm") : QStringLiteral("kcykl"), QString(), 0);
}

// Every structural change must call this so the next poradi call rebuilds the positions; vloz and
// vyjmi do.
void TAkceStromModel::zmeneno() { m_poradiPlati = false; }

// Rebuilt lazily in a const method, which is why the cache members can change here.
const std::vector<TAkceStromModel::Uzel*>& TAkceStromModel::poradi() const
{
    if (!m_poradiPlati) {
        m_poradi.clear();
        // Pre-order walk without recursion, so a deep tree cannot exhaust the stack.
        std::vector<std::pair<const Uzel*, size_t>> zasobnik{{m_koren.get(), 0}};
        while (!zasobnik.empty()) {
            // u and i refer into zasobnik and are used only before the emplace_back that may
            // reallocate it.
            auto& [u, i] = zasobnik.back();
            if (i < u->Deti.size()) {
                Uzel* d = u->Deti[i++].get();
                m_poradi.push_back(d);
                zasobnik.emplace_back(d, 0);
            } else {
                zasobnik.pop_back();
            }
        }
        m_poradiPlati = true;
    }
    return m_poradi;
}

// nullptr for any position outside the list, including -1.
TAkceStromModel::Uzel* TAkceStromModel::uzel(int p) const
{
    const auto& v = poradi();
    return p >= 0 && p < static_cast<int>(v.size()) ? v[static_cast<size_t>(p)] : nullptr;
}

// A linear search through the positions; -1 for a node not in the tree.
int TAkceStromModel::pozice(const Uzel* u) const
{
    const auto& v = poradi();
    const auto it = std::find(v.begin(), v.end(), u);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

// u must have a parent; -1 if u is not among its children.
int TAkceStromModel::radek(const Uzel* u) const
{
    const auto& sourozenci = u->Rodic->Deti;
    for (size_t i = 0; i < sourozenci.size(); ++i)
        if (sourozenci[i].get() == u)
            return static_cast<int>(i);
    return -1;
}

// Takes ownership and clamps the row, so an out-of-range row appends: with 3 children, r = 10
// becomes 3 and r = -1 becomes 0.
void TAkceStromModel::vloz(Uzel* rodic, int r, std::unique_ptr<Uzel> u)
{
    u->Rodic = rodic;
    r = std::clamp(r, 0, static_cast<int>(rodic->Deti.size()));
    rodic->Deti.insert(rodic->Deti.begin() + r, std::move(u));
    zmeneno();
}

// u must be attached; ownership passes to the caller and the returned node has no parent.
std::unique_ptr<TAkceStromModel::Uzel> TAkceStromModel::vyjmi(Uzel* u)
{
    auto& sourozenci = u->Rodic->Deti;
    const int r = radek(u);
    std::unique_ptr<Uzel> vyjmuty = std::move(sourozenci[static_cast<size_t>(r)]);
    sourozenci.erase(sourozenci.begin() + r);
    vyjmuty->Rodic = nullptr;
    zmeneno();
    return vyjmuty;
}

// Each entry's Uroven is its depth. The same depth as the previous node makes a sibling, one
// deeper makes a child, a jump of two or more throws, and a smaller depth climbs to the ancestor
// at that depth and adds after it. Example: levels 0,1,1,0 give A with children B and C, then D
// beside A. On an exception the tree is emptied and the reset finished before rethrowing.
void TAkceStromModel::Nacti(const TAkceList& seznam)
{
    beginResetModel();
    m_koren = std::make_unique<Uzel>();
    zmeneno();
    Uzel* posledni = nullptr;
    int d = 0; // depth of the node added last
    try {
        for (const auto& a : seznam) {
            auto u = novyUzel(a->Kod, a->Parametr, a->Uroven);
            Uzel* pridany = u.get();
            const int e = a->Uroven;
            // The first entry always goes to the top level, whatever its level.
            if (!posledni) {
                vloz(m_koren.get(), static_cast<int>(m_koren->Deti.size()), std::move(u));
                d = 0;
            } else if (e == d) {
                vloz(posledni->Rodic, static_cast<int>(posledni->Rodic->Deti.size()), std::move(u));
            } else if (e == d + 1) {
                vloz(posledni, static_cast<int>(posledni->Deti.size()), std::move(u));
                d = e;
            } else if (e > d + 1) {
                throw EAkceStromError(Texty::sChybaNacitaniStromuAkci);
            } else {
                // Up to the ancestor on level e (a negative level counts as the top level).
                Uzel* predek = posledni;
                int h = d;
                // Example: the previous node at depth 3 and e = 1 climb twice to the depth-1
                // ancestor, and the new node becomes its sibling at depth 1.
                while (h > std::max(e, 0)) {
                    predek = predek->Rodic;
                    --h;
                }
                vloz(predek->Rodic, static_cast<int>(predek->Rodic->Deti.size()), std::move(u));
                d = h;
            }
            posledni = pridany;
        }
    } catch (...) {
        m_koren = std::make_unique<Uzel>();
        zmeneno();
        endResetModel();
        throw;
    }
    endResetModel();
}

// Levels are written from the actual depth in pre-order, not from the stored Uroven.
void TAkceStromModel::Uloz(TAkceList& seznam) const
{
    seznam.Clear();
    for (int p = 0; p < Pocet(); ++p) {
        const Uzel* u = uzel(p);
        seznam.Add(u->Akce.Kod, u->Akce.Parametr, Hloubka(p));
    }
}

int TAkceStromModel::Pocet() const { return static_cast<int>(poradi().size()); }

const TdesignAkce& TAkceStromModel::Akce(int p) const { return uzel(p)->Akce; }

// Top-level nodes have depth 0; an invalid position also gives 0.
int TAkceStromModel::Hloubka(int p) const
{
    int h = 0;
    for (const Uzel* u = uzel(p); u && u->Rodic != m_koren.get(); u = u->Rodic)
        ++h;
    return h;
}

QString TAkceStromModel::Text(int p) const { return uzel(p)->Text; }

int TAkceStromModel::Ikona(int p) const { return uzel(p)->Ikona; }

// -1 for a top-level node or an invalid position.
int TAkceStromModel::Rodic(int p) const
{
    const Uzel* u = uzel(p);
    return u && u->Rodic != m_koren.get() ? pozice(u->Rodic) : -1;
}

// A level equal to the node's depth returns the node itself; a level outside 0 to depth gives -1.
// Example: a node at depth 3 and level 1 climbs twice.
int TAkceStromModel::PredekNaUrovni(int p, int uroven) const
{
    int h = Hloubka(p);
    if (uroven < 0 || uroven > h)
        return -1;
    const Uzel* u = uzel(p);
    while (h > uroven) {
        u = u->Rodic;
        --h;
    }
    return pozice(u);
}

// In pre-order, the descendants of p are the run of following rows deeper than p, so the loop
// stops at the first row that is not deeper.
std::vector<int> TAkceStromModel::SeznamPotomku(int p) const
{
    std::vector<int> potomci;
    const int h = Hloubka(p);
    for (int q = p + 1; q < Pocet() && Hloubka(q) > h; ++q)
        potomci.push_back(q);
    return potomci;
}

// An invalid index for a position that has no node.
QModelIndex TAkceStromModel::IndexPozice(int p) const
{
    const Uzel* u = uzel(p);
    return u ? createIndex(radek(u), 0, const_cast<Uzel*>(u)) : QModelIndex();
}

// Each index carries its Uzel as the internal pointer.
int TAkceStromModel::PoziceIndexu(const QModelIndex& index) const
{
    return index.isValid() ? pozice(static_cast<const Uzel*>(index.internalPointer())) : -1;
}

// Invalid positions are dropped and the rest sorted, then the tests refuse in this order: empty;
// first and last rows at different depths; any row shallower than the first; first row is an end
// node; last row is a begin node. Deeper rows pass because they lie inside a block at the first
// row's depth. Example: a top-level begin through its end passes, while the begin alone fails the
// last test.
bool TAkceStromModel::LzeProvest(TOperaceVyberu operace, const std::vector<int>& vyber, QString& duvod) const
{
    // Texts by operation, in the order of the tests below.
    static const QString* const texty[4][5] = {
        {&Texty::sVyberPodminkaNic, &Texty::sVyberPodminkaUrovne, &Texty::sVyberPodminkaNizsi,
         &Texty::sVyberPodminkaPrvni, &Texty::sVyberPodminkaPosledni},
        {&Texty::sVyberCyklusNic, &Texty::sVyberCyklusUrovne, &Texty::sVyberCyklusNizsi, &Texty::sVyberCyklusPrvni,
         &Texty::sVyberCyklusPosledni},
        {&Texty::sVyberSmazatNic, &Texty::sVyberSmazatUrovne, &Texty::sVyberSmazatNizsi, &Texty::sVyberSmazatPrvni,
         &Texty::sVyberSmazatPosledni},
        {&Texty::sVyberPresunNic, &Texty::sVyberPresunUrovne, &Texty::sVyberPresunNizsi, &Texty::sVyberPresunPrvni,
         &Texty::sVyberPresunPosledni},
    };
    // The enum's value selects the row of texty, so the rows must follow the enum's order.
    const auto& t = texty[static_cast<int>(operace)];
    std::vector<int> v;
    for (int p : vyber)
        if (uzel(p))
            v.push_back(p);
    std::sort(v.begin(), v.end());
    auto odmitni = [&](int i) {
        duvod = *t[i];
        // duvod is set only on refusal and cleared on success.
        return false;
    };
    if (v.empty())
        return odmitni(0);
    const int f = v.front();
    const int l = v.back();
    const int hf = Hloubka(f);
    if (hf != Hloubka(l))
        return odmitni(1);
    for (int p : v)
        if (Hloubka(p) < hf)
            return odmitni(2);
    if (IsBlockEnd(Akce(f).Kod))
        return odmitni(3);
    if (IsBlockBegin(Akce(l).Kod))
        return odmitni(4);
    duvod.clear();
    return true;
}

// Place after the highest valid selected position: as the first child when that node begins a
// block, otherwise right after it among its siblings; with no valid selection, appended at the top
// level.
std::pair<TAkceStromModel::Uzel*, int> TAkceStromModel::mistoNovehoUzlu(const std::vector<int>& vyber) const
{
    int s = -1;
    for (int p : vyber)
        if (uzel(p))
            s = std::max(s, p);
    if (s < 0)
        return {m_koren.get(), static_cast<int>(m_koren->Deti.size())};
    Uzel* u = uzel(s);
    if (IsBlockBegin(u->Akce.Kod))
        return {u, 0};
    return {u->Rodic, radek(u) + 1};
}

int TAkceStromModel::Pridej(const std::vector<int>& vyber, const QString& kod, const QString& parametr)
{
    beginResetModel();
    auto [rodic, r] = mistoNovehoUzlu(vyber);
    auto u = novyUzel(kod, parametr, 0);
    const Uzel* novy = u.get();
    vloz(rodic, r, std::move(u));
    endResetModel();
    // The position is read after the reset because the insert changes every later position.
    return pozice(novy);
}

int TAkceStromModel::PridejStrukturu(const std::vector<int>& vyber, const QString& kod, const QString& parametr)
{
    beginResetModel();
    auto [rodic, r] = mistoNovehoUzlu(vyber);
    auto zacatek = novyUzel(kod, parametr, 0);
    const Uzel* novy = zacatek.get();
    vloz(rodic, r, std::move(zacatek));
    // The end node goes right after its begin node, as its sibling.
    vloz(rodic, r + 1, koncovyUzel(kod));
    endResetModel();
    return pozice(novy);
}

// Only rows at the first row's depth move; deeper selected rows travel inside them. The begin node
// takes the first row's place, the moved nodes become its children in order, and the end node
// follows the begin. Example: top-level A, B, C with A and B selected gives begin(A, B), end, C.
int TAkceStromModel::Obal(const std::vector<int>& vyber, const QString& kod, const QString& parametr)
{
    QString duvod;
    const TOperaceVyberu op = IsConditionBegin(kod) ? TOperaceVyberu::PridatPodminku : TOperaceVyberu::PridatCyklus;
    if (!LzeProvest(op, vyber, duvod))
        return -1;
    std::vector<int> v = vyber;
    std::sort(v.begin(), v.end());
    const int hf = Hloubka(v.front());
    std::vector<Uzel*> presunout;
    for (int p : v)
        if (Hloubka(p) == hf)
            presunout.push_back(uzel(p));
    beginResetModel();
    Uzel* f = presunout.front();
    Uzel* rodic = f->Rodic;
    auto zacatek = novyUzel(kod, parametr, 0);
    Uzel* novy = zacatek.get();
    vloz(rodic, radek(f), std::move(zacatek));
    for (Uzel* u : presunout)
        vloz(novy, static_cast<int>(novy->Deti.size()), vyjmi(u));
    vloz(rodic, radek(novy) + 1, koncovyUzel(kod));
    endResetModel();
    return pozice(novy);
}

// The node keeps its identity, children and Uroven, so a dataChanged signal is enough and no reset
// is needed.
void TAkceStromModel::Zmen(int p, const QString& kod, const QString& parametr)
{
    Uzel* u = uzel(p);
    if (!u)
        return;
    auto novy = novyUzel(kod, parametr, u->Akce.Uroven);
    u->Akce = novy->Akce;
    u->Text = novy->Text;
    u->Ikona = novy->Ikona;
    const QModelIndex i = IndexPozice(p);
    emit dataChanged(i, i);
}

// Without the body, each child is moved to the begin node's current row, which pushes the begin
// node down one place, so the body ends up in its order where the structure was. The begin node
// and the end node right after it are then removed.
void TAkceStromModel::SmazStrukturu(int p, bool sTelem)
{
    Uzel* zacatek = uzel(p);
    if (!zacatek || !IsBlockBegin(zacatek->Akce.Kod))
        return;
    beginResetModel();
    Uzel* rodic = zacatek->Rodic;
    if (sTelem) {
        zacatek->Deti.clear();
        zmeneno();
    } else {
        while (!zacatek->Deti.empty())
            vloz(rodic, radek(zacatek), vyjmi(zacatek->Deti.front().get()));
    }
    // The end node follows the begin node; a damaged list may lack it.
    const int r = radek(zacatek);
    if (r + 1 < static_cast<int>(rodic->Deti.size()) && IsBlockEnd(rodic->Deti[static_cast<size_t>(r) + 1]->Akce.Kod))
        vyjmi(rodic->Deti[static_cast<size_t>(r) + 1].get());
    vyjmi(zacatek);
    endResetModel();
}

// Nodes are collected by pointer before any removal, so positions shifting during the removal do
// not matter.
void TAkceStromModel::SmazVybrane(const std::vector<int>& vyber)
{
    std::vector<Uzel*> uzly;
    for (int p : vyber)
        if (Uzel* u = uzel(p))
            uzly.push_back(u);
    if (uzly.empty())
        return;
    // A node inside another selected node's subtree goes with it.
    auto uvnitr = [&uzly](const Uzel* u) {
        for (const Uzel* a = u->Rodic; a; a = a->Rodic)
            if (std::find(uzly.begin(), uzly.end(), a) != uzly.end())
                return true;
        return false;
    };
    std::vector<Uzel*> smazat;
    for (Uzel* u : uzly)
        if (!uvnitr(u))
            smazat.push_back(u);
    beginResetModel();
    for (auto it = smazat.rbegin(); it != smazat.rend(); ++it)
        vyjmi(*it);
    endResetModel();
}

// Refuses a target inside the selected range. Moves the rows no deeper than the first, minus those
// inside another moved node. The target decides the place: -1 or no node appends at the top level;
// an end node appends to its block's body; any other node puts the moved nodes before it among its
// siblings. Returns false without a message when the target lies inside a moved subtree or is an
// end node at position 0.
bool TAkceStromModel::Presun(const std::vector<int>& vyber, int cil, QString& chyba, std::vector<int>& novyVyber)
{
    chyba.clear();
    novyVyber.clear();
    std::vector<int> v;
    for (int p : vyber)
        if (uzel(p))
            v.push_back(p);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    if (v.empty())
        return false;
    // Example: with rows 3 to 5 selected, a drop on 4 is refused with a message, while a drop on 7
    // may proceed.
    if (cil >= v.front() && cil <= v.back()) {
        chyba = Texty::sPresunDoVyberu;
        return false;
    }
    const int hf = Hloubka(v.front());
    std::vector<Uzel*> presunout;
    for (int p : v)
        if (Hloubka(p) <= hf)
            presunout.push_back(uzel(p));
    // Nodes inside another moved node travel with it.
    {
        const std::vector<Uzel*> vsechny = presunout;
        std::erase_if(presunout, [&vsechny](const Uzel* u) {
            for (const Uzel* a = u->Rodic; a; a = a->Rodic)
                if (std::find(vsechny.begin(), vsechny.end(), a) != vsechny.end())
                    return true;
            return false;
        });
    }
    auto vPresouvanych = [&presunout](const Uzel* u) {
        for (const Uzel* a = u; a; a = a->Rodic)
            if (std::find(presunout.begin(), presunout.end(), a) != presunout.end())
                return true;
        return false;
    };

    Uzel* cilovyRodic = nullptr;
    Uzel* predUzlem = nullptr; // insert before this node; nullptr: append to cilovyRodic
    if (cil < 0 || !uzel(cil)) {
        cilovyRodic = m_koren.get();
    } else {
        Uzel* t = uzel(cil);
        // Example: begin at 0, X at 1 in its body, end at 2. A drop on 2 looks at row 1, which is
        // not a begin node, so the target is X's parent and the nodes append at the end of the
        // body; with an empty body row 1 is the begin node itself.
        if (IsBlockEnd(t->Akce.Kod)) {
            if (cil == 0)
                return false;
            Uzel* pred = uzel(cil - 1);
            cilovyRodic = IsBlockBegin(pred->Akce.Kod) ? pred : pred->Rodic;
        } else {
            cilovyRodic = t->Rodic;
            predUzlem = t;
        }
    }
    // A structure cannot go into its own body (only a selection the checks refuse can ask it).
    if (cilovyRodic != m_koren.get() && vPresouvanych(cilovyRodic))
        return false;
    if (predUzlem && vPresouvanych(predUzlem))
        return false;

    beginResetModel();
    std::vector<std::unique_ptr<Uzel>> vyjmute;
    for (Uzel* u : presunout)
        vyjmute.push_back(vyjmi(u));
    // The row is taken after the removals because they can shift the target's row among its
    // siblings.
    int r = predUzlem ? radek(predUzlem) : static_cast<int>(cilovyRodic->Deti.size());
    for (auto& u : vyjmute)
        vloz(cilovyRodic, r++, std::move(u));
    endResetModel();
    // The new selection is computed from the node pointers after the reset and includes the
    // descendants, so the whole moved run is selected.
    for (Uzel* u : presunout) {
        novyVyber.push_back(pozice(u));
        for (int q : SeznamPotomku(pozice(u)))
            novyVyber.push_back(q);
    }
    std::sort(novyVyber.begin(), novyVyber.end());
    return true;
}

// ---- QAbstractItemModel ----

QModelIndex TAkceStromModel::index(int row, int column, const QModelIndex& parent) const
{
    // The model has a single column and no negative rows.
    if (column != 0 || row < 0)
        return QModelIndex();
    // An invalid parent stands for the hidden root.
    const Uzel* rodic = parent.isValid() ? static_cast<const Uzel*>(parent.internalPointer()) : m_koren.get();
    if (row >= static_cast<int>(rodic->Deti.size()))
        return QModelIndex();
    return createIndex(row, 0, rodic->Deti[static_cast<size_t>(row)].get());
}

QModelIndex TAkceStromModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    const Uzel* u = static_cast<const Uzel*>(child.internalPointer());
    const Uzel* rodic = u->Rodic;
    // Top-level nodes have an invalid parent, as Qt expects for items under the root.
    if (!rodic || rodic == m_koren.get())
        return QModelIndex();
    return createIndex(radek(rodic), 0, const_cast<Uzel*>(rodic));
}

int TAkceStromModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const Uzel* u = parent.isValid() ? static_cast<const Uzel*>(parent.internalPointer()) : m_koren.get();
    return static_cast<int>(u->Deti.size());
}

int TAkceStromModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TAkceStromModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const Uzel* u = static_cast<const Uzel*>(index.internalPointer());
    switch (role) {
    case Qt::DisplayRole: return u->Text;
    case Qt::DecorationRole: return u->Ikona >= 0 ? QVariant(IkonaAkce(u->Ikona)) : QVariant();
    // IkonaRole gives the raw icon number rather than the image.
    case IkonaRole: return u->Ikona;
    default: return QVariant();
    }
}

Qt::ItemFlags TAkceStromModel::flags(const QModelIndex& index) const
{
    // Accepting drops on the invalid index lets drops below the last row reach dropEvent, which
    // passes -1 to the editor.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions TAkceStromModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList TAkceStromModel::mimeTypes() const { return {mimeTyp}; }

QMimeData* TAkceStromModel::mimeData(const QModelIndexList&) const
{
    // The drop reads the selection of the tree it came from; the data only marks the source.
    auto* d = new QMimeData;
    // The payload is this model's address written as a decimal number.
    d->setData(mimeTyp, QByteArray::number(reinterpret_cast<quintptr>(this)));
    return d;
}
