// The real editor on a display with a window manager, driven by the mouse and keys: what only
// shows there (the window manager places, frames, moves, minimises and activates the windows).
// Beside the editor's modal boxes, the player's question.
#include "../player/PlayerFixtures.h"
#include "NezobrazitelneStranky.h"
#include "QtPrinters.h"
#include "RamyOken.h"
#include "ZleSoubory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace playerfix;

namespace {

const QString kQuilora = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilora");
const QString kUkazka = QStringLiteral(QUILORA_BINARY_DIR "/bin/sample");

// Every file below the folder but the editor's own (the program and its environment file), with
// a digest of its bytes.
QStringList otiskSlozky(const QString& slozka)
{
    QStringList otisk;
    QDirIterator it(slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString jmeno = QDir(slozka).relativeFilePath(f);
        if (jmeno == u"quilora" || jmeno == u"quilora.ini")
            continue;
        otisk << jmeno + u' ' +
                     QString::fromLatin1(QCryptographicHash::hash(ReadAll(f), QCryptographicHash::Sha256).toHex());
    }
    otisk.sort();
    return otisk;
}

bool kopirujSlozku(const QString& odkud, const QString& kam)
{
    QDirIterator it(odkud, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString cil = QDir(kam).filePath(QDir(odkud).relativeFilePath(f));
        QDir().mkpath(QFileInfo(cil).absolutePath());
        if (!QFile::copy(f, cil))
            return false;
    }
    return true;
}

// The editor, copied into a folder of its own (its environment file is written beside it), shown
// on a display of its own with a window manager.
struct EditorNaDispleji {
    // What is missing or failed; empty once the window titled so shows.
    QString Spust(const QString& slozka, const QStringList& argumenty, const QString& titulek)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return QStringLiteral("xdotool is missing (tools/setup installs it)");
        if (const QString chyba = podTwm ? displej.SpustTwm() : displej.SpustSpravceOken(); !chyba.isEmpty())
            return chyba;
        const QString program = CopyOfPlayer(kQuilora, slozka);
        if (program.isEmpty())
            return QStringLiteral("the editor could not be copied from ") + kQuilora;
        editor.setProcessEnvironment(displej.Prostredi());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.setWorkingDirectory(slozka);
        editor.start(program, argumenty);
        if (!editor.waitForStarted(10000))
            return QStringLiteral("the editor did not start");
        // A loaded machine starts the editor slowly.
        const QString okno = OknoDo(titulek, 60000);
        if (okno.isEmpty())
            return QStringLiteral("no window titled ") + titulek + QStringLiteral(": ") + QString::fromLocal8Bit(editor.readAll());
        // The window manager has placed the window.
        if (!displej.CekejNaKlid(okno))
            return QStringLiteral("the window titled ") + titulek + QStringLiteral(" does not stand still");
        return QString();
    }
    // A shown window whose title matches, waiting at most the time (0: one look); empty when none
    // shows.
    QString OknoDo(const QString& titulek, int ms) const
    {
        for (int i = 0; i < std::max(1, ms / 100); ++i) {
            const QString id = displej.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--name"), titulek})
                                   .section(u'\n', 0, 0);
            if (!id.isEmpty())
                return id;
            QThread::msleep(100);
        }
        return QString();
    }
    // Closes the main window as the author does (the window manager's Alt+F4).
    // On a loaded machine the window manager may give the keyboard to the window late, and the
    // keys go elsewhere: the keys are pressed once the window has the keyboard, and again should
    // neither the window go nor a question come up.
    // The main window of no open test is titled "Quilora" alone.
    void ZavriHlavniOkno(const QString& titulek = QStringLiteral("^Quilora - ")) const
    {
        const QString hlavni = displej.Okno(titulek);
        for (int pokus = 0; pokus < 3; ++pokus) {
            displej.Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), hlavni});
            for (int i = 0; i < 50 && displej.Xdotool({QStringLiteral("getactivewindow")}) != hlavni; ++i)
                QThread::msleep(100);
            displej.Xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
            for (int i = 0; i < 50; ++i) {
                if (editor.state() == QProcess::NotRunning || !OknoDo(QStringLiteral("^(Potvrzení|Upozornění)$"), 100).isEmpty() ||
                    OknoDo(titulek, 100).isEmpty())
                    return;
                QThread::msleep(100);
            }
        }
    }
    // After the main window was closed: the question of the title, once it shows (its window), or
    // nothing once the editor has ended without it (or keeps running 30 s on, which the wait for
    // its end then tells). The editor handles the close after all the input before it, so what
    // that input raised has shown by then.
    QString OtazkaNeboKonec(const QString& titulek)
    {
        QElapsedTimer hodiny;
        hodiny.start();
        while (hodiny.elapsed() < 30000) {
            if (editor.state() == QProcess::NotRunning || editor.waitForFinished(100))
                return QString();
            if (const QString otazka = OknoDo(titulek, 100); !otazka.isEmpty())
                return otazka;
        }
        return QString();
    }
    // Waits for the editor to end (perhaps it has already); one still running after the time is
    // killed. True when it ended; its output either way.
    bool Konec(QByteArray& vystup, int ms)
    {
        if (editor.state() == QProcess::NotRunning) {
            vystup = editor.readAll();
            return true;
        }
        return WaitForEnd(editor, vystup, ms);
    }
    ~EditorNaDispleji()
    {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished();
        }
    }

    Displej displej;
    QProcess editor;
    // Shown under twm, which keeps no dialog above its owner, in place of openbox.
    bool podTwm = false;
};

} // namespace

