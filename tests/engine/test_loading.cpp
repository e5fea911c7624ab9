/*
 * Loads tests through TTestLauncher from both stored forms: the header-plus-page-files form
 * written by WriteTst and the one-file form written by WriteTpt. It checks what loading yields:
 * the page list, the transitions, the grid cells and the variables. LoadTest reads the header;
 * pages are read later by NactiStrankuTestu or by RunTest as the run reaches them, and the
 * launcher owns the pages it hands out. The error cases check that damaged, cut, oversized or
 * mismatched files throw or report exact messages, built from Texty strings through Format, that
 * name the page, the file and the reason.
 */
#include "MessageCatcher.h"
#include "MezeSouboru.h"
#include "WinPath.h"
#include "TestFixtures.h"
#include "TestLauncherUnit.h"
#include "VelkeObrazky.h"
#include "Texty.h"
#include "b_promenne.h"
#include "b_utils.h"
#include "qxFiler.h"
#include "r_stranka.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QTemporaryDir>
#include "VelkeSoubory.h"

#include <gtest/gtest.h>

namespace {

// Two pages, a number and a text variable, a 6 by 3 grid, and a path of uvod, dalsi, Dalsi, konec
// and an end cell. The K cell says dalsi while the page is Dalsi, so the names differ in case.
fixtures::Test sampleTest()
{
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Data.Caption = QStringLiteral("Úvod");
    fixtures::Page dalsi;
    dalsi.Name = QStringLiteral("Dalsi");
    t.Pages = {uvod, dalsi};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("pocet"), 3),
                   fixtures::Variable::Textova(QStringLiteral("jmeno"), QStringLiteral("Žák"))};
    t.Columns = 6;
    t.Rows = 3;
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,S,Dalsi,-1,-1"), QStringLiteral("3,0,K,konec,2,0"),
                     QStringLiteral("4,0,E,,-1,-1")};
    return t;
}

// The result of open is not checked, and a file that cannot be opened reads as an empty array.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(LoadTest, BothFormsLoadTheSameTest)
{
    QTemporaryDir dir;
    const fixtures::Test t = sampleTest();
    const QString tst = fixtures::WriteTst(t, dir.path(), QStringLiteral("test"), QStringLiteral("str"));
    const QString tpt = fixtures::WriteTpt(t, dir.path(), QStringLiteral("test"));
    // The same checks run on both forms; the tst form keeps its pages in the str folder.
    for (const QString& file : {tst, tpt}) {
        TTestLauncher l;
        l.LoadTest(file);
        EXPECT_TRUE(l.TestNahran());
        EXPECT_EQ(l.FormaSouboru(), file.endsWith(QLatin1String(".tpt")) ? 1 : 0);
        ASSERT_EQ(l.Stranky().size(), 2u);
        EXPECT_EQ(l.Stranky()[1].Jmeno, QStringLiteral("Dalsi"));
        EXPECT_EQ(l.Prechody(), t.Transitions);
        EXPECT_EQ(l.Grid().Columns(), 6);
        // Cell kinds come back as numbers: the S cell at 2,0 gives 1 and the E cell at 4,0 gives
        // 5.
        EXPECT_EQ(GetCellKind(l.Grid().Cell(2, 0)), 1);
        EXPECT_EQ(GetCellKind(l.Grid().Cell(4, 0)), 5);
        ObnovPocatecniHodnoty(l.Promenne()); // a run starts from the initial values
        // Variable lookup ignores case: JMENO finds jmeno.
        EXPECT_EQ(TextovaHodnota(l.Promenne(), QStringLiteral("JMENO"), nullptr, nullptr), QStringLiteral("Žák"));
        EXPECT_EQ(CiselnaHodnota(l.Promenne(), QStringLiteral("pocet"), nullptr, nullptr), 3);
        // DALSI finds the page stored as Dalsi.
        std::unique_ptr<TrtStranka> page(l.NactiStrankuTestu(QStringLiteral("DALSI")));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Name(), QStringLiteral("Dalsi"));
        page.release(); // the launcher owns its pages
    }
    // The one-file form's header offset takes the smallest integer form over the reserved room.
    const QByteArray packed = readAll(tpt);
    // readAll gives the raw bytes, so index 0 is the tag written ahead of the offset's value.
    EXPECT_EQ(packed[0], char(vaInt16));
}

