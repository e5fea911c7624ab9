/*
 * Saves and restores a window layout in an ini file. Each layout is stored in its own set of
 * sections, selected by a name prefix. Reading goes through Ctenar, which replaces any number
 * outside a given range with a default. Writing goes through Zapisovac, which stores values
 * unchanged. Dock hosts use a list section whose key count gives the number of hosts, one numbered
 * section per host for its geometry, and a "-Contains" section for the windows it holds. A
 * separate list section keeps the names of saved layouts, and SmazProstrediVIni removes both the
 * name and the sections for one of them.
 */
#include "Prostredi.h"

#include "IniFile.h"
#include "b_utils.h"

#include <algorithm>

namespace {

// Key prefixes of the four toolbars; index i matches Listy[i] and the default position arrays in
// Cti.
const char* const jmenaList[4] = {"ListaTest", "ListaStranka", "ListaLadeni", "ListaPaletaKomponent"};

// Screen positions and sizes beyond this are no layout a screen can show.
constexpr int MezSouradnic = 100000;

// Reads keys from one section. Any stored number outside [min, max] falls back to the default, so
// for example ChovaniOken stored as 5 and read with range 0..2 gives 0. Coordinates default to the
// range ±MezSouradnic.
struct Ctenar {
    const TIniFile& ini;
    QString sekce;
    int cislo(const QString& klic, int def, int min = -MezSouradnic, int max = MezSouradnic) const
    {
        const int v = ini.ReadInteger(sekce, klic, def);
        return v < min || v > max ? def : v;
    }
    // Any nonzero value counts as true; the default is passed to ReadInteger as 1 or 0.
    bool priznak(const QString& klic, bool def) const { return ini.ReadInteger(sekce, klic, def ? 1 : 0) != 0; }
    // Widths and heights have a minimum of 0, so a negative stored size comes back as 0 rather
    // than producing an inverted rectangle.
    QRect misto(const QString& zaklad, const char* x, const char* y, const char* s, const char* v) const
    {
        return QRect(cislo(zaklad + QLatin1String(x), 0), cislo(zaklad + QLatin1String(y), 0),
                     cislo(zaklad + QLatin1String(s), 0, 0), cislo(zaklad + QLatin1String(v), 0, 0));
    }
    // The layout's own windows use the suffixes X, Y, S, V. Dock hosts use X, Y, W, H instead,
    // through misto directly.
    QRect xysv(const QString& zaklad) const { return misto(zaklad, "X", "Y", "S", "V"); }
};

// The write counterpart of Ctenar. It does no range checks, and bool fields passed to cislo are
// stored as 1 or 0.
struct Zapisovac {
    TIniFile& ini;
    QString sekce;
    void cislo(const QString& klic, int v) { ini.WriteInteger(sekce, klic, v); }
    void xysv(const QString& zaklad, const QRect& r)
    {
        cislo(zaklad + QLatin1String("X"), r.x());
        cislo(zaklad + QLatin1String("Y"), r.y());
        cislo(zaklad + QLatin1String("S"), r.width());
        cislo(zaklad + QLatin1String("V"), r.height());
    }
};

// At most this many hosts of one kind are read back: an ini edited by hand cannot make the
// editor build windows without end.
constexpr int MaxHostu = 256;

// The list section of a kind of host: "CoinDockHosts" for the side-by-side ones, as the file has it.
QString seznamHostu(const QString& p, const QString& druh)
{
    // For example, prefix "Moje-" with "TabDockHost" gives "Moje-TabDockHosts", while
    // "ConjoinDockHost" gives "Moje-CoinDockHosts".
    return p + (druh == QLatin1String("ConjoinDockHost") ? QStringLiteral("CoinDockHosts") : druh + QLatin1Char('s'));
}

// Only the number of keys in the list section matters, not their names; sections 1..count are then
// read. A host whose "-Contains" section is empty is skipped, so the result can be shorter than
// the count, and later hosts move up one place.
std::vector<TDockHostProstredi> ctiHosty(const TIniFile& ini, const QString& p, const QString& druh)
{
    std::vector<TDockHostProstredi> hosty;
    // Capped at MaxHostu, so a list section with 1000 keys reads only sections 1..256.
    const int pocet = std::min<int>(static_cast<int>(ini.ReadSection(seznamHostu(p, druh)).size()), MaxHostu);
    for (int k = 1; k <= pocet; ++k) {
        const QString sekce = p + druh + QLatin1Char('-') + QString::number(k);
        TDockHostProstredi h;
        const QStringList klice = ini.ReadSection(sekce + QStringLiteral("-Contains"));
        if (klice.isEmpty())
            continue;
        // Window names are taken in the key order ReadSection returns, which is the order
        // zapisHosty wrote under the keys 0, 1, 2 and so on.
        for (const QString& klic : klice)
            h.Okna << ini.ReadString(sekce + QStringLiteral("-Contains"), klic, QString());
        const Ctenar c{ini, sekce};
        h.Viditelny = c.priznak(druh + QStringLiteral("Visible"), true);
        h.Misto = c.misto(druh, "X", "Y", "W", "H");
        hosty.push_back(h);
    }
    return hosty;
}

// Replaces every host of one kind. Sections are erased up to the larger of the old and new counts:
// with 5 hosts saved earlier and 2 now, sections 1..5 are erased and only 1..2 are rewritten.
void zapisHosty(TIniFile& ini, const QString& p, const QString& druh, const std::vector<TDockHostProstredi>& hosty)
{
    const QString seznam = seznamHostu(p, druh);
    // Hosts of an earlier save beyond today's count go, so none of them comes back on reading.
    const int predtim = static_cast<int>(ini.ReadSection(seznam).size());
    // The old count has to be read before this erase, otherwise the stale sections beyond today's
    // count could not be found.
    ini.EraseSection(seznam);
    for (int k = 1; k <= std::max<int>(predtim, static_cast<int>(hosty.size())); ++k) {
        const QString sekce = p + druh + QLatin1Char('-') + QString::number(k);
        ini.EraseSection(sekce);
        ini.EraseSection(sekce + QStringLiteral("-Contains"));
    }
    for (size_t i = 0; i < hosty.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const TDockHostProstredi& h = hosty[i];
        const QString sekce = p + druh + QLatin1Char('-') + QString::number(k);
        // A list entry is written for every host, so the count matches the vector size. Reading
        // only counts these keys.
        ini.WriteString(seznam, druh + QLatin1Char('-') + QString::number(k), druh + QString::number(k));
        // A host without windows keeps its list entry but gets no sections, so ctiHosty skips it
        // on the next read.
        if (h.Okna.isEmpty())
            continue;
        Zapisovac z{ini, sekce};
        z.cislo(druh + QStringLiteral("Visible"), h.Viditelny ? 1 : 0);
        z.cislo(druh + QStringLiteral("X"), h.Misto.x());
        z.cislo(druh + QStringLiteral("Y"), h.Misto.y());
        z.cislo(druh + QStringLiteral("W"), h.Misto.width());
        z.cislo(druh + QStringLiteral("H"), h.Misto.height());
        for (int j = 0; j < h.Okna.size(); ++j)
            ini.WriteString(sekce + QStringLiteral("-Contains"), QString::number(j), h.Okna[j]);
    }
}

// The two values of druh. conjoin is the one that seznamHostu maps to the "CoinDockHosts" list.
const QString conjoin = QStringLiteral("ConjoinDockHost");
const QString tab = QStringLiteral("TabDockHost");

} // namespace

