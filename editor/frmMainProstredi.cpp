// The main window's environments (window layouts in "quilora.ini"), the recent tests and the
// settings dialog.
#include "DockableFormUnit.h"
#include "IniFile.h"
#include "MagneticRules.h"
#include "MagneticDockableFormUnit.h"
#include "NastrojovaOkna.h"
#include "Prostredi.h"
#include "Texty.h"
#include "b_stranka.h"
#include "dlgMsgUnit.h"
#include "SluzbaDialogu.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgProstrediUnit.h"
#include "KontejnerTestu.h"
#include "frmMainUnit.h"
#include "frmSeznamStranekUnit.h"
#include "frmInfoPanelUnit.h"
#include "UmisteniOken.h"
#include "qxDock.h"
#include "qxMainMenu.h"
#include "qxPopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QToolBar>
#include <QWindow>

#include <functional>

namespace {

// Shows the hourglass while a routine of the environments runs.
struct PresypaciHodiny {
    PresypaciHodiny() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PresypaciHodiny() { QApplication::restoreOverrideCursor(); }
    PresypaciHodiny(const PresypaciHodiny&) = delete;
    PresypaciHodiny& operator=(const PresypaciHodiny&) = delete;
};

// Puts the floating info panel below the main window until the main window stands framed at the
// place it was given. The window manager frames and moves the main window on its own time, and
// reports where it stood on the way (parked off the screen, placed by the manager's own rule)
// before it reports the place given: the panel placed once for a frame reported on the way, or
// before the frame was known, would stay there, away from the main window or over its palette.
class TPanelPodOknem : public QObject {
public:
    TPanelPodOknem(QWidget& hlavni, TfrmInfoPanel& panel, QPoint cil, std::function<bool()> plovouci)
        : QObject(&panel), m_hlavni(hlavni), m_panel(panel), m_cil(cil), m_plovouci(std::move(plovouci))
    {
        hlavni.installEventFilter(this);
        zkus();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // After the event: the frame's place is the window's once the event is through.
        if (MuzeUkazatRam(event->type()))
            QMetaObject::invokeMethod(this, [this] { zkus(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void zkus()
    {
        if (m_hotovo)
            return;
        if (!m_plovouci() || m_panel.parentWidget()) {
            skonci();
            return;
        }
        const QWindow* okno = m_hlavni.windowHandle();
        const bool oramovane = okno && !okno->frameMargins().isNull();
        // Where the main window stands now (its frame once known): the panel follows it there.
        m_panel.UmistiPodHlavniOkno(m_hlavni);
        if (oramovane && m_hlavni.frameGeometry().topLeft() == m_cil)
            skonci();
    }
    void skonci()
    {
        m_hotovo = true;
        m_hlavni.removeEventFilter(this);
        deleteLater();
    }

    QWidget& m_hlavni;
    TfrmInfoPanel& m_panel;
    QPoint m_cil;
    std::function<bool()> m_plovouci;
    bool m_hotovo = false;
};

constexpr TNastrojoveOkno oknaProstredi[4] = {noSeznamStranek, noInfoPanel, noKontrolaTestu, noSeznamPromennych};

QList<TqxPopupMenu*> podmenuPosledneOtevrenych(QWidget* okno)
{
    QList<TqxPopupMenu*> vysledek;
    for (auto* sub : okno->findChildren<TqxPopupMenu*>())
        if (sub->objectName().startsWith(QLatin1String("PosledneOtevreneSouborySubMenu")))
            vysledek << sub;
    return vysledek;
}

} // namespace

TProstredi TfrmMain::StavProstredi()
{
    TProstredi e;
    e.ChovaniOken = ChovaniOken;
    e.HlavOknoOrientaceOkna = HlavOknoOrientaceOkna;
    e.HlavOknoNaVrchu = HlavOknoNaVrchu;
    e.HlavOkno = ScreenBounds();
    e.HlavOknoPrilepit = Sticky();
    for (size_t i = 0; i < 4; ++i) {
        e.Listy[i].Zobrazena = !m_listy[i]->isHidden();
        e.Listy[i].X = m_dock->Pozice(m_listy[i]);
        e.Listy[i].Y = m_dock->Radek(m_listy[i]);
    }
    auto okno = [this](TNastrojoveOkno o, TProstredi::Okno& cil) {
        auto* f = qobject_cast<TMagneticDockableForm*>(existujiciOkno(o));
        if (!f) {
            // Never made: what it would be made with.
            const TUlozeneOkno& ulozene = m_ulozenaOkna[o];
            cil.Zobrazeno = false;
            cil.Misto = ulozene.Misto;
            cil.UndockS = ulozene.UndockS;
            cil.UndockV = ulozene.UndockV;
            cil.Prilepit = ulozene.Prilepit;
            return;
        }
        cil.Zobrazeno = JeZobrazenoNastrojoveOkno(o);
        cil.Misto = f->ScreenBounds();
        cil.UndockS = f->UndockWidth();
        cil.UndockV = f->UndockHeight();
        cil.Prilepit = f->Sticky();
    };
    okno(noSeznamStranek, e.SezStranek);
    okno(noInfoPanel, e.InfoPanel);
    okno(noKontrolaTestu, e.KontrolaTestu);
    okno(noSeznamPromennych, e.SezPromennych);
    if (auto* seznam = qobject_cast<TfrmSeznamStranek*>(existujiciOkno(noSeznamStranek)))
        SezStranekFormatZobrazeni = seznam->FormatZobrazeni();
    if (auto* info = qobject_cast<TfrmInfoPanel*>(existujiciOkno(noInfoPanel)))
        InfoPanelOrientace = info->Orientace();
    e.SezStranekFormatZobrazeni = SezStranekFormatZobrazeni;
    e.InfoPanelOrientace = InfoPanelOrientace;
    e.InfoPanelPlovouci = InfoPanelPlovouci;
    e.EditacePrechoduX = EditacePrechoduX;
    e.EditacePrechoduY = EditacePrechoduY;
    e.EditacePrechoduS = EditacePrechoduS;
    e.EditacePrechoduV = EditacePrechoduV;
    e.AktualizacePrechoduX = AktualizacePrechoduX;
    e.AktualizacePrechoduY = AktualizacePrechoduY;
    if (ChovaniOken == fbhDocking)
        for (TDockHost* host : TDockHost::Instances()) {
            TDockHostProstredi h;
            h.Viditelny = host->isVisible();
            h.Misto = host->frameGeometry();
            for (TDockableForm* klient : host->Clients())
                h.Okna << klient->objectName();
            if (qobject_cast<TConjoinDockHost*>(host))
                e.ConjoinHosty.push_back(h);
            else if (qobject_cast<TTabDockHost*>(host))
                e.TabHosty.push_back(h);
        }
    return e;
}

namespace {

// The main window's frame at its stored place. A place past an edge of the work area (a file
// edited by hand, or one saved on a larger screen) brings the whole frame, title bar first, inside
// it; the frame the window manager has not drawn yet is asked for only then.
QPoint mistoHlavnihoOkna(QWidget& okno, const QPoint& ulozene)
{
    QRect ram(ulozene, okno.frameGeometry().size());
    const QScreen* obrazovka = QGuiApplication::screenAt(ulozene);
    if (!obrazovka)
        obrazovka = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
    const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect();
    if (plocha.isEmpty() || plocha.contains(ram))
        return ulozene;
    // The frame it had, when it had one (shown anew for another layout, it has none drawn now).
    const QWindow* handle = okno.windowHandle();
    const QMargins mel = handle ? handle->frameMargins() : QMargins();
    ram.setSize(okno.size().grownBy(mel.isNull() ? RamOkna(&okno) : mel));
    return MistoDockHostu(ram, ram.size(), plocha).topLeft();
}

// The tool windows' stored states, in the order of oknaProstredi.
std::array<const TProstredi::Okno*, 4> stavyOken(const TProstredi& e)
{
    return {&e.SezStranek, &e.InfoPanel, &e.KontrolaTestu, &e.SezPromennych};
}

} // namespace

void TfrmMain::PouzijProstredi(const TProstredi& e)
{
    pripravUlozenaOkna(e);
    // 1. The behaviour (a change undocks every tool window).
    NastavChovaniOken(static_cast<std::uint8_t>(e.ChovaniOken));
    // 2. The three tool windows leave any host, out of sight until their places come.
    for (TNastrojoveOkno o : {noSeznamStranek, noKontrolaTestu, noSeznamPromennych}) {
        auto* f = qobject_cast<TDockableForm*>(existujiciOkno(o));
        if (f && !f->Floating())
            f->FloatAt(QRect(QPoint(-500, -500), f->size()));
    }
    // 3. The info panel's place.
    NastavUmisteniInfoPanelu(e.InfoPanelPlovouci);
    if (InfoPanelPlovouci)
        if (auto* panel = static_cast<TDockableForm*>(InfoPanel()); !panel->Floating())
            panel->FloatAt(QRect(QPoint(-500, -500), panel->size()));
    pouzijRozlozeniProstredi(e);
    // 8. Visibility.
    ZobrazNastrojoveOkno(noSeznamStranek, e.SezStranek.Zobrazeno);
    ZobrazNastrojoveOkno(noInfoPanel, e.InfoPanel.Zobrazeno);
    ZobrazNastrojoveOkno(noKontrolaTestu, e.KontrolaTestu.Zobrazeno);
    ZobrazNastrojoveOkno(noSeznamPromennych, e.SezPromennych.Zobrazeno);
    // 9. The dock hosts, or the sticky states; a window docked in a host is made for it.
    if (ChovaniOken == fbhDocking) {
        postavDockHostyProstredi(e);
    } else if (ChovaniOken == fbhMagnetic) {
        SetSticky(e.HlavOknoPrilepit);
        const auto stavy = stavyOken(e);
        for (size_t i = 0; i < 4; ++i)
            if (auto* f = qobject_cast<TMagneticDockableForm*>(existujiciOkno(oknaProstredi[i])))
                f->SetSticky(stavy[i]->Prilepit);
    }
    umistiPlovouciOknaProstredi(e);
    // 11. A window docked above was out of sight for a moment (taken into its host); what is shown
    // now is what the editor remembers as shown, for the mode it enters next.
    for (TNastrojoveOkno o : oknaProstredi)
        if (NastrojoveOknoExistuje(o))
            UpdateZobrazeniNastrojovehoOkna(o);
}

// A tool window not made yet is made with what the environment gives it, when it is shown
// below or later.
void TfrmMain::pripravUlozenaOkna(const TProstredi& e)
{
    const auto stavy = stavyOken(e);
    for (size_t i = 0; i < 4; ++i) {
        if (oknaProstredi[i] == noInfoPanel)
            continue;
        TUlozeneOkno& ulozene = m_ulozenaOkna[oknaProstredi[i]];
        if (stavy[i]->Misto.width() > 0 && stavy[i]->Misto.height() > 0)
            ulozene.Misto = stavy[i]->Misto;
        if (e.ChovaniOken == fbhDocking) {
            ulozene.UndockS = stavy[i]->UndockS;
            ulozene.UndockV = stavy[i]->UndockV;
        } else if (e.ChovaniOken == fbhMagnetic) {
            ulozene.Prilepit = stavy[i]->Prilepit;
        }
    }
}

// The layouts, the main window's place, the toolbars and the places remembered for later windows.
void TfrmMain::pouzijRozlozeniProstredi(const TProstredi& e)
{
    // 4. Layouts and stay-on-top.
    InfoPanelOrientace = e.InfoPanelOrientace;
    if (auto* info = qobject_cast<TfrmInfoPanel*>(InfoPanel()))
        info->NastavOrientaci(static_cast<std::uint8_t>(e.InfoPanelOrientace));
    NastavOrientaciOkna(static_cast<std::uint8_t>(e.HlavOknoOrientaceOkna));
    NastavHlavOknoNaVrchu(e.HlavOknoNaVrchu);
    // 6. The toolbars, which the main window's size follows.
    for (size_t i = 0; i < 4; ++i) {
        m_listy[i]->setVisible(e.Listy[i].Zobrazena);
        m_dock->Umisti(m_listy[i], e.Listy[i].Y, e.Listy[i].X);
        UpdateStavuNastrojovychList(static_cast<int>(i));
    }
    UpravVelikostOkna();
    // 5. The main window's place (its frame's), once it has its size: kept inside the work area
    // whole at that size.
    SetScreenBounds(QRect(mistoHlavnihoOkna(*this, e.HlavOkno.topLeft()), frameGeometry().size()));
    // 7.
    SezStranekFormatZobrazeni = e.SezStranekFormatZobrazeni;
    if (auto* seznam = qobject_cast<TfrmSeznamStranek*>(existujiciOkno(noSeznamStranek)))
        seznam->NastavFormatZobrazeni(static_cast<std::uint8_t>(e.SezStranekFormatZobrazeni));
    EditacePrechoduX = e.EditacePrechoduX;
    EditacePrechoduY = e.EditacePrechoduY;
    EditacePrechoduS = e.EditacePrechoduS;
    EditacePrechoduV = e.EditacePrechoduV;
    AktualizacePrechoduX = e.AktualizacePrechoduX;
    AktualizacePrechoduY = e.AktualizacePrechoduY;
}

// Each stored dock host is built again with the tool windows it held; one left empty goes.
void TfrmMain::postavDockHostyProstredi(const TProstredi& e)
{
    auto postav = [this](TDockHost* host, const TDockHostProstredi& h) {
        // Stored on another screen, or past an edge, a host stands inside the work area as one made
        // by a drop does; one that fits stays where it was.
        host->UmistiNaMisto(h.Misto);
        host->setVisible(h.Viditelny);
        for (const QString& jmeno : h.Okna)
            for (TNastrojoveOkno o : oknaProstredi) {
                // The info panel placed in the main window is no window to dock.
                if (TfrmNastrojoveOkno::JmenoOkna(o) != jmeno || (o == noInfoPanel && !InfoPanelPlovouci))
                    continue;
                auto* f = qobject_cast<TMagneticDockableForm*>(NastrojoveOkno(o));
                if (f && f->objectName() == jmeno && f->Floating())
                    host->Dock(f, dzZadna);
            }
        if (host->Clients().isEmpty()) {
            delete host;
            return;
        }
        // What the docked forms need is known only now.
        host->UmistiNaMisto(h.Misto);
        host->setVisible(h.Viditelny);
    };
    for (const TDockHostProstredi& h : e.ConjoinHosty)
        postav(new TConjoinDockHost, h);
    for (const TDockHostProstredi& h : e.TabHosty)
        postav(new TTabDockHost, h);
    const auto stavy = stavyOken(e);
    for (size_t i = 0; i < 4; ++i)
        if (auto* f = qobject_cast<TDockableForm*>(existujiciOkno(oknaProstredi[i])))
            f->SetUndockSize(stavy[i]->UndockS, stavy[i]->UndockV);
}

// Bounds of the floating windows; a place never stored keeps the window where it is.
void TfrmMain::umistiPlovouciOknaProstredi(const TProstredi& e)
{
    const auto stavy = stavyOken(e);
    for (size_t i = 0; i < 4; ++i) {
        auto* f = qobject_cast<TDockableForm*>(existujiciOkno(oknaProstredi[i]));
        const QRect& misto = stavy[i]->Misto;
        if (!f || (oknaProstredi[i] == noInfoPanel && !InfoPanelPlovouci))
            continue;
        if (f->Floating() && misto.width() > 0 && misto.height() > 0) {
            f->SetScreenBounds(misto);
        } else if (oknaProstredi[i] == noInfoPanel) {
            // A floating panel with no place of its own (the first start, which floats it by
            // default) was floated while the main window was still parked off the screen: it
            // goes below the main window once that stands framed where the environment put it,
            // which is on the screen, not the stored place past its edge.
            if (auto* info = qobject_cast<TfrmInfoPanel*>(f))
                new TPanelPodOknem(*this, *info, RequestedFramePosition(this), [this] { return InfoPanelPlovouci; });
        }
    }
}

void TfrmMain::NactiProstredi(const QString& jmeno)
{
    const TIniFile ini(JmenoIniSouboru());
    PouzijProstredi(TProstredi::Cti(ini, jmeno, m_dock->Delka(m_listy[0]), m_dock->Delka(m_listy[1])));
}

void TfrmMain::UlozProstredi(const QString& jmeno)
{
    try {
        TIniFile ini(JmenoIniSouboru());
        StavProstredi().Zapis(ini, jmeno);
    } catch (const std::exception&) {
        // Writing the layout is never reported, as with the settings.
    }
}

void TfrmMain::UlozProstrediPodJmenem()
{
    PresypaciHodiny hodiny;
    QStringList jmena = CtiUlozenaProstredi(TIniFile(JmenoIniSouboru()));
    TdlgUlozeniProstredi dlg(jmena, this);
    QApplication::restoreOverrideCursor();
    const int vysledek = SluzbaDialogu().Spust(dlg);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (vysledek != QDialog::Accepted)
        return;
    const QString jmeno = dlg.Jmeno();
    try {
        TIniFile ini(JmenoIniSouboru());
        ZapisUlozenaProstredi(ini, PridejJmenoProstredi(jmena, jmeno));
    } catch (const std::exception&) {
    }
    UlozProstredi(jmeno);
}

void TfrmMain::NactiUlozeneProstredi()
{
    PresypaciHodiny hodiny;
    TdlgNacteniProstredi dlg(CtiUlozenaProstredi(TIniFile(JmenoIniSouboru())), this);
    dlg.Smazani = [this](const QString& jmeno) { return SmazProstredi(jmeno); };
    QApplication::restoreOverrideCursor();
    const int vysledek = SluzbaDialogu().Spust(dlg);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (vysledek == QDialog::Accepted)
        NactiProstredi(dlg.Jmeno());
}

QStringList TfrmMain::SmazProstredi(const QString& jmeno)
{
    PresypaciHodiny hodiny;
    try {
        TIniFile ini(JmenoIniSouboru());
        SmazProstrediVIni(ini, jmeno);
        return CtiUlozenaProstredi(ini);
    } catch (const std::exception&) {
        return CtiUlozenaProstredi(TIniFile(JmenoIniSouboru()));
    }
}

// ---------------------------------------------------------------- recent tests

void TfrmMain::PridejPosledneOtevreny(const QString& cesta)
{
    if (cesta.isEmpty())
        return;
    PosledneOtevrene.append(cesta.toUpper());
    while (PosledneOtevrene.size() > 5)
        PosledneOtevrene.removeFirst();
    ObnovMenuPosledneOtevrenych();
}

void TfrmMain::ObnovMenuPosledneOtevrenych()
{
    for (TqxPopupMenu* sub : podmenuPosledneOtevrenych(this)) {
        // The menu frees the items it owns.
        sub->clear();
        if (PosledneOtevrene.isEmpty()) {
            QAction* prazdna = sub->addAction(QStringLiteral("---"));
            prazdna->setObjectName(QStringLiteral("soub_999"));
            prazdna->setEnabled(false);
            continue;
        }
        // Newest first; an "&" in a path is shown as it is written, not as an accelerator.
        for (const QString& cesta : PosledneOtevrene) {
            auto* polozka = new QAction(QString(cesta).replace(QLatin1Char('&'), QStringLiteral("&&")), sub);
            polozka->setObjectName(QStringLiteral("soub_77"));
            polozka->setData(cesta);
            polozka->setProperty("HelpContext", 43);
            connect(polozka, &QAction::triggered, this, [this, polozka] { OtevriPosledneOtevreny(polozka); });
            const QList<QAction*> jsou = sub->actions();
            sub->insertAction(jsou.isEmpty() ? nullptr : jsou.first(), polozka);
        }
    }
}

void TfrmMain::OtevriPosledneOtevreny(QAction* polozka)
{
    if (!polozka || !polozka->objectName().startsWith(QLatin1String("soub_")))
        return;
    // The path itself, kept with the item: the caption's doubled "&" are for showing only.
    emit OtevritTest(polozka->data().toString());
}

// ---------------------------------------------------------------- settings

void TfrmMain::NastaveniProstredi()
{
    TdlgParametryProstredi dlg(UrovenOvladani, this);
    TParametry p = Parametry();
    dlg.Nacti(p);
    if (SluzbaDialogu().Spust(dlg) != QDialog::Accepted)
        return;
    dlg.Uloz(p);
    // The setters do what a setting changes beyond itself; the level is not the dialog's.
    p.UrovenOvladani = UrovenOvladani;
    PouzijParametry(p);
    UlozParametry();
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i)
        m_kontejner->Stranka(i).Stranka->update();
}
