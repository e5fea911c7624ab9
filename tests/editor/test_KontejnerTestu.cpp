// The test container: opening, saving, save as, merging, single pages, the editing password
// and the faults a save may meet.
#include "AtomicBatch.h"
#include "HesloEditace.h"
#include "b_hlavicka.h"
#include "qxFiler.h"
#include "DesignoveStranky.h"
#include "KontejnerFixture.h"
#include "MezeSouboru.h"
#include "VelkeObrazky.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_utils.h"

#include "VelkeSoubory.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QString hlaseniNahravani(const QString& chyba) { return Format(Texty::sChybaPriNahravaniTestu, {chyba}); }

// ---------------------------------------------------------------- the editing password

TEST(HesloEditace, DigestTextHasItsShapeAndOpensWithItsPasswordOnly)
{
    const QString otisk = VytvorOtiskHesla(QStringLiteral("Tajné"));
    EXPECT_EQ(otisk.size(), 97);
    EXPECT_TRUE(JeOtiskHesla(otisk));
    EXPECT_EQ(otisk[32], u':');
    EXPECT_TRUE(HesloOdpovida(QStringLiteral("Tajné"), otisk));
    EXPECT_FALSE(HesloOdpovida(QStringLiteral("tajné"), otisk));
    EXPECT_FALSE(HesloOdpovida(QString(), otisk));
    // A new salt each time: two texts of one password differ and both open with it.
    const QString druhy = VytvorOtiskHesla(QStringLiteral("Tajné"));
    EXPECT_NE(otisk, druhy);
    EXPECT_TRUE(HesloOdpovida(QStringLiteral("Tajné"), druhy));
}

TEST(HesloEditace, DigestIsSha256OfSaltAndCp1250Password)
{
    // SHA-256 of 16 zero bytes followed by the byte 0xE8 ("č" in code page 1250).
    const QByteArray sul(16, '\0');
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(sul + QByteArray(1, '\xE8'));
    EXPECT_EQ(VytvorOtiskHesla(QStringLiteral("č"), sul),
              QString(32, u'0') + u':' + QString::fromLatin1(h.result().toHex()));
}

TEST(HesloEditace, OtherShapesAreThePasswordItself)
{
    const QString digest = VytvorOtiskHesla(QStringLiteral("x"));
    struct Pripad {
        QString ulozene, zadane;
        bool odpovida;
    } pripady[] = {
        {QStringLiteral("heslo"), QStringLiteral("heslo"), true},
        {QStringLiteral("heslo"), QStringLiteral("HESLO"), false},
        {QString(), QString(), true},
        // Upper-case digits are not the editor's shape: the text is a plain password.
        {digest.toUpper(), digest.toUpper(), true},
        {digest.left(96), digest.left(96), true},
        {digest.left(96), QStringLiteral("x"), false},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(HesloOdpovida(p.zadane, p.ulozene), p.odpovida) << p.ulozene.toStdString();
}

// ---------------------------------------------------------------- round trips

// A moment at which a save is killed, and whether the next open must find it done.
struct OkamzikUlozeni {
    AtomicWrite::Batch::Phase faze;
    int index;
    bool nove;
};

class KontejnerNaDisku : public ::testing::Test, public KontejnerFixture {
protected:
    QTemporaryDir dir;
    QString cesta(const QString& jmeno) const { return dir.filePath(jmeno); }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // A save into several folders killed at each moment, then the tests of one sequence opened in
    // turn: every folder must be wholly old or wholly new with nothing of the save left in it, the
    // author told once which of the test saved as, and no test of the folders left with anything
    // to finish.
    void zabijVKazdemOkamziku(const QStringList& slozky, const std::function<void()>& vratStare,
                              const std::function<bool()>& uloz, const std::vector<OkamzikUlozeni>& okamziky,
                              const std::vector<QStringList>& poradiOtevreni, const QString& ulozeny);
    // The moments of a save of three pages, then the header: each page's temporary file made and
    // written, all synced, before each rename, and before its journal (naming so many files) goes.
    static std::vector<OkamzikUlozeni> triStrankyAHlavicka(int vZurnalu)
    {
        using Faze = AtomicWrite::Batch::Phase;
        return {{Faze::Made, 0, false},    {Faze::Written, 0, false},  {Faze::Made, 2, false},
                {Faze::Written, 2, false}, {Faze::Made, 3, false},     {Faze::Written, 3, false},
                {Faze::Synced, 4, false},  {Faze::Renaming, 0, true},  {Faze::Renaming, 2, true},
                {Faze::Renaming, 3, true}, {Faze::RemoveJournal, vZurnalu, true}};
    }
    // Each folder there and empty.
    static void vyprazdni(const QStringList& slozky)
    {
        for (const QString& slozka : slozky) {
            QDir(slozka).removeRecursively();
            QDir().mkpath(slozka);
        }
    }
    // Opens the test as the editor opens the one it is started with: what a killed save of it
    // left is finished first, and a test that is then not there starts new.
    void otevri(const QString& test)
    {
        if (kontejner.DokonciUlozeniTestu(test))
            ASSERT_TRUE(kontejner.NahrajTest(test)) << dialogy.Zpravy.join('|').toStdString();
        else
            kontejner.NovyTest(true);
    }
    // Each of the tests that exists opens with nothing left to finish (no message); then closed.
    void nicNezbyvaDokoncit(const QStringList& testy)
    {
        for (const QString& t : testy) {
            if (!QFileInfo::exists(t))
                continue;
            kontejner.ZavriTestBezDotazu();
            dialogy.Zpravy.clear();
            ASSERT_TRUE(kontejner.NahrajTest(t));
            EXPECT_TRUE(dialogy.Zpravy.isEmpty()) << dialogy.Zpravy.join('|').toStdString();
        }
        kontejner.ZavriTestBezDotazu();
    }
};

struct Pad {}; // stands for the editor dying at the seam

void KontejnerNaDisku::zabijVKazdemOkamziku(const QStringList& slozky, const std::function<void()>& vratStare,
                                            const std::function<bool()>& uloz,
                                            const std::vector<OkamzikUlozeni>& okamziky,
                                            const std::vector<QStringList>& poradiOtevreni, const QString& ulozeny)
{
    QStringList otevrit;
    for (const QStringList& poradi : poradiOtevreni)
        for (const QString& t : poradi)
            if (!otevrit.contains(t))
                otevrit << t;
    using Stav = std::vector<std::map<QString, QByteArray>>;
    auto stav = [&] {
        Stav s;
        for (const QString& d : slozky)
            s.push_back(obsahSlozky(d));
        return s;
    };
    vratStare();
    const Stav stare = stav();
    ASSERT_TRUE(uloz()) << dialogy.Zpravy.join('|').toStdString();
    const Stav nove = stav();
    kontejner.ZavriTestBezDotazu();
    ASSERT_NE(stare, nove);
    for (const QStringList& poradi : poradiOtevreni) {
        for (const OkamzikUlozeni& o : okamziky) {
            QStringList nazvy;
            for (const QString& t : poradi)
                nazvy << QFileInfo(t).absoluteDir().dirName() + u'/' + QFileInfo(t).fileName();
            SCOPED_TRACE(::testing::Message() << "opening " << nazvy.join(QStringLiteral(", ")).toStdString()
                                              << ", phase " << static_cast<int>(o.faze) << " at " << o.index);
            vratStare();
            AtomicWrite::Batch::Fault = [&](AtomicWrite::Batch::Phase faze, int index) {
                if (faze == o.faze && index == o.index)
                    throw Pad();
            };
            EXPECT_THROW(uloz(), Pad);
            AtomicWrite::Batch::Fault = nullptr;
            kontejner.ZavriTestBezDotazu();
            dialogy.Zpravy.clear();
            for (const QString& test : poradi) {
                kontejner.ZavriTestBezDotazu();
                ASSERT_NO_FATAL_FAILURE(otevri(test));
            }
            EXPECT_EQ(dialogy.Zpravy, QStringList{Format(o.nove ? Texty::sUkladaniDokonceno : Texty::sUkladaniOdvolano,
                                                         {QDir::toNativeSeparators(ulozeny)})});
            const Stav po = stav();
            const Stav& ocekavany = o.nove ? nove : stare;
            for (size_t i = 0; i < po.size(); ++i) {
                // The names first: a left temporary file or journal is named, not shown byte by byte.
                EXPECT_EQ(jmenaSouboru(po[i]), jmenaSouboru(ocekavany[i])) << slozky[int(i)].toStdString();
                EXPECT_TRUE(po[i] == ocekavany[i]) << slozky[int(i)].toStdString();
            }
            ASSERT_NO_FATAL_FAILURE(nicNezbyvaDokoncit(otevrit));
        }
    }
}

TEST_F(KontejnerNaDisku, EveryFileSavedAgainUnchangedIsByteIdentical)
{
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        dialogy.DotazyNaHeslo.clear();
        QTemporaryDir d;
        const fixtures::Test t = TestSKazdymDruhem(QStringLiteral("heslo"));
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(t, d.path(), QStringLiteral("test"))
                                           : fixtures::WriteTst(t, d.path(), QStringLiteral("test"), QStringLiteral("stranky"));
        const auto puvodni = obsahSlozky(d.path());
        dialogy.Hesla = {QStringLiteral("heslo")};
        ASSERT_TRUE(kontejner.NahrajTest(soubor)) << dialogy.Zpravy.join('|').toStdString();
        EXPECT_EQ(dialogy.DotazyNaHeslo, QStringList{QString()}); // pages share the test's text
        EXPECT_EQ(jmenaStranek(), (QStringList{"Uvod", "Otazka", "Konec"}));
        ASSERT_NE(kontejner.Predloha(), nullptr);
        EXPECT_EQ(kontejner.Prechody(), t.Transitions);
        EXPECT_EQ(kontejner.Promenne().Count(), 3);
        EXPECT_EQ(model(0).children().size() >= 4, true);
        EXPECT_FALSE(kontejner.TestJeZmenen());

        ASSERT_TRUE(kontejner.UlozTest(false));
        EXPECT_EQ(obsahSlozky(d.path()), puvodni);
        // Every page written anew gives the same bytes too.
        for (int i = 0; i < kontejner.PocetStranek(); ++i)
            model(i).Zmenena = true;
        ASSERT_TRUE(kontejner.UlozTest(false));
        EXPECT_EQ(obsahSlozky(d.path()), puvodni);
        EXPECT_TRUE(dialogy.Titulky.isEmpty());
        kontejner.ZavriTestBezDotazu();
    }
}