TEST(LoadTest, PagesAreFoundIgnoringLetterCaseOnDisk)
{
    QTemporaryDir dir;
    const QString tst = fixtures::WriteTst(sampleTest(), dir.path(), QStringLiteral("test"), QStringLiteral("Stranky"));
    // Only the file on disk changes; the header still names it in lower case, so the page must be
    // found through a lookup that ignores case.
    QFile::rename(dir.filePath(QStringLiteral("Stranky/uvod.str")), dir.filePath(QStringLiteral("Stranky/UVOD.STR")));
    TTestLauncher l;
    l.LoadTest(tst);
    EXPECT_NE(l.NactiStrankuTestu(QStringLiteral("uvod")), nullptr);
}

TEST(LoadTest, ATestLoadedAfterAnotherFindsItsOwnPages)
{
    QTemporaryDir dir;
    fixtures::Test druhy = sampleTest();
    druhy.Pages[1].Name = QStringLiteral("Jina");
    druhy.Pages[1].Data.Caption = QStringLiteral("Jiná");
    // The case-insensitive replace turns both the K line's dalsi and the S line's Dalsi into jina,
    // so the second grid points at its own page.
    for (QString& radek : druhy.Transitions)
        radek.replace(QStringLiteral("dalsi"), QStringLiteral("jina"), Qt::CaseInsensitive);
    const QString prvni = fixtures::WriteTpt(sampleTest(), dir.path(), QStringLiteral("prvni"));
    const QString dalsi = fixtures::WriteTpt(druhy, dir.path(), QStringLiteral("druhy"));
    TTestLauncher l;
    l.LoadTest(prvni);
    // A page of the first test is read first, so stale pages are around to be found by mistake.
    ASSERT_NE(l.NactiStrankuTestu(QStringLiteral("dalsi")), nullptr);
    l.LoadTest(dalsi);
    // JINA exists only in the second test, so finding it shows that the page list and files were
    // replaced.
    TrtStranka* jina = l.NactiStrankuTestu(QStringLiteral("JINA"));
    ASSERT_NE(jina, nullptr);
    EXPECT_EQ(jina->Name(), QStringLiteral("Jina"));
}

TEST(LoadTest, HeaderEdgeCases)
{
    QTemporaryDir dir;
    // Sections in another order, a duplicate page name (the first wins) and lines the grid
    // reads by their first six fields.
    const QByteArray header = fixtures::Write([](TqxWriter& w) {
        w.WriteFloat(549.0L);
        w.WriteString(QStringLiteral("heslo"));
        w.WriteKomp(QStringLiteral("pre"));
        w.WriteInteger(4);
        w.WriteInteger(2);
        w.WriteString(QStringLiteral("0,0,S,uvod,-1,-1"));
        w.WriteString(QStringLiteral("1,0,K,dalsi,0,0"));
        w.WriteString(QStringLiteral("2,0,P,spoj,-1,-1,2,0,P,spoj,-1,-1"));
        w.WriteString(QStringLiteral("2,1,O,nikam,-1,-1"));
        w.WriteListEnd();
        w.WriteKomp(QStringLiteral("prm"));
        w.WriteListEnd();
        w.WriteKomp(QStringLiteral("str"));
        w.WriteIdent(QStringLiteral("sbr"));
        // The second sbr entry differs from the first only in letter case, so druha.str is dropped
        // and prvni.str stays.
        w.WriteString(QStringLiteral("uvod"));
        w.WriteString(QStringLiteral("prvni.str"));
        w.WriteIdent(QStringLiteral("sbr"));
        w.WriteString(QStringLiteral("UVOD"));
        w.WriteString(QStringLiteral("druha.str"));
        w.WriteListEnd();
        w.WriteListEnd();
    });
    QFile f(dir.filePath(QStringLiteral("t.TST")));
    f.open(QIODevice::WriteOnly);
    f.write(header);
    f.close();
    TTestLauncher l;
    l.LoadTest(f.fileName());
    ASSERT_EQ(l.Stranky().size(), 1u);
    EXPECT_TRUE(l.Stranky()[0].Soubor.endsWith(QLatin1String("prvni.str")));
    // The S cell at 0,0 is a TStranka and keeps just the K cell at 1,0 as its one transition.
    auto* page = dynamic_cast<TStranka*>(l.Grid().Cell(0, 0));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->PocetPrechodu(), 1);
    EXPECT_EQ(page->Prechody[0]->Jmeno, QStringLiteral("dalsi"));
    // The twelve-field line at 2,0 still makes a cell of kind 6.
    EXPECT_EQ(GetCellKind(l.Grid().Cell(2, 0)), 6);
    // The O cell naming nikam loads with no link behind it, and the load itself succeeds.
    EXPECT_EQ(dynamic_cast<TKonecPropojeni*>(l.Grid().Cell(2, 1))->Propojka, nullptr);
}