// For example, "" gives "", which selects the current layout's unprefixed sections, and "Moje"
// gives "Moje-".
QString PrefixProstredi(const QString& jmeno)
{
    return jmeno.isEmpty() ? QString() : jmeno + QLatin1Char('-');
}

// Every field starts from its default and is read from section p + "Prostredi". Hosts, undock
// sizes and Prilepit flags are read only under the ChovaniOken value that writes them.
TProstredi TProstredi::Cti(const TIniFile& ini, const QString& jmeno, int sirkaTest, int sirkaStranka)
{
    const QString p = PrefixProstredi(jmeno);
    const Ctenar c{ini, p + QStringLiteral("Prostredi")};
    TProstredi e;
    // Only 0, 1 and 2 are accepted; 1 selects dock hosts and undock sizes, and 2 selects the
    // Prilepit flags.
    e.ChovaniOken = c.cislo(QStringLiteral("ChovaniOken"), 0, 0, 2);
    e.HlavOknoOrientaceOkna = c.cislo(QStringLiteral("HlavOknoOrientaceOkna"), 0, 0, 1);
    e.HlavOknoNaVrchu = c.priznak(QStringLiteral("HlavOknoNaVrchu"), false);
    e.HlavOkno = c.xysv(QStringLiteral("HlavOkno"));
    // The default toolbar X positions place them one after another on row 0. For example,
    // sirkaTest 120 and sirkaStranka 90 give 0, 120 and 210. The palette (index 3) goes to row 1
    // at X 0.
    const int vychoziX[4] = {0, sirkaTest, sirkaTest + sirkaStranka, 0};
    const int vychoziY[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < 4; ++i) {
        const QString z = QString::fromLatin1(jmenaList[i]);
        e.Listy[i].Zobrazena = c.priznak(z + QLatin1Char('Z'), true);
        e.Listy[i].X = c.cislo(z + QLatin1Char('X'), vychoziX[i], 0);
        // X has a minimum of 0, and the row Y is limited to 0..3.
        e.Listy[i].Y = c.cislo(z + QLatin1Char('Y'), vychoziY[i], 0, 3);
    }
    e.SezStranek.Zobrazeno = c.priznak(QStringLiteral("SezStranekZobrazen"), true);
    e.SezStranek.Misto = c.xysv(QStringLiteral("SezStranek"));
    e.SezStranekFormatZobrazeni = c.cislo(QStringLiteral("SezStranekFormatZobrazeni"), 3, 0, 3);
    e.InfoPanelOrientace = c.cislo(QStringLiteral("InfoPanelOrientace"), 0, 0, 1);
    e.InfoPanelPlovouci = c.priznak(QStringLiteral("InfoPanelVHlOkne"), true);
    e.InfoPanel.Zobrazeno = c.priznak(QStringLiteral("InfoPanelZobrazen"), true);
    e.InfoPanel.Misto = c.xysv(QStringLiteral("InfoPanel"));
    e.KontrolaTestu.Zobrazeno = c.priznak(QStringLiteral("KontrolaTestuZobrazen"), false);
    e.KontrolaTestu.Misto = c.xysv(QStringLiteral("KontrolaTestu"));
    e.SezPromennych.Zobrazeno = c.priznak(QStringLiteral("SezPromennychZobrazen"), false);
    e.SezPromennych.Misto = c.xysv(QStringLiteral("SezPromennych"));
    // Positions default to -1, while the sizes S and V have a minimum of 1, so a stored 0 or
    // negative size falls back to 640 or 507.
    e.EditacePrechoduX = c.cislo(QStringLiteral("EditacePrechoduX"), -1);
    e.EditacePrechoduY = c.cislo(QStringLiteral("EditacePrechoduY"), -1);
    e.EditacePrechoduS = c.cislo(QStringLiteral("EditacePrechoduS"), 640, 1);
    e.EditacePrechoduV = c.cislo(QStringLiteral("EditacePrechoduV"), 507, 1);
    e.AktualizacePrechoduX = c.cislo(QStringLiteral("AktualizacePrechoduX"), -1);
    e.AktualizacePrechoduY = c.cislo(QStringLiteral("AktualizacePrechoduY"), -1);
    // Under other modes the host vectors stay empty and the undock sizes and Prilepit flags keep
    // their struct defaults.
    if (e.ChovaniOken == 1) {
        e.ConjoinHosty = ctiHosty(ini, p, conjoin);
        e.TabHosty = ctiHosty(ini, p, tab);
        auto undock = [&](Okno& okno, const char* zaklad) {
            // Undock sizes have a minimum of 0; a negative stored value reads as 0.
            okno.UndockS = c.cislo(QString::fromLatin1(zaklad) + QStringLiteral("UndockS"), 0, 0);
            okno.UndockV = c.cislo(QString::fromLatin1(zaklad) + QStringLiteral("UndockV"), 0, 0);
        };
        undock(e.KontrolaTestu, "KontrolaTestu");
        undock(e.SezStranek, "SezStranek");
        undock(e.SezPromennych, "SezPromennych");
        undock(e.InfoPanel, "InfoPanel");
    } else if (e.ChovaniOken == 2) {
        e.HlavOknoPrilepit = c.priznak(QStringLiteral("HlavOknoPrilepit"), false);
        e.SezStranek.Prilepit = c.priznak(QStringLiteral("SezStranekPrilepit"), false);
        e.InfoPanel.Prilepit = c.priznak(QStringLiteral("InfoPanelPrilepit"), false);
        e.KontrolaTestu.Prilepit = c.priznak(QStringLiteral("KontrolaTestuPrilepit"), false);
        e.SezPromennych.Prilepit = c.priznak(QStringLiteral("SezPromennychPrilepit"), false);
    }
    return e;
}

