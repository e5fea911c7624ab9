// The real editor on an X display with a window manager (Xvfb and openbox): its main window and
// its page list open with their frames, title bars included, on the screen where the default
// layout puts them: the main window's frame at the top left corner, the page list's at the top
// right one. Pages stand with their frames where they are placed: a new page below the main
// window, a page read from a test at the place its record gives.
#include "../player/PlayerFixtures.h"
#include "RamyOken.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ramy::Klient;
using ramy::RamNaMiste;

const QString kQuilora = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");

// The shown window of the title; asked again when a search ends empty, as it may on a loaded
// machine where the program still remakes a window it has just shown.
QString Okno(const fixtures::Displej& displej, const QString& titulek)
{
    QString okno;
    for (int i = 0; i < 3 && okno.isEmpty(); ++i)
        okno = displej.Okno(titulek);
    return okno;
}

// What stands on the display when a window does not show: whether the editor and the window
// manager still run and how (the state of each thread: R running, S asleep, T stopped), and the
// windows on the screen with their titles.
std::string stavDispleje(const fixtures::Displej& displej, QProcess& editor)
{
    // What the editor wrote waits in the pipe until asked for.
    editor.waitForReadyRead(1000);
    const auto vlakna = [](qint64 pid) {
        const QString stavy = fixtures::VlaknaProcesu(pid).stavy;
        return stavy.isEmpty() ? QStringLiteral("gone") : stavy;
    };
    return QStringLiteral("editor threads %1, window manager threads %2, editor's output: %3\nwindows:\n%4")
        .arg(vlakna(editor.processId()), vlakna(displej.PidSpravceOken()),
             QString::fromLocal8Bit(editor.readAll()),
             ramy::Vystup(displej, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}))
        .toStdString();
}

// Says what stands on the display when a test still waits close to the suite's time limit, which
// would end it with nothing said: its own waits (a window looked for a minute, then again) may add
// up to more than that on a loaded machine.
class THlidac {
public:
    THlidac(const fixtures::Displej& displej, qint64 editor)
        : m_vlakno([this, &displej, editor] {
              std::unique_lock<std::mutex> zamek(m_zamek);
              if (m_konec.wait_for(zamek, std::chrono::seconds(270), [this] { return m_hotovo; }))
                  return;
              const auto vlakna = [](qint64 pid) {
                  const QString stavy = fixtures::VlaknaProcesu(pid).stavy;
                  return stavy.isEmpty() ? QStringLiteral("gone") : stavy;
              };
              std::fprintf(stderr, "still waiting after 270 s: editor threads %s, window manager threads %s\nwindows:\n%s\n",
                           qPrintable(vlakna(editor)), qPrintable(vlakna(displej.PidSpravceOken())),
                           qPrintable(ramy::Vystup(displej, QStringLiteral("xwininfo"),
                                                   {QStringLiteral("-root"), QStringLiteral("-tree")})));
              std::fflush(stderr);
          })
    {
    }
    ~THlidac()
    {
        {
            std::lock_guard<std::mutex> zamek(m_zamek);
            m_hotovo = true;
        }
        m_konec.notify_all();
        m_vlakno.join();
    }

private:
    std::mutex m_zamek;
    std::condition_variable m_konec;
    bool m_hotovo = false;
    std::thread m_vlakno;
};

// The editor in a folder of its own (no settings: the default layout) on a display with a window
// manager, opening the arguments.
struct TEditorNaDispleji {
    fixtures::Displej displej;
    QTemporaryDir slozka;
    QProcess editor;