// A test just opened is unchanged: the window manager placing and sizing its pages is no edit,
// so closing asks nothing and rewrites nothing. One label moved is an edit: closing asks whether
// to save, and "Ne" leaves the files as they were.
TEST(QuiloraNaDispleji, AnOpenedTestIsUnchangedUntilTheAuthorEditsIt)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    for (const bool upravit : {false, true}) {
        SCOPED_TRACE(upravit ? "one label moved" : "only opened");
        QTemporaryDir dir;
        ASSERT_TRUE(kopirujSlozku(kUkazka, dir.path()));
        const auto puvodni = otiskSlozky(dir.path());
        EditorNaDispleji e;
        ASSERT_EQ(e.Spust(dir.path(), {dir.filePath(QStringLiteral("ukazka.tst"))}, QStringLiteral("Ukázkový test")),
                  QString());
        if (upravit) {
            // The heading "Nadpis" at 30, 25 of the first page, dragged by the mouse.
            const QString stranka = e.displej.Okno(QStringLiteral("Ukázkový test"));
            e.displej.Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), stranka});
            e.displej.Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), stranka, QStringLiteral("50"),
                               QStringLiteral("38"), QStringLiteral("mousedown"), QStringLiteral("1")});
            for (int krok = 1; krok <= 4; ++krok)
                e.displej.Xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("5"), QStringLiteral("3")});
            // The editor takes the drag before the close that follows it.
            e.displej.Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        }
        e.ZavriHlavniOkno();
        const QString otazka = e.OtazkaNeboKonec(QStringLiteral("^Potvrzení$"));
        if (upravit) {
            ASSERT_FALSE(otazka.isEmpty()) << "closing an edited test asks nothing";
            e.displej.Aktivuj(otazka);
            e.displej.Xdotool({QStringLiteral("key"), QStringLiteral("alt+n")});
        } else {
            EXPECT_TRUE(otazka.isEmpty()) << "closing a test only opened asks whether to save it";
            if (!otazka.isEmpty()) {
                e.displej.Aktivuj(otazka);
                e.displej.Xdotool({QStringLiteral("key"), QStringLiteral("alt+n")});
            }
        }
        QByteArray vystup;
        EXPECT_TRUE(e.Konec(vystup, 15000)) << vystup.toStdString();
        EXPECT_EQ(otiskSlozky(dir.path()), puvodni) << "the test's files were written";
    }
}

// A FIFO at the name of the editor's settings: before, the editor waited for a writer for ever
// behind its splash and no main window showed. Now it starts with every setting's default, and
// at its end leaves the FIFO as it stood rather than putting a file of its own in its place.
TEST(QuiloraNaDispleji, ASettingsFileThatIsAFifoGivesTheDefaultsAndStaysAsItStood)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("quilora.ini"));
    ASSERT_TRUE(zlesoubory::Vytvor(ini, zlesoubory::Druh::Roura));
    EditorNaDispleji e;
    ASSERT_EQ(e.Spust(dir.path(), {}, QStringLiteral("^Quilora - ")), QString());
    e.ZavriHlavniOkno();
    EXPECT_TRUE(e.OtazkaNeboKonec(QStringLiteral("^(Potvrzení|Upozornění|Chyba)$")).isEmpty())
        << "closing the editor asks or warns";
    QByteArray vystup;
    EXPECT_TRUE(e.Konec(vystup, 20000)) << vystup.toStdString();
    const QFileInfo info(ini);
    EXPECT_TRUE(info.exists() && !info.isFile() && !info.isDir()) << "the FIFO was written over";
}

