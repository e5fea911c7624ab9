// Where the real editor's windows open, read on an X display with a window manager (Xvfb and
// openbox) as the author sees them, frame and title bar included. The editor is driven by mouse
// and keys as a user drives it, one window after another; each window is checked against the
// place its rule gives:
//
//   window                          where it opens
//   "Komponenta NÁPIS"              in the middle of the screen (not over its page)
//   "Komponenta EDITAČNÍ ŘÁDEK"     in the middle of the screen (not over its page)
//   "STRÁNKA"                       in the middle of the screen (not over its page)
//   "Komponenta KALKULAČKA"         no rule of its own: over its page, clear of the menu bar
//   "Nastavení prostředí"           in the middle of the screen (not at the main window's corner)
//   "Nápověda - Quilora" (F1)       beside the dialog, over neither its OK/Storno nor the menu bar
//   a new page, the master page     5 pixels below the main window, at its left edge
#include "../player/PlayerFixtures.h"
#include "JadroBezOkna.h"
#include "KindFixtures.h"
#include "RamyOken.h"
#include "PuvodPresunu.h"
#include "UmisteniOken.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgMsgUnit.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgPoradiKomponentUnit.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgSelectGradientUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "dlgUlozitSablonuUnit.h"
#include "dlgVstupUnit.h"
#include "frmSplashUnit.h"
#include "qxSelectPictureDialog.h"
#include "v_budik.h"
#include "v_editradek.h"
#include "v_image.h"
#include "v_kalkul.h"
#include "v_label.h"
#include "v_moznosti.h"
#include "v_nahcislo.h"
#include "v_rtftext.h"
#include "v_slovul.h"
#include "v_spolecne.h"
#include "v_stranka.h"
#include "v_tlacitko.h"

#include "DockableFormUnit.h"
#include "SluzbaDialogu.h"
#include "d_komponenty.h"
#include "d_stranka.h"
#include "dlgPodminkaDotazUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "frmPruvodceTestemUnit.h"

#include <QAbstractNativeEventFilter>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QFontDialog>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace {

const QString kSlozkaEditoru = QStringLiteral(QUILORA_BINARY_DIR "/bin");

// The work area of the display (no panels: the whole screen).
const QRect kObrazovkaUmisteni(0, 0, 1024, 768);

// The editor with its help, in a folder of its own, on a display of its own with a window manager,
// opening a test whose one page stands off the screen's middle.
struct TUmisteniNaDispleji {
    fixtures::Displej displej;
    QTemporaryDir slozka;
    QProcess editor;