TEST_F(KontejnerNaDisku, SavedInTheOtherFormOpensToTheSameRecords)
{
    const fixtures::Test t = TestSKazdymDruhem();
    const QString tst = fixtures::WriteTst(t, dir.path(), QStringLiteral("test"));
    const QString tpt = fixtures::WriteTpt(t, dir.path(), QStringLiteral("vzor"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    dialogy.Soubory = {cesta(QStringLiteral("jiny.tpt"))};
    dialogy.Typy = {tutDoJednohoSouboru};
    ASSERT_TRUE(kontejner.UlozTestJako());
    EXPECT_EQ(kontejner.JmenoSouboru(), cesta(QStringLiteral("jiny.tpt")));
    EXPECT_EQ(obsah(cesta(QStringLiteral("jiny.tpt"))), obsah(tpt));

    // And back: a one-file test saved page by page asks a page file for every page in order.
    dialogy.Soubory = {cesta(QStringLiteral("zpet.tst")), cesta(QStringLiteral("a.str")), cesta(QStringLiteral("b.str")),
                       cesta(QStringLiteral("c.str"))};
    dialogy.Typy = {tutPoStrankach};
    dialogy.Titulky.clear();
    ASSERT_TRUE(kontejner.UlozTestJako());
    EXPECT_EQ(dialogy.Titulky, (QStringList{"volba", Format(Texty::sUlozeniStrankyNaDisk, {"Uvod"}),
                                             Format(Texty::sUlozeniStrankyNaDisk, {"Otazka"}),
                                             Format(Texty::sUlozeniStrankyNaDisk, {"Konec"})}));
    EXPECT_EQ(obsah(cesta(QStringLiteral("a.str"))), obsah(cesta(QStringLiteral("Uvod.str"))));
    EXPECT_EQ(obsah(cesta(QStringLiteral("zpet.tst"))).size() > 0, true);
    kontejner.ZavriTestBezDotazu();
    ASSERT_TRUE(kontejner.NahrajTest(cesta(QStringLiteral("zpet.tst"))));
    EXPECT_EQ(jmenaStranek(), (QStringList{"Uvod", "Otazka", "Konec"}));
    EXPECT_EQ(kontejner.Stranka(2).SouborStranky(), QStringLiteral("c.str"));
}

TEST_F(KontejnerNaDisku, SaveAsIntoAnotherFolderKeepsEveryPageReachable)
{
    const fixtures::Test t = TestSKazdymDruhem();
    const QString tst = fixtures::WriteTst(t, cesta(QStringLiteral("a")), QStringLiteral("test"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    const QByteArray staraHlavicka = obsah(tst);
    model(1).Zmenena = true;
    QDir().mkpath(cesta(QStringLiteral("b/c")));
    dialogy.Soubory = {cesta(QStringLiteral("b/c/novy.tst"))};
    dialogy.Typy = {tutPoStrankach};
    ASSERT_TRUE(kontejner.UlozTestJako());
    // Pages keep their files, now named from the new test file; nothing more was asked.
    EXPECT_EQ(dialogy.Titulky, QStringList{"volba"});
    EXPECT_EQ(kontejner.Stranka(0).SouborStranky(), WinPath::ToStored(cesta(QStringLiteral("a/Uvod.str"))));
    EXPECT_EQ(obsah(tst), staraHlavicka); // the old test stays as it was
    kontejner.ZavriTestBezDotazu();
    ASSERT_TRUE(kontejner.NahrajTest(cesta(QStringLiteral("b/c/novy.tst")))) << dialogy.Zpravy.join('|').toStdString();
    EXPECT_EQ(jmenaStranek(), (QStringList{"Uvod", "Otazka", "Konec"}));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    EXPECT_EQ(jmenaStranek(), (QStringList{"Uvod", "Otazka", "Konec"}));
}

// ---------------------------------------------------------------- opening

TEST_F(KontejnerNaDisku, PasswordPromptsAndTheirAnswers)
{
    const QString digest = VytvorOtiskHesla(QStringLiteral("Heslo"));
    struct Pripad {
        const char* nazev;
        QString ulozene;
        std::deque<QString> odpovedi;
        bool otevreno;
    } pripady[] = {
        {"digest opens with its password", digest, {QStringLiteral("Heslo")}, true},
        {"digest refuses another case", digest, {QStringLiteral("heslo")}, false},
        {"plain text of an older editor", QStringLiteral("stare"), {QStringLiteral("stare")}, true},
        {"Storno", digest, {}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir d;
        const QString soubor = fixtures::WriteTpt(TestSKazdymDruhem(p.ulozene), d.path(), QStringLiteral("t"));
        dialogy.Hesla = p.odpovedi;
        dialogy.Zpravy.clear();
        EXPECT_EQ(kontejner.NahrajTest(soubor), p.otevreno);
        EXPECT_EQ(kontejner.TestOtevren(), p.otevreno);
        if (p.otevreno) {
            EXPECT_EQ(kontejner.HesloEditace(), p.ulozene);
            EXPECT_TRUE(kontejner.MaHesloEditace());
        } else {
            EXPECT_EQ(dialogy.Zpravy, QStringList{hlaseniNahravani(Texty::sChybneHeslo)});
            EXPECT_EQ(kontejner.PocetStranek(), 0);
            EXPECT_EQ(kontejner.Predloha(), nullptr);
            EXPECT_EQ(kontejner.Promenne().Count(), 0);
            EXPECT_EQ(kontejner.JmenoSouboru(), soubor);
        }
        kontejner.ZavriTestBezDotazu();
    }
}

TEST_F(KontejnerNaDisku, PageWithItsOwnPasswordAsksForItInAPageByPageTest)
{
    fixtures::Test t = TestSKazdymDruhem();
    t.Pages[1].HasPassword = true;
    t.Pages[1].Password = VytvorOtiskHesla(QStringLiteral("p"));
    const QString tst = fixtures::WriteTst(t, dir.path(), QStringLiteral("t"));
    dialogy.Hesla = {QStringLiteral("p")};
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    EXPECT_EQ(dialogy.DotazyNaHeslo, QStringList{"Otazka"});
    EXPECT_TRUE(kontejner.Stranka(1).MaHesloEditace());
    // Saved page by page, the page takes the test's protection (none) and is written anew.
    ASSERT_TRUE(kontejner.UlozTest(false));
    kontejner.ZavriTestBezDotazu();
    dialogy.DotazyNaHeslo.clear();
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    EXPECT_TRUE(dialogy.DotazyNaHeslo.isEmpty());
}

TEST_F(KontejnerNaDisku, PageNamedLikeAnEarlierOneIsReportedAndLeftOut)
{
    fixtures::Test t = TestSKazdymDruhem();
    t.Pages[1].Name = QStringLiteral("UVOD");
    const QString tst = fixtures::WriteTst(t, dir.path(), QStringLiteral("t"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    EXPECT_EQ(dialogy.Zpravy, QStringList{Format(Texty::sStrankaSeJmenemUzExistuje, {"UVOD"})});
    EXPECT_EQ(jmenaStranek(), (QStringList{"Uvod", "Konec"}));
}

// Variables of a file this editor did not write: out of name order and one name twice in other
// letter case open sorted with the later initial value; a later entry of the other kind fails
// the open, which says why and keeps nothing.
TEST_F(KontejnerNaDisku, VariablesOutOfOrderOrTwiceOpenAsTheyAreListed)
{
    fixtures::Test t = TestSKazdymDruhem();
    t.Variables = {fixtures::Variable::Textova(QStringLiteral("zeta"), QStringLiteral("a")),
                   fixtures::Variable::Cislo(QStringLiteral("pocet"), 2), fixtures::Variable::Cislo(QStringLiteral("BODY"), 0),
                   fixtures::Variable::Textova(QStringLiteral("Zeta"), QStringLiteral("b"))};
    ASSERT_TRUE(kontejner.NahrajTest(fixtures::WriteTpt(t, dir.path(), QStringLiteral("neserazene"))));
    QStringList jmena;
    for (int i = 0; i < kontejner.Promenne().Count(); ++i)
        jmena << kontejner.Promenne().Jmeno(i);
    EXPECT_EQ(jmena, QStringList({"BODY", "POCET", "ZETA"}));
    EXPECT_EQ(kontejner.Promenne().Najdi(u"zeta")->PocatecniText, QStringLiteral("b"));
    EXPECT_EQ(kontejner.Promenne().Najdi(u"pocet")->PocatecniCislo, 2);

    t.Variables.push_back(fixtures::Variable::Cislo(QStringLiteral("ZETA"), 1));
    dialogy.Zpravy.clear();
    EXPECT_FALSE(kontejner.NahrajTest(fixtures::WriteTpt(t, dir.path(), QStringLiteral("kolize"))));
    EXPECT_EQ(dialogy.Zpravy, QStringList{Format(Texty::sChybaPriNahravaniTestu, {"Proměnná 'ZETA' není číselná!"})});
    EXPECT_FALSE(kontejner.TestOtevren());
    EXPECT_EQ(kontejner.Promenne().Count(), 0);
}

TEST_F(KontejnerNaDisku, DamagedFilesRollBackEverything)
{
    const fixtures::Test t = TestSKazdymDruhem();
    const QString tpt = fixtures::WriteTpt(t, dir.path(), QStringLiteral("t"));
    const QString tst = fixtures::WriteTst(t, dir.path(), QStringLiteral("s"));
    QByteArray bytes = obsah(tpt);
    struct Pripad {
        const char* nazev;
        QString soubor;
        QByteArray data;
    } pripady[] = {
        {"cut short", cesta("kratky.tpt"), bytes.left(bytes.size() / 2)},
        {"header offset beyond the end", cesta("offset.tpt"), QByteArray("\x02\xff\xff\x00\x00", 5)},
        {"empty", cesta("prazdny.tst"), QByteArray()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QFile f(p.soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.data);
        f.close();
        dialogy.Zpravy.clear();
        EXPECT_FALSE(kontejner.NahrajTest(p.soubor));
        ASSERT_EQ(dialogy.Zpravy.size(), 1);
        EXPECT_TRUE(dialogy.Zpravy[0].startsWith(QStringLiteral("Při nahrávání testu došlo k chybě!\r(")));
        EXPECT_FALSE(kontejner.TestOtevren());
        EXPECT_EQ(kontejner.PocetStranek(), 0);
        EXPECT_EQ(kontejner.Predloha(), nullptr);
        EXPECT_EQ(kontejner.JmenoSouboru(), p.soubor);
    }
    // A page file that is missing fails the whole open as well.
    QFile::remove(cesta(QStringLiteral("Konec.str")));
    dialogy.Zpravy.clear();
    EXPECT_FALSE(kontejner.NahrajTest(tst));
    EXPECT_EQ(kontejner.PocetStranek(), 0);
    // Another extension opens nothing and asks nothing.
    EXPECT_FALSE(kontejner.NahrajTest(cesta(QStringLiteral("x.txt"))));
}

TEST_F(KontejnerNaDisku, OnePageOneFileTestReadsItsHeaderOffset)
{
    fixtures::Test t;
    t.Pages.push_back({});
    const QString tpt = fixtures::WriteTpt(t, dir.path(), QStringLiteral("t"));
    ASSERT_TRUE(kontejner.NahrajTest(tpt));
    EXPECT_EQ(jmenaStranek(), QStringList{"Stranka1"});
    EXPECT_EQ(kontejner.Stranka(0).SouborStranky(), QStringLiteral("t.tpt"));
}

// ---------------------------------------------------------------- closing and new tests

TEST_F(KontejnerNaDisku, CloseAsksAboutAChangedTestAndKeepsItUnlessSaved)
{
    kontejner.NovyTest(true);
    EXPECT_FALSE(kontejner.TestJeZmenen());
    EXPECT_TRUE(kontejner.ZavriTest()); // unchanged: no question
    EXPECT_TRUE(dialogy.Zpravy.isEmpty());

    kontejner.NovyTest(true);
    model(0).Zmenena = true;
    const QString otazka = QStringLiteral("Test '''' byl změněn, chcete ho uložit?");
    dialogy.Odpovedi = {mrCancel};
    EXPECT_FALSE(kontejner.ZavriTest());
    EXPECT_EQ(dialogy.Zpravy, QStringList{otazka});
    EXPECT_TRUE(kontejner.TestOtevren());
    // "Ano" with the save dialog cancelled keeps the test open.
    dialogy.Odpovedi = {mrYes};
    EXPECT_FALSE(kontejner.ZavriTest());
    EXPECT_TRUE(kontejner.TestOtevren());
    EXPECT_EQ(kontejner.PocetStranek(), 1);
    // "Ne" closes it.
    dialogy.Odpovedi = {mrNo};
    EXPECT_TRUE(kontejner.ZavriTest());
    EXPECT_FALSE(kontejner.TestOtevren());
    EXPECT_EQ(kontejner.PocetStranek(), 0);
}

// ---------------------------------------------------------------- many pages

TEST(KontejnerTestu, PageNamesFollowEveryRenameAndRemoval)
{
    KontejnerFixture k;
    k.kontejner.NovyTest(true);
    TbaseStranka* druha = k.kontejner.PridejNovouStranku().Stranka.get();
    ASSERT_EQ(k.jmenaStranek(), (QStringList{"Stranka1", "Stranka2"}));
    struct Krok {
        const char* popis;
        std::function<void()> akce;
        QStringList obsazena, volna;
        const char* najdiDruhou; // a name under which the second page is found ("" = none)
    };
    std::unique_ptr<TbaseStranka> odebrana;
    const std::vector<Krok> kroky{
        {"as read", [] {}, {"STRANKA1", "stranka2"}, {"Stranka3"}, "sTRANKA2"},
        // Only the letter case changes: the name stays taken under every spelling.
        {"case only", [&] { druha->SetName(QStringLiteral("stranka2")); }, {"Stranka2", "STRANKA2"}, {}, "Stranka2"},
        {"renamed by its dialog", [&] { druha->SetName(QStringLiteral("Otazka")); }, {"otazka", "Stranka1"},
         {"Stranka2"}, "OTAZKA"},
        {"removed", [&] { odebrana = k.kontejner.OdeberStranku(druha); }, {"Stranka1"}, {"Otazka", "Stranka2"}, ""},
        // A page taken out of the test no longer holds a name in it.
        {"renamed after its removal", [&] { odebrana->SetName(QStringLiteral("Stranka3")); }, {"Stranka1"},
         {"Stranka3", "Otazka"}, ""},
    };
    for (const Krok& krok : kroky) {
        SCOPED_TRACE(krok.popis);
        krok.akce();
        for (const QString& j : krok.obsazena)
            EXPECT_FALSE(k.kontejner.JmenoStrankyJeVolne(j)) << j.toStdString();
        for (const QString& j : krok.volna)
            EXPECT_TRUE(k.kontejner.JmenoStrankyJeVolne(j)) << j.toStdString();
        const QString najdi = QString::fromLatin1(krok.najdiDruhou);
        if (!najdi.isEmpty()) {
            ASSERT_NE(k.kontejner.NajdiStranku(najdi), nullptr);
            EXPECT_EQ(k.kontejner.NajdiStranku(najdi)->Stranka.get(), druha);
            EXPECT_EQ(k.kontejner.NajdiStranku(druha), k.kontejner.NajdiStranku(najdi));
        } else {
            EXPECT_EQ(k.kontejner.NajdiStranku(druha), nullptr);
        }
    }
    EXPECT_EQ(k.kontejner.VychoziJmenoStranky(), QStringLiteral("Stranka2"));
    k.kontejner.ZavriTestBezDotazu();
    EXPECT_TRUE(k.kontejner.JmenoStrankyJeVolne(QStringLiteral("Stranka1")));
}

TEST_F(KontejnerNaDisku, AnOpenTellsThePageListOnceWhateverTheNumberOfPages)
{
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        QTemporaryDir d;
        const fixtures::Test t = TestSKazdymDruhem();
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(t, d.path(), QStringLiteral("t"))
                                           : fixtures::WriteTst(t, d.path(), QStringLiteral("t"));
        // The page list of the main window is refilled whole at every call.
        QList<int> pocty;
        const QMetaObject::Connection spojeni = QObject::connect(
            &kontejner, &TDokumentTestu::SeznamStranekZmenen, [&] { pocty << kontejner.PocetStranek(); });
        ASSERT_TRUE(kontejner.NahrajTest(soubor));
        EXPECT_EQ(pocty, (QList<int>{0, 3}));
        // A test that fails half way is rolled back and the list hears of that too.
        pocty.clear();
        QFile::resize(soubor, QFileInfo(soubor).size() - (jedenSoubor ? 40 : 2));
        kontejner.ZavriTestBezDotazu();
        pocty.clear();
        EXPECT_FALSE(kontejner.NahrajTest(soubor));
        ASSERT_FALSE(pocty.isEmpty());
        EXPECT_EQ(pocty.back(), 0);
        EXPECT_EQ(kontejner.PocetStranek(), 0);
        QObject::disconnect(spojeni);
        dialogy.Zpravy.clear();
    }
}

TEST_F(KontejnerNaDisku, ATestOfMorePagesThanTheEditorOpensIsRefusedBeforeAnything)
{
    // Only the header: its pages would be read after the check.
    THlavickaTestu h;
    h.MaHeslo = true;
    h.Heslo = QStringLiteral("heslo");
    for (int i = 0; i <= TKontejnerTestu::MaxStranek; ++i)
        h.Stranky.push_back({QStringLiteral("S%1").arg(i), QStringLiteral("s%1.str").arg(i), -1});
    h.PocetSloupcu = 8;
    h.PocetRadku = 10;
    const QString tst = cesta(QStringLiteral("velky.tst"));
    {
        QFile f(tst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        TqxWriter w(&f, QxFileBufferSize);
        ZapisHlavickuTestu(w, TFormaSouboru::PoStrankach, h, {});
        w.FlushBuffer();
    }
    EXPECT_FALSE(kontejner.NahrajTest(tst));
    const QString pocet = QString::number(TKontejnerTestu::MaxStranek + 1);
    EXPECT_EQ(dialogy.Zpravy, QStringList{hlaseniNahravani(Format(Texty::sPrilisMnohoStranek,
                                                                   {pocet, QString::number(TKontejnerTestu::MaxStranek)}))});
    EXPECT_EQ(Format(Texty::sPrilisMnohoStranek, {pocet, QStringLiteral("10000")}),
              QStringLiteral("Test má 10001 stránek, editor otevře test nejvýše o 10000 stránkách!"));
    // No password was asked for a test that cannot be opened anyway.
    EXPECT_TRUE(dialogy.DotazyNaHeslo.isEmpty());
    EXPECT_FALSE(kontejner.TestOtevren());
    EXPECT_EQ(kontejner.PocetStranek(), 0);
}

TEST(KontejnerTestu, DefaultPageNamesAreUniqueIgnoringCase)
{
    KontejnerFixture f;
    f.kontejner.NovyTest(false);
    f.kontejner.PridejStranku(f.stranky.Vytvor(QStringLiteral("STRANKA1"), false));
    f.kontejner.PridejStranku(f.stranky.Vytvor(QStringLiteral("stranka3"), false));
    EXPECT_EQ(f.kontejner.PridejNovouStranku().Jmeno(), QStringLiteral("Stranka2"));
    EXPECT_EQ(f.kontejner.PridejNovouStranku().Jmeno(), QStringLiteral("Stranka4"));
    EXPECT_FALSE(f.kontejner.JmenoStrankyJeVolne(QStringLiteral("stranka4")));
    EXPECT_FALSE(f.kontejner.JmenoStrankyJeVolne(QStringLiteral("_Predloha")));
    EXPECT_FALSE(f.kontejner.JmenoStrankyJeVolne(QString(33, u'a')));
}

TEST(KontejnerTestu, TheDefaultPageNameIsTheLowestFreeAfterEveryChangeOfNames)
{
    KontejnerFixture f;
    f.kontejner.NovyTest(false);
    std::vector<TbaseStranka*> stranky;
    for (int i = 0; i < 6; ++i)
        stranky.push_back(f.kontejner.PridejNovouStranku().Stranka.get());
    auto odeber = [&](int i) { f.kontejner.OdeberStranku(stranky[static_cast<size_t>(i)]); };
    struct Krok {
        const char* popis;
        std::function<void()> akce;
        const char* vychozi;
    } kroky[] = {
        {"all taken", [] {}, "Stranka7"},
        {"a page in the middle removed", [&] { odeber(3); }, "Stranka4"},
        {"a lower one renamed away", [&] { stranky[1]->SetName(QStringLiteral("Otazka")); }, "Stranka2"},
        {"the free name taken by a rename, in other case", [&] { stranky[5]->SetName(QStringLiteral("STRANKA2")); }, "Stranka4"},
        {"Stranka5 renamed to a name with a leading zero", [&] { stranky[4]->SetName(QStringLiteral("Stranka04")); }, "Stranka4"},
        {"that page renamed to the free name: the next free one is the old Stranka5", [&] { stranky[4]->SetName(QStringLiteral("Stranka4")); }, "Stranka5"},
        {"a name that is not a default one removed", [&] { odeber(1); }, "Stranka5"},
        {"the first page removed", [&] { odeber(0); }, "Stranka1"},
        {"everything closed", [&] { f.kontejner.ZavriTestBezDotazu(); }, "Stranka1"},
    };
    for (const Krok& krok : kroky) {
        SCOPED_TRACE(krok.popis);
        krok.akce();
        EXPECT_EQ(f.kontejner.VychoziJmenoStranky(), QString::fromLatin1(krok.vychozi));
        // Asking again changes nothing while nothing is added.
        EXPECT_EQ(f.kontejner.VychoziJmenoStranky(), QString::fromLatin1(krok.vychozi));
    }
}

TEST(KontejnerTestu, ControlLevelAnalysis)
{
    struct Pripad {
        const char* nazev;
        std::uint8_t uroven;
        QString soubor;
        bool predloha;
        QStringList tagyPredlohy;
        QStringList prechody;
        QStringList duvody;
        std::uint8_t cil;
    } pripady[] = {
        {"plain one-file test", uoZacatecnik, "t.tpt", false, {}, {"0,0,S,a,-1,-1"}, {}, 0},
        {"page by page", uoZacatecnik, "t.TST", false, {}, {}, {Texty::sDuvodPoStrankach}, 1},
        {"master page and links", uoZacatecnik, "t.tpt", true, {"lbl"}, {"0,0,S,a,-1,-1", "1,0,P,x,-1,-1"},
         {Texty::sDuvodPredloha, Texty::sDuvodPropojky}, 1},
        {"button on the master page", uoZacatecnik, "t.tst", true, {"btn"}, {},
         {Texty::sDuvodPredloha, Texty::sDuvodPoStrankach, Texty::sDuvodTlacitkoBudik}, 2},
        {"countdown at standard level", uoStandard, "t.tst", true, {"bud"}, {}, {Texty::sDuvodTlacitkoBudik}, 2},
        {"expert needs nothing", uoExpert, "t.tst", true, {"btn"}, {"1,0,P,x,-1,-1"}, {}, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        KontejnerFixture f;
        f.editor.UrovenOvladani = p.uroven;
        f.kontejner.NastavJmenoSouboru(p.soubor);
        f.kontejner.NastavPrechody(p.prechody, f.kontejner.PocetSloupcuPrechodu(),
        f.kontejner.PocetRadkuPrechodu());
        if (p.predloha) {
            TStrankaTestu& pr = f.kontejner.VytvorPredlohu();
            for (const QString& tag : p.tagyPredlohy) {
                QByteArray zaznam = tag == u"btn" ? fixtures::Write(testwriter::ButtonRecord({}))
                                    : tag == u"bud" ? fixtures::Write(testwriter::CountdownRecord({}))
                                                    : fixtures::Write(testwriter::LabelRecord({}));
                fixtures::BytesReader in(zaznam);
                VytvorModelKomponenty(in.reader, in.reader.ReadKomp(), pr.Stranka.get());
            }
        }
        const TAnalyzaUrovne a = f.kontejner.AnalyzaUrovne();
        EXPECT_EQ(a.Duvody, p.duvody);
        EXPECT_EQ(a.CilovaUroven, p.cil);
    }
}

// ---------------------------------------------------------------- saving rules

TEST_F(KontejnerNaDisku, AtBeginnerLevelATstTestIsSavedUnderATptName)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"));
    const QByteArray puvodni = obsah(tst);
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    editor.UrovenOvladani = uoZacatecnik;
    dialogy.Soubory = {cesta(QStringLiteral("t.tpt"))};
    ASSERT_TRUE(kontejner.UlozTest(false));
    EXPECT_EQ(dialogy.Titulky, QStringList{Texty::sUlozeniTestu});
    EXPECT_EQ(obsah(tst), puvodni);
    EXPECT_EQ(kontejner.JmenoSouboru(), cesta(QStringLiteral("t.tpt")));
    kontejner.ZavriTestBezDotazu();
    EXPECT_TRUE(kontejner.NahrajTest(cesta(QStringLiteral("t.tpt"))));
    EXPECT_EQ(kontejner.PocetStranek(), 3);
}

TEST_F(KontejnerNaDisku, TwoPagesAreNeverSavedIntoOneFile)
{
    kontejner.NovyTest(true);
    kontejner.PridejNovouStranku();
    // The second page names the first one's file in another letter case.
    dialogy.Soubory = {cesta(QStringLiteral("t.tst")), cesta(QStringLiteral("p.str")), cesta(QStringLiteral("P.STR"))};
    dialogy.Typy = {tutPoStrankach};
    EXPECT_FALSE(kontejner.UlozTest(false));
    EXPECT_EQ(dialogy.Zpravy, (QStringList{Format(Texty::sVSouboruUzJeJinaStranka, {"P.STR"}), Texty::sChybaPriUkladaniTestu}));
    EXPECT_FALSE(QFile::exists(cesta(QStringLiteral("t.tst"))));
    EXPECT_TRUE(kontejner.TestJeZmenen());
    // Nor over the test's own file.
    dialogy.Zpravy.clear();
    kontejner.NastavJmenoSouboru(cesta(QStringLiteral("t.tst")));
    dialogy.Soubory = {cesta(QStringLiteral("T.tst"))};
    EXPECT_TRUE(kontejner.UlozStrankuDoSouboru(kontejner.Stranka(1)).isEmpty());
    EXPECT_EQ(dialogy.Zpravy.size(), 1);
}

TEST_F(KontejnerNaDisku, ANameThatReachesAnotherFileThroughALinkIsThatFile)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"));
    const QByteArray puvodni = obsah(tst);
    ASSERT_TRUE(QFile::link(dir.path(), cesta(QStringLiteral("odkaz"))));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    // A new page saved into another page's file, named through a linked folder.
    kontejner.PridejNovouStranku();
    dialogy.Soubory = {cesta(QStringLiteral("odkaz/Uvod.str"))};
    EXPECT_FALSE(kontejner.UlozTest(false));
    QString relativni;
    MakeRelativePath(tst, cesta(QStringLiteral("odkaz/Uvod.str")), relativni);
    EXPECT_EQ(dialogy.Zpravy,
              (QStringList{Format(Texty::sVSouboruUzJeJinaStranka, {relativni}), Texty::sChybaPriUkladaniTestu}));
    // A page whose file has become a link to the test's own file has no file of its own: it is
    // asked for one, and the test file is left as it was.
    kontejner.OdeberStranku(kontejner.Stranka(kontejner.PocetStranek() - 1).Stranka.get());
    ASSERT_TRUE(QFile::remove(cesta(QStringLiteral("Uvod.str"))));
    ASSERT_TRUE(QFile::link(tst, cesta(QStringLiteral("Uvod.str"))));
    kontejner.OznacStrankuZmenenou(*kontejner.Stranka(0).Stranka);
    dialogy.Titulky.clear();
    dialogy.Soubory = {QString()};
    EXPECT_FALSE(kontejner.UlozTest(false));
    EXPECT_EQ(dialogy.Titulky, QStringList{Format(Texty::sUlozeniStrankyNaDisk, {"Uvod"})});
    EXPECT_EQ(obsah(tst), puvodni);
}

TEST_F(KontejnerNaDisku, PagesOfAOneFileTestAreNeverWrittenOverIt)
{
    const QString tpt = fixtures::WriteTpt(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"));
    const QByteArray puvodni = obsah(tpt);
    ASSERT_TRUE(kontejner.NahrajTest(tpt));
    // Saving one page asks for its own file.
    dialogy.Soubory = {QString()};
    EXPECT_TRUE(kontejner.UlozStrankuDoSouboru(kontejner.Stranka(0)).isEmpty());
    EXPECT_EQ(dialogy.Titulky, QStringList{Format(Texty::sUlozeniStrankyNaDisk, {"Uvod"})});
    // Merging needs page files of their own.
    kontejner.SehrajDohromady();
    EXPECT_EQ(dialogy.Zpravy, QStringList{Texty::sPredSehranimUlozit});
    EXPECT_EQ(obsah(tpt), puvodni);
}

TEST_F(KontejnerNaDisku, SaveAsPageBringsBackEverythingWhenCancelled)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    dialogy.Soubory = {QString()};
    EXPECT_TRUE(kontejner.UlozStrankuJako(kontejner.Stranka(0)).isEmpty());
    EXPECT_EQ(kontejner.Stranka(0).SouborStranky(), QStringLiteral("Uvod.str"));
    EXPECT_FALSE(kontejner.TestJeZmenen());
    dialogy.Soubory = {cesta(QStringLiteral("nova.str"))};
    EXPECT_EQ(kontejner.UlozStrankuJako(kontejner.Stranka(0)), cesta(QStringLiteral("nova.str")));
    EXPECT_EQ(kontejner.Stranka(0).SouborStranky(), QStringLiteral("nova.str"));
    EXPECT_TRUE(kontejner.JeZmenen());
}

TEST_F(KontejnerNaDisku, MergeBringsEveryPageIntoTheTestsFolder)
{
    const fixtures::Test t = TestSKazdymDruhem();
    const QString tst = fixtures::WriteTst(t, dir.path(), QStringLiteral("t"), QStringLiteral("pod"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    EXPECT_EQ(kontejner.Stranka(0).SouborStranky(), QStringLiteral("pod\\Uvod.str"));
    kontejner.SehrajDohromady();
    EXPECT_TRUE(dialogy.Zpravy.isEmpty());
    for (const char* jmeno : {"Uvod", "Otazka", "Konec"})
        EXPECT_EQ(obsah(cesta(QString::fromLatin1(jmeno) + ".str")), obsah(cesta(QStringLiteral("pod/") + jmeno + ".str")));
    EXPECT_EQ(kontejner.Stranka(0).SouborStranky(), QStringLiteral("Uvod.str"));
    kontejner.ZavriTestBezDotazu();
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    EXPECT_EQ(kontejner.Stranka(2).SouborStranky(), QStringLiteral("Konec.str"));

    // Two page files of one name (in any case) cannot be merged.
    kontejner.NastavSouborStranky(1, QStringLiteral("pod\\konec.STR"));
    kontejner.SehrajDohromady();
    EXPECT_EQ(dialogy.Zpravy, QStringList{Format(Texty::sDveStrankyStejnehoJmena, {"Konec.str"})});
    // A changed test is saved first.
    dialogy.Zpravy.clear();
    model(0).Zmenena = true;
    kontejner.SehrajDohromady();
    EXPECT_EQ(dialogy.Zpravy, QStringList{Texty::sPredSehranimUlozit});
}

TEST_F(KontejnerNaDisku, SettingsSetProtectionAndEveryPageTakesIt)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    kontejner.NastavHesloTestu(true, QStringLiteral("nove"));
    EXPECT_TRUE(JeOtiskHesla(kontejner.HesloEditace()));
    const QString prvni = kontejner.HesloEditace();
    kontejner.NastavHesloTestu(true, QString()); // an empty entry keeps the stored text
    EXPECT_EQ(kontejner.HesloEditace(), prvni);
    ASSERT_TRUE(kontejner.UlozTest(false));
    kontejner.ZavriTestBezDotazu();
    dialogy.Hesla = {QStringLiteral("nove")};
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    EXPECT_EQ(dialogy.DotazyNaHeslo, QStringList{QString()});
    for (int i = 0; i < kontejner.PocetStranek(); ++i)
        EXPECT_EQ(kontejner.Stranka(i).HesloEditace(), prvni);
    kontejner.NastavHesloTestu(false, QStringLiteral("x"));
    EXPECT_FALSE(kontejner.MaHesloEditace());
    EXPECT_TRUE(kontejner.HesloEditace().isEmpty());
}

// ---------------------------------------------------------------- faults

// Files may grow only to a few bytes while it lives: writes beyond fail as on a full disk.
struct PlnyDisk {
    rlimit puvodni{};
    explicit PlnyDisk(rlim_t bajtu)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &puvodni);
        rlimit r = puvodni;
        r.rlim_cur = bajtu;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~PlnyDisk() { setrlimit(RLIMIT_FSIZE, &puvodni); }
};

// A test opened by another spelling of its path (the recent-files list keeps paths upper-cased,
// and so may a command line), then saved after a change, merged, or both: each works as it does
// for the path as it stands on the disk, says nothing, and leaves a test that reopens with the
// page files the page list shows and the change made. Before, the merge failed on a linked
// journal in the upper-cased folder, which does not exist, and every later save failed so too.
TEST_F(KontejnerNaDisku, ATestOpenedByAnySpellingOfItsPathIsTheFileOnTheDisk)
{
    enum Krok { Ulozit, Sehrat };
    const struct {
        const char* nazev;
        std::function<QString(const QString&)> zapis;
    } podoby[] = {
        {"as on the disk", [](const QString& t) { return t; }},
        {"upper-cased, as the recent list keeps it", [](const QString& t) { return t.toUpper(); }},
        {"the folder upper-cased", [](const QString& t) {
             const QFileInfo i(t);
             return i.absolutePath().toUpper() + u'/' + i.fileName();
         }},
    };
    const std::vector<std::vector<Krok>> postupy = {{Ulozit}, {Sehrat}, {Ulozit, Sehrat}, {Sehrat, Ulozit}};
    for (const auto& podoba : podoby)
        for (const std::vector<Krok>& postup : postupy) {
            SCOPED_TRACE(::testing::Message() << podoba.nazev << ", steps " << ::testing::PrintToString(postup));
            QTemporaryDir d;
            const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), d.path(), QStringLiteral("t"), QStringLiteral("pod"));
            const QString zapsany = podoba.zapis(tst);
            ASSERT_TRUE(QFileInfo::exists(WinPath::Resolve(zapsany)));
            dialogy.Zpravy.clear();
            ASSERT_TRUE(kontejner.NahrajTest(zapsany));
            EXPECT_EQ(kontejner.JmenoSouboru(), tst);
            const QString titulek = model(1).Caption();
            bool sehrano = false;
            for (const Krok k : postup) {
                if (k == Ulozit) {
                    model(1).SetCaption(QStringLiteral("Nový titulek"));
                    model(1).Zmenena = true;
                    EXPECT_TRUE(kontejner.UlozTest(false));
                } else {
                    kontejner.SehrajDohromady();
                    sehrano = true;
                }
                EXPECT_EQ(dialogy.Zpravy, QStringList());
                EXPECT_FALSE(kontejner.TestJeZmenen());
            }
            QStringList soubory;
            for (int i = 0; i < kontejner.PocetStranek(); ++i)
                soubory << kontejner.Stranka(i).SouborStranky();
            EXPECT_EQ(soubory, sehrano ? QStringList({"Uvod.str", "Otazka.str", "Konec.str"})
                                       : QStringList({"pod\\Uvod.str", "pod\\Otazka.str", "pod\\Konec.str"}));
            // Nothing of a save is left, and no other folder was made.
            QStringList slozka = jmenaSouboru(obsahSlozky(d.path()));
            slozka.removeIf([](const QString& f) { return f.endsWith(u".str"); });
            EXPECT_EQ(slozka, QStringList{"t.tst"});
            EXPECT_EQ(QDir(d.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"pod"});
            kontejner.ZavriTestBezDotazu();
            ASSERT_TRUE(kontejner.NahrajTest(tst));
            QStringList znovu;
            for (int i = 0; i < kontejner.PocetStranek(); ++i)
                znovu << kontejner.Stranka(i).SouborStranky();
            EXPECT_EQ(znovu, soubory);
            EXPECT_EQ(model(1).Caption(),
                      std::count(postup.begin(), postup.end(), Ulozit) ? QStringLiteral("Nový titulek") : titulek);
            EXPECT_EQ(dialogy.Zpravy, QStringList());
            kontejner.ZavriTestBezDotazu();
        }
}

// A merge that fails (a full disk) leaves the page list as the header on the disk names the pages:
// their own files, unchanged, and the test unchanged; the merge can be made once there is room.
TEST_F(KontejnerNaDisku, AMergeThatFailsLeavesThePageListAsTheDiskHasIt)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"), QStringLiteral("pod"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    const QByteArray hlavicka = obsah(tst);
    {
        PlnyDisk plny(256);
        EXPECT_THROW(kontejner.SehrajDohromady(), EStreamError);
    }
    EXPECT_EQ(obsah(tst), hlavicka);
    for (int i = 0; i < kontejner.PocetStranek(); ++i) {
        EXPECT_TRUE(kontejner.Stranka(i).SouborStranky().startsWith(u"pod\\")) << i;
        EXPECT_FALSE(kontejner.StrankaZmenena(*kontejner.Stranka(i).Stranka)) << i;
    }
    EXPECT_FALSE(kontejner.TestJeZmenen());
    kontejner.SehrajDohromady();
    EXPECT_EQ(dialogy.Zpravy, QStringList());
    EXPECT_EQ(kontejner.Stranka(0).SouborStranky(), QStringLiteral("Uvod.str"));
}

TEST_F(KontejnerNaDisku, AFullDiskLeavesTheOldFilesWholeAndTheTestOpenAndChanged)
{
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        QTemporaryDir d;
        const fixtures::Test t = TestSKazdymDruhem();
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(t, d.path(), QStringLiteral("t"))
                                           : fixtures::WriteTst(t, d.path(), QStringLiteral("t"));
        const auto puvodni = obsahSlozky(d.path());
        ASSERT_TRUE(kontejner.NahrajTest(soubor));
        for (int i = 0; i < kontejner.PocetStranek(); ++i)
            model(i).Zmenena = true;
        kontejner.NastavPrechody(QStringList(kontejner.Prechody()) << QStringLiteral("6,0,E,,-1,-1"),
        kontejner.PocetSloupcuPrechodu(), kontejner.PocetRadkuPrechodu());
        {
            PlnyDisk plny(64);
            EXPECT_THROW(kontejner.UlozTest(false), EStreamError);
            // Closing with "Ano" meets the same fault: it is reported and nothing is closed.
            dialogy.Odpovedi = {mrYes};
            dialogy.Zpravy.clear();
            EXPECT_FALSE(kontejner.ZavriTest());
            ASSERT_EQ(dialogy.Zpravy.size(), 2);
            EXPECT_EQ(dialogy.Zpravy[0], Format(Texty::sTestBylZmenen, {QStringLiteral("t.") + (jedenSoubor ? "tpt" : "tst")}));
            EXPECT_EQ(kontejner.PocetStranek(), 3);
        }
        EXPECT_EQ(obsahSlozky(d.path()), puvodni);
        EXPECT_TRUE(kontejner.TestOtevren());
        EXPECT_TRUE(kontejner.TestJeZmenen());
        // The same save succeeds once there is room.
        EXPECT_TRUE(kontejner.UlozTest(false));
        EXPECT_FALSE(kontejner.TestJeZmenen());
        EXPECT_NE(obsahSlozky(d.path()), puvodni);
        kontejner.ZavriTestBezDotazu();
    }
}

// A test file the author made read-only (no write permission, which the superuser would write
// past) is refused by a save in either form with the system's reason, and nothing changes on the
// disk; once writable again the same save goes through and the file keeps its mode. Before, a
// ".tst" header was replaced with no word while a ".tpt" was refused.
TEST_F(KontejnerNaDisku, AReadOnlyTestFileIsRefusedInEitherForm)
{
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        QTemporaryDir d;
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(TestSKazdymDruhem(), d.path(), QStringLiteral("t"))
                                           : fixtures::WriteTst(TestSKazdymDruhem(), d.path(), QStringLiteral("t"));
        ASSERT_TRUE(kontejner.NahrajTest(soubor));
        ASSERT_TRUE(QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const auto puvodni = obsahSlozky(d.path());
        model(0).Zmenena = true;
        try {
            kontejner.UlozTest(false);
            ADD_FAILURE() << "the save must be refused";
        } catch (const EStreamError& e) {
            EXPECT_EQ(e.Message(), Format(Texty::sSouborNelzeZapsat, {QDir::toNativeSeparators(soubor), SysErrorMessage(EACCES)}));
        }
        EXPECT_EQ(obsahSlozky(d.path()), puvodni);
        EXPECT_TRUE(kontejner.TestJeZmenen());
        ASSERT_TRUE(QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        EXPECT_TRUE(kontejner.UlozTest(false));
        EXPECT_FALSE(kontejner.TestJeZmenen());
        EXPECT_EQ(QFile::permissions(soubor), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ReadUser | QFileDevice::WriteUser);
        kontejner.ZavriTestBezDotazu();
    }
}

TEST_F(KontejnerNaDisku, AHeaderThatCannotBeWrittenKeepsTheTestChanged)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    const QByteArray hlavicka = obsah(tst);
    // Pages fit, the header does not: its temporary file cannot even be made (a folder of that
    // name stands in the way of the rename).
    QFile::remove(tst);
    QDir().mkpath(tst + QStringLiteral("/x"));
    EXPECT_THROW(kontejner.UlozTest(false), EStreamError);
    EXPECT_TRUE(kontejner.TestJeZmenen());
    QDir(tst).removeRecursively();
    EXPECT_TRUE(kontejner.UlozTest(false));
    EXPECT_EQ(obsah(tst), hlavicka);
}

// Page files gone from the disk behind the editor's back (another program, a sync tool, a slip
// in a file manager), then Ctrl+S with one page changed or none: the save writes every page it
// holds whose file is gone, each byte for byte as an unedited page is written, so that a save
// that says nothing leaves a test that opens whole; where it cannot write a page (its folder is
// gone) it names each such page and leaves the header as it was. Before, only the header and the
// changed page were written and the test no longer opened ("… nelze otevřít …").
TEST_F(KontejnerNaDisku, ASaveWritesAgainEveryPageWhoseFileIsGoneOrNamesEachItCannotWrite)
{
    enum class Ztrata { JednaStranka, KazdaStranka, Slozka };
    const QStringList strany{QStringLiteral("Uvod"), QStringLiteral("Otazka"), QStringLiteral("Konec")};
    auto souborStranky = [](const QString& slozka, const QString& jmeno) {
        return slozka + QStringLiteral("/ukazka/") + jmeno + QStringLiteral(".str");
    };
    for (const Ztrata ztrata : {Ztrata::JednaStranka, Ztrata::KazdaStranka, Ztrata::Slozka}) {
        for (const bool zmena : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "loss " << static_cast<int>(ztrata) << (zmena ? ", Uvod changed" : ", nothing changed"));
            QTemporaryDir d;
            const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), d.path(), QStringLiteral("ukazka"),
                                                   QStringLiteral("ukazka"));
            const auto puvodni = obsahSlozky(d.path());
            ASSERT_TRUE(kontejner.NahrajTest(tst));
            switch (ztrata) {
            case Ztrata::JednaStranka: ASSERT_TRUE(QFile::remove(souborStranky(d.path(), strany[1]))); break;
            case Ztrata::KazdaStranka:
                for (const QString& j : strany)
                    ASSERT_TRUE(QFile::remove(souborStranky(d.path(), j)));
                break;
            case Ztrata::Slozka: ASSERT_TRUE(QDir(d.filePath(QStringLiteral("ukazka"))).removeRecursively()); break;
            }
            if (zmena) {
                model(0).SetCaption(QStringLiteral("Nový titulek"));
                model(0).Zmenena = true;
            }
            dialogy.Zpravy.clear();
            if (ztrata == Ztrata::Slozka) {
                QStringList nezapsane;
                for (const QString& j : strany)
                    nezapsane << Format(Texty::sSouborNelzeZapsat, {QDir::toNativeSeparators(souborStranky(d.path(), j)),
                                                                     SysErrorMessage(ENOENT)});
                try {
                    kontejner.UlozTest(false);
                    ADD_FAILURE() << "the save must fail";
                } catch (const EStreamError& e) {
                    EXPECT_EQ(e.Message(), nezapsane.join(u'\r'));
                }
                // Nothing of the save is left; the header still names the pages, and the test
                // stays changed, so that closing it asks.
                EXPECT_EQ(obsahSlozky(d.path()),
                          (std::map<QString, QByteArray>{{QStringLiteral("ukazka.tst"), puvodni.at(QStringLiteral("ukazka.tst"))}}));
                EXPECT_TRUE(kontejner.TestJeZmenen());
                kontejner.ZavriTestBezDotazu();
                continue;
            }
            ASSERT_TRUE(kontejner.UlozTest(false)) << dialogy.Zpravy.join('|').toStdString();
            EXPECT_TRUE(dialogy.Zpravy.isEmpty()) << dialogy.Zpravy.join('|').toStdString();
            EXPECT_FALSE(kontejner.TestJeZmenen());
            const auto po = obsahSlozky(d.path());
            EXPECT_EQ(jmenaSouboru(po), jmenaSouboru(puvodni));
            for (const auto& [f, bajty] : puvodni)
                EXPECT_EQ(po.at(f) == bajty, !(zmena && f == QStringLiteral("ukazka/Uvod.str"))) << f.toStdString();
            kontejner.ZavriTestBezDotazu();
            ASSERT_TRUE(kontejner.NahrajTest(tst)) << dialogy.Zpravy.join('|').toStdString();
            EXPECT_TRUE(dialogy.Zpravy.isEmpty()) << dialogy.Zpravy.join('|').toStdString();
            EXPECT_EQ(jmenaStranek(), strany);
            EXPECT_EQ(model(0).Caption() == QStringLiteral("Nový titulek"), zmena);
            kontejner.ZavriTestBezDotazu();
        }
    }
}