TEST(LoadTest, LoadingForgetsTheVariablesOfTheTestBefore)
{
    QTemporaryDir dir;
    fixtures::Test a = sampleTest();
    a.Variables.push_back(fixtures::Variable::Cislo(QStringLiteral("jenVA"), 1));
    fixtures::Test b = sampleTest();
    b.Variables = {fixtures::Variable::Textova(QStringLiteral("pocet"), QStringLiteral("tři"))};
    TTestLauncher l;
    l.LoadTest(fixtures::WriteTst(a, dir.path(), QStringLiteral("a")));
    EXPECT_GE(l.Promenne().IndexOf(QStringLiteral("jenVA")), 0);
    // "pocet" is a number in the first test and a text in the second: no clash.
    EXPECT_NO_THROW(l.LoadTest(fixtures::WriteTst(b, dir.path(), QStringLiteral("b"))));
    // After b loads, jenVA from a is gone, while BODY is present although neither test declares
    // it.
    EXPECT_LT(l.Promenne().IndexOf(QStringLiteral("jenVA")), 0);
    EXPECT_GE(l.Promenne().IndexOf(QStringLiteral("BODY")), 0);
}

// Variables of a file this editor did not write: out of name order, one name twice in other
// letter case (the later initial value stays), and, in a second file, a later entry of the other
// kind, which fails the load with the name as stored.
TEST(LoadTest, VariablesOutOfOrderOrTwiceLoadAsTheyAreListed)
{
    QTemporaryDir dir;
    fixtures::Test t = sampleTest();
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("zeta"), 1),
                   fixtures::Variable::Textova(QStringLiteral("Jmeno"), QStringLiteral("Eva")),
                   fixtures::Variable::Cislo(QStringLiteral("alfa"), 2), fixtures::Variable::Cislo(QStringLiteral("ZETA"), 3),
                   fixtures::Variable::Cislo(QStringLiteral("body"), 4)};
    TTestLauncher l;
    l.LoadTest(fixtures::WriteTpt(t, dir.path(), QStringLiteral("neserazene")));
    QStringList jmena;
    for (int i = 0; i < l.Promenne().Count(); ++i)
        jmena << l.Promenne().Jmeno(i);
    // Names come back upper-cased and in name order, with ZETA listed once, and the listed body
    // merged into BODY rather than added as a second entry.
    EXPECT_EQ(jmena, QStringList({"ALFA", "BODY", "JMENO", "ZETA"}));
    ObnovPocatecniHodnoty(l.Promenne());
    // zeta gets 3, the initial value of the later ZETA entry.
    EXPECT_EQ(CiselnaHodnota(l.Promenne(), QStringLiteral("zeta"), nullptr, nullptr), 3);
    EXPECT_EQ(CiselnaHodnota(l.Promenne(), QStringLiteral("BODY"), nullptr, nullptr), 4);
    EXPECT_EQ(TextovaHodnota(l.Promenne(), QStringLiteral("JMENO"), nullptr, nullptr), QStringLiteral("Eva"));

    t.Variables.push_back(fixtures::Variable::Textova(QStringLiteral("Alfa"), QStringLiteral("x")));
    try {
        // Alfa as text, after alfa as a number, fails the load; the message keeps the name as
        // stored, Alfa, not ALFA.
        l.LoadTest(fixtures::WriteTpt(t, dir.path(), QStringLiteral("kolize")));
        ADD_FAILURE() << "a variable of both kinds loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Proměnná 'Alfa' není typu text!"));
    }
}