    QString Spust()
    {
        for (const char* nastroj : {"Xvfb", "xdotool", "openbox", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
                return QString::fromLatin1(nastroj) + QStringLiteral(" is missing (tools/setup installs it)");
        if (const QString spravce = displej.SpustSpravceOken(); !spravce.isEmpty())
            return spravce;
        for (const char* jmeno : {"quilora", "quilhelp", "Quilora.html"}) {
            const QString odkud = QDir(kSlozkaEditoru).filePath(QString::fromLatin1(jmeno));
            const QString cil = slozka.filePath(QString::fromLatin1(jmeno));
            if (!QFile::copy(odkud, cil))
                return QStringLiteral("cannot copy ") + odkud;
            QFile(cil).setPermissions(QFile::permissions(odkud));
        }
        editor.setProcessEnvironment(displej.Prostredi());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.setWorkingDirectory(slozka.path());
        editor.start(slozka.filePath(QStringLiteral("quilora")), {zapisTest()});
        return editor.waitForStarted(10000) ? QString() : QStringLiteral("the editor did not start");
    }
    ~TUmisteniNaDispleji()
    {
        editor.kill();
        editor.waitForFinished(5000);
    }

    // A page at 560, 400 holding a label, an edit line and a calculator.
    QString zapisTest()
    {
        fixtures::Test t;
        fixtures::Page p;
        p.Name = QStringLiteral("Umisteni");
        p.Data.Caption = QStringLiteral("Stránka umístění");
        p.Data.Left = 560;
        p.Data.Top = 400;
        fixtures::Label napis;
        napis.Text = QStringLiteral("Nápis");
        napis.AutoSize = false;
        napis.Width = 80;
        napis.Height = 20;
        p.Components.push_back(fixtures::LabelRecord(napis));
        fixtures::Edit radek;
        radek.Top = 60;
        p.Components.push_back(fixtures::EditRecord(radek));
        fixtures::Calculator kalkulacka;
        kalkulacka.Left = 250;
        p.Components.push_back(fixtures::CalculatorRecord(kalkulacka));
        t.Pages.push_back(p);
        t.Transitions = {QStringLiteral("0,0,S,Umisteni,-1,-1"), QStringLiteral("1,0,E,,-1,-1")};
        return fixtures::WriteTst(t, slozka.path(), QStringLiteral("umisteni"));
    }

    // The shown window of the title (one look after another for a while); empty when none shows.
    QString Okno(const QString& titulek) const { return displej.Okno(titulek); }
    // Keys pressed in the window once it has the keyboard, each after the menu the one before
    // opened has had time to show.
    void Klavesy(const QString& okno, const QStringList& klavesy) const
    {
        displej.Aktivuj(okno);
        for (const QString& k : klavesy) {
            displej.Xdotool({QStringLiteral("key"), k});
            QThread::msleep(250);
        }
    }
    // A double click at a point of the page, as the author opens a property dialog.
    void Dvojklik(const QString& stranka, QPoint p) const
    {
        displej.Aktivuj(stranka);
        // Its first press selects the component, the second asks for its properties.
        displej.Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), stranka, QString::number(p.x()),
                         QString::number(p.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                         QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    }
    // Closes a dialog with Escape and waits until it has gone.
    bool Zavri(const QString& titulek) const
    {
        const QString okno = Okno(titulek);
        if (!okno.isEmpty())
            Klavesy(okno, {QStringLiteral("Escape")});
        return displej.CekejNaZavreni(titulek);
    }
    // The frame of the window of the title once it stands still where the check wants it.
    QRect Ram(const QString& titulek, const std::function<bool(const QRect&)>& naMiste) const
    {
        return ramy::RamNaMiste(displej, titulek, naMiste);
    }
};

// Centred in the area, to a pixel of rounding.
bool naStreduOblasti(const QRect& ram, const QRect& oblast)
{
    const QPoint d = ram.center() - oblast.center();
    return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1;
}

std::string popisRamu(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

// Every window names the rule of its place where it is made; the ones without a place of their own
// name none and keep clear of the menu bar and of the dialog that called them.
TEST(UmisteniOken, EachWindowNamesTheRuleOfItsPlace)
{
    using P = TPravidloUmisteni;
    TJadroBezOkna jadro;
    const QString sablony = QDir::tempPath();
    struct TOkno {
        const char* nazev;
        std::function<std::unique_ptr<QWidget>()> vyrob;
        std::optional<P> pravidlo;
    };
    const auto okno = [](auto* w) { return std::unique_ptr<QWidget>(w); };
    const TOkno okna[] = {
        {"message box", [&] { return okno(new TdlgMsg); }, P::StredObrazovky},
        {"picture", [&] { return okno(new TdlgSelectPicture(tpBackground)); }, P::StredObrazovky},
        {"text effects", [&] { return okno(new TdlgSelectTextEffects); }, P::StredObrazovky},
        {"gradient", [&] { return okno(new TdlgSelectGradient); }, P::StredObrazovky},
        {"paste rename", [&] { return okno(new TdlgNoveJmenoKomponenty); }, P::StredObrazovky},
        {"tab order", [&] { return okno(new TdlgPoradiKomponent); }, P::StredObrazovky},
        {"page", [&] { return okno(new Tv_stranka_dlg(jadro)); }, P::StredObrazovky},
        {"button", [&] { return okno(new Tv_tlacitko_dlg); }, P::StredObrazovky},
        {"image", [&] { return okno(new Tv_image_dlg); }, P::StredObrazovky},
        {"rich text", [&] { return okno(new Tv_rtftext_dlg); }, P::StredObrazovky},
        {"edit line", [&] { return okno(new Tv_editradek_dlg); }, P::StredObrazovky},
        {"label", [&] { return okno(new Tv_label_dlg); }, P::StredObrazovky},
        {"word problem", [&] { return okno(new Tv_slovul_dlg); }, P::StredObrazovky},
        {"reveal message", [&] { return okno(new TfrmEditaceVlastnihoHlaseniProzrazeni); }, P::StredVlastnika},
        {"calculator", [&] { return okno(new Tv_kalkul_dlg); }, std::nullopt},
        {"random number", [&] { return okno(new Tv_nahcislo_dlg); }, std::nullopt},
        {"options", [&] { return okno(new Tv_moznosti_dlg); }, std::nullopt},
        {"countdown", [&] { return okno(new Tv_budik_dlg); }, std::nullopt},
        {"template browser", [&] { return okno(new TdlgSablonyStranek); }, P::StredObrazovky},
        {"save as template", [&] { return okno(new TdlgUlozitSablonu(sablony)); }, P::StredObrazovky},
        {"environment settings", [&] { return okno(new TdlgParametryProstredi(1)); }, P::StredObrazovky},
        {"action", [&] { return okno(new TdlgEditaceAkce); }, P::StredObrazovky},
        {"condition", [&] { return okno(new TdlgEditacePodminky); }, P::StredObrazovky},
        {"loop", [&] { return okno(new TdlgEditaceCyklu); }, P::StredObrazovky},
        {"delete a control structure", [&] { return okno(new TdlgSmazatRidiciStrukturu); }, P::StredObrazovky},
        {"prompt", [&] { return okno(new TdlgVstup(TdlgVstup::Druh::Retezec)); }, P::StredObrazovky},
        {"about", [&] { return okno(new TdlgAbout); }, P::StredObrazovky},
    };
    for (const TOkno& o : okna) {
        SCOPED_TRACE(o.nazev);
        const std::unique_ptr<QWidget> w = o.vyrob();
        P pravidlo = P::Volne;
        ASSERT_EQ(PravidloUmisteni(w.get(), pravidlo), o.pravidlo.has_value());
        if (o.pravidlo) {
            EXPECT_EQ(pravidlo, *o.pravidlo);
        }
    }
}

// The save-as-template dialog has a dialog frame: its size follows its contents, the author can
// neither drag it larger nor maximise it.
TEST(UmisteniOken, TheSaveAsTemplateDialogHasAFixedSize)
{
    TdlgUlozitSablonu dialog(QDir::tempPath());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.size(), dialog.minimumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    const QSize predtim = dialog.size();
    dialog.resize(predtim + QSize(200, 150));
    EXPECT_EQ(dialog.size(), predtim);
}

// The wait for a window's frame runs its step once, after the look that finds the frame come or
// none to come, and never on its own: nothing but a look (an event of the window's) moves it on.
TEST(CekaniNaRam, TheStepRunsOnceAfterTheLookThatEndsTheWait)
{
    using S = TStavRamu;
    struct TPripad {
        const char* nazev;
        std::vector<S> pohledy; // what each look finds, the first one at once
        bool zrusit;            // called off before the events run
        int kroku;              // the step's runs
    };
    const TPripad pripady[] = {
        {"no window manager", {S::ZadnyNeprijde}, false, 1},
        {"framed already", {S::Oramovano}, false, 1},
        {"frame to come, never comes", {S::Prijde, S::Prijde, S::Prijde}, false, 0},
        {"frame comes at the third look", {S::Prijde, S::Prijde, S::Oramovano, S::Oramovano}, false, 1},
        {"the manager goes away while it waits", {S::Prijde, S::ZadnyNeprijde}, false, 1},
        {"called off", {S::Oramovano}, true, 0},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QObject rodic;
        size_t pohledu = 0;
        int kroku = 0;
        auto* cekani = new TCekaniNaRam(
            &rodic, [&] { return p.pohledy[qMin(pohledu++, p.pohledy.size() - 1)]; }, [&] { ++kroku; },
            QStringLiteral("cekani"));
        const QPointer<TCekaniNaRam> zbyva(cekani);
        for (size_t i = 0; i < p.pohledy.size(); ++i)
            cekani->Podivej();
        if (p.zrusit)
            cekani->Zrus();
        // The step runs after the event at hand, not inside the look.
        EXPECT_EQ(kroku, 0);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(kroku, p.kroku);
        // A wait that has ended looks no more; one that goes on runs nothing until a look says so.
        const size_t poKonci = pohledu;
        if (zbyva)
            zbyva->Podivej();
        QCoreApplication::processEvents();
        EXPECT_EQ(kroku, p.kroku);
        if (p.kroku == 1 || p.zrusit) {
            EXPECT_EQ(pohledu, poKonci);
        }
        EXPECT_EQ(zbyva && zbyva->Ceka(), p.kroku == 0 && !p.zrusit);
    }
}

// Without a window manager no frame comes: a titled window placed by its frame, or a step that
// waits for its frame, waits for nothing (nothing is left behind to wake for it).
void BezSpravceOken()
{
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Bez správce"));
    okno.resize(200, 100);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    int kroku = 0;
    PoOrameni(&okno, [&kroku] { ++kroku; });
    EXPECT_EQ(kroku, 1) << "the step waits for a frame that does not come";
    SetFramePosition(&okno, QPoint(120, 80));
    SetOuterBounds(&okno, QRect(130, 90, 220, 140));
    EXPECT_TRUE(okno.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
        << "something waits on the window";
    // On an X display with no window manager the window has no frame: its client stands there.
    QTest::qWait(300);
    EXPECT_EQ(okno.frameGeometry(), QRect(130, 90, 220, 140));
    EXPECT_EQ(okno.geometry(), QRect(130, 90, 220, 140));
}

TEST(CekaniNaRamNaDispleji, WithoutAWindowManagerNothingWaits)
{
    const char* promenna = "QUILORA_BEZ_SPRAVCE_OKEN";
    if (qEnvironmentVariableIsSet(promenna)) {
        BezSpravceOken();
        return;
    }
    fixtures::Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";
    QProcess dite;
    QProcessEnvironment env = displej.Prostredi();
    env.insert(QString::fromLatin1(promenna), QStringLiteral("1"));
    dite.setProcessEnvironment(env);
    dite.setProcessChannelMode(QProcess::MergedChannels);
    dite.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=CekaniNaRamNaDispleji.WithoutAWindowManagerNothingWaits")});
    QByteArray vystup;
    ASSERT_TRUE(playerfix::WaitForEnd(dite, vystup, 120000)) << vystup.toStdString();
    EXPECT_TRUE(dite.exitCode() == 0 && vystup.contains("[  PASSED  ] 1 test")) << vystup.toStdString();
}

TEST(UmisteniOkenNaDispleji, EveryWindowOpensWhereItsRuleGives)
{
    TUmisteniNaDispleji e;
    const QString chyba = e.Spust();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QString titulekHlavniho = QStringLiteral("^Quilora - editace");
    const QString hlavni = e.Okno(titulekHlavniho);
    ASSERT_FALSE(hlavni.isEmpty()) << e.editor.readAll().toStdString();
    const QRect ramHlavniho = e.Ram(titulekHlavniho, [](const QRect& r) { return r.topLeft() == QPoint(0, 0); });
    ASSERT_EQ(ramHlavniho.topLeft(), QPoint(0, 0));
    // The menu bar: the top line of the main window's client area.
    const QRect klientHlavniho = ramy::Klient(e.displej, hlavni);
    const QRect nabidka(klientHlavniho.topLeft(), QSize(klientHlavniho.width(), 20));
    const QString titulekStranky = QStringLiteral("^Stránka umístění$");
    const QRect ramStranky = e.Ram(titulekStranky, [](const QRect& r) { return r.topLeft() == QPoint(560, 400); });
    ASSERT_EQ(ramStranky.topLeft(), QPoint(560, 400));
    const QString stranka = e.Okno(titulekStranky);

    // The property dialogs a double click opens, and the page's own.
    struct TDialogStranky {
        const char* titulek;
        QPoint kde;   // in the page
        bool naStred; // in the middle of the screen; otherwise over the page, off the menu bar
    };
    const TDialogStranky dialogy[] = {
        {"^Komponenta NÁPIS$", {20, 15}, true},
        {"^Komponenta EDITAČNÍ ŘÁDEK$", {30, 70}, true},
        {"^STRÁNKA$", {150, 250}, true},
        {"^Komponenta KALKULAČKA$", {290, 60}, false},
    };
    for (const TDialogStranky& d : dialogy) {
        SCOPED_TRACE(d.titulek);
        e.Dvojklik(stranka, d.kde);
        const QString titulek = QString::fromUtf8(d.titulek);
        ASSERT_FALSE(e.Okno(titulek).isEmpty()) << "the dialog did not open";
        const QRect ram = e.Ram(titulek, [&](const QRect& r) {
            return d.naStred ? naStreduOblasti(r, kObrazovkaUmisteni) : naStreduOblasti(r, ramStranky);
        });
        if (d.naStred)
            EXPECT_TRUE(naStreduOblasti(ram, kObrazovkaUmisteni)) << popisRamu(ram) << " page " << popisRamu(ramStranky);
        else
            EXPECT_TRUE(naStreduOblasti(ram, ramStranky) || !ram.intersects(ramStranky)) << popisRamu(ram);
        EXPECT_FALSE(ram.intersects(nabidka)) << popisRamu(ram);
        EXPECT_TRUE(kObrazovkaUmisteni.contains(ram)) << popisRamu(ram);
        EXPECT_TRUE(e.Zavri(titulek));
    }

    // "Ostatní" - "Nastavení prostředí", and its help.
    {
        e.Klavesy(hlavni, {QStringLiteral("alt+o"), QStringLiteral("Return")});
        const QString titulek = QStringLiteral("^Nastavení prostředí$");
        const QString dialog = e.Okno(titulek);
        ASSERT_FALSE(dialog.isEmpty());
        const QRect ram = e.Ram(titulek, [](const QRect& r) { return naStreduOblasti(r, kObrazovkaUmisteni); });
        EXPECT_TRUE(naStreduOblasti(ram, kObrazovkaUmisteni)) << popisRamu(ram);
        // OK and Storno (25 pixels high) stand in the last 30 pixels of the client area.
        const QRect klient = ramy::Klient(e.displej, dialog);
        const QRect tlacitka(klient.left(), klient.bottom() - 29, klient.width(), 30);
        e.Klavesy(dialog, {QStringLiteral("F1")});
        const QString napoveda = e.Okno(QStringLiteral("^Nápověda - Quilora$"));
        ASSERT_FALSE(napoveda.isEmpty()) << "no help";
        const QRect ramNapovedy = e.Ram(QStringLiteral("^Nápověda - Quilora$"), [&](const QRect& r) {
            return !r.intersects(tlacitka) && !r.intersects(nabidka);
        });
        EXPECT_FALSE(ramNapovedy.intersects(tlacitka)) << popisRamu(ramNapovedy) << " buttons " << popisRamu(tlacitka);
        EXPECT_FALSE(ramNapovedy.intersects(nabidka)) << popisRamu(ramNapovedy);
        EXPECT_TRUE(kObrazovkaUmisteni.contains(ramNapovedy)) << popisRamu(ramNapovedy);
        e.Klavesy(napoveda, {QStringLiteral("alt+F4")});
        EXPECT_TRUE(e.displej.CekejNaZavreni(QStringLiteral("^Nápověda - Quilora$")));
        EXPECT_TRUE(e.Zavri(titulek));
    }

    // New pages start with their frames 5 pixels below the main window, also in a test opened
    // from its file.
    const QPoint podHlavnim(ramHlavniho.x(), ramHlavniho.y() + ramHlavniho.height() + 5);
    {
        // "Soubor" - "Nová prázdná stránka", the eighth of its items.
        QStringList klavesy{QStringLiteral("alt+o"), QStringLiteral("Left"), QStringLiteral("Left"),
                            QStringLiteral("Left"), QStringLiteral("Left")};
        for (int i = 0; i < 7; ++i)
            klavesy << QStringLiteral("Down");
        e.Klavesy(hlavni, klavesy << QStringLiteral("Return"));
        const QString titulek = QStringLiteral("^Stranka1$");
        ASSERT_FALSE(e.Okno(titulek).isEmpty()) << "no new page";
        const QRect ram = e.Ram(titulek, [&](const QRect& r) { return r.topLeft() == podHlavnim; });
        EXPECT_EQ(ram.topLeft(), podHlavnim) << popisRamu(ram);
        EXPECT_FALSE(ram.intersects(nabidka)) << popisRamu(ram);
    }

    // "Test" - "Editovat předlohu stránek" (its last item that can be chosen) makes the master page.
    {
        e.Klavesy(hlavni, {QStringLiteral("alt+o"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Up"),
                           QStringLiteral("Return")});
        const QString titulek = QStringLiteral("^Předloha stránek$");
        ASSERT_FALSE(e.Okno(titulek).isEmpty()) << "no master page";
        const QRect ram = e.Ram(titulek, [&](const QRect& r) { return r.topLeft() == podHlavnim; });
        EXPECT_EQ(ram.topLeft(), podHlavnim) << popisRamu(ram);
        EXPECT_FALSE(ram.intersects(nabidka)) << popisRamu(ram);
    }
}

// An editor that keeps its layout but has no place stored for its info panel floats the panel: it
// stands on the screen right below the main window (it was floated while the main window was still
// parked off the screen, and kept that place). A main window stored past the screen's bottom edge
// is pulled onto the screen whole, and the panel is kept on the screen with it: above the main
// window, which leaves no room below itself, neither past the edge nor under the main window.
TEST(UmisteniOkenNaDispleji, AFloatingInfoPanelWithNoPlaceStoredStandsBelowTheMainWindow)
{
    const struct {
        const char* nazev;
        const char* prostredi;
        // Where the main window's frame stands (given its frame), and the panel's (given both).
        std::function<bool(const QRect& hlavni)> hlavniNaMiste;
        std::function<bool(const QRect& panel, const QRect& hlavni)> panelNaMiste;
    } pripady[] = {
        {"no place stored", "",
         [](const QRect& hlavni) { return hlavni.topLeft() == QPoint(0, 0); },
         [](const QRect& panel, const QRect& hlavni) { return panel.topLeft() == QPoint(hlavni.left(), hlavni.bottom() + 1); }},
        {"the main window stored past the bottom edge", "[Prostredi]\r\nHlavOknoX=100\r\nHlavOknoY=900\r\n",
         [](const QRect& hlavni) { return hlavni.left() == 100 && hlavni.bottom() == kObrazovkaUmisteni.bottom(); },
         [](const QRect& panel, const QRect& hlavni) { return panel.topLeft() == QPoint(hlavni.left(), hlavni.top() - panel.height()); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TUmisteniNaDispleji e;
        {
            QFile ini(e.slozka.filePath(QStringLiteral("quilora.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(QByteArray("[Parametry]\r\nUkladatProstredi=1\r\n") + p.prostredi);
        }
        const QString chyba = e.Spust();
        ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        const QString titulekHlavniho = QStringLiteral("^Quilora - editace");
        ASSERT_FALSE(e.Okno(titulekHlavniho).isEmpty()) << e.editor.readAll().toStdString();
        const QRect hlavni = e.Ram(titulekHlavniho, p.hlavniNaMiste);
        ASSERT_TRUE(p.hlavniNaMiste(hlavni)) << popisRamu(hlavni);
        const QRect panel = e.Ram(QStringLiteral("^Informace$"), [&](const QRect& r) { return p.panelNaMiste(r, hlavni); });
        EXPECT_TRUE(p.panelNaMiste(panel, hlavni)) << popisRamu(panel) << " by " << popisRamu(hlavni);
        EXPECT_TRUE(kObrazovkaUmisteni.contains(panel)) << popisRamu(panel);
        EXPECT_TRUE(kObrazovkaUmisteni.contains(hlavni)) << popisRamu(hlavni);
        EXPECT_FALSE(panel.intersects(hlavni)) << popisRamu(panel) << " over " << popisRamu(hlavni);
    }
}

// ---------------------------------------------------------------------------------------------
// The dialogs of both programs as the programs open them, on a display with a window manager:
// each stands by its rule, read as its frame (the window manager's _NET_FRAME_EXTENTS counted), at
// its first showing and at a later one, with the page that owns it at two places.
//
//   window                               opened                       where its frame stands
//   the condition's question "Dotaz"     Ask() over a run-time page   the middle of the screen
//   the transition editor                modal, no place stored       the middle of the screen
//   the transition editor                modal, a place stored        at that place
//   the transition editor                closed maximised             within the screen, at its corner
//   the transitions update dialog        modal over its owner         centred on its owner
//   "Komponenta MOŽNOSTI"                a double click's dialog      over its page (no rule)
//   "Komponenta KALKULAČKA"              a double click's dialog      over its page (no rule)
//   "STRÁNKA"                            the page's own dialog        the middle of the screen
//   "Parametry pro odeslání záznamu"     the wizard's button          centred on the wizard, on the screen
//   the colour and font dialogs          from a dialog                beside it, clear of OK/Storno
//   the picture open dialog              "Nahrát" of the picture form beside it, clear of OK/Storno
//   its "Preview" of a larger picture    the preview button           wholly on the screen
namespace {

const char* const kDialogyNaDispleji = "QUILORA_UMISTENI_DIALOGU_NA_DISPLEJI";

QString vystupX(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// A window's frame as the window manager shows it: its client area (xwininfo) grown by the widths
// the manager gives its frame; empty until the manager has framed it.
QRect ramNaDispleji(const QWidget& okno)
{
    const QString id = QString::number(okno.winId());
    const QString info = vystupX(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto hodnota = [&info](const char* co) {
        const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const int x = hodnota("Absolute upper-left X"), y = hodnota("Absolute upper-left Y");
    const int w = hodnota("Width"), h = hodnota("Height");
    const QList<qint64> okraje =
        fixtures::VlastnostOkna(QProcessEnvironment::systemEnvironment(), id, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (x == INT_MIN || w == INT_MIN || okraje.size() != 4 || !info.contains(QLatin1String("IsViewable")))
        return {};
    return QRect(x, y, w, h).adjusted(-int(okraje[0]), -int(okraje[2]), int(okraje[1]), int(okraje[3]));
}

// The frame once it stands where the check wants it, read again a moment later so that a window
// only passing through that place is not taken for one placed there; the last frame seen when it
// never gets there (30 s at most: a loaded machine maps and frames windows late).
QRect ramNaMiste(const QWidget& okno, const std::function<bool(const QRect&)>& naMiste)
{
    QElapsedTimer hodiny;
    hodiny.start();
    QRect ted;
    while (hodiny.elapsed() < 30000) {
        ted = ramNaDispleji(okno);
        if (!ted.isEmpty() && naMiste(ted)) {
            QTest::qWait(600);
            return ramNaDispleji(okno);
        }
        QTest::qWait(100);
    }
    return ted;
}

// Runs the dialogs as the programs do (the real service: the same placing) and hands each to the
// step once its modal loop runs; whatever the step leaves open closes with Storno.
class TMereniDialogu : public TSkutecnaSluzbaDialogu {
public:
    std::function<void(QDialog&)> Krok;
    int Spust(QDialog& dialog) override
    {
        krokAzPobezi(QPointer<QDialog>(&dialog));
        return TSkutecnaSluzbaDialogu::Spust(dialog);
    }

private:
    // The step once the dialog runs (shown, modal): placing it may run the program's events first,
    // while it waits for the window manager to tell the frame.
    void krokAzPobezi(const QPointer<QDialog>& d)
    {
        QTimer::singleShot(0, d.data(), [this, d] {
            if (!d)
                return;
            if (QApplication::activeModalWidget() != d) {
                krokAzPobezi(d);
                return;
            }
            if (Krok)
                Krok(*d);
            if (d && d->isVisible())
                d->reject();
        });
    }
};

enum class TKam { StredObrazovky, StredStranky, MistoRamu, MimoTlacitka, NaObrazovce };

struct TVysledek {
    std::string okno;
    QRect ram;
    bool naMiste;
    std::string popis;
};

const QRect kObrazovkaDialogu(0, 0, 1024, 768);

bool naStredu(const QRect& r, const QRect& oblast)
{
    const QPoint d = r.center() - oblast.center();
    return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1;
}

// Centred on the page, kept on the screen; halves toward zero, to a pixel of rounding.
bool nadStrankou(const QRect& r, const QRect& stranka)
{
    const int x = qBound(0, stranka.left() + (stranka.width() - r.width()) / 2, kObrazovkaDialogu.width() - r.width());
    const int y = qBound(0, stranka.top() + (stranka.height() - r.height()) / 2, kObrazovkaDialogu.height() - r.height());
    return qAbs(r.x() - x) <= 1 && qAbs(r.y() - y) <= 1;
}

void DialogyNaDispleji()
{
    TJadroBezOkna jadro;
    TMereniDialogu mereni;
    TNahradaSluzbyDialogu nahrada(mereni);
    QTemporaryDir slozka;
    // A picture larger than the screen, for the preview.
    const QString velky = slozka.filePath(QStringLiteral("velky.bmp"));
    {
        QImage obraz(1300, 1000, QImage::Format_RGB32);
        obraz.fill(Qt::darkCyan);
        ASSERT_TRUE(obraz.save(velky, "BMP"));
    }

    TdesignStranka stranka(jadro);
    stranka.SetName(QStringLiteral("Umisteni"));
    stranka.setWindowTitle(QStringLiteral("Stránka umístění"));
    auto* kalkulacka = new TdesignKalkulacka(&stranka);
    kalkulacka->setObjectName(QStringLiteral("Kalkulacka1"));
    kalkulacka->setGeometry(10, 10, 120, 150);
    auto* moznosti = new TdesignMoznosti(&stranka);
    moznosti->setObjectName(QStringLiteral("Moznosti1"));
    moznosti->setGeometry(150, 10, 150, 100);
    stranka.resize(400, 300);

    std::vector<TVysledek> vysledky;
    QRect ramStranky;
    // Checks the dialog's frame against where it belongs; `vlastnik` is the dialog that opened it.
    const auto zmer = [&](const QString& nazev, QWidget& okno, TKam kam, QPoint misto = {}, QWidget* vlastnik = nullptr) {
        const QRect tlacitka = vlastnik ? TlacitkaOkna(vlastnik) : QRect();
        const auto naMiste = [&](const QRect& r) {
            if (!kObrazovkaDialogu.contains(r))
                return false;
            switch (kam) {
            case TKam::StredObrazovky:
                return naStredu(r, kObrazovkaDialogu);
            case TKam::StredStranky:
                return nadStrankou(r, ramStranky);
            case TKam::MistoRamu:
                return r.topLeft() == misto;
            case TKam::MimoTlacitka:
                return !tlacitka.isEmpty() && !r.intersects(tlacitka);
            case TKam::NaObrazovce:
                return true;
            }
            return false;
        };
        const QRect r = ramNaMiste(okno, naMiste);
        vysledky.push_back({nazev.toStdString(), r, !r.isEmpty() && naMiste(r),
                            popisRamu(r) + " page " + popisRamu(ramStranky) + " buttons " + popisRamu(tlacitka)});
    };

    for (const QPoint mistoStranky : {QPoint(20, 40), QPoint(600, 430)}) {
        SCOPED_TRACE(popisRamu(QRect(mistoStranky, QSize())));
        // As the editor places a page: its place (the frame's) given, then the page shown.
        stranka.move(mistoStranky);
        stranka.show();
        // Where the page stands is the pages' own matter: the dialogs are checked against the frame
        // it has, once it stands near the place given.
        ramStranky = ramNaMiste(stranka, [&](const QRect& r) {
            return (r.topLeft() - mistoStranky).manhattanLength() <= 40 && r == ramNaDispleji(stranka);
        });
        ASSERT_LE((ramStranky.topLeft() - mistoStranky).manhattanLength(), 40) << popisRamu(ramStranky);

        // The condition's question: made anew for each question, and shown twice over.
        {
            TdlgPodminkaDotaz dotaz(&stranka);
            for (int i = 0; i < 2; ++i) {
                mereni.Krok = [&](QDialog& d) { zmer(QStringLiteral("Dotaz"), d, TKam::StredObrazovky); };
                dotaz.Ask();
            }
        }
        // The transition editor without a stored place, with one, and closed while maximised: its
        // client kept as large as the screen, a frame larger than the screen; it opens within it.
        const struct {
            const char* nazev;
            QPoint ulozene;
            QSize velikost;
        } editory[] = {{"transition editor, centred", {-1, -1}, {640, 507}},
                       {"transition editor, stored place", {70, 90}, {640, 507}},
                       {"transition editor, closed maximised", {0, 0}, {1024, 744}}};
        for (const auto& ed : editory) {
            jadro.EditacePrechoduX = ed.ulozene.x();
            jadro.EditacePrechoduY = ed.ulozene.y();
            jadro.EditacePrechoduS = ed.velikost.width();
            jadro.EditacePrechoduV = ed.velikost.height();
            TfrmEditacePrechodu editor(jadro, &stranka);
            editor.NastavRezim(1);
            mereni.Krok = [&](QDialog& d) {
                if (ed.ulozene.x() < 0)
                    zmer(QString::fromLatin1(ed.nazev), d, TKam::StredObrazovky);
                else
                    zmer(QString::fromLatin1(ed.nazev), d, TKam::MistoRamu, ed.ulozene);
            };
            SluzbaDialogu().Spust(editor);
        }
        jadro.EditacePrechoduX = jadro.EditacePrechoduY = -1;
        jadro.EditacePrechoduS = 640;
        jadro.EditacePrechoduV = 507;
        // The update dialog, shown for one cell after another.
        {
            TdlgAktualizacePrechodu aktualizace(jadro, &stranka);
            for (int i = 0; i < 2; ++i) {
                mereni.Krok = [&](QDialog& d) { zmer(QStringLiteral("transitions update"), d, TKam::StredStranky); };
                SluzbaDialogu().Spust(aktualizace);
            }
        }
        // The property dialogs of a double click, and the page's own.
        mereni.Krok = [&](QDialog& d) { zmer(QStringLiteral("Komponenta MOŽNOSTI"), d, TKam::StredStranky); };
        moznosti->EditujVlastnosti();
        mereni.Krok = [&](QDialog& d) { zmer(QStringLiteral("Komponenta KALKULAČKA"), d, TKam::StredStranky); };
        kalkulacka->EditujVlastnosti();
        mereni.Krok = [&](QDialog& d) { zmer(QStringLiteral("STRÁNKA"), d, TKam::StredObrazovky); };
        stranka.SpustDialogStranky();

        // The wizard's e-mail dialog, over the wizard standing at the screen's right edge: centred
        // on it, kept on the screen, both by their frames.
        {
            TfrmPruvodceTestem pruvodce(
                jadro, [](const QString&, const QString&, const QString&) -> TdesignStranka* { return nullptr; },
                QStringLiteral("smtp.example.cz"));
            pruvodce.show();
            const QRect ramPruvodceVychozi = ramNaMiste(pruvodce, [](const QRect&) { return true; });
            SetFramePosition(&pruvodce, QPoint(1024 - ramPruvodceVychozi.width(), mistoStranky.y() / 4));
            const QRect ramPruvodce = ramNaMiste(pruvodce, [&](const QRect& r) { return r.right() == 1023; });
            mereni.Krok = [&](QDialog& d) {
                const QRect r = ramNaMiste(d, [&](const QRect& k) {
                    return kObrazovkaDialogu.contains(k) && k.right() == 1023 &&
                           qAbs(k.top() - (ramPruvodce.top() + (ramPruvodce.height() - k.height()) / 2)) <= 1;
                });
                const bool naMiste = kObrazovkaDialogu.contains(r) && r.right() == 1023 &&
                                     qAbs(r.top() - (ramPruvodce.top() + (ramPruvodce.height() - r.height()) / 2)) <= 1;
                vysledky.push_back({"Parametry pro odeslání záznamu", r, naMiste,
                                    popisRamu(r) + " wizard " + popisRamu(ramPruvodce)});
            };
            pruvodce.NastaveniOdeslani();
        }

        // The choosers a dialog opens: colour, font, the picture file and its preview.
        {
            TdlgSelectPicture obrazek(tpPicture, &stranka);
            obrazek.CurrentFile = velky;
            obrazek.InitialDir = slozka.path();
            mereni.Krok = [&](QDialog& d) {
                if (&d == &obrazek) {
                    zmer(QStringLiteral("picture form"), d, TKam::StredObrazovky);
                    TColor barva = clRed;
                    SluzbaDialogu().VyberBarvu(barva, &obrazek);
                    TFont pismo;
                    SluzbaDialogu().VyberPismo(pismo, &obrazek);
                    obrazek.Nahrat();
                } else if (qobject_cast<QColorDialog*>(&d)) {
                    zmer(QStringLiteral("colour"), d, TKam::MimoTlacitka, {}, &obrazek);
                } else if (qobject_cast<QFontDialog*>(&d)) {
                    zmer(QStringLiteral("font"), d, TKam::MimoTlacitka, {}, &obrazek);
                } else if (qobject_cast<QFileDialog*>(&d)) {
                    zmer(QStringLiteral("picture open dialog"), d, TKam::MimoTlacitka, {}, &obrazek);
                    auto* nahled = d.findChild<QToolButton*>(QStringLiteral("PreviewButton"));
                    ASSERT_TRUE(nahled && nahled->isEnabled()) << "no preview of the large picture";
                    nahled->click();
                } else if (d.objectName() == u"Preview") {
                    zmer(QStringLiteral("Preview"), d, TKam::NaObrazovce);
                }
            };
            SluzbaDialogu().Spust(obrazek);
        }
        stranka.hide();
    }

    const std::vector<std::string> ocekavane = {"Dotaz", "Dotaz", "transition editor, centred",
                                                "transition editor, stored place",
                                                "transition editor, closed maximised", "transitions update",
                                                "transitions update", "Komponenta MOŽNOSTI",
                                                "Komponenta KALKULAČKA", "STRÁNKA",
                                                "Parametry pro odeslání záznamu", "picture form", "colour", "font",
                                                "picture open dialog", "Preview"};
    std::vector<std::string> zmerene;
    for (const TVysledek& v : vysledky) {
        zmerene.push_back(v.okno);
        EXPECT_TRUE(v.naMiste) << v.okno << ": " << v.popis;
        std::printf("%s: %s\n", v.okno.c_str(), v.popis.c_str());
    }
    std::vector<std::string> dvakrat = ocekavane;
    dvakrat.insert(dvakrat.end(), ocekavane.begin(), ocekavane.end());
    EXPECT_EQ(zmerene, dvakrat) << "every window of the table showed, at both places of the page";
}

} // namespace

TEST(UmisteniOkenNaDispleji, DialogsStandWhereTheirRulePutsThemAtEveryShowing)
{
    if (qEnvironmentVariableIsSet(kDialogyNaDispleji)) {
        DialogyNaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kDialogyNaDispleji, QStringLiteral("UmisteniOkenNaDispleji.DialogsStandWhereTheirRulePutsThemAtEveryShowing"),
        400000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

// The info panel taken out of the main window and put back by the author ("Ostatní" - "Prostředí"
// - "Informační panel"), with the main window at two places: floating, its frame stands right
// below the main window, on the screen, with its client as large as its two rows need; docked
// again, it is no window of its own and the main window holds it as it did at the start.
TEST(UmisteniOkenNaDispleji, TheInfoPanelFloatsBelowTheMainWindowAndDocksBackIntoIt)
{
    const QStringList doPodmenu{QStringLiteral("alt+o"), QStringLiteral("Down"), QStringLiteral("Right"),
                                QStringLiteral("Down"),  QStringLiteral("Down"), QStringLiteral("Down"),
                                QStringLiteral("Right")};
    const QString titulekHlavniho = QStringLiteral("^Quilora - editace");
    const QString titulekPanelu = QStringLiteral("^Informace$");
    for (const QPoint misto : {QPoint(0, 0), QPoint(560, 540)}) {
        SCOPED_TRACE(misto.x());
        TUmisteniNaDispleji e;
        {
            QFile ini(e.slozka.filePath(QStringLiteral("quilora.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(QStringLiteral("[Parametry]\r\nUkladatProstredi=1\r\n[Prostredi]\r\nInfoPanelVHlOkne=0\r\n"
                                     "HlavOknoX=%1\r\nHlavOknoY=%2\r\n")
                          .arg(misto.x())
                          .arg(misto.y())
                          .toLatin1());
        }
        const QString chyba = e.Spust();
        ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        const QString hlavni = e.Okno(titulekHlavniho);
        ASSERT_FALSE(hlavni.isEmpty()) << e.editor.readAll().toStdString();
        const QRect sPanelem = e.Ram(titulekHlavniho, [&](const QRect& r) { return r.topLeft() == misto; });
        ASSERT_EQ(sPanelem.topLeft(), misto) << popisRamu(sPanelem);

        // "Plovoucí": the main window gives the panel's room up, the panel stands below it.
        e.Klavesy(hlavni, doPodmenu + QStringList{QStringLiteral("Down"), QStringLiteral("Return")});
        const QRect bezPanelu = e.Ram(titulekHlavniho, [&](const QRect& r) {
            return r.topLeft() == misto && r.height() < sPanelem.height();
        });
        EXPECT_LT(bezPanelu.height(), sPanelem.height()) << popisRamu(bezPanelu);
        const QPoint podHlavnim(bezPanelu.left(), bezPanelu.bottom() + 1);
        const QString okno = e.Okno(titulekPanelu);
        ASSERT_FALSE(okno.isEmpty()) << "the panel does not float";
        const QRect panel = e.Ram(titulekPanelu, [&](const QRect& r) { return r.topLeft() == podHlavnim; });
        EXPECT_EQ(panel.topLeft(), podHlavnim) << popisRamu(panel) << " below " << popisRamu(bezPanelu);
        EXPECT_TRUE(kObrazovkaUmisteni.contains(panel)) << popisRamu(panel);
        // Its two rows, without scroll bars: the client of the horizontal layout.
        EXPECT_EQ(ramy::Klient(e.displej, e.Okno(titulekPanelu)).size(), QSize(450, 50));

        // "V hlavním okně": no window of its own, and the main window holds it again.
        e.Klavesy(hlavni, doPodmenu + QStringList{QStringLiteral("Return")});
        EXPECT_TRUE(e.displej.CekejNaZavreni(titulekPanelu)) << "the panel still floats";
        const QRect zpet = e.Ram(titulekHlavniho, [&](const QRect& r) { return r == sPanelem; });
        EXPECT_EQ(zpet, sPanelem) << popisRamu(zpet) << " at the start " << popisRamu(sPanelem);
        // Nothing of the panel stands apart from the main window, shown or off the screen.
        const QString vsechna = ramy::Vystup(e.displej, QStringLiteral("xwininfo"),
                                             {QStringLiteral("-root"), QStringLiteral("-tree")});
        EXPECT_FALSE(vsechna.contains(QStringLiteral("\"Informace\""))) << vsechna.toStdString();
    }
}

// A window manager stopped while a dialog shows (openbox stopped, as a stalled one stands): the
// program goes on (its timers run) while it waits for the frame the manager does not tell, and
// once the manager frames the dialog, the dialog's frame stands in the middle of the screen, where
// its rule puts it, and stays there.
namespace {

const char* const kZastavenySpravce = "QUILORA_ZASTAVENY_SPRAVCE";

void ZastavenySpravce(pid_t spravce)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Zastavený správce"));
    dialog.resize(300, 200);
    NastavPravidloUmisteni(&dialog, TPravidloUmisteni::StredObrazovky);
    int tiku = 0;
    QTimer hodiny;
    hodiny.setInterval(20);
    QObject::connect(&hodiny, &QTimer::timeout, [&tiku] { ++tiku; });
    hodiny.start();
    ASSERT_EQ(::kill(spravce, SIGSTOP), 0);
    dialog.show();
    const int behemZobrazeni = tiku;
    ::kill(spravce, SIGCONT);
    EXPECT_GT(behemZobrazeni, 0) << "the program stood still while it waited for the frame";
    const QRect ram = ramNaMiste(dialog, [](const QRect& r) { return naStredu(r, kObrazovkaDialogu); });
    EXPECT_TRUE(naStredu(ram, kObrazovkaDialogu)) << popisRamu(ram);
    QTest::qWait(1000);
    EXPECT_EQ(ramNaDispleji(dialog), ram) << "a second later";
}

} // namespace

TEST(UmisteniOkenNaDispleji, AStalledWindowManagerStopsNothingAndTheFrameStillComesToItsPlace)
{
    if (qEnvironmentVariableIsSet(kZastavenySpravce)) {
        ZastavenySpravce(static_cast<pid_t>(qEnvironmentVariableIntValue(kZastavenySpravce)));
        return;
    }
    fixtures::Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";
    const QString spravce = displej.SpustSpravceOken();
    ASSERT_TRUE(spravce.isEmpty()) << spravce.toStdString();
    QProcess dite;
    QProcessEnvironment env = displej.Prostredi();
    env.insert(QString::fromLatin1(kZastavenySpravce), QString::number(displej.PidSpravceOken()));
    dite.setProcessEnvironment(env);
    dite.setProcessChannelMode(QProcess::MergedChannels);
    dite.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=UmisteniOkenNaDispleji.AStalledWindowManagerStopsNothingAndTheFrameStillComesToItsPlace")});
    QByteArray vystup;
    const bool skoncilo = playerfix::WaitForEnd(dite, vystup, 120000);
    // The manager goes on whatever the child did.
    displej.ZastavSpravceOken(false);
    ASSERT_TRUE(skoncilo) << vystup.toStdString();
    EXPECT_TRUE(dite.exitCode() == 0 && vystup.contains("[  PASSED  ] 1 test")) << vystup.toStdString();
}

// A frame asked for of the X server directly (the program's putting back of a window the toolkit
// misplaced), whichever corner the window's position names by the toolkit's last placing of it:
// the window manager keeps the place as the window's own, and a manager that takes the window in
// anew (openbox restarting lets every window go at the place it keeps and frames it again) lays
// the frame out at that place, not a frame's width off. So also where the window's gravity
// changed after the place was asked for, which the manager does not count into the place it
// keeps: the program puts the window it let go where the next one frames it at its place.
namespace {

const char* const kRamOdServeru = "QUILORA_RAM_OD_SERVERU";

// The window's size hints with static gravity, as the toolkit writes them when it places the
// window by its client area next, here with nothing placed.
void statickaTihu(const QWidget& okno)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(okno.winId());
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
    ASSERT_NE(r, nullptr);
    std::vector<uint32_t> napovedy(18, 0);
    const int delka = xcb_get_property_value_length(r) / 4;
    std::copy_n(static_cast<const uint32_t*>(xcb_get_property_value(r)), std::min(delka, 18), napovedy.begin());
    std::free(r);
    napovedy[0] |= 1u << 9;
    napovedy[17] = XCB_GRAVITY_STATIC;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        napovedy.data());
    xcb_flush(c);
}

// A titled window shown and framed by the window manager: the frame's widths as the toolkit took
// them, none where it was never framed.
QMargins ukazOramovane(QWidget& okno, const QString& titulek)
{
    okno.setWindowTitle(titulek);
    okno.resize(300, 200);
    okno.show();
    if (!QTest::qWaitForWindowExposed(&okno, 20000) ||
        ramNaMiste(okno, [](const QRect& ram) { return !ram.isEmpty(); }).isEmpty())
        return {};
    if (!QTest::qWaitFor([&okno] { return !okno.windowHandle()->frameMargins().isNull(); }, 20000))
        return {};
    return okno.windowHandle()->frameMargins();
}

// Counts the window's takings into a frame as the X server reports them to the program. A
// restarting openbox lets the window go onto the root, with the widths of its old frame still
// told, and the next one may frame it in a window of the same number: only the reparenting tells
// that the new manager has taken it in.
class TOrameni : public QAbstractNativeEventFilter {
public:
    explicit TOrameni(const QWidget& okno) : m_okno(static_cast<xcb_window_t>(okno.winId()))
    {
        qApp->installNativeEventFilter(this);
    }
    ~TOrameni() override { qApp->removeNativeEventFilter(this); }
    TOrameni(const TOrameni&) = delete;
    TOrameni& operator=(const TOrameni&) = delete;
    int Pocet() const { return m_pocet; }
    bool nativeEventFilter(const QByteArray& typ, void* zprava, qintptr*) override
    {
        if (typ != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(zprava);
        if ((e->response_type & ~0x80) == XCB_REPARENT_NOTIFY) {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
            auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            if (r->window == m_okno && r->event == m_okno &&
                r->parent != xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data->root)
                ++m_pocet;
        }
        return false;
    }

private:
    xcb_window_t m_okno;
    int m_pocet = 0;
};

void RamOdServeru()
{
    DrzRamyPoOdchoduSpravce();
    const struct {
        const char* popis;
        bool klientem;
        bool statickaPotom;
    } radky[] = {{"the toolkit placed it last by its client area", true, false},
                 {"the toolkit placed it last by its frame", false, false},
                 {"placed by its frame, the gravity made static after", false, true}};
    const QPoint prvni(200, 150);
    const QPoint cil(320, 260);
    for (const auto& r : radky) {
        SCOPED_TRACE(r.popis);
        QWidget okno;
        const QMargins okraje = ukazOramovane(okno, QStringLiteral("Rám od serveru"));
        ASSERT_FALSE(okraje.isNull()) << "never framed, or the toolkit took no frame";
        QTest::qWait(300);
        if (r.klientem)
            okno.move(prvni);
        else
            okno.windowHandle()->setFramePosition(prvni);
        ASSERT_EQ(ramNaMiste(okno, [&](const QRect& ram) { return ram.topLeft() == prvni; }).topLeft(), prvni);
        ASSERT_TRUE(PozadejRamNa(&okno, cil));
        ASSERT_EQ(ramNaMiste(okno, [&](const QRect& ram) { return ram.topLeft() == cil; }).topLeft(), cil);
        if (r.statickaPotom) {
            statickaTihu(okno);
            QTest::qWait(500);
        }
        const TOrameni orameni(okno);
        QProcess restart;
        restart.start(QStringLiteral("openbox"), {QStringLiteral("--restart")});
        ASSERT_TRUE(restart.waitForFinished(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return orameni.Pocet() > 0 && !ramNaDispleji(okno).isEmpty(); }, 30000))
            << "not framed again";
        const QRect potom = ramNaMiste(okno, [&](const QRect& ram) { return ram.topLeft() == cil; });
        EXPECT_EQ(potom.topLeft(), cil) << popisRamu(potom);
    }
}

} // namespace

TEST(UmisteniOkenNaDispleji, AFrameAskedForOfTheServerStandsThereWhenTheWindowManagerFramesTheWindowAnew)
{
    if (qEnvironmentVariableIsSet(kRamOdServeru)) {
        RamOdServeru();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kRamOdServeru,
        QStringLiteral("UmisteniOkenNaDispleji.AFrameAskedForOfTheServerStandsThereWhenTheWindowManagerFramesTheWindowAnew"));
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

// The frame asked for of the X server at the point where the window's client stands: a window
// manager started anew frames a window of static gravity around its client, and the program then
// puts the frame back where it stood, which is that point. The manager takes a request for a place
// it keeps for the window already (here the client's corner) for no move, whatever corner the
// request names; the frame must still go there, and the window's follower must take none of it
// for the author's move.
namespace {

const char* const kRamNaMisteKlienta = "QUILORA_RAM_NA_MISTE_KLIENTA";

void RamNaMisteKlienta()
{
    const struct {
        const char* popis;
        // The toolkit asks for the frame there first, as the program's putting back does: it
        // writes north-west gravity into the window's size hints, and the manager does not move
        // the window for it.
        bool toolkitemNejdriv;
    } radky[] = {{"asked for by the frame's corner (the toolkit asked first)", true},
                 {"asked for by the client's corner (static gravity still)", false}};
    const QPoint cil(320, 260);
    for (const auto& r : radky) {
        SCOPED_TRACE(r.popis);
        QWidget okno;
        const QMargins okraje = ukazOramovane(okno, QStringLiteral("Rám na místě klienta"));
        ASSERT_FALSE(okraje.isNull()) << "never framed, or the toolkit took no frame";
        // Its client placed at the point: the manager keeps the client's corner for it.
        okno.windowHandle()->setPosition(cil);
        const QPoint ramKlienta = cil - QPoint(okraje.left(), okraje.top());
        ASSERT_EQ(ramNaMiste(okno, [&](const QRect& ram) { return ram.topLeft() == ramKlienta; }).topLeft(), ramKlienta);
        auto* sledovani = new TSledovaniPresunu(&okno);
        QSignalSpy autor(sledovani, &TSledovaniPresunu::AutorPresunul);
        if (r.toolkitemNejdriv) {
            OznamPozadavekProgramu(&okno, cil);
            okno.windowHandle()->setFramePosition(cil);
        }
        ASSERT_TRUE(PozadejRamNa(&okno, cil));
        const QRect potom = ramNaMiste(okno, [&](const QRect& ram) { return ram.topLeft() == cil; });
        EXPECT_EQ(potom.topLeft(), cil) << popisRamu(potom);
        QTest::qWait(300);
        EXPECT_EQ(ramNaDispleji(okno).topLeft(), cil) << "a moment later";
        EXPECT_EQ(autor.count(), 0) << "the program's own placing taken for the author's move";
    }
}

} // namespace

TEST(UmisteniOkenNaDispleji, AFrameAskedForOfTheServerWhereTheWindowsClientStandsGoesThere)
{
    if (qEnvironmentVariableIsSet(kRamNaMisteKlienta)) {
        RamNaMisteKlienta();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kRamNaMisteKlienta, QStringLiteral("UmisteniOkenNaDispleji.AFrameAskedForOfTheServerWhereTheWindowsClientStandsGoesThere"));
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

// A frame put back at a place the toolkit believes it stands at already, while the program's
// request for another place is still on its way: on a busy machine the window manager's report
// of the earlier place may come after that request, and the toolkit, believing the report, sends
// nothing for the putting back. The frame must end where the program asked for it last.
namespace {

const char* const kPozdniZprava = "QUILORA_POZDNI_ZPRAVA";
const char* const kPidSpravce = "QUILORA_PID_SPRAVCE";

void PozdniZprava(pid_t spravce)
{
    QWidget okno;
    const QMargins okraje = ukazOramovane(okno, QStringLiteral("Pozdní zpráva"));
    ASSERT_FALSE(okraje.isNull()) << "never framed, or the toolkit took no frame";
    const QPoint poprve(100, 100);
    const QPoint zpet(200, 150);
    const QPoint jinam(320, 260);
    SetFramePosition(&okno, poprve);
    ASSERT_EQ(ramNaMiste(okno, [&](const QRect& ram) { return ram.topLeft() == poprve; }).topLeft(), poprve);
    ASSERT_TRUE(QTest::qWaitFor([&okno, poprve] { return okno.frameGeometry().topLeft() == poprve; }, 20000));
    // The manager moves the frame and reports it while the program takes none of its events.
    SetFramePosition(&okno, zpet);
    QElapsedTimer hodiny;
    hodiny.start();
    while (RamNaObrazovce(&okno) != zpet && hodiny.elapsed() < 20000)
        QThread::msleep(50);
    ASSERT_EQ(RamNaObrazovce(&okno), zpet);
    // Busy then: what the program asks for next waits for it.
    ASSERT_EQ(::kill(spravce, SIGSTOP), 0);
    struct TPust {
        pid_t pid;
        ~TPust() { ::kill(pid, SIGCONT); }
    } pust{spravce};
    SetFramePosition(&okno, jinam);
    // The report of the earlier place comes after that request: the toolkit believes it.
    ASSERT_TRUE(QTest::qWaitFor([&okno, zpet] { return okno.frameGeometry().topLeft() == zpet; }, 20000))
        << "the toolkit believes " << popisRamu(okno.frameGeometry());
    SetFramePosition(&okno, zpet);
    ::kill(spravce, SIGCONT);
    const QRect potom = ramNaMiste(okno, [&](const QRect& ram) { return ram.topLeft() == zpet; });
    EXPECT_EQ(potom.topLeft(), zpet) << popisRamu(potom);
    QTest::qWait(500);
    EXPECT_EQ(ramNaDispleji(okno).topLeft(), zpet) << "a moment later";
}

} // namespace

TEST(UmisteniOkenNaDispleji, AFramePutBackWhereTheToolkitWronglyBelievesItStandsGoesThere)
{
    if (qEnvironmentVariableIsSet(kPozdniZprava)) {
        PozdniZprava(static_cast<pid_t>(qEnvironmentVariableIntValue(kPidSpravce)));
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kPozdniZprava, QStringLiteral("UmisteniOkenNaDispleji.AFramePutBackWhereTheToolkitWronglyBelievesItStandsGoesThere"),
        180000, [](fixtures::Displej& displej) {
            const QString spravce = displej.SpustSpravceOken();
            // The child stops the manager itself, at the moment the case needs.
            qputenv(kPidSpravce, QByteArray::number(displej.PidSpravceOken()));
            return spravce;
        });
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

// A window placed by its frame while the window manager has framed it but the program has not
// taken the frame yet (a busy program whose events wait): the frame goes straight to its place and
// size. It never stands where the client's corner at that place would put it, a title bar higher,
// nor with the frame's size given to its client, for whatever follows the window then follows a
// place it never keeps.
namespace {

const char* const kMistoPredPrevzetim = "QUILORA_MISTO_PRED_PREVZETIM_RAMU";

// The places the frames on the screen are moved to, as the X server tells a watcher of the root.
class TMistaRamu {
public:
    TMistaRamu() : m_c(xcb_connect(nullptr, nullptr))
    {
        const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root, XCB_CW_EVENT_MASK,
                                     &maska);
        synchronizuj();
    }
    ~TMistaRamu() { xcb_disconnect(m_c); }
    // The places and sizes the frame was given since the last call.
    QList<QRect> Mista(xcb_window_t ram)
    {
        synchronizuj();
        QList<QRect> mista;
        while (xcb_generic_event_t* u = xcb_poll_for_event(m_c)) {
            if ((u->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
                const auto* k = reinterpret_cast<const xcb_configure_notify_event_t*>(u);
                if (k->window == ram)
                    mista.append(QRect(k->x, k->y, k->width, k->height));
            }
            std::free(u);
        }
        return mista;
    }

private:
    // Every event the server has sent so far is here once an answer comes.
    void synchronizuj() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    xcb_connection_t* m_c;
};

// The window the window manager framed the window in; none while it stands on the root.
xcb_window_t ramoveOkno(const QWidget& okno)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    xcb_window_t id = static_cast<xcb_window_t>(okno.winId());
    for (;;) {
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
        if (!r)
            return 0;
        const xcb_window_t rodic = r->parent, koren = r->root;
        std::free(r);
        if (rodic == koren)
            return id == static_cast<xcb_window_t>(okno.winId()) ? 0 : id;
        id = rodic;
    }
}

void MistoPredPrevzetimRamu()
{
    TMistaRamu sledovani;
    const struct {
        const char* popis;
        // The client's size asked for, the shown window's being 300x200.
        QSize klient;
        // Placed there before it showed, as a kept layout places a window (with the frame unknown
        // then, the toolkit counts the client where the frame is to stand).
        bool predZobrazenim;
    } radky[] = {{"the same size", {300, 200}, false},
                 {"another size", {360, 250}, false},
                 {"another size, placed there before it showed", {360, 250}, true}};
    for (const auto& r : radky) {
        // Which of the requests the manager takes first varies: each case is tried a few times.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(r.popis);
            SCOPED_TRACE(i);
            const QPoint misto(60 + 40 * i, 40 + 30 * i);
            QWidget okno;
            okno.setWindowTitle(QStringLiteral("Před převzetím rámu"));
            okno.resize(300, 200);
            okno.move(500, 300);
            if (r.predZobrazenim)
                SetOuterBounds(&okno, QRect(misto, r.klient + QSize(2, 21)));
            okno.show();
            // Framed, its frame's widths told, while the program runs none of its events.
            QElapsedTimer hodiny;
            hodiny.start();
            while ((!OznamenyRam(okno.winId()) || !RamZeStromu(okno.winId()) || !ramoveOkno(okno)) &&
                   hodiny.elapsed() < 20000)
                QThread::msleep(20);
            const std::optional<QMargins> okraje = OznamenyRam(okno.winId());
            ASSERT_TRUE(okraje && !okraje->isNull()) << "never framed";
            ASSERT_TRUE(okno.windowHandle()->frameMargins().isNull()) << "the program took the frame already";
            const xcb_window_t ram = ramoveOkno(okno);
            const QSize predtim = ramNaDispleji(okno).size();
            sledovani.Mista(ram);
            const QRect cil(misto, r.klient + QSize(okraje->left() + okraje->right(), okraje->top() + okraje->bottom()));
            SetOuterBounds(&okno, cil);
            const QRect potom = ramNaMiste(okno, [&](const QRect& stoji) { return stoji == cil; });
            EXPECT_EQ(potom, cil) << popisRamu(potom);
            QTest::qWait(300);
            // The place first, at the size it had, then the size: the toolkit asks for the place
            // with the size it knows, and learns the new one from the window manager.
            QStringList jinde;
            for (const QRect& videny : sledovani.Mista(ram))
                if (videny != cil && videny != QRect(cil.topLeft(), predtim))
                    jinde << QString::fromStdString(popisRamu(videny));
            EXPECT_TRUE(jinde.isEmpty()) << "the frame stood at " << jinde.join(QStringLiteral(", ")).toStdString()
                                         << " on its way to " << popisRamu(cil);
            EXPECT_EQ(okno.frameGeometry(), cil) << "the program believes " << popisRamu(okno.frameGeometry());
        }
    }
}

} // namespace

TEST(UmisteniOkenNaDispleji, AWindowPlacedBeforeTheProgramTookItsFrameGoesStraightToItsPlace)
{
    if (qEnvironmentVariableIsSet(kMistoPredPrevzetim)) {
        MistoPredPrevzetimRamu();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kMistoPredPrevzetim, QStringLiteral("UmisteniOkenNaDispleji.AWindowPlacedBeforeTheProgramTookItsFrameGoesStraightToItsPlace"));
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