// The same loss met by a save as, in either form: a page-by-page test saved into another folder
// keeps its pages in the first folder and writes there the one whose file is gone; a one-file
// test holds every page. Either opens whole, and the first test too.
TEST_F(KontejnerNaDisku, ASaveAsOfATestWithAPageFileGoneOpensWholeInEitherForm)
{
    for (const TTypUlozeniTestu typ : {tutPoStrankach, tutDoJednohoSouboru}) {
        SCOPED_TRACE(typ == tutPoStrankach ? "tst" : "tpt");
        QTemporaryDir d;
        const QString a = d.filePath(QStringLiteral("A")), b = d.filePath(QStringLiteral("B"));
        ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
        const QString tstA = fixtures::WriteTst(TestSKazdymDruhem(), a, QStringLiteral("t"), QStringLiteral("ukazka"));
        const QString otazka = a + QStringLiteral("/ukazka/Otazka.str");
        const QByteArray puvodniOtazka = obsah(otazka);
        ASSERT_TRUE(kontejner.NahrajTest(tstA));
        ASSERT_TRUE(QFile::remove(otazka));
        const QString novy = b + (typ == tutPoStrankach ? QStringLiteral("/t.tst") : QStringLiteral("/t.tpt"));
        dialogy.Soubory = {novy};
        dialogy.Typy = {typ};
        dialogy.Zpravy.clear();
        ASSERT_TRUE(kontejner.UlozTest(true)) << dialogy.Zpravy.join('|').toStdString();
        EXPECT_TRUE(dialogy.Zpravy.isEmpty()) << dialogy.Zpravy.join('|').toStdString();
        EXPECT_EQ(obsah(otazka), typ == tutPoStrankach ? puvodniOtazka : QByteArray("<chybi>"));
        if (typ == tutPoStrankach) {
            EXPECT_EQ(obsahSlozky(b).size(), 1u);
        }
        for (const QString& test : {novy, tstA}) {
            if (typ == tutDoJednohoSouboru && test == tstA)
                continue; // its page is gone: the one-file test holds it now
            kontejner.ZavriTestBezDotazu();
            ASSERT_TRUE(kontejner.NahrajTest(test)) << dialogy.Zpravy.join('|').toStdString();
            EXPECT_TRUE(dialogy.Zpravy.isEmpty()) << dialogy.Zpravy.join('|').toStdString();
            EXPECT_EQ(jmenaStranek(), (QStringList{"Uvod", "Otazka", "Konec"}));
        }
        kontejner.ZavriTestBezDotazu();
    }
}

