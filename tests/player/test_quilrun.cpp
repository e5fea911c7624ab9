// The real player program: copied into a folder with an ini file of one entry, it runs that
// test by itself, the test's own actions save the results record, and the program ends.
#include "KindFixtures.h"
#include "PlayerFixtures.h"
#include "QtPrinters.h"
#include "SmtpTestServer.h"
#include "CodePage.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace playerfix;

namespace {

// Each test asserts that this built player exists before anything else, so a missing build fails
// with its path instead of with a failed copy.
const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

// The defaults stay when the copy fails: finished false and exitCode -1, so the caller's
// ASSERT_TRUE(run.finished) stops the test.
struct Program {
    int exitCode = -1;
    bool finished = false;
    QByteArray output;
};

// Copies the player into the folder, starts it there offscreen and waits for it to end.
Program RunPlayer(const QString& folder, const QString& name = QStringLiteral("quilrun"),
                  const QStringList& extraEnvironment = {})
{
    // Filled step by step; an early return keeps the defaults.
    Program result;
    const QString copy = QDir(folder).filePath(name);
    // QFile::copy does not overwrite an existing file, so each call needs a folder without a file
    // of that name.
    if (!QFile::copy(kQuilrun, copy))
        return result;
    // The copy gets the built player's permission bits so that it can be started.
    QFile(copy).setPermissions(QFile::permissions(kQuilrun));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the player build its windows with no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Each entry is split at its first '=': "LD_DEBUG=files" gives the key LD_DEBUG and the value
    // files, and any later '=' stays in the value.
    for (const QString& entry : extraEnvironment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    p.setProcessEnvironment(env);
    // Merged channels put stderr into the output, where the loader trace and any error text land.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Starting in the temporary folder shows that the player finds its ini file beside its own
    // path and not in the working directory.
    p.setWorkingDirectory(QDir::tempPath()); // the ini file is found beside the program, not here
    p.start(copy, {});
    // Waits up to 60 s. On a timeout the player is killed and waited for, so no process outlives
    // the test.
    result.finished = p.waitForFinished(60000);
    if (!result.finished) {
        p.kill();
        p.waitForFinished();
    }
    // Read only after the end, so this holds everything the player printed.
    result.output = p.readAll();
    // A crash reports -1, so EXPECT_EQ(exitCode, 0) fails even when a crashed process has 0 as its
    // exit code.
    result.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return result;
}

} // namespace

// The two cases cover both test formats and both ini encodings, one pair per run.
TEST(Quilrun, RunsTheOneListedTestAndEndsByItself)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun)) << kQuilrun.toStdString();
    const struct {
        const char* name;
        bool packed;
        bool utf8;
    } cases[] = {{"page by page, ini in 1250", false, false}, {"one file, ini in UTF-8", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // The text handed to SelfEndingTest is what the record is later searched for.
        const fixtures::Test test = SelfEndingTest(QStringLiteral("Žák dokončil test"));
        // packed writes the whole test as one .tpt file; otherwise it is written page by page as
        // .tst, both into the subfolder Testy.
        if (c.packed)
            fixtures::WriteTpt(test, dir.filePath(QStringLiteral("Testy")), QStringLiteral("ukazka"));
        else
            fixtures::WriteTst(test, dir.filePath(QStringLiteral("Testy")), QStringLiteral("ukazka"));
        // The entry names the folder as lowercase testy with a backslash, though it was created as
        // Testy. The test passes only if the player maps that entry onto the folder on disk.
        WriteIni(dir.filePath(QStringLiteral("quilrun.ini")),
                 {QStringLiteral("testy\\ukazka.") + (c.packed ? QStringLiteral("tpt") : QStringLiteral("tst")) +
                  QStringLiteral("=Ukázkový test")},
                 c.utf8);

        // The default name quilrun makes the player read quilrun.ini.
        const Program run = RunPlayer(dir.path());
        ASSERT_TRUE(run.finished) << run.output.constData();
        EXPECT_EQ(run.exitCode, 0) << run.output.constData();
        // The record is expected beside the test, in Testy, not beside the program.
        const QByteArray record = ReadAll(dir.filePath(QStringLiteral("Testy/vysledky_001.txt")));
        // The record is in code page 1250, so the expected text is encoded the same way before the
        // byte search.
        EXPECT_TRUE(record.contains(StringToCp1250(u"Žák dokončil test"))) << record.constData();
        EXPECT_TRUE(record.startsWith(StringToCp1250(u"Záznam ze dne")));
    }
}