    // Empty once the editor runs; else what is missing.
    QString Spust(const QStringList& argumenty = {})
    {
        for (const char* nastroj : {"Xvfb", "xdotool", "openbox", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
                return QString::fromLatin1(nastroj) + QStringLiteral(" is missing (tools/setup installs it)");
        if (displej.Jmeno.isEmpty())
            return QStringLiteral("Xvfb did not start");
        if (const QString spravce = displej.SpustSpravceOken(); !spravce.isEmpty())
            return spravce;
        const QString program = playerfix::CopyOfPlayer(kQuilora, slozka.path());
        if (program.isEmpty())
            return QStringLiteral("the editor could not be copied from ") + kQuilora;
        editor.setProcessEnvironment(displej.Prostredi());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.start(program, argumenty);
        return editor.waitForStarted(10000) ? QString() : QStringLiteral("the editor did not start");
    }
    ~TEditorNaDispleji()
    {
        editor.kill();
        editor.waitForFinished(5000);
    }
};

} // namespace

TEST(RamyNaObrazovce, TheMainWindowAndThePageListOpenWithTheirFramesOnTheScreen)
{
    TEditorNaDispleji e;
    const QString chyba = e.Spust();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    fixtures::Displej& displej = e.displej;
    QProcess& editor = e.editor;
    const QString hlavni = Okno(displej, QStringLiteral("^Quilora - editace"));
    const QString seznam = Okno(displej, QStringLiteral("^Seznam str"));
    ASSERT_FALSE(hlavni.isEmpty()) << stavDispleje(displej, editor);
    ASSERT_FALSE(seznam.isEmpty()) << stavDispleje(displej, editor);

    const QRect ramHlavni = RamNaMiste(displej, QStringLiteral("^Quilora - editace"), [](const QRect& r) { return r.topLeft() == QPoint(0, 0); });
    const QRect ramSeznamu = RamNaMiste(displej, QStringLiteral("^Seznam str"), [](const QRect& r) {
        return r.top() == 0 && r.x() + r.width() == 1024 && r.width() == 260;
    });
    ASSERT_FALSE(ramHlavni.isEmpty());
    ASSERT_FALSE(ramSeznamu.isEmpty());
    // The positions are the frames': the title bars stand on the screen.
    EXPECT_EQ(ramHlavni.topLeft(), QPoint(0, 0));
    EXPECT_EQ(ramSeznamu.top(), 0);
    EXPECT_EQ(ramSeznamu.x() + ramSeznamu.width(), 1024);
    // The page list's default size is its frame's size.
    EXPECT_EQ(ramSeznamu.width(), 260);
}

TEST(RamyNaObrazovce, ANewPageStandsWithItsFrameBelowTheMainWindow)
{
    TEditorNaDispleji e;
    const QString chyba = e.Spust();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QString hlavni = Okno(e.displej, QStringLiteral("^Quilora - editace"));
    const QString stranka = Okno(e.displej, QStringLiteral("^Stranka1$"));
    ASSERT_FALSE(hlavni.isEmpty()) << stavDispleje(e.displej, e.editor);
    ASSERT_FALSE(stranka.isEmpty()) << stavDispleje(e.displej, e.editor);
    const QRect ramHlavni =
        RamNaMiste(e.displej, QStringLiteral("^Quilora - editace"), [](const QRect& r) { return r.topLeft() == QPoint(0, 0); });
    const QRect ramStranky = RamNaMiste(e.displej, QStringLiteral("^Stranka1$"), [&ramHlavni](const QRect& r) {
        return r.topLeft() == QPoint(ramHlavni.x(), ramHlavni.y() + ramHlavni.height() + 5);
    });
    ASSERT_FALSE(ramHlavni.isEmpty());
    ASSERT_FALSE(ramStranky.isEmpty());
    // New pages start 5 pixels below the main window's frame, at its left edge: the page's frame,
    // title bar and all, not its client area.
    EXPECT_EQ(ramStranky.topLeft(), QPoint(ramHlavni.x(), ramHlavni.y() + ramHlavni.height() + 5));
    // The frame has a title bar above the client area.
    EXPECT_GT(ramStranky.height() - Klient(e.displej, stranka).height(), 10);
}

TEST(RamyNaObrazovce, APageReadFromATestStandsWithItsFrameWhereItsRecordPlacesIt)
{
    TEditorNaDispleji e;
    fixtures::Test t;
    fixtures::Page p;
    p.Name = QStringLiteral("Umistena");
    p.Data.Caption = QStringLiteral("Umistena strana");
    p.Data.Left = 300;
    p.Data.Top = 200;
    t.Pages.push_back(p);
    t.Transitions = {QStringLiteral("0,0,S,Umistena,-1,-1"), QStringLiteral("1,0,E,,-1,-1")};
    const QString soubor = fixtures::WriteTst(t, e.slozka.path(), QStringLiteral("umisteni"));
    const QString chyba = e.Spust({soubor});
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    const QString stranka = Okno(e.displej, QStringLiteral("^Umistena strana"));
    ASSERT_FALSE(stranka.isEmpty()) << stavDispleje(e.displej, e.editor);
    const QRect ram =
        RamNaMiste(e.displej, QStringLiteral("^Umistena strana"), [](const QRect& r) { return r.topLeft() == QPoint(300, 200); });
    ASSERT_FALSE(ram.isEmpty());
    EXPECT_EQ(ram.topLeft(), QPoint(300, 200));
    EXPECT_GT(ram.height() - Klient(e.displej, stranka).height(), 10);
}

// ---------------------------------------------------------------------------------------------
// The same windows under a window manager without the extended hints (twm: it tells no frame
// before it draws it, nor its widths after), and under openbox stalled while the editor starts
// (stopped from before the start for 5 s). Each frame stands on the screen by its rule, title bar
// and all, and still stands there a second later:
//
//   window                              where its frame stands
//   the main window                     at the top left corner of the screen
//   the new test's page "Stranka1"      5 pixels below the main window
//   "Nastavení prostředí"               in the middle of the screen
//   its help, "Nápověda - Quilora"      on the screen, clear of the dialog's OK and Storno
//   the open dialog "Nahrání testu"     on the screen, clear of the menu bar
//   a page in the player                at the place its record gives (200, 150)
namespace {

enum class TSpravce { Twm, ZastavenyOpenbox };

const QRect kObrazovka(0, 0, 1024, 768);

std::string popis(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

bool naStredu(const QRect& r, const QRect& oblast)
{
    const QPoint d = r.center() - oblast.center();
    return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1;
}

// Empty once the display's window manager runs as the case wants it; the stalled one is let go
// after 5 s, on its own, while the program starts.
QString spustSpravce(fixtures::Displej& displej, TSpravce spravce, std::unique_ptr<QThread>& pust)
{
    if (spravce == TSpravce::Twm)
        return displej.SpustTwm();
    if (const QString chyba = displej.SpustSpravceOken(); !chyba.isEmpty())
        return chyba;
    if (!displej.ZastavSpravceOken(true))
        return QStringLiteral("openbox could not be stopped");
    pust.reset(QThread::create([&displej] {
        QThread::sleep(5);
        displej.ZastavSpravceOken(false);
    }));
    pust->start();
    return QString();
}

// The window's top ancestor below the root: the frame the window manager drew around it (the
// window itself while it stands unframed).
QString vrchniOkno(const fixtures::Displej& displej, const QString& okno)
{
    QString ted = okno;
    for (int i = 0; i < 16; ++i) {
        const QString strom = ramy::Vystup(displej, QStringLiteral("xwininfo"), {QStringLiteral("-id"), ted, QStringLiteral("-tree")});
        const auto rodic = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)( \\(the root window\\))?")).match(strom);
        if (!rodic.hasMatch() || !rodic.captured(2).isEmpty())
            break;
        ted = rodic.captured(1);
    }
    return ted;
}

// Every place the frames on the screen stand at, as the X server reports it to a watcher of the
// root (xev): a frame that moves after it showed is seen, however briefly it stood elsewhere.
class TPohybyRamu {
public:
    explicit TPohybyRamu(const fixtures::Displej& displej)
    {
        m_xev.setProcessEnvironment(displej.Prostredi());
        m_xev.start(QStringLiteral("stdbuf"), {QStringLiteral("-oL"), QStringLiteral("xev"), QStringLiteral("-root"),
                                               QStringLiteral("-event"), QStringLiteral("substructure")});
        m_xev.waitForStarted(10000);
    }
    ~TPohybyRamu()
    {
        m_xev.kill();
        m_xev.waitForFinished(5000);
    }
    // The places the window stood at on the screen from its first mapping on, the first where it
    // showed (a window parked off the screen until it is placed is not seen there).
    QList<QPoint> MistaOdZobrazeni(const QString& okno)
    {
        // What the watcher has told so far (it tells of each event at once).
        do
            m_vystup += QString::fromLocal8Bit(m_xev.readAllStandardOutput());
        while (m_xev.waitForReadyRead(300));
        static const QRegularExpression udalost(QStringLiteral(
            "(Create|Configure|Map)Notify event, serial \\d+, synthetic \\w+, window 0x[0-9a-f]+,\\s+"
            "(?:event|parent) 0x[0-9a-f]+, window (0x[0-9a-f]+)(?:, \\((-?\\d+),(-?\\d+)\\))?"));
        QList<QPoint> mista;
        std::optional<QPoint> misto;
        bool zobrazeno = false;
        for (auto it = udalost.globalMatch(m_vystup); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(2) != okno)
                continue;
            if (m.captured(1) == u"Map")
                zobrazeno = true;
            else if (!m.captured(3).isEmpty())
                misto = QPoint(m.captured(3).toInt(), m.captured(4).toInt());
            if (zobrazeno && misto && QRect(*misto, QSize(20, 20)).intersects(kObrazovka) &&
                (mista.isEmpty() || mista.back() != *misto))
                mista.append(*misto);
        }
        return mista;
    }

private:
    QProcess m_xev;
    QString m_vystup;
};

struct TRadek {
    std::string okno;
    QRect ram;
    QRect pozdeji;
    bool naMiste;
    QList<QPoint> mista;
};

// The frame of the window once it stands where it belongs, and a second later; the places it
// stood at since it showed.
TRadek zmer(const fixtures::Displej& displej, TPohybyRamu& pohyby, const char* okno, const QString& titulek,
            const std::function<bool(const QRect&)>& naMiste)
{
    const QRect ram = RamNaMiste(displej, titulek, [&](const QRect& r) { return kObrazovka.contains(r) && naMiste(r); });
    QThread::msleep(1000);
    const QString id = displej.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                        titulek})
                           .section(u'\n', 0, 0);
    const QRect pozdeji = id.isEmpty() ? QRect() : ramy::Ram(displej, id);
    const QList<QPoint> mista = id.isEmpty() ? QList<QPoint>() : pohyby.MistaOdZobrazeni(vrchniOkno(displej, id));
    return {okno, ram, pozdeji, !ram.isEmpty() && kObrazovka.contains(ram) && naMiste(ram), mista};
}