// Two launchers in one process, each with a test of its own: a page works against its own
// launcher's variables, and a write in one run is not seen in the other.
TEST(LoadTest, TwoLaunchersKeepTheirOwnVariables)
{
    QTemporaryDir dir;
    fixtures::Test a = sampleTest();
    a.Variables.push_back(fixtures::Variable::Cislo(QStringLiteral("jenVA"), 1));
    fixtures::Test b = sampleTest();
    b.Variables = {fixtures::Variable::Textova(QStringLiteral("pocet"), QStringLiteral("tři"))};
    TTestLauncher la;
    TTestLauncher lb;
    EXPECT_NE(lb.Promenne().Najdi(u"BODY"), nullptr) << "a launcher has its points before any test";
    la.LoadTest(fixtures::WriteTst(a, dir.path(), QStringLiteral("a")));
    lb.LoadTest(fixtures::WriteTst(b, dir.path(), QStringLiteral("b")));
    ObnovPocatecniHodnoty(la.Promenne());
    ObnovPocatecniHodnoty(lb.Promenne());
    EXPECT_GE(la.Promenne().IndexOf(QStringLiteral("jenVA")), 0) << "loading the second test left the first alone";
    EXPECT_LT(lb.Promenne().IndexOf(QStringLiteral("jenVA")), 0);

    std::unique_ptr<TrtStranka> pa(la.NactiStrankuTestu(QStringLiteral("Dalsi")));
    std::unique_ptr<TrtStranka> pb(lb.NactiStrankuTestu(QStringLiteral("Dalsi")));
    ASSERT_TRUE(pa && pb);
    // Each page hands back its own launcher's variable list, compared by address.
    EXPECT_EQ(&pa->Promenne(), &la.Promenne());
    EXPECT_EQ(&pb->Promenne(), &lb.Promenne());
    // Setting BODY to 7 through page a leaves BODY at 0 in launcher b.
    PrirazCislo(pa->Promenne(), QStringLiteral("BODY"), pa.get(), nullptr, 7);
    EXPECT_EQ(CiselnaHodnota(lb.Promenne(), QStringLiteral("BODY"), nullptr, nullptr), 0);
    QString ta;
    QString tb;
    // Bracketed names are replaced by values from the page's own list, so pocet gives 3 in a and
    // tři in b.
    SubstituteExpressions(QStringLiteral("[pocet] [BODY]"), QString(), *pa, ta);
    SubstituteExpressions(QStringLiteral("[pocet] [BODY]"), QString(), *pb, tb);
    EXPECT_EQ(ta, QStringLiteral("3 7"));
    EXPECT_EQ(tb, QStringLiteral("tři 0"));
    pa.release(); // each launcher owns its pages
    pb.release();
}