TEST_F(KontejnerNaDisku, ACrashBetweenTheSyncAndTheRenamesLeavesEveryFileOldOrNew)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"), QStringLiteral("stranky"));
    const auto stare = obsahSlozky(dir.path());
    auto vratStare = [&] {
        QDir(dir.path()).removeRecursively();
        for (const auto& [f, bajty] : stare) {
            QDir().mkpath(QFileInfo(cesta(f)).absolutePath());
            QFile soubor(cesta(f));
            ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
            soubor.write(bajty);
        }
    };
    // Every page and the header are written anew.
    auto uprav = [&] {
        ASSERT_TRUE(kontejner.NahrajTest(tst));
        zmenKazdouStranku();
        kontejner.NastavPrechody(QStringList(kontejner.Prechody()) << QStringLiteral("6,0,E,,-1,-1"),
        kontejner.PocetSloupcuPrechodu(), kontejner.PocetRadkuPrechodu());
    };
    uprav();
    ASSERT_TRUE(kontejner.UlozTest(false));
    const auto nove = obsahSlozky(dir.path());
    kontejner.ZavriTestBezDotazu();
    for (const auto& [f, bajty] : stare)
        ASSERT_NE(nove.at(f), bajty) << f.toStdString();

    // Three pages, then the header: a crash before each rename.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        vratStare();
        uprav();
        AtomicWrite::Batch::BeforeRename = [k](int prejmenovano) {
            if (prejmenovano == k)
                throw Pad();
        };
        EXPECT_THROW(kontejner.UlozTest(false), Pad);
        AtomicWrite::Batch::BeforeRename = nullptr;
        const auto po = obsahSlozky(dir.path());
        // The journal was sealed before the first rename: it and the files not yet renamed stay
        // for the next open or save to put in place.
        ASSERT_EQ(po.size(), stare.size() + 1 + (4 - k));
        EXPECT_EQ(po.count(QStringLiteral("t.tst.zurnal-ukladani")), 1u);
        int novych = 0;
        for (const auto& [f, bajty] : stare) {
            EXPECT_TRUE(po.at(f) == bajty || po.at(f) == nove.at(f)) << f.toStdString();
            novych += po.at(f) == nove.at(f);
        }
        EXPECT_EQ(novych, k);
        // The header goes last: it never names a page file not yet on disk.
        EXPECT_EQ(po.at(QStringLiteral("t.tst")), stare.at(QStringLiteral("t.tst")));
        // Nothing counts as saved: the next save writes every page again.
        EXPECT_TRUE(kontejner.TestJeZmenen());
        for (int i = 0; i < kontejner.PocetStranek(); ++i)
            EXPECT_TRUE(model(i).Zmenena) << i;
        // The next save first finishes the interrupted one, and says so; the files it put in
        // place are this editor's own, so it asks nothing about files changed elsewhere.
        dialogy.Zpravy.clear();
        ASSERT_TRUE(kontejner.UlozTest(false)) << dialogy.Zpravy.join('|').toStdString();
        EXPECT_EQ(dialogy.Zpravy, QStringList{Format(Texty::sUkladaniDokonceno, {QDir::toNativeSeparators(tst)})});
        EXPECT_EQ(obsahSlozky(dir.path()), nove);
        kontejner.ZavriTestBezDotazu();
    }
}