void klavesy(const fixtures::Displej& displej, const QString& okno, const QStringList& klavesy)
{
    displej.Aktivuj(okno);
    for (const QString& k : klavesy) {
        displej.Xdotool({QStringLiteral("key"), k});
        QThread::msleep(250);
    }
}

void ramyPodSpravcem(TSpravce spravce)
{
    std::vector<TRadek> tabulka;
    {
        TEditorNaDispleji e;
        ASSERT_FALSE(e.displej.Jmeno.isEmpty()) << "Xvfb did not start";
        std::unique_ptr<QThread> pust;
        const QString chyba = spustSpravce(e.displej, spravce, pust);
        ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        TPohybyRamu pohyby(e.displej);
        const QString program = playerfix::CopyOfPlayer(kQuilora, e.slozka.path());
        ASSERT_FALSE(program.isEmpty());
        for (const char* jmeno : {"quilhelp", "Quilora.html"}) {
            const QString odkud = QDir(QStringLiteral(QUILORA_BINARY_DIR "/bin")).filePath(QString::fromLatin1(jmeno));
            const QString cil = e.slozka.filePath(QString::fromLatin1(jmeno));
            ASSERT_TRUE(QFile::copy(odkud, cil)) << odkud.toStdString();
            QFile(cil).setPermissions(QFile::permissions(odkud));
        }
        e.editor.setProcessEnvironment(e.displej.Prostredi());
        e.editor.setProcessChannelMode(QProcess::MergedChannels);
        e.editor.setWorkingDirectory(e.slozka.path());
        e.editor.start(program, {});
        ASSERT_TRUE(e.editor.waitForStarted(10000));
        const THlidac hlidac(e.displej, e.editor.processId());
        const QString titulekHlavniho = QStringLiteral("^Quilora - editace");
        const QString hlavni = Okno(e.displej, titulekHlavniho);
        ASSERT_FALSE(hlavni.isEmpty()) << stavDispleje(e.displej, e.editor);
        if (pust)
            pust->wait();
        const TRadek radekHlavniho =
            zmer(e.displej, pohyby, "main window", titulekHlavniho, [](const QRect& r) { return r.topLeft() == QPoint(0, 0); });
        tabulka.push_back(radekHlavniho);
        const QRect klientHlavniho = Klient(e.displej, hlavni);
        const QRect nabidka(klientHlavniho.topLeft(), QSize(klientHlavniho.width(), 20));
        // The new test's page, 5 pixels below the main window.
        const QRect ramHlavniho = radekHlavniho.ram;
        tabulka.push_back(zmer(e.displej, pohyby, "Stranka1", QStringLiteral("^Stranka1$"), [&](const QRect& r) {
            return r.topLeft() == QPoint(ramHlavniho.left(), ramHlavniho.top() + ramHlavniho.height() + 5);
        }));

        // "Ostatní" - "Nastavení prostředí", and its help.
        klavesy(e.displej, hlavni, {QStringLiteral("alt+o"), QStringLiteral("Return")});
        const QString titulekDialogu = QStringLiteral("^Nastavení prostředí$");
        const QString dialog = Okno(e.displej, titulekDialogu);
        ASSERT_FALSE(dialog.isEmpty()) << "no settings dialog: " << stavDispleje(e.displej, e.editor);
        tabulka.push_back(zmer(e.displej, pohyby, "Nastavení prostředí", titulekDialogu,
                               [](const QRect& r) { return naStredu(r, kObrazovka); }));
        const QRect klient = Klient(e.displej, dialog);
        const QRect tlacitka(klient.left(), klient.bottom() - 29, klient.width(), 30);
        klavesy(e.displej, dialog, {QStringLiteral("F1")});
        const QString titulekNapovedy = QStringLiteral("^Nápověda - Quilora$");
        const QString napoveda = Okno(e.displej, titulekNapovedy);
        ASSERT_FALSE(napoveda.isEmpty()) << "no help: " << stavDispleje(e.displej, e.editor);
        tabulka.push_back(zmer(e.displej, pohyby, "Nápověda - Quilora", titulekNapovedy, [&](const QRect& r) {
            return !r.intersects(tlacitka) && !r.intersects(nabidka);
        }));
        // The help stays open (a window manager without key bindings of its own closes nothing).
        klavesy(e.displej, Okno(e.displej, titulekDialogu), {QStringLiteral("Escape")});
        EXPECT_TRUE(e.displej.CekejNaZavreni(titulekDialogu));

        // "Soubor" - "Otevřít test".
        klavesy(e.displej, hlavni, {QStringLiteral("ctrl+o")});
        const QString titulekOtevreni = QStringLiteral("^Nahrání testu$");
        ASSERT_FALSE(Okno(e.displej, titulekOtevreni).isEmpty()) << "no open dialog: " << stavDispleje(e.displej, e.editor);
        tabulka.push_back(zmer(e.displej, pohyby, "Nahrání testu", titulekOtevreni,
                               [&](const QRect& r) { return !r.intersects(nabidka); }));
    }
    {
        // A page in the player, at the place its record gives.
        QTemporaryDir slozka;
        playerfix::HracNaDispleji h;
        std::unique_ptr<QThread> pust;
        const QString chyba = spustSpravce(h.displej, spravce, pust);
        ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        TPohybyRamu pohyby(h.displej);
        fixtures::Test t = playerfix::SelfEndingTest();
        t.Pages[0].Data.Akce.Clear();
        t.Pages[0].Data.Caption = QStringLiteral("Stranka hrace");
        t.Pages[0].Data.Left = 200;
        t.Pages[0].Data.Top = 150;
        const QString spusteni = h.Spust(QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun"), slozka.path(), t,
                                         QStringLiteral("stranka"), QStringLiteral("Stranka hrace"));
        if (pust)
            pust->wait();
        ASSERT_TRUE(spusteni.isEmpty()) << spusteni.toStdString();
        tabulka.push_back(zmer(h.displej, pohyby, "page in the player", QStringLiteral("^Stranka hrace$"),
                               [](const QRect& r) { return r.topLeft() == QPoint(200, 150); }));
        h.hrac.kill();
        h.hrac.waitForFinished(5000);
    }
    for (const TRadek& r : tabulka) {
        EXPECT_TRUE(r.naMiste) << r.okno << ": " << popis(r.ram);
        EXPECT_EQ(r.pozdeji, r.ram) << r.okno << ": a second later " << popis(r.pozdeji);
        QStringList mista;
        for (const QPoint& p : r.mista)
            mista << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        // Where it first showed it stays: the frame's place was right before the frame came. The new
        // test's page starts below the main window's frame and follows it while that frame comes
        // (a stalled manager frames it late), so it may move once. So may the main window, the
        // program's first: on a busy machine it can show before any frame was there to learn from,
        // and it then moves once by the border's width when its own comes.
        if (r.okno != "Stranka1" && r.okno != "main window") {
            EXPECT_EQ(r.mista.size(), 1) << r.okno << ": stood at " << mista.join(QStringLiteral(" then ")).toStdString();
        }
        std::printf("%s: %s, a second later %s, since it showed at %s\n", r.okno.c_str(), popis(r.ram).c_str(),
                    popis(r.pozdeji).c_str(), qPrintable(mista.join(QStringLiteral(" then "))));
    }
    EXPECT_EQ(tabulka.size(), 6u);
}

} // namespace