// A test named on the command line whose page the editor could not show (too many components to
// paint, no or a negative width or height) is refused in a box with the reader's reason; the
// editor goes on with its own window and ends when the author closes it.
TEST(QuiloraNaDispleji, ATestOfAPageTheEditorCannotShowIsRefusedAndTheEditorGoesOn)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    const auto stranky = fixtures::NezobrazitelneStranky();
    // The first of each kind, each in one file form.
    const struct {
        size_t stranka;
        bool tpt;
    } pripady[] = {{0, true}, {2, false}, {7, true}};
    for (const auto& p : pripady) {
        const auto& c = stranky.at(p.stranka);
        SCOPED_TRACE(c.co.toStdString() + (p.tpt ? " .tpt" : " .tst"));
        QTemporaryDir dir;
        const QString test = fixtures::TestSeStrankou(c.stranka, dir.path(), p.tpt);
        EditorNaDispleji e;
        ASSERT_EQ(e.Spust(dir.path(), {test}, QStringLiteral("^Chyba$")), QString());
        const QString chyba = e.displej.Okno(QStringLiteral("^Chyba$"));
        ASSERT_TRUE(e.displej.Aktivuj(chyba));
        e.displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(e.displej.CekejNaZavreni(QStringLiteral("^Chyba$")));
        ASSERT_FALSE(e.OknoDo(QStringLiteral("^Quilora$"), 30000).isEmpty()) << "no main window after the box";
        e.ZavriHlavniOkno(QStringLiteral("^Quilora$"));
        // The test was not opened: nothing is asked on the way out.
        const QString otazka = e.OtazkaNeboKonec(QStringLiteral("^(Potvrzení|Upozornění)$"));
        EXPECT_TRUE(otazka.isEmpty()) << "closing asks: "
                                      << e.displej.Xdotool({QStringLiteral("getwindowname"), otazka}).toStdString();
        if (!otazka.isEmpty()) {
            e.displej.Aktivuj(otazka);
            e.displej.Xdotool({QStringLiteral("key"), QStringLiteral("alt+n")});
        }
        QByteArray vystup;
        ASSERT_TRUE(e.Konec(vystup, 20000)) << vystup.toStdString();
        EXPECT_EQ(e.editor.exitStatus(), QProcess::NormalExit) << vystup.toStdString();
        EXPECT_EQ(e.editor.exitCode(), 0) << vystup.toStdString();
    }
}

// A double click on a page in the page list brings that page's window to the front and gives it
// the keyboard, also when another page covers it (the sample's pages all stand in the screen's
// centre).
TEST(QuiloraNaDispleji, ADoubleClickInThePageListBringsThePageToTheFront)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(kopirujSlozku(kUkazka, dir.path()));
    EditorNaDispleji e;
    ASSERT_EQ(e.Spust(dir.path(), {dir.filePath(QStringLiteral("ukazka.tst"))}, QStringLiteral("Ukázkový test")),
              QString());
    const QString seznam = e.displej.Okno(QStringLiteral("^Seznam stránek$"));
    ASSERT_FALSE(seznam.isEmpty());
    const QString uvod = e.displej.Okno(QStringLiteral("^Ukázkový test$"));
    ASSERT_TRUE(e.displej.CekejNaKlid(seznam));
    // The window that has the keyboard once it is one the double-click may bring up; a loaded
    // machine activates it late, so it is waited for (30 s at most), not looked at after a pause.
    auto dvojklik = [&](int y, const std::function<bool(const QString&)>& cil) {
        e.displej.Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), seznam, QStringLiteral("30"),
                           QString::number(y), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                           QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        QString aktivni;
        QElapsedTimer hodiny;
        hodiny.start();
        do {
            aktivni = e.displej.Xdotool({QStringLiteral("getactivewindow")});
            if (cil(aktivni))
                break;
            QThread::msleep(100);
        } while (hodiny.elapsed() < 30000);
        return aktivni;
    };
    // A page further down the list (below the header and the first row) shows over the first.
    const QString jina =
        dvojklik(62, [&](const QString& a) { return !a.isEmpty() && a != uvod && a != seznam; });
    ASSERT_FALSE(jina.isEmpty());
    ASSERT_NE(jina, uvod);
    ASSERT_NE(jina, seznam);
    // The first row: the first page, shown all along but covered, comes up.
    EXPECT_EQ(dvojklik(29, [&](const QString& a) { return a == uvod; }), uvod) << "the active window is not the first page";
    // In the window manager's stacking order (bottom to top) no page stands above the first.
    if (!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        QProcess xprop;
        xprop.setProcessEnvironment(e.displej.Prostredi());
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        xprop.waitForFinished(10000);
        const QStringList okna = QString::fromLatin1(xprop.readAll()).section(u'#', 1).split(u',', Qt::SkipEmptyParts);
        QStringList poradi;
        for (const QString& o : okna)
            poradi << QString::number(o.trimmed().toULongLong(nullptr, 16));
        const qsizetype iUvod = poradi.indexOf(uvod), iJina = poradi.indexOf(jina);
        ASSERT_GE(iUvod, 0) << poradi.join(u' ').toStdString();
        EXPECT_GT(iUvod, iJina) << "the first page stays under the other";
    }
}

namespace {

QString X(const char* s) { return QString::fromUtf8(s); }

void Aktivuj(const EditorNaDispleji& e, const QString& okno) { e.displej.Aktivuj(okno); }

// Keys pressed in the window, once the window manager has given it the keyboard. The program
// takes them in their order, a menu they open taking those that follow.
void Klavesy(const EditorNaDispleji& e, const QString& okno, const QStringList& klavesy)
{
    Aktivuj(e, okno);
    for (const QString& k : klavesy)
        e.displej.Xdotool({X("key"), k});
}

// The main window's "Test" menu opened by the keyboard (Alt, two to the right, down) and its item
// so many steps up from the top (the list wraps round to its last enabled item).
void PolozkaMenuTest(const EditorNaDispleji& e, int nahoru)
{
    QStringList klavesy{X("Right"), X("Right"), X("Down")};
    for (int i = 0; i < nahoru; ++i)
        klavesy << X("Up");
    klavesy << X("Return");
    Klavesy(e, e.displej.Okno(X("^Quilora - ")), QStringList{X("alt")} + klavesy);
}

// The page's window in the window manager's list, once it stands still there.
QString StrankaVKlidu(const EditorNaDispleji& e)
{
    const QString stranka = e.displej.Okno(X("^Ukázkový test$"));
    if (!stranka.isEmpty())
        e.displej.CekejNaKlid(stranka);
    return stranka;
}

} // namespace