// The editor killed at every moment of a page-by-page save that gives the test a new password
// and new captions: the next open finds the test wholly old or wholly new, with no file of the
// save left over, and asks the password once. Half of it new would ask again for every new page.
TEST_F(KontejnerNaDisku, ASaveKilledAtAnyMomentOpensWhollyOldOrWhollyNewAskingThePasswordOnce)
{
    using Faze = AtomicWrite::Batch::Phase;
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(QStringLiteral("stare")), dir.path(), QStringLiteral("t"),
                                           QStringLiteral("stranky"));
    const auto stare = obsahSlozky(dir.path());
    const QString nativni = QDir::toNativeSeparators(tst);
    struct Okamzik {
        Faze faze;
        int index;
        bool nove; // what the next open must find
    } okamziky[] = {
        // Three pages, then the header: the first file made and written, the third, the header.
        {Faze::Made, 0, false}, {Faze::Written, 0, false}, {Faze::Written, 2, false}, {Faze::Made, 3, false},
        {Faze::Written, 3, false},
        {Faze::Synced, 4, false},
        {Faze::Renaming, 0, true}, {Faze::Renaming, 1, true}, {Faze::Renaming, 3, true},
        {Faze::RemoveJournal, 4, true},
    };
    for (const Okamzik& o : okamziky) {
        SCOPED_TRACE(::testing::Message() << "phase " << static_cast<int>(o.faze) << " at " << o.index);
        QDir(dir.path()).removeRecursively();
        for (const auto& [f, bajty] : stare) {
            QDir().mkpath(QFileInfo(cesta(f)).absolutePath());
            QFile soubor(cesta(f));
            ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
            soubor.write(bajty);
        }
        dialogy.Hesla = {QStringLiteral("stare")};
        ASSERT_TRUE(kontejner.NahrajTest(tst));
        kontejner.NastavHesloTestu(true, QStringLiteral("nove"));
        zmenKazdouStranku();
        AtomicWrite::Batch::Fault = [&](Faze faze, int index) {
            if (faze == o.faze && index == o.index)
                throw Pad();
        };
        EXPECT_THROW(kontejner.UlozTest(false), Pad);
        AtomicWrite::Batch::Fault = nullptr;
        // Another editor opens the test.
        kontejner.ZavriTestBezDotazu();
        dialogy.Zpravy.clear();
        dialogy.DotazyNaHeslo.clear();
        dialogy.Hesla = {o.nove ? QStringLiteral("nove") : QStringLiteral("stare")};
        ASSERT_TRUE(kontejner.NahrajTest(tst)) << dialogy.Zpravy.join('|').toStdString();
        EXPECT_EQ(dialogy.DotazyNaHeslo, QStringList{QString()});
        EXPECT_EQ(dialogy.Zpravy, QStringList{Format(o.nove ? Texty::sUkladaniDokonceno : Texty::sUkladaniOdvolano, {nativni})});
        const auto po = obsahSlozky(dir.path());
        if (o.nove) {
            // Only the test's own files, each written anew.
            ASSERT_EQ(po.size(), stare.size());
            for (const auto& [f, bajty] : stare)
                EXPECT_NE(po.at(f), bajty) << f.toStdString();
            for (int i = 0; i < kontejner.PocetStranek(); ++i)
                EXPECT_EQ(model(i).Caption(), QStringLiteral("Nový titulek %1").arg(i));
        } else {
            EXPECT_EQ(po, stare);
        }
        // Nothing is left to finish.
        dialogy.Zpravy.clear();
        kontejner.ZavriTestBezDotazu();
        dialogy.Hesla = {o.nove ? QStringLiteral("nove") : QStringLiteral("stare")};
        ASSERT_TRUE(kontejner.NahrajTest(tst));
        EXPECT_TRUE(dialogy.Zpravy.isEmpty()) << dialogy.Zpravy.join('|').toStdString();
        kontejner.ZavriTestBezDotazu();
    }
}

// A save as into a folder that holds an older version of the test (its header then names the
// pages in the first folder), and the merge of the pages into that folder, killed at several
// moments: the next open, of either test first, finds every file old or new and no temporary
// file or journal left.
// Before, a merge killed before its header was written left the temporary files of its pages
// for good: no header on disk named the pages it was writing, so its own entries were refused,
// the journal went, and the author was told they were removed. And one killed after making a
// temporary file and before naming it in the journal left that file, empty, for good.
// The merge's rows open the first test alone too, with the tests of one name or two: before, an
// open of the first test said nothing and left the merge's temporary files or its renamed pages
// with its journal in the new folder until the test saved as was opened itself.
TEST_F(KontejnerNaDisku, ASaveAsAndAMergeIntoAFolderWithAnOlderVersionKilledAtAnyMomentLeaveNoTemporaryFile)
{
    using Faze = AtomicWrite::Batch::Phase;
    const QString a = cesta(QStringLiteral("A")), b = cesta(QStringLiteral("B"));
    const QString tstA = a + QStringLiteral("/t.tst");
    const fixtures::Test starsi = StarsiVerzeTestu();
    for (const QString& jmenoB : {QStringLiteral("t"), QStringLiteral("novy")}) {
        SCOPED_TRACE(jmenoB.toStdString());
        const QString tstB = b + u'/' + jmenoB + QStringLiteral(".tst");
        auto vratPuvodni = [&] {
            vyprazdni({a, b});
            fixtures::WriteTst(TestSKazdymDruhem(), a, QStringLiteral("t"));
            fixtures::WriteTst(starsi, b, jmenoB);
        };
        auto ulozJako = [&] {
            if (!kontejner.NahrajTest(tstA))
                return false;
            dialogy.Soubory = {tstB};
            dialogy.Typy = {tutPoStrankach};
            return kontejner.UlozTest(true);
        };
        // The save as writes the header alone; the first test's folder gets the linked journal only.
        zabijVKazdemOkamziku({a, b}, vratPuvodni, ulozJako,
                             {{Faze::Made, 0, false},
                              {Faze::Written, 0, false},
                              {Faze::Synced, 1, false},
                              {Faze::Renaming, 0, true},
                              {Faze::RemoveJournal, 1, true}},
                             {{tstB}, {tstA}}, tstB);
        // The merge after a whole save as: three pages, then the header, all into B; the folder
        // the pages come from keeps a linked journal of it, which an open of the first test finds.
        auto poUlozeniJako = [&] {
            vratPuvodni();
            ASSERT_TRUE(ulozJako());
            kontejner.ZavriTestBezDotazu();
        };
        auto sehraj = [&] {
            if (!kontejner.NahrajTest(tstB))
                return false;
            kontejner.SehrajDohromady();
            return !kontejner.TestJeZmenen();
        };
        zabijVKazdemOkamziku({a, b}, poUlozeniJako, sehraj, triStrankyAHlavicka(4), {{tstA}, {tstB}, {tstA, tstB}},
                             tstB);
    }
}

// A save as of changed pages that stay in the first folder (the header goes into the second),
// killed at every moment: the next open of either test, whether the second folder held an older
// version or no test, finds both folders wholly old or wholly new, nothing of the save left in
// either, and says what it did to the test saved as. Before, the pages' temporary files in the
// first folder were named in no journal: a partial page stayed there and the second folder kept
// a journal and no test, and opening the first test said nothing. And the test saved as, opened
// while its folder held its journal and no header, started a new test, said nothing and left the
// journals of both folders and the partial page.
TEST_F(KontejnerNaDisku, ASaveAsKilledWhileItWritesPagesLeftInTheFirstFolderLeavesNothingInEither)
{
    const QString a = cesta(QStringLiteral("A")), b = cesta(QStringLiteral("B"));
    const QString tstA = a + QStringLiteral("/t.tst"), tstB = b + QStringLiteral("/t.tst");
    const fixtures::Test starsi = StarsiVerzeTestu();
    bool sTestemVB = true;
    auto vratStare = [&] {
        vyprazdni({a, b});
        fixtures::WriteTst(TestSKazdymDruhem(), a, QStringLiteral("t"));
        if (sTestemVB)
            fixtures::WriteTst(starsi, b, QStringLiteral("t"));
    };
    // Every page written anew into its file in A, the header into B.
    auto ulozJakoZmenene = [&] {
        if (!kontejner.NahrajTest(tstA))
            return false;
        zmenKazdouStranku();
        dialogy.Soubory = {tstB};
        dialogy.Typy = {tutPoStrankach};
        return kontejner.UlozTest(true);
    };
    // Three pages into A, then the header into B; the journal in B names the header alone.
    for (const bool vB : {true, false}) {
        SCOPED_TRACE(vB ? "B holds an older version" : "B holds no test");
        sTestemVB = vB;
        zabijVKazdemOkamziku({a, b}, vratStare, ulozJakoZmenene,
                             triStrankyAHlavicka(1), {{tstA}, {tstB}}, tstB);
    }
}

// A save as of a test whose pages lie in a third folder (beside neither test), every page
// changed, killed at every moment: the next open of either test finds the three folders wholly
// old or wholly new; and so does the next open after a save of the test in place. Before, the
// pages' temporary files in the third folder were named in no journal: a kill left them there for
// good, or left some pages new and some old, and opening the first test said nothing. And with no
// test in B before the save as, opening B started a new test and left every folder as the kill had.
TEST_F(KontejnerNaDisku, ASaveAsOfPagesInAThirdFolderKilledAtAnyMomentLeavesNothingInAnyFolder)
{
    using Faze = AtomicWrite::Batch::Phase;
    const QString a = cesta(QStringLiteral("A")), b = cesta(QStringLiteral("B")), c = cesta(QStringLiteral("C"));
    const QString tstA = a + QStringLiteral("/t.tst"), tstB = b + QStringLiteral("/t.tst");
    // B holds an older version of the test (an open of it finds that when the save is undone), or
    // no test: the save as's journal is there without its header.
    const fixtures::Test starsi = StarsiVerzeTestu();
    bool sTestemVB = true;
    auto vratStare = [&] {
        vyprazdni({a, b, c});
        fixtures::WriteTst(TestSKazdymDruhem(), a, QStringLiteral("t"), QStringLiteral("../C"));
        if (sTestemVB)
            fixtures::WriteTst(starsi, b, QStringLiteral("t"));
    };
    auto ulozJakoZmenene = [&] {
        if (!kontejner.NahrajTest(tstA))
            return false;
        zmenKazdouStranku();
        dialogy.Soubory = {tstB};
        dialogy.Typy = {tutPoStrankach};
        return kontejner.UlozTest(true);
    };
    // Three pages into C, then the header into B; the journal in B names the header alone.
    for (const bool vB : {true, false}) {
        SCOPED_TRACE(vB ? "B holds an older version" : "B holds no test");
        sTestemVB = vB;
        zabijVKazdemOkamziku({a, b, c}, vratStare, ulozJakoZmenene,
                             triStrankyAHlavicka(1), {{tstA}, {tstB}}, tstB);
    }
    sTestemVB = true;
    // The first test saved in place: its pages into C, its header beside it.
    auto ulozZmenene = [&] {
        if (!kontejner.NahrajTest(tstA))
            return false;
        zmenKazdouStranku();
        return kontejner.UlozTest(false);
    };
    zabijVKazdemOkamziku({a, c}, vratStare, ulozZmenene,
                         {{Faze::Made, 0, false},
                          {Faze::Written, 1, false},
                          {Faze::Written, 3, false},
                          {Faze::Synced, 4, false},
                          {Faze::Renaming, 1, true},
                          {Faze::Renaming, 3, true},
                          {Faze::RemoveJournal, 1, true}},
                         {{tstA}}, tstA);
}

// A save as from a one-file test into page files, one page beside the new test, one in a third
// folder and one beside the one-file test, killed at every moment: the next open of either file
// finds the three folders wholly old or wholly new and says what it did. Before, the pages written
// outside the new test's folder were named in no journal, and an open of the one-file test
// finished nothing; and with no test in B before, an open of B started a new test and finished
// nothing either.
TEST_F(KontejnerNaDisku, ASaveAsFromAOneFileTestKilledAtAnyMomentLeavesNothingAndEitherOpenRecovers)
{
    using Faze = AtomicWrite::Batch::Phase;
    const QString a = cesta(QStringLiteral("A")), b = cesta(QStringLiteral("B")), c = cesta(QStringLiteral("C"));
    const QString tptA = a + QStringLiteral("/t.tpt"), tstB = b + QStringLiteral("/t.tst");
    // B holds an older version of the test (an open of it finds that when the save is undone), or
    // no test: the save as's journal is there without its header.
    const fixtures::Test starsi = StarsiVerzeTestu();
    bool sTestemVB = true;
    auto vratStare = [&] {
        vyprazdni({a, b, c});
        fixtures::WriteTpt(TestSKazdymDruhem(), a, QStringLiteral("t"));
        if (sTestemVB)
            fixtures::WriteTst(starsi, b, QStringLiteral("t"));
    };
    auto ulozJako = [&] {
        if (!kontejner.NahrajTest(tptA))
            return false;
        dialogy.Soubory = {tstB, b + QStringLiteral("/Uvod.str"), c + QStringLiteral("/Otazka.str"),
                           a + QStringLiteral("/Konec.str")};
        dialogy.Typy = {tutPoStrankach};
        return kontejner.UlozTest(true);
    };
    // The pages in list order, then the header; the journal in B names the first page and the
    // header.
    for (const bool vB : {true, false}) {
        SCOPED_TRACE(vB ? "B holds an older version" : "B holds no test");
        sTestemVB = vB;
        zabijVKazdemOkamziku({a, b, c}, vratStare, ulozJako,
                             {{Faze::Made, 0, false},
                              {Faze::Written, 0, false},
                              {Faze::Made, 1, false},
                              {Faze::Written, 1, false},
                              {Faze::Made, 2, false},
                              {Faze::Written, 2, false},
                              {Faze::Written, 3, false},
                              {Faze::Synced, 4, false},
                              {Faze::Renaming, 0, true},
                              {Faze::Renaming, 1, true},
                              {Faze::Renaming, 2, true},
                              {Faze::Renaming, 3, true},
                              {Faze::RemoveJournal, 2, true}},
                             {{tptA}, {tstB}}, tstB);
    }
}