TEST(LoadTest, DamagedFilesAndPagesGiveTheirErrors)
{
    QTemporaryDir dir;
    const fixtures::Test t = sampleTest();
    const QString tst = fixtures::WriteTst(t, dir.path(), QStringLiteral("test"));
    TTestLauncher l;
    l.LoadTest(tst);
    {
        MessageCatcher messages;
        // An unknown page gives nullptr and shows exactly one message instead of throwing.
        EXPECT_EQ(l.NactiStrankuTestu(QStringLiteral("chybi")), nullptr);
        EXPECT_EQ(messages.Messages, QStringList(Format(Texty::sStrankaNeniStrankouTestu, {QStringLiteral("chybi")})));
    }
    // A page file that does not begin with "str".
    QFile page(dir.filePath(QStringLiteral("uvod.str")));
    page.open(QIODevice::WriteOnly);
    // The file's first record is img rather than str, so asking for uvod throws EqxReadError.
    page.write(fixtures::Write([](TqxWriter& w) { w.WriteKomp(QStringLiteral("img")); }));
    page.close();
    try {
        l.NactiStrankuTestu(QStringLiteral("uvod"));
        FAIL() << "a page file of another kind must not load";
    } catch (const EqxReadError& e) {
        // The message has two parts joined by a carriage return: the page that failed, then the
        // file and the reason.
        EXPECT_EQ(e.Message(), Format(Texty::sChybaNahravaniStranky, {QStringLiteral("uvod")}) + u'\r' +
                                   Format(Texty::sSouborADuvod, {page.fileName(), Texty::sChybnyTvarSouboru}));
    }

    // Every cut of a header fails cleanly; so does a grid of absurd size.
    const QByteArray whole = readAll(tst);
    // Every prefix, from zero bytes up to one byte short of the whole file, must throw. A fresh
    // launcher for each cut keeps one failure from affecting the next.
    for (int n = 0; n < whole.size(); ++n) {
        QFile cut(dir.filePath(QStringLiteral("cut.tst")));
        cut.open(QIODevice::WriteOnly);
        cut.write(whole.left(n));
        cut.close();
        TTestLauncher cl;
        EXPECT_ANY_THROW(cl.LoadTest(cut.fileName())) << n;
    }
    fixtures::Test huge = sampleTest();
    // 100000 columns, and a cell at 9,9 outside the 6 by 3 grid, must each throw EqxReadError. A
    // missing file and a txt extension only need to throw something.
    huge.Columns = 100000;
    EXPECT_THROW(l.LoadTest(fixtures::WriteTst(huge, dir.path(), QStringLiteral("huge"))), EqxReadError);
    fixtures::Test outside = sampleTest();
    outside.Transitions.append(QStringLiteral("9,9,E,,-1,-1"));
    EXPECT_THROW(l.LoadTest(fixtures::WriteTst(outside, dir.path(), QStringLiteral("outside"))), EqxReadError);
    EXPECT_ANY_THROW(l.LoadTest(dir.filePath(QStringLiteral("neni.tst"))));
    EXPECT_ANY_THROW(l.LoadTest(dir.filePath(QStringLiteral("test.txt"))));
}