TEST(RamyNaObrazovce, EveryWindowStandsByItsRuleUnderAWindowManagerWithoutTheExtendedHints)
{
    ramyPodSpravcem(TSpravce::Twm);
}

TEST(RamyNaObrazovce, EveryWindowStandsByItsRuleUnderAWindowManagerStalledWhileTheProgramStarts)
{
    ramyPodSpravcem(TSpravce::ZastavenyOpenbox);
}

// ---------------------------------------------------------------------------------------------
// The window manager started anew while the editor runs: told to restart itself, or killed (as
// one that crashes ends) and started again. A manager killed leaves each client where it stood
// inside its frame, and the next one frames a window placed by its frame's corner around that
// place: such a window stood a title bar lower after it. Every frame stands where it stood:
//
//   window                                 stands (the layout stored before the start)
//   the main window                        at 50, 30
//   the page list                          at 700, 100
//   the info panel, floating               at 100, 400
//   the new test's page "Stranka1"         5 pixels below the main window
//   a page in the player beside the editor  in the middle of the screen (its record's place)
namespace {

// The window the window manager framed the window in, as xwininfo names it; empty while the
// window stands on the root.
QString ramoveOkno(const fixtures::Displej& displej, const QString& okno)
{
    const QString strom = ramy::Vystup(displej, QStringLiteral("xwininfo"), {QStringLiteral("-id"), okno, QStringLiteral("-tree")});
    const auto rodic = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)( \\(the root window\\))?")).match(strom);
    return rodic.hasMatch() && rodic.captured(2).isEmpty() ? rodic.captured(1) : QString();
}

} // namespace