// One side of the test below, run in a process of its own: opens the test named, changes its
// first page and saves it, stopping once its files are on disk (its journal held) until its
// input closes; says on its output when it stops and whether the save ended well.
TEST(UkladaniMeziProcesy, DISABLED_DruheUlozeni)
{
    const QString test = qEnvironmentVariable("QUILORA_UKLADANY_TEST");
    if (test.isEmpty())
        GTEST_SKIP() << "run by the test in another process";
    KontejnerFixture k;
    ASSERT_TRUE(k.kontejner.NahrajTest(test));
    k.model(0).SetCaption(QStringLiteral("Úvod od druhého"));
    k.model(0).Zmenena = true;
    QTextStream out(stdout);
    AtomicWrite::Batch::Fault = [&](AtomicWrite::Batch::Phase faze, int) {
        if (faze != AtomicWrite::Batch::Phase::Synced)
            return;
        out << "ceka\n";
        out.flush();
        char znak = 0;
        while (::read(0, &znak, 1) > 0) {
        }
    };
    bool ulozeno = false;
    try {
        ulozeno = k.kontejner.UlozTest(false);
    } catch (const Exception& e) {
        out << "chyba " << e.Message() << "\n";
    }
    AtomicWrite::Batch::Fault = nullptr;
    out << "ulozeno " << int(ulozeno) << "\n";
    out.flush();
}

// A save as from a test while another editor (another process) saves that test: the save as is
// independent of it, asks and reports nothing about it, and both saves end whole, with no
// journal left. Before, the save as failed with the platform's message: the journal it keeps
// beside the first test had the other save's journal's name.
TEST_F(KontejnerNaDisku, ASaveAsWhileAnotherEditorSavesTheFirstTestIsIndependentOfIt)
{
    const QString a = cesta(QStringLiteral("A")), b = cesta(QStringLiteral("B"));
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    const QString tstA = fixtures::WriteTst(TestSKazdymDruhem(), a, QStringLiteral("t"));
    const QString tstB = b + QStringLiteral("/t.tst");
    ASSERT_TRUE(kontejner.NahrajTest(tstA));
    // A page that stays in the first folder: the save as writes into it.
    model(1).SetCaption(QStringLiteral("Otázka uložená jako"));
    model(1).Zmenena = true;

    QProcess druhy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILORA_UKLADANY_TEST"), tstA);
    // Run whole, not as a shard of the run around it: a shard may hold no test at all.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    druhy.setProcessEnvironment(env);
    druhy.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=UkladaniMeziProcesy.DISABLED_DruheUlozeni"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(druhy.waitForStarted(10000));
    QByteArray vystup;
    for (int i = 0; i < 600 && !vystup.contains("ceka\n") && druhy.state() == QProcess::Running; ++i)
        if (druhy.waitForReadyRead(100))
            vystup += druhy.readAllStandardOutput();
    ASSERT_TRUE(vystup.contains("ceka\n")) << vystup.toStdString() << druhy.readAllStandardError().toStdString();
    ASSERT_TRUE(QFileInfo::exists(TKontejnerTestu::JmenoZurnalu(tstA)));

    dialogy.Zpravy.clear();
    dialogy.Soubory = {tstB};
    dialogy.Typy = {tutPoStrankach};
    bool ulozeno = false;
    try {
        ulozeno = kontejner.UlozTest(true);
    } catch (const Exception& e) {
        ADD_FAILURE() << e.Message().toStdString();
    }
    EXPECT_TRUE(ulozeno);
    EXPECT_TRUE(dialogy.Zpravy.isEmpty()) << dialogy.Zpravy.join('|').toStdString();

    druhy.closeWriteChannel();
    ASSERT_TRUE(druhy.waitForFinished(60000));
    vystup += druhy.readAllStandardOutput();
    EXPECT_TRUE(vystup.contains("ulozeno 1\n")) << vystup.toStdString();

    // Each folder holds the test's files alone: the other editor's page and header in A, the page
    // saved as beside them, the header saved as in B.
    EXPECT_EQ(jmenaSouboru(obsahSlozky(a)),
              (QStringList{"Konec.str", "Otazka.str", "Uvod.str", "t.tst"}));
    EXPECT_EQ(jmenaSouboru(obsahSlozky(b)), QStringList{"t.tst"});
    for (const QString& test : {tstA, tstB}) {
        SCOPED_TRACE(test.toStdString());
        kontejner.ZavriTestBezDotazu();
        dialogy.Zpravy.clear();
        ASSERT_TRUE(kontejner.NahrajTest(test));
        EXPECT_TRUE(dialogy.Zpravy.isEmpty()) << dialogy.Zpravy.join('|').toStdString();
        EXPECT_EQ(model(0).Caption(), QStringLiteral("Úvod od druhého"));
        EXPECT_EQ(model(1).Caption(), QStringLiteral("Otázka uložená jako"));
    }
}