// Nobody moves a page when the editor runs the test and stops it, switches to the master page and
// back, or hides a page and shows it again from the page list: the window manager placing the
// page's window anew each time is no move of the author's. No page asks whether to give up its
// automatic position, and the test stays as it was opened.
TEST(QuiloraNaDispleji, ThePagesStayUnaskedAndUnchangedWhenTheEditorShowsAndHidesThem)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    struct Pripad {
        const char* popis;
        std::function<void(EditorNaDispleji&)> kroky;
        bool meniTest; // the steps make a change of their own, which closing offers to save
    } pripady[] = {
        {"F9 and stopped, a page hidden and shown from the page list",
         [](EditorNaDispleji& e) {
             Klavesy(e, e.displej.Okno(X("^Quilora - ")), {X("F9")});
             ASSERT_FALSE(e.OknoDo(X("^Quilora - běžící test$"), 30000).isEmpty()) << "the test does not run";
             // The pupil closes the run's page: the run stops.
             Klavesy(e, e.displej.Okno(X("^Ukázkový test$")), {X("alt+F4")});
             ASSERT_FALSE(e.OknoDo(X("^Quilora - editace stránek$"), 30000).isEmpty()) << "the run does not end";
             const QString stranka = StrankaVKlidu(e);
             ASSERT_FALSE(stranka.isEmpty());
             Klavesy(e, stranka, {X("alt+F4")});
             ASSERT_TRUE(e.displej.CekejNaZavreni(X("^Ukázkový test$")));
             const QString seznam = e.displej.Okno(X("^Seznam stránek$"));
             e.displej.Xdotool({X("mousemove"), X("--window"), seznam, X("30"), X("29"), X("click"), X("--repeat"),
                                X("2"), X("--delay"), X("80"), X("1")});
             ASSERT_FALSE(StrankaVKlidu(e).isEmpty()) << "the page does not show again";
         },
         false},
        // The sample has no master page: the switch makes one, a change of the test.
        {"the master page and back",
         [](EditorNaDispleji& e) {
             PolozkaMenuTest(e, 1);
             ASSERT_FALSE(e.OknoDo(X("^Předloha stránek$"), 30000).isEmpty()) << "no master page";
             e.displej.CekejNaKlid(e.displej.Okno(X("^Předloha stránek$")));
             PolozkaMenuTest(e, 2);
             ASSERT_FALSE(e.OknoDo(X("^Quilora - editace stránek$"), 30000).isEmpty()) << "no page editing";
             ASSERT_FALSE(StrankaVKlidu(e).isEmpty());
         },
         true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        QTemporaryDir dir;
        ASSERT_TRUE(kopirujSlozku(kUkazka, dir.path()));
        const auto puvodni = otiskSlozky(dir.path());
        EditorNaDispleji e;
        ASSERT_EQ(e.Spust(dir.path(), {dir.filePath(X("ukazka.tst"))}, X("Ukázkový test")), QString());
        p.kroky(e);
        if (::testing::Test::HasFatalFailure())
            return;
        // A page asking whether it was moved asks before the close is handled, and keeps the
        // editor from closing.
        e.ZavriHlavniOkno();
        const QString otazka = e.OtazkaNeboKonec(X("^(Potvrzení|Upozornění)$"));
        const QString nazev = otazka.isEmpty() ? QString() : e.displej.Xdotool({X("getwindowname"), otazka});
        EXPECT_NE(nazev, X("Upozornění")) << "a page asks whether it was moved";
        EXPECT_EQ(nazev == X("Potvrzení"), p.meniTest) << "whether closing asks to save: " << otazka.toStdString();
        if (!otazka.isEmpty())
            Klavesy(e, otazka, {X("alt+n")});
        QByteArray vystup;
        EXPECT_TRUE(e.Konec(vystup, 15000)) << vystup.toStdString();
        EXPECT_EQ(otiskSlozky(dir.path()), puvodni) << "the test's files were written";
    }
}