TEST(RamyNaObrazovce, EveryFrameStaysWhereItStoodWhenTheWindowManagerStartsAnew)
{
    const struct {
        const char* popis;
        bool zabit;
    } pripady[] = {{"openbox --restart", false}, {"killed and started again", true}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        TEditorNaDispleji e;
        {
            QFile ini(e.slozka.filePath(QStringLiteral("quilora.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[Parametry]\r\nUkladatProstredi=1\r\n[Prostredi]\r\nHlavOknoX=50\r\nHlavOknoY=30\r\n"
                      "SezStranekZobrazen=1\r\nSezStranekX=700\r\nSezStranekY=100\r\nSezStranekS=260\r\n"
                      "SezStranekV=200\r\nInfoPanelVHlOkne=1\r\nInfoPanelZobrazen=1\r\nInfoPanelX=100\r\n"
                      "InfoPanelY=400\r\nInfoPanelS=450\r\nInfoPanelV=80\r\n");
        }
        const QString chyba = e.Spust();
        ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        const THlidac hlidac(e.displej, e.editor.processId());
        // The player beside it, its titled page centred on the screen.
        QTemporaryDir slozkaHrace;
        QProcess hrac;
        QString oknoHrace;
        fixtures::Test t = playerfix::SelfEndingTest();
        t.Pages[0].Data.Akce.Clear();
        t.Pages[0].Data.Caption = QStringLiteral("Stranka hrace");
        t.Pages[0].Data.FormPosition = fpCenter;
        const QString spusteni =
            playerfix::HracNaDispleji::SpustNa(e.displej, hrac, oknoHrace, QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun"),
                                               slozkaHrace.path(), t, QStringLiteral("stranka"), QStringLiteral("Stranka hrace"));
        ASSERT_TRUE(spusteni.isEmpty()) << spusteni.toStdString();
        struct TOkno {
            const char* jmeno;
            QString titulek;
            // Whether the frame stands where it belongs, given the main window's frame.
            std::function<bool(const QRect& r, const QRect& hlavni)> naMiste;
            QString id;
            QRect ram;
        };
        auto pevne = [](QPoint p) { return [p](const QRect& r, const QRect&) { return r.topLeft() == p; }; };
        std::vector<TOkno> okna = {
            {"main window", QStringLiteral("^Quilora - editace"), pevne(QPoint(50, 30)), {}, {}},
            {"page list", QStringLiteral("^Seznam str"), pevne(QPoint(700, 100)), {}, {}},
            {"info panel", QStringLiteral("^Informace$"), pevne(QPoint(100, 400)), {}, {}},
            {"the new test's page", QStringLiteral("^Stranka1$"),
             [](const QRect& r, const QRect& hlavni) {
                 return r.topLeft() == QPoint(hlavni.x(), hlavni.y() + hlavni.height() + 5);
             },
             {}, {}},
            {"the player's page", QStringLiteral("^Stranka hrace$"),
             [](const QRect& r, const QRect&) { return naStredu(r, kObrazovka); }, {}, {}}};
        for (TOkno& o : okna) {
            o.id = Okno(e.displej, o.titulek);
            ASSERT_FALSE(o.id.isEmpty()) << o.jmeno << ": " << stavDispleje(e.displej, e.editor);
            const QRect hlavni = okna.front().ram;
            o.ram = RamNaMiste(e.displej, o.titulek, [&](const QRect& r) { return o.naMiste(r, hlavni); });
            ASSERT_TRUE(o.naMiste(o.ram, hlavni)) << o.jmeno << " before: " << popis(o.ram);
        }
        std::vector<QString> ramyPredtim;
        for (const TOkno& o : okna)
            ramyPredtim.push_back(ramoveOkno(e.displej, o.id));

        const QString znovu = e.displej.SpravceOkenZnovu(pripad.zabit);
        ASSERT_TRUE(znovu.isEmpty()) << znovu.toStdString();
        for (size_t i = 0; i < okna.size(); ++i) {
            const TOkno& o = okna[i];
            // Until the new manager has framed the window.
            QElapsedTimer hodiny;
            hodiny.start();
            QString ram;
            while (((ram = ramoveOkno(e.displej, o.id)).isEmpty() || ram == ramyPredtim[i]) && hodiny.elapsed() < 30000)
                QThread::msleep(100);
            ASSERT_FALSE(ram.isEmpty()) << o.jmeno << " was not framed again";
            const QRect potom = RamNaMiste(e.displej, o.titulek, [&o](const QRect& r) { return r == o.ram; });
            EXPECT_EQ(potom, o.ram) << o.jmeno << ": stood at " << popis(o.ram) << ", now at " << popis(potom);
        }
        hrac.kill();
        hrac.waitForFinished(5000);
    }
}