// A journal whose entries are refused finishes nothing, and the author is told so, with the
// refused entries named; one of which some files were put in place and some refused says the
// test may be partly new. Before, a sealed journal said the test was saved whole in its new form
// whatever was refused, and one never sealed that its temporary files were removed.
TEST_F(KontejnerNaDisku, ARecoveryThatIsRefusedSaysWhatItDid)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"), QStringLiteral("stranky"));
    const QString nativni = QDir::toNativeSeparators(tst);
    auto zapis = [&](const QString& jmeno, const QByteArray& bajty) {
        QFile f(cesta(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    };
    auto zapecetit = [](const QByteArray& text, int pocet) {
        return text + "K " + QByteArray::number(pocet) + ' '
               + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
    };
    const QByteArray hlavicka = "QUILORA-ZURNAL 1\n";
    const QByteArray stranka = obsah(cesta(QStringLiteral("stranky/Otazka.str")));
    const auto pred = obsahSlozky(dir.path());
    auto docasny = [&](const char* jmeno) { return QDir::toNativeSeparators(cesta(QString::fromLatin1(jmeno))); };
    struct Pripad {
        const char* nazev;
        QByteArray zurnal;
        std::map<QString, QByteArray> docasne; // beside the test
        QStringList zpravy;
        std::map<QString, QByteArray> po;      // what differs from the test afterwards
    } pripady[] = {
        {"sealed, its one entry refused",
         zapecetit(hlavicka + "D stranky/Uvod.str.~abc123 stranky/Uvod.str\n", 1),
         {{"stranky/Uvod.str.~abc123", "12 bajtů, ne"}},
         {Format(Texty::sUkladaniNeprovedeno, {nativni, docasny("stranky/Uvod.str.~abc123")})},
         {{"stranky/Uvod.str.~abc123", "12 bajtů, ne"}}},
        {"never sealed, its one entry refused", hlavicka + "D poznamky.txt.~abc123 poznamky.txt\n",
         {{"poznamky.txt.~abc123", "cizi"}},
         {Format(Texty::sUkladaniNeprovedeno, {nativni, docasny("poznamky.txt.~abc123")})},
         {{"poznamky.txt.~abc123", "cizi"}}},
        {"sealed, one page put in place and one refused",
         zapecetit(hlavicka + "D stranky/Otazka.str.~abc123 stranky/Otazka.str\nD stranky/Uvod.str.~abc123 stranky/Uvod.str\n", 2),
         {{"stranky/Otazka.str.~abc123", stranka}, {"stranky/Uvod.str.~abc123", "12 bajtů, ne"}},
         {Format(Texty::sUkladaniDokoncenoCastecne, {nativni}),
          Format(Texty::sZaznamyUkladaniNepouzity, {nativni, docasny("stranky/Uvod.str.~abc123")})},
         {{"stranky/Uvod.str.~abc123", "12 bajtů, ne"}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QDir(dir.path()).removeRecursively();
        for (const auto& [f, bajty] : pred) {
            QDir().mkpath(QFileInfo(cesta(f)).absolutePath());
            zapis(f, bajty);
        }
        for (const auto& [f, bajty] : p.docasne)
            zapis(f, bajty);
        zapis(QFileInfo(TKontejnerTestu::JmenoZurnalu(tst)).fileName(), p.zurnal);
        dialogy.Zpravy.clear();
        EXPECT_TRUE(kontejner.NahrajTest(tst));
        EXPECT_EQ(dialogy.Zpravy, QStringList{p.zpravy.join(u'\r')});
        auto po = pred;
        for (const auto& [f, bajty] : p.po)
            po[f] = bajty;
        EXPECT_EQ(obsahSlozky(dir.path()), po);
        kontejner.ZavriTestBezDotazu();
    }
}

// A journal planted beside the test (or left there by a copy) is outside input: whatever it
// names, sealed or not, the next open touches no file but the test's own, and puts nothing in
// place of them that is not what they are. Before, any name "<target>.<six letters or digits>"
// below the folder was taken: the author's backup of a page was removed or put in place of the
// page, a file of no test was replaced, the header was replaced by a few stray bytes, and a
// journal of millions of lines was worked through for most of a minute.
TEST_F(KontejnerNaDisku, AJournalBesideTheTestTouchesNothingButTheTestsOwnFiles)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"), QStringLiteral("stranky"));
    const QString zurnal = TKontejnerTestu::JmenoZurnalu(tst);
    auto zapis = [&](const QString& jmeno, const QByteArray& bajty) {
        QFile f(cesta(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    };
    // The author's own files beside the test, and files named as temporary files.
    zapis(QStringLiteral("stranky/Uvod.str.zaloha"), obsah(cesta(QStringLiteral("stranky/Uvod.str"))));
    zapis(QStringLiteral("poznamky.txt"), "poznamky autora");
    zapis(QStringLiteral("poznamky.txt.Ab12cd"), "cizi");
    zapis(QStringLiteral("poznamky.txt.~Ab12cd"), "cizi");
    zapis(QStringLiteral("t.tst.Ab12cd"), "nesmysl 12 b");
    zapis(QStringLiteral("t.tst.~Ab12cd"), "nesmysl 12 b");
    zapis(QStringLiteral("stranky/Otazka.str.~Ab12cd"), "nesmysl");
    zapis(QStringLiteral("stranky/Novy.str.~Ab12cd"), "nesmysl");
    // A page's temporary file as a save would leave it: only a journal that is used removes it.
    zapis(QStringLiteral("stranky/Uvod.str.~Xy98zz"), obsah(cesta(QStringLiteral("stranky/Uvod.str"))));
    const auto pred = obsahSlozky(dir.path());

    const QByteArray hlavicka = "QUILORA-ZURNAL 1\n";
    auto zapecetit = [](const QByteArray& text, int pocet) {
        return text + "K " + QByteArray::number(pocet) + ' '
               + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
    };
    // More lines than a journal of the largest test the editor opens has.
    QByteArray mnoho = hlavicka + "D stranky/Uvod.str.~Xy98zz stranky/Uvod.str\nD poznamky.txt.Ab12cd poznamky.txt\n";
    for (int i = 0; i <= TKontejnerTestu::MaxStranek; ++i)
        mnoho += "D x" + QByteArray::number(i) + ".str.~Ab12cd x" + QByteArray::number(i) + ".str\n";
    struct Pripad {
        const char* nazev;
        QByteArray zurnal;
        const char* hlaseni; // the message names it
    } pripady[] = {
        {"a backup of a page, never sealed", hlavicka + "D stranky/Uvod.str.zaloha stranky/Uvod.str\n", "Uvod.str.zaloha"},
        {"a backup of a page, sealed", zapecetit(hlavicka + "D stranky/Uvod.str.zaloha stranky/Uvod.str\n", 1),
         "Uvod.str.zaloha"},
        {"a file of no test, sealed", zapecetit(hlavicka + "D poznamky.txt.Ab12cd poznamky.txt\n", 1), "poznamky.txt"},
        {"a file of no test, never sealed", hlavicka + "D poznamky.txt.Ab12cd poznamky.txt\n", "poznamky.txt"},
        {"a file of no test named as a temporary file is now named, sealed",
         zapecetit(hlavicka + "D poznamky.txt.~Ab12cd poznamky.txt\n", 1), "poznamky.txt.~Ab12cd"},
        {"a file of no test named as a temporary file is now named, never sealed",
         hlavicka + "D poznamky.txt.~Ab12cd poznamky.txt\n", "poznamky.txt.~Ab12cd"},
        {"a header of stray bytes", zapecetit(hlavicka + "D t.tst.Ab12cd t.tst\n", 1), "t.tst.Ab12cd"},
        {"a header of stray bytes named as a temporary file is now named",
         zapecetit(hlavicka + "D t.tst.~Ab12cd t.tst\n", 1), "t.tst.~Ab12cd"},
        {"a page of stray bytes", zapecetit(hlavicka + "D stranky/Otazka.str.~Ab12cd stranky/Otazka.str\n", 1),
         "Otazka.str.~Ab12cd"},
        {"more lines than the largest test has", mnoho, "t.tst.zurnal-ukladani"},
        // A journal may announce the header it saves and the pages that header is to name: an
        // author's file announced is still no page of the test, and pages announced by a journal
        // that does not announce this test's header are no pages of its save.
        {"an author's file announced as a page, never sealed",
         hlavicka + "C t.tst\nC poznamky.txt\nD poznamky.txt.~Ab12cd poznamky.txt\n", "poznamky.txt.~Ab12cd"},
        {"an author's file announced as a page, sealed",
         zapecetit(hlavicka + "C t.tst\nC poznamky.txt\nD poznamky.txt.~Ab12cd poznamky.txt\n", 1), "poznamky.txt.~Ab12cd"},
        {"a page announced without the test's header, never sealed",
         hlavicka + "C stranky/Novy.str\nD stranky/Novy.str.~Ab12cd stranky/Novy.str\n", "Novy.str.~Ab12cd"},
        {"a page announced out of the folder", hlavicka + "C t.tst\nC ../Novy.str\n", "C ../Novy.str"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QDir(dir.path()).removeRecursively();
        for (const auto& [f, bajty] : pred) {
            QDir().mkpath(QFileInfo(cesta(f)).absolutePath());
            zapis(f, bajty);
        }
        zapis(QFileInfo(zurnal).fileName(), p.zurnal);
        dialogy.Zpravy.clear();
        EXPECT_TRUE(kontejner.NahrajTest(tst)) << dialogy.Zpravy.join('|').toStdString();
        EXPECT_EQ(obsahSlozky(dir.path()), pred);
        EXPECT_EQ(jmenaStranek(), (QStringList{"Uvod", "Otazka", "Konec"}));
        // The author is told what was left alone.
        EXPECT_TRUE(dialogy.Zpravy.join('|').contains(QString::fromUtf8(p.hlaseni))) << dialogy.Zpravy.join('|').toStdString();
        kontejner.ZavriTestBezDotazu();
    }
}

// Journals crafted to reach past the test: the journal beside it names a file in another folder,
// or a linked journal planted in another folder (naming the author's "keep.str" there), or a
// linked journal in the test's pages' folder that cannot be read whole (cut off at its last line,
// a fifo). Whether sealed or not, nothing outside the test is touched, a page temporary file that
// no usable line names stays, and the message says that nothing was done and names what was left
// alone. Before, the planted journal's "keep.str.~ABC123" was removed or put in place of
// "keep.str" with "…test je uložen celý v nové podobě", and the unreadable ones were passed over
// with "Rozepsané soubory byly odstraněny".
TEST_F(KontejnerNaDisku, ACraftedJournalTouchesNothingOutsideTheTestAndSaysSo)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"), QStringLiteral("stranky"));
    const QString cizi = cesta(QStringLiteral("cizi"));
    ASSERT_TRUE(QDir().mkpath(cizi));
    const QString kanonicky = QFileInfo(dir.path()).canonicalFilePath();
    const QByteArray zurnal = QFile::encodeName(kanonicky + QStringLiteral("/t.tst.zurnal-ukladani"));
    const QByteArray stranka = obsah(cesta(QStringLiteral("stranky/Uvod.str")));
    auto zapis = [](const QString& jmeno, const QByteArray& bajty) {
        QFile f(jmeno);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    };
    zapis(cizi + QStringLiteral("/keep.str"), stranka);
    zapis(cizi + QStringLiteral("/keep.str.~ABC123"), stranka + "novy");
    zapis(cesta(QStringLiteral("stranky/Uvod.str.~ABC123")), stranka + "novy");
    const auto pred = obsahSlozky(dir.path());
    const QByteArray hlavicka = "QUILORA-ZURNAL 1\n";
    const QByteArray spojeni(32, 'a');
    auto zapecetit = [](const QByteArray& text, int pocet) {
        return text + "K " + QByteArray::number(pocet) + ' '
               + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
    };
    const QString vCizi = cizi + QStringLiteral("/t.tst.zurnal-propojeni");
    const QString vStrankach = cesta(QStringLiteral("stranky/s.tst.zurnal-propojeni"));
    auto odkazNa = [&](const QString& propojeny) {
        return hlavicka + "C t.tst\nV " + spojeni + ' ' + QFile::encodeName(QFileInfo(propojeny).absolutePath()) + '/'
               + QFile::encodeName(QFileInfo(propojeny).fileName()) + '\n';
    };
    const QByteArray propojenyCizi =
        hlavicka + "H " + spojeni + ' ' + zurnal + "\nC keep.str\nD keep.str.~ABC123 keep.str\n";
    const QByteArray propojenyUseknuty =
        hlavicka + "H " + spojeni + ' ' + zurnal + "\nC Uvod.str\nD Uvod.str.~ABC123 Uvod.str\n";
    const QString nativni = QDir::toNativeSeparators(tst);
    auto nic = [&](const QStringList& nepouzite) { return Format(Texty::sUkladaniNeprovedeno, {nativni, nepouzite.join(u'\r')}); };
    const QString cizíDocasny = QDir::toNativeSeparators(cizi + QStringLiteral("/keep.str.~ABC123"));
    struct Pripad {
        const char* nazev;
        QByteArray zurnal;
        QString propojeny; // a linked journal there
        QByteArray obsahPropojeneho; // empty: a fifo
        QString zprava;
    } pripady[] = {
        {"a file in another folder, never sealed", hlavicka + "C t.tst\nD ../cizi/keep.str.~ABC123 ../cizi/keep.str\n", {}, {},
         nic({QStringLiteral("D ../cizi/keep.str.~ABC123 ../cizi/keep.str")})},
        {"a linked journal in another folder, never sealed", odkazNa(vCizi), vCizi, propojenyCizi, nic({cizíDocasny})},
        {"a linked journal in another folder, sealed", zapecetit(odkazNa(vCizi), 0), vCizi, propojenyCizi, nic({cizíDocasny})},
        {"a linked journal cut off at its last line", odkazNa(vStrankach), vStrankach, propojenyUseknuty.chopped(5),
         nic({QString::fromLatin1("D Uvod.str.~ABC123 Uvod")})},
        {"a linked journal that is a fifo", odkazNa(vStrankach), vStrankach, {}, nic({QDir::toNativeSeparators(vStrankach)})},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QDir(dir.path()).removeRecursively();
        for (const auto& [f, bajty] : pred) {
            QDir().mkpath(QFileInfo(cesta(f)).absolutePath());
            zapis(cesta(f), bajty);
        }
        zapis(TKontejnerTestu::JmenoZurnalu(tst), p.zurnal);
        if (!p.propojeny.isEmpty()) {
            if (p.obsahPropojeneho.isEmpty())
                ASSERT_EQ(::mkfifo(QFile::encodeName(p.propojeny).constData(), 0600), 0);
            else
                zapis(p.propojeny, p.obsahPropojeneho);
        }
        dialogy.Zpravy.clear();
        EXPECT_TRUE(kontejner.NahrajTest(tst));
        EXPECT_EQ(dialogy.Zpravy, QStringList{p.zprava});
        auto po = obsahSlozky(dir.path());
        po.erase(QFileInfo(p.propojeny).absoluteDir().dirName() + u'/' + QFileInfo(p.propojeny).fileName());
        EXPECT_EQ(po, pred);
        kontejner.ZavriTestBezDotazu();
    }
}

// A test or page file beyond its bound is refused before a byte of it is read, with a message
// that names it: read whole, a file of gigabytes held the editor for many seconds and gigabytes.
// The files are sparse: they take no room on the disk.
TEST_F(KontejnerNaDisku, FilesBeyondTheirBoundAreRefusedBeforeTheyAreRead)
{
    const auto zprava = fixtures::ZpravaOVelikosti;
    struct Pripad {
        const char* nazev;
        bool jedenSoubor;
        QString velkySoubor; // relative to the folder; the test file itself when empty
        qint64 mez;
    } pripady[] = {
        {"a page-by-page test", false, QString(), MezeSouboru::Test},
        {"a one-file test", true, QString(), MezeSouboru::Test},
        {"a page file", false, QStringLiteral("stranky/Otazka.str"), MezeSouboru::Stranka},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir d;
        const QString soubor = p.jedenSoubor ? fixtures::WriteTpt(TestSKazdymDruhem(), d.path(), QStringLiteral("t"))
                                             : fixtures::WriteTst(TestSKazdymDruhem(), d.path(), QStringLiteral("t"),
                                                                  QStringLiteral("stranky"));
        const QString velkySoubor = p.velkySoubor.isEmpty() ? soubor : d.filePath(p.velkySoubor);
        // One byte over the bound.
        ASSERT_TRUE(fixtures::ZvetsiSoubor(velkySoubor, p.mez + 1));
        dialogy.Zpravy.clear();
        EXPECT_FALSE(kontejner.NahrajTest(soubor));
        EXPECT_EQ(dialogy.Zpravy, QStringList{hlaseniNahravani(zprava(velkySoubor, p.mez))});
        EXPECT_FALSE(kontejner.TestOtevren());
        EXPECT_EQ(kontejner.PocetStranek(), 0);
    }
    // A page loaded on its own is refused the same way.
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"), QStringLiteral("stranky"));
    ASSERT_TRUE(kontejner.NahrajTest(tst));
    const QString str = cesta(QStringLiteral("velka.str"));
    ASSERT_TRUE(fixtures::ZvetsiSoubor(str, MezeSouboru::Stranka + 1));
    dialogy.Zpravy.clear();
    EXPECT_EQ(kontejner.NahrajStrankuSHlasenim(str), nullptr);
    EXPECT_EQ(dialogy.Zpravy, QStringList{Texty::sChybaPriNahravaniStranky + u'\r' + zprava(str, MezeSouboru::Stranka)});
    EXPECT_EQ(kontejner.PocetStranek(), 3);
}

// A folder that takes no new file while it lives: read-only for an ordinary user; for the
// superuser, who writes into read-only folders, immutable.
struct SlozkaBezZapisu {
    QString slozka;
    bool superuzivatel = geteuid() == 0;
    bool platna = false;
    explicit SlozkaBezZapisu(const QString& s) : slozka(s)
    {
        platna = superuzivatel ? QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), s}) == 0
                               : QFile::setPermissions(s, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~SlozkaBezZapisu()
    {
        if (superuzivatel && platna)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), slozka});
        else if (!superuzivatel)
            QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

TEST_F(KontejnerNaDisku, AReadOnlyFolderRefusesTheSaveAndKeepsTheOldFiles)
{
    const QString tpt = fixtures::WriteTpt(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"));
    const QByteArray puvodni = obsah(tpt);
    ASSERT_TRUE(kontejner.NahrajTest(tpt));
    model(0).Zmenena = true;
    {
        SlozkaBezZapisu bezZapisu(dir.path());
        if (!bezZapisu.platna)
            GTEST_SKIP() << "the folder cannot be made to refuse new files here";
        EXPECT_THROW(kontejner.UlozTest(false), EStreamError);
    }
    EXPECT_EQ(obsah(tpt), puvodni);
    EXPECT_TRUE(kontejner.TestOtevren());
    EXPECT_TRUE(kontejner.TestJeZmenen());
}

// A save as from a test whose folder takes no new file (no journal can be left beside it), of
// pages kept in a third folder, killed at every moment: the next open of the first test finds the
// save by the journal in its pages' folder and finishes it. Before, that open found nothing, and
// left the pages' folder with a journal, temporary files or pages of the save.
TEST_F(KontejnerNaDisku, ASaveAsFromAFolderThatTakesNoFileIsFoundThroughItsPagesFolder)
{
    using Faze = AtomicWrite::Batch::Phase;
    const QString a = cesta(QStringLiteral("A")), b = cesta(QStringLiteral("B")), c = cesta(QStringLiteral("C"));
    const QString tstA = a + QStringLiteral("/t.tst"), tstB = b + QStringLiteral("/t.tst");
    auto vratStare = [&] {
        vyprazdni({a, b, c});
        fixtures::WriteTst(TestSKazdymDruhem(), a, QStringLiteral("t"), QStringLiteral("../C"));
    };
    vratStare();
    if (!SlozkaBezZapisu(a).platna)
        GTEST_SKIP() << "the folder cannot be made to refuse new files here";
    auto ulozJakoZmenene = [&] {
        if (!kontejner.NahrajTest(tstA))
            return false;
        zmenKazdouStranku();
        dialogy.Soubory = {tstB};
        dialogy.Typy = {tutPoStrankach};
        const SlozkaBezZapisu bezZapisu(a);
        return kontejner.UlozTest(true);
    };
    zabijVKazdemOkamziku({a, b, c}, vratStare, ulozJakoZmenene,
                         {{Faze::Written, 0, false},
                          {Faze::Synced, 4, false},
                          {Faze::Renaming, 1, true},
                          {Faze::RemoveJournal, 1, true}},
                         {{tstA}}, tstB);
}

} // namespace

namespace {

// ---------------------------------------------------------------- the save errors' texts

// A save whose journal cannot be made (something else stands at its name) names the journal,
// not the file it was about to write: the test's own journal, and the one a save as keeps beside
// the first test when it writes a page there. Before, the second named the page as a file that
// already existed.
TEST_F(KontejnerNaDisku, ASaveThatCannotMakeItsJournalNamesTheJournal)
{
    const QString a = cesta(QStringLiteral("A")), b = cesta(QStringLiteral("B"));
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), a, QStringLiteral("t"));
    const QString tstB = b + QStringLiteral("/t.tst");
    for (const bool jako : {false, true}) {
        SCOPED_TRACE(jako ? "save as" : "save");
        const QString zurnal = jako ? TKontejnerTestu::JmenoPropojenehoZurnalu(tst) : TKontejnerTestu::JmenoZurnalu(tst);
        ASSERT_TRUE(QDir().mkpath(zurnal));
        ASSERT_TRUE(kontejner.NahrajTest(tst));
        const auto predA = obsahSlozky(a), predB = obsahSlozky(b);
        model(1).Zmenena = true;
        dialogy.Soubory = {tstB};
        dialogy.Typy = {tutPoStrankach};
        try {
            kontejner.UlozTest(jako);
            ADD_FAILURE() << "the save must fail";
        } catch (const EStreamError& e) {
            EXPECT_EQ(e.Message(),
                      Format(Texty::sSouborNelzeZapsat, {QDir::toNativeSeparators(zurnal), SysErrorMessage(EEXIST)}));
        }
        EXPECT_EQ(obsahSlozky(a), predA);
        EXPECT_EQ(obsahSlozky(b), predB);
        EXPECT_TRUE(kontejner.TestJeZmenen());
        kontejner.ZavriTestBezDotazu();
        QDir(zurnal).removeRecursively();
    }
}

TEST_F(KontejnerNaDisku, ASaveThatFailsNamesTheFileInItsLocalFormAndTheReasonInCzech)
{
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        QTemporaryDir d;
        // The header names the page files as the system stores them: "ukazka\Uvod.str".
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(TestSKazdymDruhem(), d.path(), QStringLiteral("t"))
                                           : fixtures::WriteTst(TestSKazdymDruhem(), d.path(), QStringLiteral("t"),
                                                                QStringLiteral("ukazka"));
        ASSERT_TRUE(kontejner.NahrajTest(soubor));
        model(0).Zmenena = true;
        const QString selhal = jedenSoubor ? soubor : d.path() + QStringLiteral("/ukazka/Uvod.str");
        {
            // Room for the save's journal, not for a page or the test.
            PlnyDisk plny(256);
            try {
                kontejner.UlozTest(false);
                ADD_FAILURE() << "the save must fail";
            } catch (const EStreamError& e) {
                EXPECT_EQ(e.Message(), Format(Texty::sSouborNelzeZapsat, {QDir::toNativeSeparators(selhal), SysErrorMessage(EFBIG)}));
            }
        }
        // The unsaved test is given up at the next open.
        dialogy.Odpovedi = {mrNo};
    }
}

// ---------------------------------------------------------------- damaged tests

TEST_F(KontejnerNaDisku, ThousandsOfEntriesOfOnePageGiveOneMessage)
{
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("Uvod");
    fixtures::Test t;
    t.Pages = {uvod};
    const QString tst = fixtures::WriteTst(t, dir.path(), QStringLiteral("t"));
    // The same page listed 10,000 times, in either form.
    fixtures::Test poskozeny;
    poskozeny.Pages.assign(10000, uvod);
    {
        QFile f(tst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixtures::HeaderRecord(poskozeny, QStringList(10000, QStringLiteral("Uvod.str"))));
    }
    const QString tpt = cesta(QStringLiteral("t.tpt"));
    {
        QFile f(tpt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testwriter::PackedTest(poskozeny));
    }
    QStringList radky(10, Format(Texty::sStrankaSeJmenemUzExistuje, {QStringLiteral("Uvod")}));
    radky << Format(Texty::sCelkemVynechanychStranek, {QStringLiteral("9999")});
    for (const QString& soubor : {tst, tpt}) {
        SCOPED_TRACE(soubor.toStdString());
        dialogy.Zpravy.clear();
        ASSERT_TRUE(kontejner.NahrajTest(soubor));
        EXPECT_EQ(dialogy.Zpravy, QStringList{radky.join(u'\r')});
        EXPECT_EQ(jmenaStranek(), QStringList{QStringLiteral("Uvod")});
    }
}

// ---------------------------------------------------------------- two editors on one test

// Two editors with one test open: two windows of one teacher, or two teachers on a shared
// folder. Each has its own container, dialogs and pages.
class DvaEditory : public ::testing::Test {
protected:
    QTemporaryDir dir;
    KontejnerFixture a, b;
    QString cesta(const QString& jmeno) const { return dir.filePath(jmeno); }
    static QString nadpis(KontejnerFixture& k, int i) { return k.model(i).Caption(); }
    // A changed caption of one page: written records differ from the file's.
    static void zmen(KontejnerFixture& k, int i, const QString& nadpis)
    {
        k.model(i).SetCaption(nadpis);
        k.model(i).Zmenena = true;
    }
    QString otevri(bool jedenSoubor)
    {
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"))
                                           : fixtures::WriteTst(TestSKazdymDruhem(), dir.path(), QStringLiteral("t"));
        EXPECT_TRUE(a.kontejner.NahrajTest(soubor));
        EXPECT_TRUE(b.kontejner.NahrajTest(soubor));
        return soubor;
    }
    // The captions of the test on disk as a third editor opens it.
    QStringList nadpisyNaDisku(const QString& soubor)
    {
        KontejnerFixture c;
        EXPECT_TRUE(c.kontejner.NahrajTest(soubor));
        QStringList n;
        for (int i = 0; i < c.kontejner.PocetStranek(); ++i)
            n << nadpis(c, i);
        return n;
    }
};