// Writes the same keys Cti reads, inside one BeginUpdate/EndUpdate pair. Host sections are
// rewritten only when ChovaniOken is 1; under other modes those from an earlier save stay in the
// file and Cti ignores them.
void TProstredi::Zapis(TIniFile& ini, const QString& jmeno) const
{
    const QString p = PrefixProstredi(jmeno);
    ini.BeginUpdate();
    Zapisovac z{ini, p + QStringLiteral("Prostredi")};
    z.cislo(QStringLiteral("ChovaniOken"), ChovaniOken);
    z.cislo(QStringLiteral("HlavOknoOrientaceOkna"), HlavOknoOrientaceOkna);
    z.cislo(QStringLiteral("HlavOknoNaVrchu"), HlavOknoNaVrchu);
    z.xysv(QStringLiteral("HlavOkno"), HlavOkno);
    for (size_t i = 0; i < 4; ++i) {
        const QString zaklad = QString::fromLatin1(jmenaList[i]);
        z.cislo(zaklad + QLatin1Char('Z'), Listy[i].Zobrazena);
        z.cislo(zaklad + QLatin1Char('X'), Listy[i].X);
        z.cislo(zaklad + QLatin1Char('Y'), Listy[i].Y);
    }
    z.cislo(QStringLiteral("SezStranekZobrazen"), SezStranek.Zobrazeno);
    z.xysv(QStringLiteral("SezStranek"), SezStranek.Misto);
    z.cislo(QStringLiteral("SezStranekFormatZobrazeni"), SezStranekFormatZobrazeni);
    z.cislo(QStringLiteral("InfoPanelOrientace"), InfoPanelOrientace);
    z.cislo(QStringLiteral("InfoPanelVHlOkne"), InfoPanelPlovouci);
    z.cislo(QStringLiteral("InfoPanelZobrazen"), InfoPanel.Zobrazeno);
    z.xysv(QStringLiteral("InfoPanel"), InfoPanel.Misto);
    z.cislo(QStringLiteral("KontrolaTestuZobrazen"), KontrolaTestu.Zobrazeno);
    z.xysv(QStringLiteral("KontrolaTestu"), KontrolaTestu.Misto);
    z.cislo(QStringLiteral("SezPromennychZobrazen"), SezPromennych.Zobrazeno);
    z.xysv(QStringLiteral("SezPromennych"), SezPromennych.Misto);
    z.cislo(QStringLiteral("EditacePrechoduX"), EditacePrechoduX);
    z.cislo(QStringLiteral("EditacePrechoduY"), EditacePrechoduY);
    z.cislo(QStringLiteral("EditacePrechoduS"), EditacePrechoduS);
    z.cislo(QStringLiteral("EditacePrechoduV"), EditacePrechoduV);
    z.cislo(QStringLiteral("AktualizacePrechoduX"), AktualizacePrechoduX);
    z.cislo(QStringLiteral("AktualizacePrechoduY"), AktualizacePrechoduY);
    if (ChovaniOken == 1) {
        // zapisHosty erases and rewrites whole sections itself, so it runs in the same update as
        // the plain keys.
        zapisHosty(ini, p, conjoin, ConjoinHosty);
        zapisHosty(ini, p, tab, TabHosty);
        auto undock = [&](const Okno& okno, const char* zaklad) {
            z.cislo(QString::fromLatin1(zaklad) + QStringLiteral("UndockS"), okno.UndockS);
            z.cislo(QString::fromLatin1(zaklad) + QStringLiteral("UndockV"), okno.UndockV);
        };
        undock(KontrolaTestu, "KontrolaTestu");
        undock(SezStranek, "SezStranek");
        undock(SezPromennych, "SezPromennych");
        undock(InfoPanel, "InfoPanel");
    } else if (ChovaniOken == 2) {
        z.cislo(QStringLiteral("HlavOknoPrilepit"), HlavOknoPrilepit);
        z.cislo(QStringLiteral("SezStranekPrilepit"), SezStranek.Prilepit);
        z.cislo(QStringLiteral("InfoPanelPrilepit"), InfoPanel.Prilepit);
        z.cislo(QStringLiteral("KontrolaTestuPrilepit"), KontrolaTestu.Prilepit);
        z.cislo(QStringLiteral("SezPromennychPrilepit"), SezPromennych.Prilepit);
    }
    ini.EndUpdate();
}