// The ini file is named like the program: a renamed player reads its own.
TEST(Quilrun, ReadsTheIniFileNamedLikeItself)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun));
    QTemporaryDir dir;
    // Here the test is written into the folder itself, next to the program.
    fixtures::WriteTst(SelfEndingTest(), dir.path(), QStringLiteral("test"));
    // There is no quilrun.ini. A record can only come from the player reading zkouska.ini, which
    // matches its copied name.
    WriteIni(dir.filePath(QStringLiteral("zkouska.ini")), {QStringLiteral("test.tst=Test")});
    const Program run = RunPlayer(dir.path(), QStringLiteral("zkouska"));
    ASSERT_TRUE(run.finished) << run.output.constData();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("vysledky_001.txt"))));
}

// A page holding an image with a picture, a gradient image, a rich text, a calculator and a
// random number: the player loads every one of them and the page's actions read and set their
// script properties into the results record.
TEST(Quilrun, PlaysTheImageRichTextCalculatorAndRandomNumberKinds)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun));
    // The page's existing actions come from SelfEndingTest; its text Začátek is checked at the
    // end.
    fixtures::Test t = SelfEndingTest(QStringLiteral("Začátek"));
    fixtures::Page& uvod = t.Pages.front();
    fixtures::Image obrazek;
    obrazek.Name = QStringLiteral("Obrazek");
    QImage pixels(16, 12, QImage::Format_RGB32);
    pixels.fill(qRgb(0, 120, 200));
    // A 16×12 picture with AutoSize is expected back as "16x12" from the sirka and vyska
    // properties.
    obrazek.Picture.AssignImage(pixels, TGraphicKind::Jpeg);
    obrazek.AutoSize = true;
    uvod.Components.push_back(fixtures::ImageRecord(obrazek));
    fixtures::Image prechod;
    prechod.Name = QStringLiteral("Prechod");
    prechod.Style = OutSpread;
    uvod.Components.push_back(fixtures::ImageRecord(prechod));
    fixtures::RichText text;
    // No Name is set; the actions read this component as Text1.
    text.Rtf = fixtures::RtfLines(QStringLiteral("Bod\\'f9: {\\b [BODY]}"));
    uvod.Components.push_back(fixtures::RichTextRecord(text));
    fixtures::Calculator kalk;
    kalk.Name = QStringLiteral("Kalk");
    uvod.Components.push_back(fixtures::CalculatorRecord(kalk));
    fixtures::RandomNumber kostka;
    kostka.Name = QStringLiteral("Kostka");
    // With Min equal to Max, the random number is always 4, so the record line is predictable.
    kostka.Min = 4;
    kostka.Max = 4;
    uvod.Components.push_back(fixtures::RandomNumberRecord(kostka));
    // The new actions go first and the page's own ones are appended after them. That way these
    // five run before whatever SelfEndingTest put on the page.
    TAkceList akce;
    // 6*7 gives the "Kalkulačka 42" expected below.
    akce.Add(QStringLiteral("prir"), QStringLiteral("Kalk.vysledek:=6*7"), 0);
    // The step count is set here and read back as "kroky 33".
    akce.Add(QStringLiteral("prir"), QStringLiteral("Prechod.pocetkroku:=33"), 0);
    akce.Add(QStringLiteral("zapz"), QStringLiteral("Kalkulačka [Kalk.vysledek], kostka [Kostka.cislo]"), 0);
    akce.Add(QStringLiteral("zapz"), QStringLiteral("Obrázek [Obrazek.sirka]x[Obrazek.vyska], kroky [Prechod.pocetkroku]"), 0);
    akce.Add(QStringLiteral("zapz"), QStringLiteral("Text [Text1.sirka], viditelný [Text1.viditelne]"), 0);
    // Each existing action is copied with its code, parameter and level, so its block structure is
    // kept.
    for (int i = 0; i < uvod.Data.Akce.Count(); ++i) {
        const TAkce& a = uvod.Data.Akce.Objects(i);
        akce.Add(a.Kod, a.Parametr, a.Uroven);
    }
    uvod.Data.Akce = akce;

    QTemporaryDir dir;
    // Only the one-file format is tried for this page.
    fixtures::WriteTpt(t, dir.path(), QStringLiteral("druhy"));
    WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QStringLiteral("druhy.tpt=Druhy")});
    const Program run = RunPlayer(dir.path());
    ASSERT_TRUE(run.finished) << run.output.constData();
    EXPECT_EQ(run.exitCode, 0) << run.output.constData();
    // Decoded from code page 1250 so that it can be compared with QString literals.
    const QString record = Cp1250ToString(ReadAll(dir.filePath(QStringLiteral("vysledky_001.txt"))));
    EXPECT_TRUE(record.contains(QStringLiteral("Kalkulačka 42, kostka 4"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("Obrázek 16x12, kroky 33"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("Text 200, viditelný A"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("Začátek"))) << record.toStdString();
}

// One page holding every kind a test can hold: the player loads them all, and each answers a
// script property read by the page's list into the results record.
TEST(Quilrun, PlaysAPageHoldingEveryKind)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun));
    fixtures::Test t = SelfEndingTest(QStringLiteral("Konec"));
    fixtures::Page& uvod = t.Pages.front();
    uvod.Data.Height = 700;
    uvod.Data.Width = 900;
    fixtures::Label napis;
    napis.Name = QStringLiteral("Napis");
    napis.Text = QStringLiteral("Všechny druhy");
    uvod.Components.push_back(fixtures::LabelRecord(napis));
    fixtures::Image obrazek;
    obrazek.Name = QStringLiteral("Obrazek");
    obrazek.Width = 31;
    uvod.Components.push_back(fixtures::ImageRecord(obrazek));
    fixtures::RichText text;
    text.Name = QStringLiteral("Text");
    text.Width = 32;
    text.Rtf = fixtures::RtfLines(QStringLiteral("Text"));
    uvod.Components.push_back(fixtures::RichTextRecord(text));
    fixtures::Calculator kalk;
    kalk.Name = QStringLiteral("Kalk");
    uvod.Components.push_back(fixtures::CalculatorRecord(kalk));
    fixtures::RandomNumber kostka;
    kostka.Name = QStringLiteral("Kostka");
    // Min equal to Max fixes the number at 3.
    kostka.Min = 3;
    kostka.Max = 3;
    uvod.Components.push_back(fixtures::RandomNumberRecord(kostka));
    fixtures::Options moznosti;
    moznosti.Name = QStringLiteral("Moznosti");
    // Each component gets its own Top and a distinct Width, so every width can be told apart in
    // the "Šířky" line.
    moznosti.Top = 200;
    moznosti.Width = 133;
    moznosti.Items = {{QStringLiteral("Ano"), QStringLiteral("1")}, {QStringLiteral("Ne"), QStringLiteral("0")}};
    uvod.Components.push_back(fixtures::OptionsRecord(moznosti));
    fixtures::Edit edit;
    edit.Name = QStringLiteral("Radek");
    edit.Top = 320;
    edit.Width = 134;
    uvod.Components.push_back(fixtures::EditRecord(edit));
    fixtures::Countdown budik;
    budik.Name = QStringLiteral("Budik");
    budik.Top = 360;
    budik.Width = 135;
    uvod.Components.push_back(fixtures::CountdownRecord(budik));
    fixtures::WordProblem uloha;
    uloha.Name = QStringLiteral("Uloha");
    uloha.Top = 400;
    uloha.Width = 336;
    // Nothing is answered during the run, so this and the other answerable components report 0
    // points.
    uloha.Values = {{QStringLiteral("Cena"), 12}, {QStringLiteral("Počet"), 3}};
    uloha.RightProcedures = {QStringLiteral("[1]*[2]=")};
    uvod.Components.push_back(fixtures::WordProblemRecord(uloha));

    TAkceList akce;
    // The widths are read in component order; the expected line is 31 32 133 134 135 336.
    akce.Add(QStringLiteral("zapz"),
             QStringLiteral("Šířky [Obrazek.sirka] [Text.sirka] [Moznosti.sirka] [Radek.sirka] [Budik.sirka] [Uloha.sirka]"), 0);
    akce.Add(QStringLiteral("zapz"), QStringLiteral("Body [Moznosti.body] [Radek.body] [Uloha.body], kostka [Kostka.cislo]"), 0);
    // 2+3 gives "Kalkulačka 5". The countdown with no table set is expected to report 100.
    akce.Add(QStringLiteral("prir"), QStringLiteral("Kalk.vysledek:=2+3"), 0);
    akce.Add(QStringLiteral("zapz"), QStringLiteral("Kalkulačka [Kalk.vysledek], budík [Budik.procent] %"), 0);
    for (int i = 0; i < uvod.Data.Akce.Count(); ++i) {
        const TAkce& a = uvod.Data.Akce.Objects(i);
        akce.Add(a.Kod, a.Parametr, a.Uroven);
    }
    uvod.Data.Akce = akce;

    // The same test t is written in both formats, each into a fresh folder.
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "one file" : "page by page");
        QTemporaryDir dir;
        if (packed)
            fixtures::WriteTpt(t, dir.path(), QStringLiteral("vse"));
        else
            fixtures::WriteTst(t, dir.path(), QStringLiteral("vse"));
        WriteIni(dir.filePath(QStringLiteral("quilrun.ini")),
                 {QStringLiteral("vse.") + (packed ? QStringLiteral("tpt") : QStringLiteral("tst")) + QStringLiteral("=Vše")});
        const Program run = RunPlayer(dir.path());
        ASSERT_TRUE(run.finished) << run.output.constData();
        EXPECT_EQ(run.exitCode, 0) << run.output.constData();
        const QString record = Cp1250ToString(ReadAll(dir.filePath(QStringLiteral("vysledky_001.txt"))));
        EXPECT_TRUE(record.contains(QStringLiteral("Šířky 31 32 133 134 135 336"))) << record.toStdString();
        EXPECT_TRUE(record.contains(QStringLiteral("Body 0 0 0, kostka 3"))) << record.toStdString();
        EXPECT_TRUE(record.contains(QStringLiteral("Kalkulačka 5, budík 100 %"))) << record.toStdString();
        EXPECT_TRUE(record.contains(QStringLiteral("Konec"))) << record.toStdString();
    }
}

