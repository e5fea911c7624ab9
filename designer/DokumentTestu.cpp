/*
 * Keeps the test's pages as owned records in test order, the master page apart, and beside them a
 * hash from each page object to its record and a count of pages per case-folded name, so that name
 * checks need no scan. Each indexed page is followed through objectNameChanged, keeping the counts
 * right whoever renames it. A hint for the lowest free default name moves as names are taken and
 * freed. List edits announce SeznamStranekZmenen, or once at the end of a TOdlozenaZmenaSeznamu
 * run. The changed state is announced only when open, changed or the file name differ from what
 * was last announced.
 */
#include "DokumentTestu.h"

#include "b_promenne.h"
#include "b_stranka.h"
#include "b_utils.h"
#include "d_stranka.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>

#include <algorithm>

QString TStrankaTestu::Jmeno() const { return Stranka ? Stranka->Name() : QString(); }

// ---------------------------------------------------------------- the pages as one value

int TSeznamStranekTestu::IndexOf(const QString& jmeno) const
{
    return m_index.value(jmeno.toCaseFolded(), -1);
}

TdesignStranka* TSeznamStranekTestu::Najdi(const QString& jmeno) const
{
    const int i = IndexOf(jmeno);
    return i < 0 ? nullptr : Stranka(i);
}

int TSeznamStranekTestu::Add(const QString& jmeno, TdesignStranka* stranka)
{
    m_polozky.emplace_back(jmeno, stranka);
    const int i = Count() - 1;
    const QString klic = jmeno.toCaseFolded();
    // With duplicate names the first page keeps the index entry: adding "Uvod" at 0 and "UVOD" at
    // 3 leaves IndexOf("uvod") at 0.
    if (!m_index.contains(klic))
        m_index.insert(klic, i);
    return i;
}

// ---------------------------------------------------------------- the document

TDokumentTestu::TDokumentTestu(TStrankyKontejneru& stranky, QObject* parent)
    : QObject(parent), m_strankyRozhrani(stranky)
{
    VytvorPromennouBody(m_promenne);
}

TDokumentTestu::~TDokumentTestu()
{
    // The pages go without telling anyone: the listeners may be gone already.
    blockSignals(true);
    uvolniStranky();
}

TdesignStranka* TDokumentTestu::DesignovaStranka(int i) const
{
    return qobject_cast<TdesignStranka*>(Stranka(i).Stranka.get());
}

TdesignStranka* TDokumentTestu::DesignovaPredloha() const
{
    return m_predloha ? qobject_cast<TdesignStranka*>(m_predloha->Stranka.get()) : nullptr;
}