// The saved names are the keys of the section; their values are not used here.
QStringList CtiUlozenaProstredi(const TIniFile& ini)
{
    return ini.ReadSection(SekceUlozenaProstredi);
}

// The section is erased first, so names missing from jmena disappear. Each name's value is its
// index in the list.
void ZapisUlozenaProstredi(TIniFile& ini, const QStringList& jmena)
{
    ini.BeginUpdate();
    ini.EraseSection(SekceUlozenaProstredi);
    for (int i = 0; i < jmena.size(); ++i)
        ini.WriteInteger(SekceUlozenaProstredi, jmena[i], i);
    ini.EndUpdate();
}

// Compares after trimming leading blanks only, so " Moje" matches "moje" but "Moje " does not.
// Returns the stored spelling of the first match.
QString ExistujiciJmenoProstredi(const QStringList& jmena, const QString& jmeno)
{
    const QString hledane = TrimLeadingSpaces(jmeno);
    for (const QString& j : jmena)
        if (TrimLeadingSpaces(j).compare(hledane, Qt::CaseInsensitive) == 0)
            return j;
    return {};
}

// When a matching name already exists, the list is returned unchanged, so the stored spelling and
// position are kept.
QStringList PridejJmenoProstredi(const QStringList& jmena, const QString& jmeno)
{
    QStringList vysledek = jmena;
    if (ExistujiciJmenoProstredi(jmena, jmeno).isEmpty())
        vysledek << jmeno;
    return vysledek;
}