// A page file that cannot be read when the run reaches it ends the run; the error goes to the
// caller with the page's name, the file's name and the reason, and the run has finished first.
TEST(LoadTest, APageFileThatCannotBeReadEndsTheRunNamingTheFileAndTheReason)
{
    const struct {
        const char* name;
        std::function<void(const QString& file)> spoil;
        QString reason; // empty: any reason the system gives
    } cases[] = {
        {"missing", [](const QString& file) { QFile::remove(file); }, QString()},
        {"not a page record",
         [](const QString& file) {
             QFile f(file);
             f.open(QIODevice::WriteOnly);
             f.write(fixtures::Write([](TqxWriter& w) { w.WriteKomp(QStringLiteral("lbl")); }));
         },
         Texty::sChybnyTvarSouboru},
        {"cut short",
         [](const QString& file) {
             QFile f(file);
             f.open(QIODevice::ReadWrite);
             f.resize(f.size() / 2);
         },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString tst = fixtures::WriteTst(sampleTest(), dir.path(), QStringLiteral("test"), QStringLiteral("str"));
        const QString file = dir.filePath(QStringLiteral("str/uvod.str"));
        c.spoil(file);
        TTestLauncher l;
        int finished = 0;
        // Counts the OnFinished signals, which must total exactly one even when the run ends with
        // an error.
        QObject::connect(&l, &TTestLauncher::OnFinished, [&] { ++finished; });
        l.LoadTest(tst);
        // MessageCatcher is live during RunTest and must catch nothing, since the error reaches
        // the caller as an exception.
        MessageCatcher messages;
        QString error;
        try {
            l.RunTest();
        } catch (const Exception& e) {
            error = e.Message();
        }
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(messages.Messages.isEmpty()) << "the caller shows it: " << messages.Messages.join(u'|').toStdString();
        EXPECT_FALSE(l.Running());
        const QString head = Format(Texty::sChybaNahravaniStranky, {QStringLiteral("uvod")}) + QStringLiteral("\rSoubor: ");
        ASSERT_TRUE(error.startsWith(head)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("Soubor: ") + file + QStringLiteral("\rChyba: "))) << error.toStdString();
        // 8 is the length of the carriage return plus Chyba, a colon and a space, so reason is
        // everything after that marker.
        const QString reason = error.mid(error.indexOf(QStringLiteral("\rChyba: ")) + 8);
        if (c.reason.isEmpty())
            EXPECT_FALSE(reason.isEmpty()) << error.toStdString();
        else
            EXPECT_EQ(reason, c.reason);
    }
}

// The player refuses a test or page file beyond its bound before reading it, naming the file:
// a test of gigabytes was read through. The files are sparse and take no room on the disk.
TEST(LoadTest, FilesBeyondTheirBoundAreRefusedBeforeTheyAreRead)
{
    const auto zprava = fixtures::ZpravaOVelikosti;
    QTemporaryDir dir;
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(sampleTest(), dir.path(), QStringLiteral("test"))
                                           : fixtures::WriteTst(sampleTest(), dir.path(), QStringLiteral("test"), QStringLiteral("str"));
        // Grows the test file to one byte over MezeSouboru::Test; the message must equal the size
        // message for that file and bound.
        ASSERT_TRUE(fixtures::ZvetsiSoubor(soubor, MezeSouboru::Test + 1));
        TTestLauncher l;
        try {
            l.LoadTest(soubor);
            ADD_FAILURE() << "loaded";
        } catch (const EStreamError& e) {
            EXPECT_EQ(e.Message(), zprava(soubor, MezeSouboru::Test));
        }
        // A refused load leaves no test loaded.
        EXPECT_FALSE(l.TestNahran());
    }
    // A page file beyond its bound: the page is not read, the message names page and file.
    const QString tst = fixtures::WriteTst(sampleTest(), dir.path(), QStringLiteral("maly"), QStringLiteral("str"));
    TTestLauncher l;
    l.LoadTest(tst);
    // The launcher keeps the page file's name as the test stores it; this is the file on disk.
    const QString str = WinPath::Resolve(l.Stranky()[1].Soubor);
    // One byte over MezeSouboru::Stranka. The size is checked on disk, so the case cannot pass on
    // a file that failed to grow.
    ASSERT_TRUE(fixtures::ZvetsiSoubor(str, MezeSouboru::Stranka + 1));
    ASSERT_EQ(QFileInfo(str).size(), MezeSouboru::Stranka + 1) << str.toStdString();
    try {
        l.NactiStrankuTestu(QStringLiteral("Dalsi"));
        ADD_FAILURE() << "read";
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), Format(Texty::sChybaNahravaniStranky, {QStringLiteral("Dalsi")}) + u'\r'
                                   + zprava(str, MezeSouboru::Stranka));
    }
    // Only Dalsi's file grew, so uvod still loads through the same launcher after the refusal.
    EXPECT_NE(l.NactiStrankuTestu(QStringLiteral("uvod")), nullptr);
}