int TDokumentTestu::IndexStranky(const QString& jmeno) const
{
    // The count map rejects an unknown name without a scan; a known one is then looked up in test
    // order, so the first page bearing it is returned.
    if (m_pocetJmen.value(jmeno.toCaseFolded()) == 0)
        return -1;
    for (size_t i = 0; i < m_stranky.size(); ++i)
        if (m_stranky[i]->Jmeno().compare(jmeno, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TStrankaTestu* TDokumentTestu::NajdiStranku(const QString& jmeno)
{
    const int i = IndexStranky(jmeno);
    return i < 0 ? nullptr : m_stranky[static_cast<size_t>(i)].get();
}

TStrankaTestu* TDokumentTestu::NajdiStranku(const TbaseStranka* stranka)
{
    // The master page is never put into m_podleStranky, so it is checked on its own first.
    if (m_predloha && m_predloha->Stranka.get() == stranka)
        return m_predloha.get();
    const auto it = m_podleStranky.constFind(stranka);
    return it == m_podleStranky.cend() ? nullptr : it->Zaznam;
}

TdesignStranka* TDokumentTestu::NajdiDesignovouStranku(const QString& jmeno) const
{
    const int i = IndexStranky(jmeno);
    return i < 0 ? nullptr : DesignovaStranka(i);
}

TSeznamStranekTestu TDokumentTestu::SeznamStranek() const
{
    TSeznamStranekTestu seznam;
    // Pages that are not design pages are left out, so an index in the list can differ from the
    // same page's index in the document.
    for (int i = 0; i < PocetStranek(); ++i)
        if (TdesignStranka* s = DesignovaStranka(i))
            seznam.Add(s->Name(), s);
    return seznam;
}

bool TDokumentTestu::JmenoStrankyJeVolne(const QString& jmeno) const
{
    static const QRegularExpression identifikator(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    // A valid name begins with a letter, goes on with letters, digits or underscores and has at
    // most 32 characters.
    if (jmeno.size() > 32 || !identifikator.match(jmeno).hasMatch())
        return false;
    return m_pocetJmen.value(jmeno.toCaseFolded()) == 0;
}

namespace {
// The key is case-folded, matching how the name keys of "StrankaN" pages are stored in
// m_pocetJmen.
QString klicVychozihoJmena(int n) { return QStringLiteral("stranka") + QString::number(n); }
} // namespace

void TDokumentTestu::obsadJmeno(const QString& klic)
{
    // Counts rather than a set: two pages may bear the same name, and the name stays taken until
    // both are gone.
    ++m_pocetJmen[klic];
    // The lowest free default name is kept up as the pages come, so that an open of thousands
    // of "StrankaN" pages leaves it known rather than to be searched for at the next new page.
    if (klic == klicVychozihoJmena(m_prvniVolneCislo))
        while (m_pocetJmen.contains(klicVychozihoJmena(m_prvniVolneCislo)))
            ++m_prvniVolneCislo;
}

void TDokumentTestu::uvolniJmeno(const QString& klic)
{
    // Another page still bears the name, so it is not free yet.
    if (--m_pocetJmen[klic] > 0)
        return;
    m_pocetJmen.remove(klic);
    // A default name that became free is the lowest candidate again (its number without
    // leading zeros, as the default names are written).
    static const QString zaklad = QStringLiteral("stranka");
    // Keys that are not a default name are skipped, as is a plain "stranka" and any number with a
    // leading zero such as "stranka07". Freeing "stranka3" while the hint is 5 lowers the hint to
    // 3.
    if (!klic.startsWith(zaklad) || klic.size() == zaklad.size() || klic.at(zaklad.size()) == u'0')
        return;
    bool cislo = false;
    const int n = QStringView(klic).mid(zaklad.size()).toInt(&cislo);
    if (cislo && n > 0 && n < m_prvniVolneCislo)
        m_prvniVolneCislo = n;
}

QString TDokumentTestu::VychoziJmenoStranky() const
{
    // Every number below the hint is taken: a test of thousands of "StrankaN" pages would
    // otherwise try each of them for every new page.
    for (int n = m_prvniVolneCislo;; ++n) {
        const QString jmeno = QStringLiteral("Stranka") + QString::number(n);
        // The hint is mutable, so this const method moves it to the number it found. With Stranka1
        // and Stranka2 taken and the hint at 1, the loop tries 1 and 2 and returns Stranka3,
        // leaving the hint at 3.
        if (JmenoStrankyJeVolne(jmeno)) {
            m_prvniVolneCislo = n;
            return jmeno;
        }
    }
}

void TDokumentTestu::sleduj(TbaseStranka* stranka)
{
    if (auto* s = qobject_cast<TdesignStranka*>(stranka))
        m_podleStranky[stranka].Zmena = connect(s, &TdesignStranka::ZmenaPriznaku, this, &TDokumentTestu::ohlasStav);
}

void TDokumentTestu::zaindexuj(TStrankaTestu& stranka)
{
    TbaseStranka* s = stranka.Stranka.get();
    if (!s)
        return;
    // operator[] creates the entry when it is missing; sleduj then adds its change connection to
    // the same entry.
    TIndexStranky& zaznam = m_podleStranky[s];
    zaznam.Zaznam = &stranka;
    zaznam.Klic = s->Name().toCaseFolded();
    obsadJmeno(zaznam.Klic);
    // Renames made anywhere, not only through PrejmenujStranku, move the page's name count from
    // the old key to the new one.
    zaznam.Spojeni = connect(s, &QObject::objectNameChanged, this, [this, s](const QString& jmeno) {
        prejmenovana(s, jmeno);
    });
    sleduj(s);
}

void TDokumentTestu::odindexuj(const TbaseStranka* stranka)
{
    const auto it = m_podleStranky.find(stranka);
    if (it == m_podleStranky.end())
        return;
    // Both connections are cut and the name count is released before the entry goes, so a later
    // rename or flag change of the page no longer reaches the document.
    disconnect(it->Spojeni);
    disconnect(it->Zmena);
    uvolniJmeno(it->Klic);
    m_podleStranky.erase(it);
}

void TDokumentTestu::prejmenovana(const TbaseStranka* stranka, const QString& jmeno)
{
    const auto it = m_podleStranky.find(stranka);
    if (it == m_podleStranky.end())
        return;
    uvolniJmeno(it->Klic);
    it->Klic = jmeno.toCaseFolded();
    obsadJmeno(it->Klic);
}

void TDokumentTestu::zmenaSeznamu()
{
    // While a TOdlozenaZmenaSeznamu is alive the change is only recorded; its destructor sends the
    // single signal.
    if (m_odlozeneZmeny > 0) {
        m_seznamZmenen = true;
        return;
    }
    m_seznamZmenen = false;
    emit SeznamStranekZmenen();
}

// Reserving up front lets an open of many pages grow the list and both hashes without repeated
// rehashing.
void TDokumentTestu::reservujStranky(size_t pocet)
{
    m_stranky.reserve(pocet);
    m_podleStranky.reserve(static_cast<qsizetype>(pocet));
    m_pocetJmen.reserve(static_cast<qsizetype>(pocet));
}

TStrankaTestu& TDokumentTestu::pridej(std::unique_ptr<TStrankaTestu> stranka)
{
    m_stranky.push_back(std::move(stranka));
    zaindexuj(*m_stranky.back());
    zmenaSeznamu();
    return *m_stranky.back();
}

TStrankaTestu& TDokumentTestu::PridejNovouStranku()
{
    const QString jmeno = VychoziJmenoStranky();
    auto s = std::make_unique<TStrankaTestu>();
    // The page comes from the container under the free default name, takes the same caption and is
    // marked changed, so JeZmenen is true before its first save.
    s->Stranka = m_strankyRozhrani.Vytvor(jmeno, false);
    s->Stranka->SetCaption(jmeno);
    OznacStrankuZmenenou(*s->Stranka);
    TStrankaTestu& pridana = pridej(std::move(s));
    OznacZmenu();
    return pridana;
}

TStrankaTestu& TDokumentTestu::PridejStranku(std::unique_ptr<TbaseStranka> stranka)
{
    auto s = std::make_unique<TStrankaTestu>();
    s->Stranka = std::move(stranka);
    TStrankaTestu& pridana = pridej(std::move(s));
    OznacZmenu();
    return pridana;
}

std::unique_ptr<TbaseStranka> TDokumentTestu::OdeberStranku(const TbaseStranka* stranka)
{
    for (auto it = m_stranky.begin(); it != m_stranky.end(); ++it)
        if ((*it)->Stranka.get() == stranka) {
            // The page is unindexed while it is still in the list; ownership then moves to the
            // caller, and the emptied record is erased.
            odindexuj(stranka);
            std::unique_ptr<TbaseStranka> odebrana = std::move((*it)->Stranka);
            m_stranky.erase(it);
            OznacZmenu();
            zmenaSeznamu();
            return odebrana;
        }
    return nullptr;
}

void TDokumentTestu::odeberOd(int od)
{
    // A negative start counts as 0. This path marks no change, since it only undoes pages that
    // failed while being added.
    const size_t pred = static_cast<size_t>(std::max(od, 0));
    if (m_stranky.size() <= pred)
        return;
    for (size_t i = pred; i < m_stranky.size(); ++i)
        odindexuj(m_stranky[i]->Stranka.get());
    m_stranky.resize(pred);
    zmenaSeznamu();
}

void TDokumentTestu::SeradStranky(const QStringList& jmena)
{
    // A page's place: the exact name first, else the first name equal without regard to case.
    QHash<QString, qsizetype> presne, bezVelikosti;
    // The loop runs backwards, so the earliest position of a name is written last and wins: for
    // ["B","a","A"] the exact "A" maps to 2 but the folded "a" maps to 1.
    for (qsizetype j = jmena.size() - 1; j >= 0; --j) {
        presne.insert(jmena[j], j);
        bezVelikosti.insert(jmena[j].toCaseFolded(), j);
    }
    std::vector<std::pair<qsizetype, std::unique_ptr<TStrankaTestu>>> podlePoradi;
    podlePoradi.reserve(m_stranky.size());
    for (auto& s : m_stranky) {
        const QString jmeno = s->Jmeno();
        // An unlisted page gets jmena.size(); the stable sort then keeps such pages after the
        // listed ones, in their old order.
        const qsizetype i = presne.value(jmeno, bezVelikosti.value(jmeno.toCaseFolded(), jmena.size()));
        podlePoradi.emplace_back(i, std::move(s));
    }
    std::stable_sort(podlePoradi.begin(), podlePoradi.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < podlePoradi.size(); ++i)
        m_stranky[i] = std::move(podlePoradi[i].second);
    OznacZmenu();
    zmenaSeznamu();
}

bool TDokumentTestu::PresunStranku(int odkud, int kam)
{
    const int n = PocetStranek();
    if (odkud < 0 || odkud >= n)
        return false;
    if (kam < 0 || kam >= n)
        kam = n - 1;
    if (kam == odkud)
        return false;
    // The page is taken out first and inserted at kam in the shortened list: moving 0 to 2 in
    // [A,B,C] gives [B,C,A].
    auto presouvana = std::move(m_stranky[static_cast<size_t>(odkud)]);
    m_stranky.erase(m_stranky.begin() + odkud);
    m_stranky.insert(m_stranky.begin() + kam, std::move(presouvana));
    // The new order is the test's: saving it must not be forgotten.
    OznacZmenu();
    zmenaSeznamu();
    return true;
}

void TDokumentTestu::PrejmenujStranku(TbaseStranka& stranka, const QString& noveJmeno)
{
    const QString stareJmeno = stranka.Name();
    // The master page's name is fixed, and an identical name does nothing, not even mark a change.
    if (stranka.JePredloha() || noveJmeno == stareJmeno)
        return;
    stranka.SetName(noveJmeno);
    bool prechodyZmeneny = false;
    for (QString& radek : m_prechody) {
        QString f1, f2, f3, f4, f5, f6;
        SplitInto6Fields(radek, QLatin1Char(','), f1, f2, f3, f4, f5, f6);
        // Only lines whose third field is "S" or "N" and whose fourth field equals the old name
        // exactly, case included, are rewritten; their other fields are joined again with commas.
        if ((f3 == QLatin1String("S") || f3 == QLatin1String("N")) && f4 == stareJmeno) {
            radek = QStringList{f1, f2, f3, noveJmeno, f5, f6}.join(QLatin1Char(','));
            prechodyZmeneny = true;
        }
    }
    OznacZmenu();
    emit StrankaPrejmenovana(stareJmeno, noveJmeno);
    if (prechodyZmeneny)
        emit PrechodyZmeneny();
}

TStrankaTestu& TDokumentTestu::VytvorPredlohu()
{
    TStrankaTestu& predloha = vytvorPredlohu();
    OznacZmenu();
    return predloha;
}

TStrankaTestu& TDokumentTestu::vytvorPredlohu()
{
    // The previous master page's connection is cut before the assignment below destroys that page.
    disconnect(m_zmenaPredlohy);
    m_predloha = std::make_unique<TStrankaTestu>();
    // The master page is never indexed, so "_Predloha" takes up no name in m_pocetJmen.
    m_predloha->Stranka = m_strankyRozhrani.Vytvor(QStringLiteral("_Predloha"), true);
    if (auto* s = qobject_cast<TdesignStranka*>(m_predloha->Stranka.get()))
        m_zmenaPredlohy = connect(s, &TdesignStranka::ZmenaPriznaku, this, &TDokumentTestu::ohlasStav);
    // This inner form marks no change (the container uses it while reading); VytvorPredlohu adds
    // OznacZmenu.
    zmenaSeznamu();
    return *m_predloha;
}

void TDokumentTestu::ZrusPredlohu()
{
    if (!m_predloha)
        return;
    zrusPredlohu();
    OznacZmenu();
}

void TDokumentTestu::zrusPredlohu()
{
    if (!m_predloha)
        return;
    disconnect(m_zmenaPredlohy);
    m_predloha.reset();
    zmenaSeznamu();
}

void TDokumentTestu::uvolniStranky()
{
    // Every widget of a new page waits for its polish in the event queue, and a widget that goes
    // with an event still queued looks for it in the whole queue: a close straight after an open
    // of thousands of pages would be quadratic. The polish is handled here in one pass, as the
    // event loop would have handled it.
    if (!m_stranky.empty() && QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    disconnect(m_zmenaPredlohy);
    m_predloha.reset();
    // Every connection is cut before the pages go, so none of them reports back to the document
    // while it is being emptied.
    for (const auto& s : m_podleStranky) {
        disconnect(s.Spojeni);
        disconnect(s.Zmena);
    }
    m_podleStranky.clear();
    m_pocetJmen.clear();
    // With every name freed, default names start again at Stranka1.
    m_prvniVolneCislo = 1;
    // The last page goes first: the page list lets go of a page from its end in one step.
    while (!m_stranky.empty())
        m_stranky.pop_back();
    zmenaSeznamu();
}

// ---------------------------------------------------------------- the test as a whole

bool TDokumentTestu::JeZmenen() const
{
    // A closed test has nothing left to lose.
    if (!m_otevren)
        return false;
    // The test's own flag, then the master page's and each page's flag in turn; the first one set
    // ends the check.
    if (m_zmenen)
        return true;
    if (m_predloha && m_strankyRozhrani.Zmenena(*m_predloha->Stranka))
        return true;
    for (const auto& s : m_stranky)
        if (m_strankyRozhrani.Zmenena(*s->Stranka))
            return true;
    return false;
}

void TDokumentTestu::OznacStrankuZmenenou(TbaseStranka& stranka)
{
    m_strankyRozhrani.NastavZmenena(stranka, true);
}

void TDokumentTestu::StrankaUlozena(TbaseStranka& stranka)
{
    m_strankyRozhrani.NastavZmenena(stranka, false);
}

void TStrankyKontejneru::nastavPriznakStranky(TdesignStranka& stranka, bool zmenena)
{
    stranka.nastavZmenena(zmenena);
}

void TDokumentTestu::OznacZmenu()
{
    m_zmenen = true;
    ohlasStav();
}

void TDokumentTestu::OznacUlozeny()
{
    m_zmenen = false;
    ohlasStav();
}

void TDokumentTestu::NastavJmenoSouboru(const QString& soubor)
{
    m_jmenoSouboru = soubor;
    ohlasStav();
}

void TDokumentTestu::nastavOtevren(bool otevren)
{
    m_otevren = otevren;
    ohlasStav();
}

void TDokumentTestu::nastavHeslo(bool maHeslo, const QString& heslo)
{
    m_maHeslo = maHeslo;
    m_heslo = heslo;
}

void TDokumentTestu::ohlasStav()
{
    // Only a differing snapshot signals: two OznacZmenu calls in a row emit StavZmenen once.
    const TOhlasenyStav stav{m_otevren, JeZmenen(), m_jmenoSouboru};
    if (stav == m_ohlaseny)
        return;
    m_ohlaseny = stav;
    emit StavZmenen();
}

// For the container's open: the lines are taken and announced but the test is not marked changed.
void TDokumentTestu::nastavPrechodyBezZmeny(const QStringList& radky, int pocetSloupcu, int pocetRadku)
{
    m_prechody = radky;
    m_pocetSloupcu = pocetSloupcu;
    m_pocetRadku = pocetRadku;
    emit PrechodyZmeneny();
}

void TDokumentTestu::NastavPrechody(const QStringList& radky, int pocetSloupcu, int pocetRadku)
{
    m_prechody = radky;
    m_pocetSloupcu = pocetSloupcu;
    m_pocetRadku = pocetRadku;
    OznacZmenu();
    emit PrechodyZmeneny();
}

bool TDokumentTestu::PrechodyObsahujiPropojky() const
{
    for (const QString& radek : m_prechody)
        if (radek.section(QLatin1Char(','), 2, 2).startsWith(QLatin1Char('P')))
            return true;
    return false;
}


void TDokumentTestu::ZmenaPromennych()
{
    // The test is marked changed before the signal, so the listeners already read the changed
    // state.
    OznacZmenu();
    emit PromenneZmeneny();
}
