// Help asked for in the real editor, on a display with a window manager: F1 in each of its
// windows asks for that window's section, and help asked for from a modal dialog shows above the
// dialog and can be read and closed while the dialog waits.
#include "Displej.h"
#include "ProhlizecNapovedy.h"
#include "RamyOken.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using fixtures::Displej;

namespace {

const QString kSlozkaProgramu = QStringLiteral(QUILORA_BINARY_DIR "/bin");

// The editor with its help file, viewer and sample test, in a folder of its own.
bool pripravSlozku(const QString& kam)
{
    for (const char* jmeno : {"quilora", "quilhelp", "Quilora.html"}) {
        const QString odkud = QDir(kSlozkaProgramu).filePath(QString::fromLatin1(jmeno));
        const QString cil = QDir(kam).filePath(QString::fromLatin1(jmeno));
        if (!QFile::copy(odkud, cil))
            return false;
        QFile(cil).setPermissions(QFile::permissions(odkud));
    }
    const QString ukazka = QDir(kSlozkaProgramu).filePath(QStringLiteral("sample"));
    QDirIterator it(ukazka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString cil = QDir(kam).filePath(QStringLiteral("sample/") + QDir(ukazka).relativeFilePath(f));
        QDir().mkpath(QFileInfo(cil).absolutePath());
        if (!QFile::copy(f, cil))
            return false;
    }
    return true;
}

// The editor started on the display with the sample test, from its own folder; the main window
// once it and the test's first page show and it stands still, empty when they do not.
QString spustEditor(QProcess& editor, const Displej& d, const QString& slozka)
{
    editor.setProcessEnvironment(d.Prostredi());
    editor.setProcessChannelMode(QProcess::MergedChannels);
    editor.setWorkingDirectory(slozka);
    editor.start(QDir(slozka).filePath(QStringLiteral("quilora")),
                 {QDir(slozka).filePath(QStringLiteral("sample/ukazka.tst"))});
    if (!editor.waitForStarted(10000))
        return {};
    const QString hlavni = d.Okno(QStringLiteral("^Quilora - "));
    if (hlavni.isEmpty() || d.Okno(QStringLiteral("^Ukázkový test$")).isEmpty() || !d.CekejNaKlid(hlavni))
        return {};
    return hlavni;
}

// The windows from the bottom of the stack to its top, as the window manager stacks them.
QStringList poradiOken(const Displej& d)
{
    QProcess x;
    x.setProcessEnvironment(d.Prostredi());
    x.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    x.waitForFinished(30000);
    const QString radek = QString::fromLocal8Bit(x.readAllStandardOutput());
    QStringList okna;
    for (const QString& id : radek.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        okna << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return okna;
}

// The viewer programs running from the folder.
int pocetProhlizecu(const QString& slozka)
{
    const QString program = QDir(slozka).filePath(QStringLiteral("quilhelp"));
    int pocet = 0;
    for (const QFileInfo& p : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(p.filePath() + QStringLiteral("/exe")).symLinkTarget() == program)
            ++pocet;
    return pocet;
}

// A viewer in place of the real one that notes each context the editor sends it, one a line,
// in "kontexty.txt" beside it, and answers as the viewer does. A line the editor sends is the
// context, then the places of the window that asked.
bool podstrcProhlizec(const QString& slozka)
{
    const QString program = QDir(slozka).filePath(QStringLiteral("quilhelp"));
    QFile::remove(program);
    QFile f(program);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QTextStream(&f) << "#!/bin/sh\n"
                       "while read kontext mista; do\n"
                       "  echo \"$kontext\" >> \"$(dirname \"$0\")/kontexty.txt\"\n"
                       "  echo \"zobrazeno $kontext\"\n"
                       "done\n";
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QStringList poslaneKontexty(const QString& slozka)
{
    QFile f(QDir(slozka).filePath(QStringLiteral("kontexty.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// F1 pressed in the window once it has the keyboard; the context the editor then sends to the
// viewer, -1 when it sends none within 20 s.
int kontextF1(const Displej& d, const QString& slozka, const QString& okno)
{
    const qsizetype pred = poslaneKontexty(slozka).size();
    if (!d.Aktivuj(okno))
        return -1;
    d.Xdotool({QStringLiteral("key"), QStringLiteral("F1")});
    for (int i = 0; i < 200; ++i) {
        const QStringList poslane = poslaneKontexty(slozka);
        if (poslane.size() > pred)
            return poslane.last().toInt();
        QThread::msleep(100);
    }
    return -1;
}

std::string popis(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

// Each window asks for its own section, the main window for "Hlavní okno editoru" whether the
// info panel sits in it or floats beside it (where a panel that once held the focus in the main
// window kept it).
TEST(NapovedaNaDispleji, F1InEachWindowAsksForThatWindowsSection)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(pripravSlozku(slozka.path()));
    ASSERT_TRUE(podstrcProhlizec(slozka.path()));
    // The environment the author saved: the test check and the variables shown beside the page
    // list, the info panel in the main window.
    {
        QFile ini(QDir(slozka.path()).filePath(QStringLiteral("quilora.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Parametry]\nUkladatProstredi=1\n[Prostredi]\nInfoPanelVHlOkne=0\n"
                  "KontrolaTestuZobrazen=1\nSezPromennychZobrazen=1\n");
    }
    Displej d;
    ASSERT_EQ(d.SpustSpravceOken(), QString());
    QProcess editor;
    const QString hlavni = spustEditor(editor, d, slozka.path());
    ASSERT_FALSE(hlavni.isEmpty()) << editor.readAll().toStdString();

    const struct {
        const char* titulek;
        int kontext;
    } okna[] = {
        {"^Quilora - ", 125},       {"^Seznam stránek$", 19}, {"^Kontrola testu$", 116},
        {"^Proměnné testu", 29},    {"^Ukázkový test$", 127},
    };
    for (const auto& o : okna) {
        SCOPED_TRACE(o.titulek);
        const QString okno = d.Okno(QString::fromUtf8(o.titulek));
        ASSERT_FALSE(okno.isEmpty());
        EXPECT_EQ(kontextF1(d, slozka.path(), okno), o.kontext);
    }

    // "Test" - "Přechody mezi stránkami": the transition editor, a modal window.
    ASSERT_TRUE(d.Aktivuj(hlavni));
    for (const char* klavesa : {"alt+o", "Left", "Left", "Return"})
        d.Xdotool({QStringLiteral("key"), QString::fromLatin1(klavesa)});
    const QString prechody = d.Okno(QStringLiteral("^Editace přechodů mezi stránkami$"));
    ASSERT_FALSE(prechody.isEmpty());
    EXPECT_EQ(kontextF1(d, slozka.path(), prechody), 64);
    d.Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(d.CekejNaZavreni(QStringLiteral("^Editace přechodů mezi stránkami$")));

    // "Ostatní" - "Prostředí" - "Informační panel" - "Plovoucí": the panel leaves the main window.
    ASSERT_TRUE(d.Aktivuj(hlavni));
    for (const char* klavesa : {"alt+o", "Down", "Right", "Down", "Down", "Down", "Right", "Down", "Return"})
        d.Xdotool({QStringLiteral("key"), QString::fromLatin1(klavesa)});
    const QString panel = d.Okno(QStringLiteral("^Informace$"));
    ASSERT_FALSE(panel.isEmpty());
    EXPECT_EQ(kontextF1(d, slozka.path(), hlavni), 125);
    EXPECT_EQ(kontextF1(d, slozka.path(), panel), 124);

    editor.kill();
    editor.waitForFinished(10000);
}

TEST(NapovedaNaDispleji, HelpFromAModalDialogShowsAboveItAndClosesWhileTheDialogWaits)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(pripravSlozku(slozka.path()));
    Displej d;
    ASSERT_EQ(d.SpustSpravceOken(), QString());
    QProcess editor;
    const QString hlavni = spustEditor(editor, d, slozka.path());
    ASSERT_FALSE(hlavni.isEmpty()) << editor.readAll().toStdString();

    // "Ostatní" - "Nastavení prostředí", the modal settings dialog.
    d.Aktivuj(hlavni);
    d.Xdotool({QStringLiteral("key"), QStringLiteral("alt+o")});
    d.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    const QString dialog = d.Okno(QStringLiteral("^Nastavení prostředí$"));
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(d.CekejNaKlid(dialog));

    for (int kolikrat = 1; kolikrat <= 2; ++kolikrat) {
        SCOPED_TRACE(kolikrat);
        d.Aktivuj(dialog);
        d.Xdotool({QStringLiteral("key"), QStringLiteral("F1")});
        const QString napoveda = d.Okno(QStringLiteral("^Nápověda - Quilora$"));
        ASSERT_FALSE(napoveda.isEmpty());
        ASSERT_TRUE(d.CekejNaKlid(napoveda));
        // Above the dialog that asked, and it has the keyboard.
        QStringList poradi;
        for (int i = 0; i < 100; ++i) {
            poradi = poradiOken(d);
            if (poradi.indexOf(napoveda) > poradi.indexOf(dialog) && d.Xdotool({QStringLiteral("getactivewindow")}) == napoveda)
                break;
            QThread::msleep(100);
        }
        EXPECT_GT(poradi.indexOf(napoveda), poradi.indexOf(dialog));
        EXPECT_EQ(d.Xdotool({QStringLiteral("getactivewindow")}), napoveda);
        // Alt+F4 closes the help, not the dialog.
        d.Xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
        EXPECT_TRUE(d.CekejNaZavreni(QStringLiteral("^Nápověda - Quilora$")));
        EXPECT_FALSE(d.Okno(QStringLiteral("^Nastavení prostředí$")).isEmpty());
        // One viewer serves every request.
        EXPECT_EQ(pocetProhlizecu(slozka.path()), 1);
    }

    // The dialog closes as usual, and the editor with its viewer.
    d.Aktivuj(dialog);
    d.Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(d.CekejNaZavreni(QStringLiteral("^Nastavení prostředí$")));
    editor.kill();
    editor.waitForFinished(10000);
    for (int i = 0; i < 100 && pocetProhlizecu(slozka.path()) > 0; ++i)
        QThread::msleep(100);
    EXPECT_EQ(pocetProhlizecu(slozka.path()), 0);
}

// The viewer already open is placed again for every window that asks: asked next by a larger
// dialog whose OK and Storno lie across the viewer, it moves clear of them (and of the menu bar)
// instead of staying over them. The viewer program is told the asking windows as the editor tells
// it, so that the second dialog stands exactly where the case needs it: over the viewer wherever
// the first request put it.
TEST(NapovedaNaDispleji, TheOpenViewerIsPlacedAgainForASecondLargerDialogThatAsks)
{
    Displej d;
    ASSERT_EQ(d.SpustSpravceOken(), QString());
    QProcess prohlizec;
    prohlizec.setProcessEnvironment(d.Prostredi());
    prohlizec.start(QDir(kSlozkaProgramu).filePath(QStringLiteral("quilhelp")),
                    {QDir(kSlozkaProgramu).filePath(QStringLiteral("Quilora.html"))});
    ASSERT_TRUE(prohlizec.waitForStarted(10000));
    const QRect obrazovka(0, 0, 1024, 768);
    const QRect nabidka(0, 20, 432, 20);
    const QString titulek = QStringLiteral("^Nápověda - Quilora$");
    // A dialog asks; its buttons are its bottom row.
    const auto tlacitkaDialogu = [](const QRect& dialog) {
        return QRect(dialog.left(), dialog.bottom() - 39, dialog.width(), 40);
    };
    const auto pozadej = [&](const QRect& dialog) {
        prohlizec.write(TZadatelNapovedy{dialog, tlacitkaDialogu(dialog), nabidka}.Radek(124));
        prohlizec.waitForBytesWritten(5000);
    };
    pozadej(QRect(40, 60, 300, 200));
    ASSERT_FALSE(d.Okno(titulek).isEmpty()) << "no help";
    // Where the first request has put it, once it is framed and stands still.
    const QRect prvni = ramy::RamNaMiste(d, titulek, [&](const QRect& r) { return !r.isEmpty(); });
    ASSERT_FALSE(prvni.isEmpty());
    // The second dialog is larger and stands over the viewer, its buttons across the viewer's
    // middle.
    const QRect druhy(qMax(0, prvni.left() - 30), qMax(0, prvni.top() - 10), 560, prvni.height() / 2 + 50);
    const QRect tlacitka = tlacitkaDialogu(druhy);
    ASSERT_TRUE(tlacitka.intersects(prvni));
    pozadej(druhy);
    const QRect ram = ramy::RamNaMiste(d, titulek, [&](const QRect& r) {
        return !r.intersects(tlacitka) && !r.intersects(nabidka) && obrazovka.contains(r);
    });
    EXPECT_FALSE(ram.intersects(tlacitka)) << popis(ram) << " buttons " << popis(tlacitka);
    EXPECT_FALSE(ram.intersects(nabidka)) << popis(ram);
    EXPECT_TRUE(obrazovka.contains(ram)) << popis(ram);
    prohlizec.closeWriteChannel();
    EXPECT_TRUE(prohlizec.waitForFinished(10000));
}
