// The real player on a real X display (Xvfb), worked by a pupil's real clicks and keystrokes
// (xdotool): a page of options groups and edit lines is answered, revealed and written into the
// results record, which the test's own actions save. The saved file is compared line by line.
#include "CodePage.h"
#include "KindFixtures.h"
#include "PlayerFixtures.h"
#include "b_moznosti.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

using namespace playerfix;

namespace {

const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");
// The page's caption serves twice: the player's window is found by it, and the saved record names
// the page by it in its "Stránka:" line.
const QString kTitulek = QStringLiteral("Odpovedi zaka");

// Keeps the component descriptions next to the test built from them, so click positions are worked
// out from the same values that were written into the test file.
struct Stranka {
    fixtures::Test test;
    fixtures::Options mesta, barva;
    fixtures::Edit hlavni, cislo;
    fixtures::Button hotovo;
};

Stranka stranka()
{
    Stranka s;
    s.mesta.Name = QStringLiteral("Mesta");
    s.mesta.Caption = QStringLiteral("Která města jsou krajská?");
    s.mesta.Left = 10;
    s.mesta.Top = 10;
    s.mesta.Width = 300;
    s.mesta.Height = 110;
    s.mesta.Items = {{QStringLiteral("Brno"), QStringLiteral("1")},
                     {QStringLiteral("Kolín"), QStringLiteral("0")},
                     {QStringLiteral("Ostrava"), QStringLiteral("1")}};
    // Barva starts as a copy of Mesta, so it keeps Left 10, Width 300 and the first group's tab
    // order unless set below.
    s.barva = s.mesta;
    s.barva.Name = QStringLiteral("Barva");
    s.barva.Caption = QStringLiteral("Jakou barvu má nebe?");
    s.barva.Top = 130;
    s.barva.Height = 80;
    s.barva.Radio = true;
    s.barva.TabOrder = 2;
    // Three points for the right radio answer: with one point each for Mesta, Hlavni and Cislo,
    // the page total is 1 + 3 + 1 + 1 = 6, as the expected record says.
    s.barva.Settings.BodyZaSpravnou = 3;
    s.barva.Items = {{QStringLiteral("Zelenou"), QStringLiteral("0")}, {QStringLiteral("Modrou"), QStringLiteral("1")}};
    s.hlavni.Name = QStringLiteral("Hlavni");
    s.hlavni.Left = 10;
    s.hlavni.Top = 225;
    s.hlavni.Width = 150;
    s.hlavni.TabOrder = 3;
    s.hlavni.Settings.SpravnaOdpovedRetezec = {QStringLiteral("Praha")};
    // Cislo copies Hlavni, so it keeps Left 10, Width 150 and the string answer; its own type and
    // integer answer follow.
    s.cislo = s.hlavni;
    s.cislo.Name = QStringLiteral("Cislo");
    s.cislo.Top = 260;
    s.cislo.TabOrder = 4;
    s.cislo.Type = etInteger;
    // The expected record counts the typed 6 right against this bracketed answer.
    s.cislo.Settings.SpravnaOdpovedCislaCela = {QStringLiteral("[2*3]")};
    s.hotovo.Name = QStringLiteral("Hotovo");
    s.hotovo.Text = QStringLiteral("Hotovo");
    s.hotovo.Left = 220;
    s.hotovo.Top = 258;
    s.hotovo.Width = 90;
    s.hotovo.Height = 28;
    s.hotovo.TabOrder = 5;
    // The final text with [BODY] filled in becomes the record's last line "Body: 6"; the record is
    // saved under "vysledky", and "dalsi" is the name the K transition below matches.
    s.hotovo.Actions = fixtures::Actions({{"prozr", ""}, {"body", ""}, {"zapv", ""}, {"zapz", "Body: [BODY]"},
                             {"zazu", "vysledky"}, {"kon", "dalsi"}});

    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Caption = kTitulek;
    p.Data.Left = 30;
    p.Data.Top = 30;
    p.Data.Width = 330;
    p.Data.Height = 300;
    p.Components = {fixtures::OptionsRecord(s.mesta), fixtures::OptionsRecord(s.barva),
                    fixtures::EditRecord(s.hlavni), fixtures::EditRecord(s.cislo), fixtures::ButtonRecord(s.hotovo)};
    s.test.Pages.push_back(p);
    // Start on "uvod"; the button's "dalsi" is taken by the K row to the E row, which ends the
    // test so the player exits by itself.
    s.test.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                          QStringLiteral("2,0,E,,-1,-1")};
    return s;
}

// Where to click on the mark of an item, in the page's coordinates: the group lays its items out
// the same way in this process.
QPoint znacka(const fixtures::Options& o, int polozka)
{
    // Builds a group in this process from the very bytes written for the player, so its item
    // layout matches what the player shows.
    TbaseMoznosti g;
    fixtures::BytesReader in(fixtures::Write(fixtures::OptionsRecord(o)));
    // The record's header is read first so that NactiKomponentu starts at the component's own
    // data.
    in.reader.ReadKomp();
    g.NactiKomponentu(in.reader);
    const QRect r = g.ItemButtons()[static_cast<size_t>(polozka)]->geometry();
    // Page coordinates of the item's mark: the group's position plus the item's top-left, then
    // half the check size plus one across and half the item's height down; polozka must index an
    // existing item.
    return g.pos() + r.topLeft() + QPoint(g.CheckSize() / 2 + 1, r.height() / 2);
}