// The name is looked up case-insensitively in the saved list and removed from it, then the
// layout's sections are erased.
void SmazProstrediVIni(TIniFile& ini, const QString& jmeno)
{
    ini.BeginUpdate();
    QStringList jmena = CtiUlozenaProstredi(ini);
    const QString existujici = ExistujiciJmenoProstredi(jmena, jmeno);
    if (!existujici.isEmpty()) {
        jmena.removeOne(existujici);
        ZapisUlozenaProstredi(ini, jmena);
    }
    // The prefix comes from jmeno as passed, not from the stored spelling. An empty jmeno gives an
    // empty prefix, which erases the current layout's sections.
    const QString p = PrefixProstredi(jmeno);
    ini.EraseSection(p + QStringLiteral("Prostredi"));
    ini.EraseSection(p + QStringLiteral("CoinDockHosts"));
    ini.EraseSection(p + QStringLiteral("TabDockHosts"));
    // Erases the host sections of both kinds numbered 0 to 255, together with their "-Contains"
    // sections, whether or not they exist.
    for (int n = 0; n <= 255; ++n)
        for (const QString& druh : {conjoin, tab}) {
            const QString sekce = p + druh + QLatin1Char('-') + QString::number(n);
            ini.EraseSection(sekce);
            ini.EraseSection(sekce + QStringLiteral("-Contains"));
        }
    ini.EndUpdate();
}