// The author's own move of a page placed automatically asks, once, whether to give up the
// automatic place: by the window's title bar, which the window manager drags, and by an empty
// spot of the page, which the page drags itself. "Ne" puts the page back.
TEST(QuiloraNaDispleji, TheAuthorsMoveOfAnAutomaticallyPlacedPageAsksOnce)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    struct Pripad {
        const char* popis;
        int y; // where the drag starts, in the page's client coordinates
    } pripady[] = {{"by the title bar", -10}, {"by an empty spot of the page", 150}};
    QTemporaryDir dir;
    ASSERT_TRUE(kopirujSlozku(kUkazka, dir.path()));
    const auto puvodni = otiskSlozky(dir.path());
    EditorNaDispleji e;
    ASSERT_EQ(e.Spust(dir.path(), {dir.filePath(X("ukazka.tst"))}, X("Ukázkový test")), QString());
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const QString stranka = StrankaVKlidu(e);
        ASSERT_FALSE(stranka.isEmpty());
        EXPECT_TRUE(e.OknoDo(X("^Upozornění$"), 0).isEmpty()) << "the move before asks more than once";
        const QRect predtim = ramy::Ram(e.displej, stranka);
        ASSERT_FALSE(predtim.isEmpty());
        // The sample's first page stands in the middle of the screen, its frame counted.
        EXPECT_EQ(predtim.topLeft(), QPoint((1024 - predtim.width()) / 2, (768 - predtim.height()) / 2));
        e.displej.Xdotool({X("windowactivate"), X("--sync"), stranka});
        e.displej.Xdotool({X("mousemove"), X("--window"), stranka, X("200"), QString::number(p.y), X("mousedown"), X("1")});
        for (int krok = 0; krok < 8; ++krok)
            e.displej.Xdotool({X("mousemove_relative"), X("--"), X("-8"), X("6")});
        e.displej.Xdotool({X("mouseup"), X("1")});
        const QString otazka = e.OknoDo(X("^Upozornění$"), 15000);
        ASSERT_FALSE(otazka.isEmpty()) << "the author's move asks nothing";
        Klavesy(e, otazka, {X("alt+n")});
        ASSERT_TRUE(e.displej.CekejNaZavreni(X("^Upozornění$")));
        // Back at its automatic place, to the pixel, where it stood from the start (the centre of
        // the screen, its frame counted), not where the drag left it.
        const QRect potom = ramy::RamNaMiste(e.displej, X("^Ukázkový test$"), [&](const QRect& r) { return r == predtim; });
        EXPECT_EQ(potom, predtim) << "\"Ne\" leaves the page moved: " << potom.x() << "," << potom.y() << ", stood at "
                                  << predtim.x() << "," << predtim.y();
    }
    // A question still to come from the last move comes before the close is handled.
    e.ZavriHlavniOkno();
    const QString otazka = e.OtazkaNeboKonec(X("^(Potvrzení|Upozornění)$"));
    EXPECT_TRUE(otazka.isEmpty()) << "a move asks more than once, or one answered \"Ne\" changed the test: "
                                  << e.displej.Xdotool({X("getwindowname"), otazka}).toStdString();
    QByteArray vystup;
    EXPECT_TRUE(e.Konec(vystup, 15000)) << vystup.toStdString();
    EXPECT_EQ(otiskSlozky(dir.path()), puvodni);
}