TEST(LoadTest, ADamagedPictureIsReportedInCzechNamingItsComponentPageAndFile)
{
    const QByteArray dobryJpeg = velkeobrazky::Jpeg(40, 30);
    const QByteArray dobryGif = velkeobrazky::Gif(40, 30);
    // In the third case the jpeg's stored length is 1 shifted left by 30, that is 1073741824
    // bytes, far past the file's end, which gives sObrazekNeuplny rather than the damaged message.
    const struct {
        const char* name;
        fixtures::Test test;
        QString page, component, reason;
    } cases[] = {
        {"a damaged jpeg and a damaged gif", velkeobrazky::TestSObrazky(velkeobrazky::DamagedJpeg(), velkeobrazky::DamagedGif()),
         "uvod", "foto", Format(Texty::sObrazekPoskozen, {QStringLiteral("JPEG")})},
        {"the damaged gif of the same test", velkeobrazky::TestSObrazky(velkeobrazky::DamagedJpeg(), velkeobrazky::DamagedGif()),
         "druha", "animace", Format(Texty::sObrazekPoskozen, {QStringLiteral("GIF")})},
        {"a jpeg whose blob runs past the end of the file",
         velkeobrazky::TestSObrazky(dobryJpeg, dobryGif, {}, std::int64_t(1) << 30), "uvod", "foto", Texty::sObrazekNeuplny},
    };
    for (const auto& c : cases) {
        for (const bool packed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (packed ? " in one file" : " page by page"));
            QTemporaryDir dir;
            const QString test = packed ? fixtures::WriteTpt(c.test, dir.path(), QStringLiteral("t"))
                                        : fixtures::WriteTst(c.test, dir.path(), QStringLiteral("t"));
            // The file named is the page's own .str beside the test, or the one test file when
            // packed.
            const QString file = packed ? test : dir.filePath(c.page + QStringLiteral(".str"));
            TTestLauncher l;
            l.LoadTest(test); // the header alone: pages are read as the run reaches them
            QString error;
            try {
                l.NactiStrankuTestu(c.page);
                ADD_FAILURE() << "the page loaded";
            } catch (const Exception& e) {
                error = e.Message();
            }
            // The expected message nests: the page line, a carriage return, then the file and a
            // reason that itself names the component and the page.
            const QString where = Format(Texty::sObrazekKomponenty, {c.component}) + u' '
                                  + Format(Texty::sObrazekNaStrance, {c.page});
            EXPECT_EQ(error, Format(Texty::sChybaNahravaniStranky, {c.page}) + u'\r'
                                 + Format(Texty::sSouborADuvod, {file, Format(Texty::sObrazekNelzeOtevrit, {where, c.reason})}))
                << error.toStdString();
            // None of these English fragments may show through in the message.
            for (const char* english : {"JPEG error", "qxRead", "GIF image", "not valid"})
                EXPECT_FALSE(error.contains(QLatin1String(english))) << error.toStdString();
        }
    }
    // On the master page, read with the header: the test does not load, and the file is named.
    QTemporaryDir dir;
    // The damaged jpeg is the third picture, placed on the master page, which is read with the
    // header, so LoadTest itself fails.
    const QString test = fixtures::WriteTst(velkeobrazky::TestSObrazky(dobryJpeg, dobryGif, velkeobrazky::DamagedJpeg()),
                                            dir.path(), QStringLiteral("t"));
    TTestLauncher l;
    try {
        l.LoadTest(test);
        ADD_FAILURE() << "the test loaded";
    } catch (const Exception& e) {
        // Here the location names the test file as well, and the message is not wrapped in the
        // page-load line.
        const QString where = Format(Texty::sObrazekKomponenty, {QStringLiteral("logo")}) + u' '
                              + Format(Texty::sObrazekNaStrance, {Texty::sPredlohaStranek}) + u' '
                              + Format(Texty::sObrazekVSouboru, {test});
        EXPECT_EQ(e.Message(), Format(Texty::sObrazekNelzeOtevrit,
                                      {where, Format(Texty::sObrazekPoskozen, {QStringLiteral("JPEG")})}));
    }
    EXPECT_FALSE(l.TestNahran());
}