// The network library is loaded by the e-mail module, and the module only when a test sends its
// record: a test that does not send never loads either. The loader's own trace of the files it
// maps tells which were loaded, and in which order.
TEST(Quilrun, TheNetworkIsLoadedWithTheFirstMailOnly)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun)) << kQuilrun.toStdString();
    // The mail module must sit beside the program; it is copied into the folder below.
    const QString module = QStringLiteral(QUILORA_BINARY_DIR "/bin/libquilmail.so");
    ASSERT_TRUE(QFileInfo::exists(module)) << module.toStdString();
    for (const bool sends : {false, true}) {
        SCOPED_TRACE(sends ? "a test that sends its record" : "a test that does not");
        // A local SMTP server started in the "accept" mode, one per case.
        SmtpTestServer server(QStringLiteral("accept"));
        ASSERT_GT(server.Port(), 0);
        QTemporaryDir dir;
        fixtures::Test test = SelfEndingTest();
        // The page's actions are replaced: write a line, send the record when sends is set, then
        // end with kon.
        TAkceList& akce = test.Pages[0].Data.Akce;
        akce.Clear();
        akce.Add(QStringLiteral("zapz"), QStringLiteral("Žák dokončil test"), 0);
        if (sends)
            akce.Add(QStringLiteral("zazm"), QStringLiteral("ucitel@skola.cz*zak@skola.cz*Záznam*") + server.HostField(), 0);
        akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
        fixtures::WriteTst(test, dir.path(), QStringLiteral("ukazka"));
        WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QStringLiteral("ukazka.tst=Ukázkový test")});
        // The module is copied into the folder, and from there it is found and loaded.
        ASSERT_TRUE(QFile::copy(module, dir.filePath(QStringLiteral("libquilmail.so"))));

        // LD_DEBUG=files makes the glibc dynamic loader print every file it loads to stderr; the
        // merged channel brings that into run.output.
        const Program run = RunPlayer(dir.path(), QStringLiteral("quilrun"), {QStringLiteral("LD_DEBUG=files")});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        // Finding the widgets library in the trace proves the trace is on, so the -1 checks below
        // cannot pass just because nothing was traced.
        ASSERT_TRUE(run.output.contains("file=libQt6Widgets.so")) << "the loader's trace is there";
        // indexOf gives the first mention, so the comparison below is about which library appeared
        // first.
        const qsizetype modul = run.output.indexOf("libquilmail.so");
        const qsizetype network = run.output.indexOf("libQt6Network.so");
        // Without a send, neither the module nor the network library may appear anywhere in the
        // trace.
        if (!sends) {
            EXPECT_EQ(modul, -1);
            EXPECT_EQ(network, -1);
            continue;
        }
        ASSERT_GE(modul, 0);
        // The network library first appears after the module, so it was pulled in with the module
        // during the run.
        EXPECT_GT(network, modul) << "the network comes with the module, after the start";
        // The first message is compared as ISO-8859-2 bytes, which is how this mail's body is
        // expected to be encoded.
        EXPECT_TRUE(server.Message(1).contains(StringToIso88592(QStringLiteral("Žák dokončil test"))));
    }
}