// "Konec" ends the editor also when its tool windows are docked into one another: no tool window
// stays on the screen and the process ends.
TEST(QuiloraNaDispleji, KonecEndsTheEditorWithItsToolWindowsDockedIntoOneAnother)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    struct Pripad {
        const char* popis;
        const char* druh; // the host's kind as the environment names it
        const char* sekce; // its list's section
    } pripady[] = {{"as tabs", "TabDockHost", "TabDockHosts"}, {"side by side", "ConjoinDockHost", "CoinDockHosts"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        QTemporaryDir dir;
        const QString druh = X(p.druh);
        QFile ini(dir.filePath(X("quilora.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Parametry]\r\nUrovenOvladani=2\r\nUkladatProstredi=1\r\nChovaniOken=1\r\n"
                                 "[Prostredi]\r\nChovaniOken=1\r\nSezStranekZobrazen=1\r\nKontrolaTestuZobrazen=1\r\n"
                                 "[%1]\r\n%2-1=%2 1\r\n[%2-1]\r\n%2Visible=1\r\n%2X=500\r\n%2Y=0\r\n%2W=468\r\n"
                                 "%2H=151\r\n[%2-1-Contains]\r\n0=frmSeznamStranek\r\n1=frmKontrolaTestu\r\n")
                      .arg(X(p.sekce), druh)
                      .toUtf8());
        ini.close();
        EditorNaDispleji e;
        ASSERT_EQ(e.Spust(dir.path(), {}, X("^Quilora - ")), QString());
        ASSERT_FALSE(e.OknoDo(X("Seznam stránek.*Kontrola testu|Kontrola testu.*Seznam stránek"), 30000).isEmpty())
            << "the two tool windows are not docked into one host";
        // "Konec", the last item of the first menu. The start ends with the new page taking the
        // keyboard, and the window system hands it over once the page is mapped, which on a
        // loaded machine may be after the main window was given the keyboard here: the keys then
        // went to the page, which does nothing with them. They are pressed again, as the author
        // would, while the editor runs and the keyboard is no longer the main window's, or is the
        // main window's again with the keys lost on the way (the menu never opened).
        // (Escape first leaves whatever the Alt of a try that lost the keyboard half-way began.)
        // A question instead of the end is the editor's own fault: nobody touched the test.
        const QString hlavni = e.displej.Okno(X("^Quilora - "));
        QString otazka;
        const auto bezi = [&e] { return e.editor.state() != QProcess::NotRunning && !e.editor.waitForFinished(100); };
        for (int pokus = 0; pokus < 3 && otazka.isEmpty() && bezi(); ++pokus) {
            const QStringList konec{X("alt"), X("Down"), X("Up"), X("Return")};
            Klavesy(e, hlavni, QStringList(pokus > 0 ? 1 : 0, X("Escape")) + konec);
            bool jinam = false;
            for (int i = 0; i < 50 && !jinam && otazka.isEmpty() && bezi(); ++i) {
                otazka = e.OknoDo(X("^(Potvrzení|Upozornění)$"), 0);
                jinam = e.displej.Xdotool({X("getwindowfocus")}) != hlavni && !e.OknoDo(X("^Quilora - "), 0).isEmpty();
            }
        }
        EXPECT_TRUE(otazka.isEmpty()) << "\"Konec\" of a test nobody touched asks: "
                                      << e.displej.Xdotool({X("getwindowname"), otazka}).toStdString();
        // The windows shown and the one with the keyboard, should the editor not end.
        QString okna = X("keyboard: ") + e.displej.Xdotool({X("getwindowfocus"), X("getwindowname")});
        for (const QString& id : e.displej.Xdotool({X("search"), X("--onlyvisible"), X("--name"), X(".")}).split(u'\n'))
            okna += X("; ") + e.displej.Xdotool({X("getwindowname"), id});
        QByteArray vystup;
        EXPECT_TRUE(e.Konec(vystup, 20000)) << "the editor keeps running: " << vystup.toStdString() << okna.toStdString();
        EXPECT_TRUE(e.displej.CekejNaZavreni(X("Seznam stránek|Kontrola testu"))) << "a tool window stays on the screen";
    }
}

namespace {

const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

// One page of a test, titled or not, of the size given.
fixtures::Page strankaTestu(const QString& nadpis, bool titulek, QSize velikost)
{
    fixtures::Page p;
    p.Name = X("Prvni");
    p.Data.Caption = nadpis;
    p.Data.ShowTitle = titulek;
    p.Data.Left = 100;
    p.Data.Top = 100;
    p.Data.Width = velikost.width();
    p.Data.Height = velikost.height();
    return p;
}

fixtures::Test testSeStrankou(const fixtures::Page& stranka)
{
    fixtures::Test t;
    t.Pages = {stranka};
    t.Transitions = {X("0,0,S,Prvni,-1,-1"), X("1,0,E,,-1,-1")};
    return t;
}

// The windows of the process shown on the display, sorted.
QStringList oknaProcesu(const Displej& d, qint64 pid)
{
    QStringList okna = d.Xdotool({X("search"), X("--onlyvisible"), X("--pid"), QString::number(pid), X("--name"), X(".")})
                           .split(u'\n', Qt::SkipEmptyParts);
    okna.sort();
    return okna;
}

// A program with a modal box up, as the author or the pupil meets it.
struct TModalniPripad {
    const char* popis;
    const char* titulek; // the box's title
    const char* odpoved; // the key that answers it
    bool hrac;           // shown by the player, else by the editor
    // Brings the box up in a program started in the folder; what failed, or empty.
    std::function<QString(const QString& slozka, EditorNaDispleji& e, HracNaDispleji& h)> otevri;
};

} // namespace

// Openbox minimises any window, whatever buttons its border asks for. A modal box it minimises
// (by the box's own title-bar button or a request of another program) shows again at once, with
// the keyboard, and every window of the program that was on the screen is there again (the owner
// the manager took along with the box): nothing is left blocked behind a box nobody can reach.
// The box then answers its key as ever.
TEST(QuiloraNaDispleji, AModalBoxTheWindowManagerMinimisesShowsAgainAtOnce)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    ASSERT_TRUE(QFileInfo::exists(kQuilrun)) << kQuilrun.toStdString();
    // The sample opened, its first page active and the mouse on its heading "Nadpis", where the
    // buttons named go (xdotool's words); what failed, or empty.
    const auto naNadpisu = [](const QString& slozka, EditorNaDispleji& e, const QStringList& tlacitka) {
        if (!kopirujSlozku(kUkazka, slozka))
            return X("the sample could not be copied");
        if (const QString chyba = e.Spust(slozka, {QDir(slozka).filePath(X("ukazka.tst"))}, X("^Ukázkový test$"));
            !chyba.isEmpty())
            return chyba;
        const QString stranka = e.displej.Okno(X("^Ukázkový test$"));
        e.displej.Aktivuj(stranka);
        e.displej.Xdotool(QStringList{X("mousemove"), X("--window"), stranka, X("50"), X("38")} + tlacitka);
        return QString();
    };
    const TModalniPripad pripady[] = {
        {"the load error of a cut test (owned by no window)", "^Chyba$", "Return", false,
         [](const QString& slozka, EditorNaDispleji& e, HracNaDispleji&) {
             QFile cely(QDir(kUkazka).filePath(X("ukazka.tpt")));
             QFile useknuty(QDir(slozka).filePath(X("bad.tpt")));
             if (!cely.open(QIODevice::ReadOnly) || !useknuty.open(QIODevice::WriteOnly))
                 return X("the cut test could not be written");
             useknuty.write(cely.read(cely.size() / 2));
             useknuty.close();
             return e.Spust(slozka, {useknuty.fileName()}, X("^Chyba$"));
         }},
        {"the question whether to save a changed test (owned by the main window)", "^Potvrzení$", "Escape", false,
         [&](const QString& slozka, EditorNaDispleji& e, HracNaDispleji&) {
             // The heading dragged a little: the test is changed.
             if (const QString chyba = naNadpisu(slozka, e, {X("mousedown"), X("1")}); !chyba.isEmpty())
                 return chyba;
             for (int krok = 1; krok <= 4; ++krok)
                 e.displej.Xdotool({X("mousemove_relative"), X("5"), X("3")});
             e.displej.Xdotool({X("mouseup"), X("1")});
             e.ZavriHlavniOkno();
             return e.OtazkaNeboKonec(X("^Potvrzení$")).isEmpty() ? X("closing the changed test asks nothing")
                                                                   : QString();
         }},
        {"a component's property dialog (owned by its page)", "^Komponenta NÁPIS$", "Escape", false,
         [&](const QString& slozka, EditorNaDispleji& e, HracNaDispleji&) {
             const QStringList dvojklik{X("click"), X("--repeat"), X("2"), X("--delay"), X("80"), X("1")};
             if (const QString chyba = naNadpisu(slozka, e, dvojklik); !chyba.isEmpty())
                 return chyba;
             return e.OknoDo(X("^Komponenta NÁPIS$"), 30000).isEmpty() ? X("the label's dialog does not open")
                                                                        : QString();
         }},
        {"the player's question (owned by the page)", "^Dotaz$", "Return", true,
         [](const QString& slozka, EditorNaDispleji&, HracNaDispleji& h) {
             fixtures::Page p = strankaTestu(X("Otázka stránky"), true, QSize(400, 300));
             p.Data.Akce.Add(X("podmd"), X("Pokračovat?\\D\\\\1;0;0;0"), 0);
             if (const QString chyba = h.displej.SpustSpravceOken(); !chyba.isEmpty())
                 return chyba;
             if (const QString chyba = h.Spust(kQuilrun, slozka, testSeStrankou(p), X("otazka"), X("^Otázka stránky$"));
                 !chyba.isEmpty())
                 return chyba;
             return h.displej.Okno(X("^Dotaz$")).isEmpty() ? X("the question does not show") : QString();
         }},
    };
    for (const TModalniPripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        QTemporaryDir dir;
        EditorNaDispleji e;
        HracNaDispleji h;
        ASSERT_EQ(p.otevri(dir.path(), e, h), QString());
        const Displej& d = p.hrac ? h.displej : e.displej;
        const qint64 pid = p.hrac ? h.hrac.processId() : e.editor.processId();
        const QString box = d.Okno(X(p.titulek));
        ASSERT_FALSE(box.isEmpty());
        ASSERT_TRUE(d.CekejNaKlid(box));
        const QStringList pred = oknaProcesu(d, pid);
        ASSERT_TRUE(pred.contains(box));

        // Minimised as the window manager's minimise box does (a request to the manager), once
        // the manager has taken it.
        d.Xdotool({X("windowminimize"), box});
        ASSERT_TRUE(d.CekejNaSpravce());
        QStringList ted;
        QString klavesnice;
        QElapsedTimer hodiny;
        hodiny.start();
        do {
            QThread::msleep(100);
            ted = oknaProcesu(d, pid);
            klavesnice = d.Xdotool({X("getwindowfocus")});
        } while ((ted != pred || klavesnice != box) && hodiny.elapsed() < 20000);
        EXPECT_EQ(ted, pred) << "the windows of the program on the screen before the box was minimised";
        EXPECT_EQ(klavesnice, box) << "the box has not got the keyboard back";

        // The box answers its key and goes.
        d.Xdotool({X("key"), X(p.odpoved)});
        EXPECT_TRUE(d.CekejNaZavreni(X(p.titulek))) << "the box does not answer " << p.odpoved;
        if (h.hrac.state() != QProcess::NotRunning) {
            h.hrac.kill();
            h.hrac.waitForFinished();
        }
    }
}