// Centre of a rectangle; for Hotovo, 220 + 90 / 2 = 265 and 258 + 28 / 2 = 272.
QPoint stred(int left, int top, int width, int height) { return QPoint(left + width / 2, top + height / 2); }

} // namespace

TEST(QuilrunOdpovedi, APupilAnswersOnARealDisplayAndTheResultsFileHasEveryLine)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun)) << kQuilrun.toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) << "tools/setup installs xvfb";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "tools/setup installs xdotool";
    Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";

    QTemporaryDir dir;
    const Stranka s = stranka();
    // The test goes into the Testy subfolder; its results file is expected there too, as
    // vysledky_001.txt.
    fixtures::WriteTst(s.test, dir.filePath(QStringLiteral("Testy")), QStringLiteral("odpovedi"));
    WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QStringLiteral("Testy\\odpovedi.tst=Odpovědi")});
    // The copy stands in the temporary folder beside quilrun.ini; the permissions are copied so it
    // stays executable.
    const QString program = dir.filePath(QStringLiteral("quilrun"));
    ASSERT_TRUE(QFile::copy(kQuilrun, program));
    QFile(program).setPermissions(QFile::permissions(kQuilrun));

    QProcess hrac;
    hrac.setProcessEnvironment(displej.Prostredi());
    hrac.setProcessChannelMode(QProcess::MergedChannels);
    hrac.start(program, {});
    ASSERT_TRUE(hrac.waitForStarted(10000));

    const QString okno = displej.Okno(kTitulek);
    auto klikni = [&](QPoint p) { displej.Klikni(okno, p); };
    auto pis = [&](const QString& text) { displej.Pis(text); };
    ASSERT_FALSE(okno.isEmpty()) << hrac.readAll().constData();
    // Clicks are sent only once the window stands still, so they land at page coordinates that
    // hold.
    ASSERT_TRUE(displej.CekejNaKlid(okno));

    // Brno and Ostrava; Kolín checked and unchecked again.
    klikni(znacka(s.mesta, 0));
    // Kolín is clicked twice and ends unchecked, so the record lists only items 1 and 3.
    klikni(znacka(s.mesta, 1));
    klikni(znacka(s.mesta, 1));
    klikni(znacka(s.mesta, 2));
    // The radio group: the wrong answer, then the right one takes its place.
    klikni(znacka(s.barva, 0));
    // The radio group keeps just the last choice, so the record lists only item 2.
    klikni(znacka(s.barva, 1));
    klikni(stred(s.hlavni.Left, s.hlavni.Top, s.hlavni.Width, s.hlavni.Height));
    pis(QStringLiteral("praha"));
    // The integer line refuses the letter.
    klikni(stred(s.cislo.Left, s.cislo.Top, s.cislo.Width, s.cislo.Height));
    // The record shows 6: the letter never enters the integer line.
    pis(QStringLiteral("6x"));
    klikni(stred(s.hotovo.Left, s.hotovo.Top, s.hotovo.Width, s.hotovo.Height));

    const bool skoncil = hrac.waitForFinished(60000);
    // The output is read before any kill so that a hang can be reported with what the player
    // printed.
    const QByteArray vystup = hrac.readAll();
    // A player still running is killed so that it does not outlive the test.
    if (!skoncil) {
        hrac.kill();
        hrac.waitForFinished();
    }
    ASSERT_TRUE(skoncil) << "the player did not end: " << vystup.constData();
    EXPECT_EQ(hrac.exitCode(), 0) << vystup.constData();

    const QByteArray bytes = ReadAll(dir.filePath(QStringLiteral("Testy/vysledky_001.txt")));
    ASSERT_FALSE(bytes.isEmpty()) << vystup.constData();
    // The record is CP1250 with CRLF line ends; the final CRLF leaves an empty last piece, matched
    // by the last "" in cekane.
    QStringList radky = Cp1250ToString(bytes).split(QStringLiteral("\r\n"));
    ASSERT_FALSE(radky.isEmpty());
    // The first line carries the day of the record, so only its prefix is checked before it is
    // dropped.
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("Záznam ze dne "))) << radky[0].toStdString();
    radky.removeFirst();
    const QStringList cekane = {
        "--------------------------------",
        "Stránka: Odpovedi zaka",
        "Celkový zisk bodů na stránce: 6 bodů",
        "",
        "Možnosti 'Mesta'",
        "   Zadaná odpověď - byly označeny tyto položky:",
        "        č.1 - Brno",
        "        č.3 - Ostrava",
        "",
        "   SPRÁVNÁ ODPOVĚĎ!",
        "   ZISK: 1 bod",
        "",
        "Možnosti 'Barva'",
        "   Zadaná odpověď - byly označeny tyto položky:",
        "        č.2 - Modrou",
        "",
        "   SPRÁVNÁ ODPOVĚĎ!",
        "   ZISK: 3 body",
        "",
        "Editační řádek 'Hlavni'",
        "   Zadaná odpověď: praha",
        "",
        "   SPRÁVNÁ ODPOVĚĎ!",
        "   ZISK: 1 bod",
        "",
        "Editační řádek 'Cislo'",
        "   Zadaná odpověď: 6",
        "",
        "   SPRÁVNÁ ODPOVĚĎ!",
        "   ZISK: 1 bod",
        "",
        "--------------------------------",
        "Body: 6",
        "",
    };
    EXPECT_EQ(radky, cekane);
}