TEST_F(DvaEditory, TheLaterSaveAsksAndStornoOrAnoDecide)
{
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        const QString soubor = otevri(jedenSoubor);
        const QString puvodni = nadpis(a, 0);
        zmen(a, 0, QStringLiteral("Úvod od A"));
        zmen(a, 1, QStringLiteral("Otázka od A"));
        ASSERT_TRUE(a.kontejner.UlozTest(false));
        EXPECT_TRUE(a.dialogy.Zpravy.isEmpty()) << "a file this editor wrote itself is no one else's";
        const auto poA = obsahSlozky(dir.path());

        zmen(b, 1, QStringLiteral("Otázka od B"));
        b.dialogy.Odpovedi = {mrCancel};
        EXPECT_FALSE(b.kontejner.UlozTest(false));
        // Page by page only the page file both changed is named: A's header has the bytes B's
        // would write, and A's other page is not B's to write.
        const QString zmeneny = jedenSoubor ? soubor : cesta(QStringLiteral("Otazka.str"));
        EXPECT_EQ(b.dialogy.Zpravy, QStringList{Format(Texty::sSouborZmenenJinde, {QDir::toNativeSeparators(zmeneny)})});
        EXPECT_EQ(obsahSlozky(dir.path()), poA);
        EXPECT_TRUE(b.kontejner.TestJeZmenen());
        EXPECT_EQ(b.kontejner.JmenoSouboru(), soubor);
        EXPECT_EQ(nadpis(b, 1), QStringLiteral("Otázka od B"));

        // "Ano" overwrites: page by page only what B changed, in one file the whole test.
        b.dialogy.Zpravy.clear();
        b.dialogy.Odpovedi = {mrYes};
        EXPECT_TRUE(b.kontejner.UlozTest(false));
        EXPECT_EQ(b.dialogy.Zpravy.size(), 1);
        EXPECT_FALSE(b.kontejner.TestJeZmenen());
        const QStringList naDisku = nadpisyNaDisku(soubor);
        EXPECT_EQ(naDisku[0], jedenSoubor ? puvodni : QStringLiteral("Úvod od A"));
        EXPECT_EQ(naDisku[1], QStringLiteral("Otázka od B"));

        // B saving again asks nothing: the file is the one B wrote.
        b.dialogy.Zpravy.clear();
        zmen(b, 2, QStringLiteral("Konec od B"));
        EXPECT_TRUE(b.kontejner.UlozTest(false));
        EXPECT_TRUE(b.dialogy.Zpravy.isEmpty());
        a.kontejner.ZavriTestBezDotazu();
        b.kontejner.ZavriTestBezDotazu();
    }
}

TEST_F(DvaEditory, NeSavesUnderAnotherNameAndLeavesTheOtherEditorsFiles)
{
    const QString tst = otevri(false);
    zmen(a, 1, QStringLiteral("Otázka od A"));
    a.kontejner.NastavPrechody(QStringList(a.kontejner.Prechody()) << QStringLiteral("6,0,E,,-1,-1"),
        a.kontejner.PocetSloupcuPrechodu(), a.kontejner.PocetRadkuPrechodu());
    ASSERT_TRUE(a.kontejner.UlozTest(false));
    const auto poA = obsahSlozky(dir.path());

    // Both the header and the page A wrote are named in one question.
    zmen(b, 1, QStringLiteral("Otázka od B"));
    b.dialogy.Odpovedi = {mrNo};
    b.dialogy.Soubory = {cesta(QStringLiteral("kopie.tst")), cesta(QStringLiteral("OtazkaB.str"))};
    b.dialogy.Typy = {tutPoStrankach};
    ASSERT_TRUE(b.kontejner.UlozTest(false));
    const QString zmenene = QDir::toNativeSeparators(tst) + u'\r' + QDir::toNativeSeparators(cesta(QStringLiteral("Otazka.str")));
    EXPECT_EQ(b.dialogy.Zpravy, QStringList{Format(Texty::sSouboryZmenenyJinde, {zmenene})});
    // The page whose file changed got a file of its own; the others share theirs as before.
    EXPECT_EQ(b.dialogy.Titulky, (QStringList{"volba", Format(Texty::sUlozeniStrankyNaDisk, {"Otazka"})}));
    EXPECT_EQ(b.kontejner.JmenoSouboru(), cesta(QStringLiteral("kopie.tst")));
    auto poB = obsahSlozky(dir.path());
    poB.erase(QStringLiteral("kopie.tst"));
    poB.erase(QStringLiteral("OtazkaB.str"));
    EXPECT_EQ(poB, poA);
    EXPECT_EQ(nadpisyNaDisku(tst)[1], QStringLiteral("Otázka od A"));
    EXPECT_EQ(nadpisyNaDisku(cesta(QStringLiteral("kopie.tst")))[1], QStringLiteral("Otázka od B"));
}

TEST_F(DvaEditory, NeWithTheSaveDialogCancelledKeepsThePageFilesAndTheTest)
{
    const QString tst = otevri(false);
    zmen(a, 1, QStringLiteral("Otázka od A"));
    ASSERT_TRUE(a.kontejner.UlozTest(false));
    const auto poA = obsahSlozky(dir.path());
    zmen(b, 1, QStringLiteral("Otázka od B"));
    const QString soubor = b.kontejner.Stranka(1).SouborStranky();
    b.dialogy.Odpovedi = {mrNo};
    EXPECT_FALSE(b.kontejner.UlozTest(false));
    EXPECT_EQ(b.kontejner.Stranka(1).SouborStranky(), soubor);
    EXPECT_EQ(b.kontejner.JmenoSouboru(), tst);
    EXPECT_TRUE(b.kontejner.TestJeZmenen());
    EXPECT_EQ(obsahSlozky(dir.path()), poA);
}

TEST_F(DvaEditory, ASinglePageSaveAsksAboutItsFileToo)
{
    otevri(false);
    zmen(a, 0, QStringLiteral("Úvod od A"));
    ASSERT_TRUE(a.kontejner.UlozTest(false));
    const auto poA = obsahSlozky(dir.path());
    zmen(b, 0, QStringLiteral("Úvod od B"));
    b.dialogy.Odpovedi = {mrCancel};
    EXPECT_TRUE(b.kontejner.UlozStrankuDoSouboru(b.kontejner.Stranka(0)).isEmpty());
    EXPECT_EQ(b.dialogy.Zpravy, QStringList{Format(Texty::sSouborZmenenJinde, {QDir::toNativeSeparators(cesta("Uvod.str"))})});
    EXPECT_EQ(obsahSlozky(dir.path()), poA);
    EXPECT_TRUE(b.model(0).Zmenena);
    // "Ne" asks for another file for the page.
    b.dialogy.Odpovedi = {mrNo};
    b.dialogy.Soubory = {cesta(QStringLiteral("UvodB.str"))};
    EXPECT_EQ(b.kontejner.UlozStrankuDoSouboru(b.kontejner.Stranka(0)), cesta(QStringLiteral("UvodB.str")));
    EXPECT_EQ(b.kontejner.Stranka(0).SouborStranky(), QStringLiteral("UvodB.str"));
    auto poB = obsahSlozky(dir.path());
    poB.erase(QStringLiteral("UvodB.str"));
    EXPECT_EQ(poB, poA);
}

TEST_F(DvaEditory, OnlyDifferentBytesOnDiskAsk)
{
    // What may happen to the test file between B's open and B's save without anyone's work in it.
    const struct {
        const char* nazev;
        void (*udalost)(const QString& soubor);
    } pripady[] = {
        {"nothing", [](const QString&) {}},
        {"touched", [](const QString& s) {
             QFile f(s);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
         }},
        {"the same bytes written anew", [](const QString& s) {
             const QByteArray bajty = obsah(s);
             QFile::remove(s);
             QFile f(s);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(bajty);
         }},
        {"deleted", [](const QString& s) { QFile::remove(s); }},
    };
    for (const bool jedenSoubor : {false, true})
        for (const auto& p : pripady) {
            SCOPED_TRACE(std::string(jedenSoubor ? "tpt " : "tst ") + p.nazev);
            const QString soubor = otevri(jedenSoubor);
            p.udalost(soubor);
            zmen(b, 1, QStringLiteral("Otázka od B"));
            b.dialogy.Zpravy.clear();
            EXPECT_TRUE(b.kontejner.UlozTest(false));
            EXPECT_TRUE(b.dialogy.Zpravy.isEmpty());
            EXPECT_EQ(nadpisyNaDisku(soubor)[1], QStringLiteral("Otázka od B"));
            a.kontejner.ZavriTestBezDotazu();
            b.kontejner.ZavriTestBezDotazu();
        }
}

} // namespace

// ---------------------------------------------------------------- damaged pictures

namespace {

// What the author reads of a picture error: where the picture is and why it was refused.
QString hlaseni(const QString& komponenta, const QString& stranka, const QString& duvod)
{
    return Format(Texty::sObrazekNelzeOtevrit,
                  {Format(Texty::sObrazekKomponenty, {komponenta}) + u' ' + Format(Texty::sObrazekNaStrance, {stranka}),
                   duvod});
}

} // namespace

TEST(PoskozeneObrazky, TheEditorRefusesTheTestNamingTheComponentPageAndFileInCzech)
{
    const QByteArray dobryJpeg = velkeobrazky::Jpeg(40, 30);
    const QByteArray dobryGif = velkeobrazky::Gif(40, 30);
    const QString poskozenyJpeg = Format(Texty::sObrazekPoskozen, {QStringLiteral("JPEG")});
    const struct {
        const char* nazev;
        testwriter::Test test;
        QString komponenta, stranka, duvod;
        bool vPredloze;
    } pripady[] = {
        {"a damaged jpeg and a damaged gif",
         velkeobrazky::TestSObrazky(velkeobrazky::DamagedJpeg(), velkeobrazky::DamagedGif()), "foto", "uvod",
         poskozenyJpeg, false},
        {"a damaged gif", velkeobrazky::TestSObrazky(dobryJpeg, velkeobrazky::DamagedGif()), "animace", "druha",
         Format(Texty::sObrazekPoskozen, {QStringLiteral("GIF")}), false},
        {"a jpeg whose blob runs past the end of the file",
         velkeobrazky::TestSObrazky(dobryJpeg, dobryGif, {}, std::int64_t(1) << 30), "foto", "uvod",
         Texty::sObrazekNeuplny, false},
        {"a damaged jpeg on the master page", velkeobrazky::TestSObrazky(dobryJpeg, dobryGif, velkeobrazky::DamagedJpeg()),
         "logo", Texty::sPredlohaStranek, poskozenyJpeg, true},
    };
    for (const auto& p : pripady) {
        for (const bool jedenSoubor : {false, true}) {
            SCOPED_TRACE(std::string(p.nazev) + (jedenSoubor ? " in one file" : " page by page"));
            QTemporaryDir dir;
            const QString soubor = jedenSoubor ? fixtures::WriteTpt(p.test, dir.path(), QStringLiteral("t"))
                                               : fixtures::WriteTst(p.test, dir.path(), QStringLiteral("t"));
            const QString souborObrazku =
                jedenSoubor || p.vPredloze ? soubor : dir.filePath(p.stranka + QStringLiteral(".str"));
            KontejnerFixture f;
            EXPECT_FALSE(f.kontejner.NahrajTest(soubor));
            ASSERT_FALSE(f.dialogy.Zpravy.isEmpty());
            const QString zprava = f.dialogy.Zpravy.constFirst();
            const QString ocekavana = hlaseni(p.komponenta, p.stranka, p.duvod);
            const QString vSouboru = u' ' + Format(Texty::sObrazekVSouboru, {QDir::toNativeSeparators(souborObrazku)});
            EXPECT_EQ(zprava, Format(Texty::sChybaPriNahravaniTestu,
                                     {QString(ocekavana).insert(ocekavana.indexOf(QStringLiteral(" nelze")), vSouboru)}))
                << zprava.toStdString();
            for (const char* anglicky : {"JPEG error", "qxRead", "GIF image", "not valid"})
                EXPECT_FALSE(zprava.contains(QLatin1String(anglicky))) << zprava.toStdString();
            EXPECT_FALSE(f.kontejner.TestOtevren());
            EXPECT_EQ(f.kontejner.PocetStranek(), 0);
        }
    }
}

TEST(VelkeObrazky, TheEditorSavesAPictureDeclaringAHugeSizeByteForByteAtItsDeclaredSize)
{
    // Pages of the editor's own design pages, whose images decode their pictures.
    testwriter::Test t;
    const struct {
        const char* stranka;
        TGraphicKind druh;
        QByteArray bajty;
        bool roztazeny;
    } obrazky[] = {
        {"jpeg", TGraphicKind::Jpeg, velkeobrazky::Jpeg(10000, 10000), true},
        {"gif", TGraphicKind::Gif, velkeobrazky::Gif(10000, 10000), false},
    };
    for (const auto& o : obrazky) {
        testwriter::Page p;
        p.Name = QString::fromLatin1(o.stranka);
        testwriter::Image i;
        i.Width = 90;
        i.Height = 75;
        i.Stretch = o.roztazeny;
        i.Picture.LoadFromBytes(o.druh, o.bajty);
        p.Components.push_back(testwriter::ImageRecord(i));
        t.Pages.push_back(p);
    }
    t.Transitions = {QStringLiteral("0,0,S,jpeg,-1,-1")};
    for (const bool jedenSoubor : {false, true}) {
        SCOPED_TRACE(jedenSoubor ? "tpt" : "tst");
        QTemporaryDir d;
        const QString soubor = jedenSoubor ? fixtures::WriteTpt(t, d.path(), QStringLiteral("test"))
                                           : fixtures::WriteTst(t, d.path(), QStringLiteral("test"));
        const auto puvodni = obsahSlozky(d.path());
        const std::int64_t predtim = TPametObrazku::Obsazeno();
        FakeEditorContext editor;
        TDesignoveStranky stranky{editor};
        SkriptovaneDialogy dialogy;
        TKontejnerTestu kontejner{editor, stranky, dialogy};
        editor.UrovenOvladani = uoStandard;
        editor.NastavDokument(&kontejner);
        ASSERT_TRUE(kontejner.NahrajTest(soubor)) << dialogy.Zpravy.join('|').toStdString();
        for (int i = 0; i < kontejner.PocetStranek(); ++i) {
            TbaseStranka& s = *kontejner.Stranka(i).Stranka;
            const auto* obrazek = s.findChild<const TqxImageEx*>();
            ASSERT_NE(obrazek, nullptr);
            EXPECT_EQ(QSize(obrazek->Picture().Width(), obrazek->Picture().Height()), QSize(10000, 10000));
            EXPECT_EQ(obrazek->size(), QSize(90, 75));
            EXPECT_FALSE(s.grab().isNull());
            kontejner.OznacStrankuZmenenou(s); // written anew from the design page
        }
        EXPECT_LT(TPametObrazku::Obsazeno() - predtim, std::int64_t(32) << 20)
            << "the open test holds bitmaps of the drawn size, not of 10000 x 10000";
        ASSERT_TRUE(kontejner.UlozTest(false));
        EXPECT_EQ(obsahSlozky(d.path()), puvodni);
        kontejner.ZavriTestBezDotazu();
    }
}