// Twm keeps no dialog above the window it belongs to: a page or the main window raised over a
// modal box (by the author's click on its title bar, or a request of another program) would hide
// the box, and the program would stand blocked with nothing on the screen to answer. The box comes
// back above every window of the program, with the keyboard, and answers its key as ever.
TEST(QuiloraNaDispleji, AModalBoxStaysAboveTheWindowsItBlocksUnderAManagerThatKeepsNoDialogOnTop)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    // An empty spot of the sample's first page (no component under it), in the page's coordinates.
    const QStringList prazdneMisto{X("200"), X("180")};
    const struct {
        const char* popis;
        const char* titulek; // the box's title
        QStringList mys;     // what the mouse does on the empty spot to bring the box up
    } pripady[] = {
        // Dragging an empty spot moves the page, which the sample places in the screen's middle
        // itself: the editor asks whether to give that up.
        {"the question of a page moved from its automatic place", "^Upozornění$",
         {X("mousedown"), X("1"), X("mousemove_relative"), X("5"), X("3"), X("mousemove_relative"), X("5"), X("3"),
          X("mousemove_relative"), X("5"), X("3"), X("mouseup"), X("1")}},
        {"the page's property dialog", "^STRÁNKA$", {X("click"), X("--repeat"), X("2"), X("--delay"), X("80"), X("1")}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        QTemporaryDir dir;
        ASSERT_TRUE(kopirujSlozku(kUkazka, dir.path()));
        EditorNaDispleji e;
        e.podTwm = true;
        ASSERT_EQ(e.Spust(dir.path(), {dir.filePath(X("ukazka.tst"))}, X("^Ukázkový test$")), QString());
        const Displej& d = e.displej;
        const QString stranka = d.Okno(X("^Ukázkový test$"));
        const QString hlavni = d.Okno(X("^Quilora - "));
        // The main window stands over the middle of the screen too, where the box comes.
        d.Xdotool({X("windowmove"), hlavni, X("300"), X("300")});
        ASSERT_TRUE(d.CekejNaKlid(hlavni));
        ASSERT_TRUE(d.Aktivuj(stranka));
        d.Xdotool(QStringList{X("mousemove"), X("--window"), stranka} + prazdneMisto + p.mys);
        const QString box = d.Okno(X(p.titulek));
        ASSERT_FALSE(box.isEmpty()) << "the box does not come up";
        ASSERT_TRUE(d.CekejNaKlid(box));

        // The page and the main window raised over the box, as another program asks the manager
        // (twm raises a window clicked by its title bar alike).
        d.Xdotool({X("windowraise"), hlavni});
        d.Xdotool({X("windowraise"), stranka});
        QStringList nad; // the program's frames above the box's
        QString klavesnice;
        QElapsedTimer hodiny;
        hodiny.start();
        do {
            QThread::msleep(100);
            const QStringList ramy = d.RamyOdShora();
            const qsizetype jeho = ramy.indexOf(d.RamOkna(box));
            nad.clear();
            for (const QString& okno : oknaProcesu(d, e.editor.processId()))
                if (const qsizetype i = ramy.indexOf(d.RamOkna(okno)); okno != box && (jeho < 0 || (i >= 0 && i < jeho)))
                    nad << d.Xdotool({X("getwindowname"), okno});
            klavesnice = d.Xdotool({X("getwindowfocus")});
        } while ((!nad.isEmpty() || klavesnice != box) && hodiny.elapsed() < 30000);
        EXPECT_EQ(nad, QStringList()) << "windows of the editor stand above the box";
        EXPECT_EQ(klavesnice, box) << "the box has not got the keyboard";

        d.Xdotool({X("key"), X("Escape")});
        EXPECT_TRUE(d.CekejNaZavreni(X(p.titulek))) << "the box does not answer Escape";
    }
}

// A page without a title has no border the author could resize it by, and the window manager
// resizes it by no means of its own (Alt and the right button, or asked by another program): it
// keeps the size the test gives it. A titled page takes the size the manager gives it.
TEST(QuiloraNaDispleji, APageWithoutATitleKeepsItsSizeWhenTheWindowManagerResizesIt)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilora)) << kQuilora.toStdString();
    const struct {
        const char* popis;
        bool titulek;
        const char* cekana; // its size then
    } pripady[] = {{"no title", false, "600x400"}, {"titled", true, "660x440"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        QTemporaryDir dir;
        const QString test =
            fixtures::WriteTst(testSeStrankou(strankaTestu(X("Rozměry stránky"), p.titulek, QSize(600, 400))),
                               dir.path(), X("rozmery"));
        EditorNaDispleji e;
        ASSERT_EQ(e.Spust(dir.path(), {test}, X("^Rozměry stránky$")), QString());
        const QString stranka = e.displej.Okno(X("^Rozměry stránky$"));
        const auto velikost = [&] {
            const QString g = e.displej.Xdotool({X("getwindowgeometry"), stranka});
            const QRegularExpressionMatch m = QRegularExpression(X("Geometry: (\\d+)x(\\d+)")).match(g);
            return m.hasMatch() ? m.captured(1) + u'x' + m.captured(2) : g;
        };
        ASSERT_EQ(velikost(), X("600x400"));
        e.displej.Xdotool({X("windowsize"), stranka, X("660"), X("440")});
        ASSERT_TRUE(e.displej.CekejNaSpravce());
        ASSERT_TRUE(e.displej.CekejNaKlid(stranka));
        EXPECT_EQ(velikost(), X(p.cekana));
    }
}
