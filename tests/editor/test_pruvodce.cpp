// The test wizard's rules without its window: the pages it builds from the starter templates,
// the actions it inserts, the transition lines and the grid, and the checks of its last step.
#include "JadroBezOkna.h"
#include "FakeEditorContext.h"
#include "IniFile.h"
#include "KontrolaTestu.h"
#include "SablonyStranek.h"
#include "QtPrinters.h"
#include "PruvodceTestem.h"
#include "RecordFixtures.h"
#include "StartovniSablony.h"
#include "Texty.h"
#include "Vlastnosti.h"
#include "b_promenne.h"
#include "d_komponenty.h"
#include "d_promenne.h"
#include "d_stranka.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Looks up a starter template by its file name in a vector built once, on the first call, and kept
// in a function-local static, so the returned reference stays valid for the whole run. A name that
// matches no template throws runtime_error, so a wrong name fails the test at once.
const sablony::Sablona& Sablona(const QString& soubor)
{
    static const std::vector<sablony::Sablona> sada = sablony::StartovniSablony();
    for (const sablony::Sablona& s : sada)
        if (s.Soubor == soubor)
            return s;
    throw std::runtime_error("no template " + soubor.toStdString());
}

// Joins each action's code, its parameter and "@level" (only when Uroven is nonzero) with single
// spaces; the "." filter drops the empty parts, so no doubled or trailing spaces appear. For
// example, code "kpodm" with an empty parameter and Uroven 2 gives "kpodm @2", and "zapz" with
// neither gives just "zapz".
QStringList Kody(const TAkceList& akce)
{
    QStringList kody;
    for (const auto& a : akce)
        kody << (QStringList{a->Kod, a->Parametr, a->Uroven ? QStringLiteral("@%1").arg(a->Uroven) : QString()})
                    .filter(QRegularExpression(QStringLiteral(".")))
                    .join(QLatin1Char(' '));
    return kody;
}

// The wizard over a fake main window: the hook takes the first template of the asked section,
// or the one the test names for it, and "cancels" while Zrusit is set.
class Pruvodce : public ::testing::Test {
protected:
    // Every test starts from the same variable set: all variables are cleared and only the one
    // VytvorPromennouBody creates is made again. The variable counts in the cancel test and the
    // clean Nalezy results rely on this baseline.
    void SetUp() override
    {
        editor.Test().NastavOtevren(true);
        ZrusVsechnyPromenne(editor.Dokument());
        VytvorPromennouBody(editor.Dokument().Promenne());
    }
    void TearDown() override
    {
        // Hands back the pages lent with PujcStranku before the variables are reset. The fixture's
        // stranky vector, not the editor, owns those pages.
        editor.VratStranky();
        ZrusVsechnyPromenne(editor.Dokument());
        VytvorPromennouBody(editor.Dokument().Promenne());
    }
    // Each request is logged in Dotazy as "section|title|heading" before the Zrusit check, so even
    // cancelled steps show which group was asked for. Otherwise the template named in Volba is
    // loaded, or else the first key of the matching group. The new page is lent to the editor and
    // kept in stranky.
    TdesignStranka* vyber(const QString& sekce, const QString& titulek, const QString& nadpis)
    {
        Dotazy << sekce + QLatin1Char('|') + titulek + QLatin1Char('|') + nadpis;
        if (Zrusit)
            return nullptr;
        // count() is checked first because operator[] on a missing section would insert an empty
        // entry into Volba.
        QString soubor = Volba.count(sekce) ? Volba[sekce] : QString();
        // If no group in SkupinyPruvodce has this name, soubor stays empty and the Sablona lookup
        // throws.
        if (soubor.isEmpty())
            for (const auto& [s, klice] : sablony::SkupinyPruvodce())
                if (s == sekce)
                    soubor = klice.first();
        // The name is numbered from the pages held so far: with two pages already built, the third
        // is "Stranka3". The wizard later renames it, as the PrejmenujStranku calls show.
        const QString jmeno = QStringLiteral("Stranka%1").arg(stranky.size() + 1);
        stranky.push_back(sablony::NactiStranku(editor, Sablona(soubor), jmeno));
        editor.PujcStranku(stranky.back().get());
        return stranky.back().get();
    }
    // Searches by each page's current Name, so after the wizard's renames tests look pages up as
    // "Uvod", "Otazka1" or "Zaver". An unknown name throws.
    TdesignStranka& Stranka(const QString& jmeno)
    {
        for (auto& s : stranky)
            if (s->Name() == jmeno)
                return *s;
        throw std::runtime_error("no page " + jmeno.toStdString());
    }
    // Returns the button's own action list by reference. It throws when the component is missing
    // or is not a TdesignButton, so a test never reads through a null pointer.
    TAkceList& AkceTlacitka(const QString& stranka, const QString& tlacitko)
    {
        auto* b = qobject_cast<TdesignButton*>(TPruvodceTestem::Komponenta(Stranka(stranka), tlacitko));
        if (!b)
            throw std::runtime_error("no button " + tlacitko.toStdString());
        return b->Akce;
    }
    // The warnings and errors the test check finds in what was built.
    QStringList Nalezy()
    {
        // Runs the test check over the document's pages, transition lines and grid size, passing
        // nullptr as the second argument. Only results at severity zcUpozorneni or above are kept,
        // each as "page: text", so an empty list means nothing was found.
        TKontrolaTestu kontrola(editor.Dokument().Promenne());
        kontrola.ZkontrolujTest(editor.Dokument().SeznamStranek(), nullptr, editor.Dokument().Prechody(), editor.Dokument().PocetRadkuPrechodu(),
                                editor.Dokument().PocetSloupcuPrechodu());
        QStringList nalezy;
        for (const TVysledekKontroly& v : kontrola.Vysledky)
            if (v.Zaznam.Zavaznost >= zcUpozorneni)
                nalezy << v.Zaznam.Stranka + QStringLiteral(": ") + v.Text;
        return nalezy;
    }
    // Steps 1 to 3 with n question pages.
    void Postav(int otazek)
    {
        // A failed ASSERT here returns only from Postav, not from the calling test; the caller's
        // later EXPECTs still run against whatever was built.
        ASSERT_TRUE(p.VytvorUvodniStranku());
        for (int i = 0; i < otazek; ++i)
            ASSERT_TRUE(p.PridejStrankuSOtazkou());
        // PripravZaver comes before ZkontrolujZaver, and an empty Zprava means the step-3 check
        // passed.
        p.PripravZaver();
        ASSERT_EQ(p.ZkontrolujZaver().Zprava, QString());
        ASSERT_TRUE(p.VytvorZaverecnouStranku());
    }

    // editor is declared first, so it is built before p and destroyed after it and after stranky.
    FakeEditorContext editor;
    std::vector<std::unique_ptr<TdesignStranka>> stranky;
    // Maps a section name to a template file. A section not listed here falls back to the first
    // template of its group.
    std::map<QString, QString> Volba;
    bool Zrusit = false;
    QStringList Dotazy;
    // The hook passed to the wizard forwards every page request to vyber. Because p is declared
    // last, every member that vyber touches already exists when p is constructed.
    TPruvodceTestem p{editor, [this](const QString& s, const QString& t, const QString& n) { return vyber(s, t, n); }};
};

} // namespace

// ---------------------------------------------------------------- transition lines and grid

TEST_F(Pruvodce, NameKeptTwoQuestionsAndAReturnGiveTheThirteenLinesOfATenByTenGrid)
{
    // With two questions the pages stand in columns 0, 2, 4 and 6, and the final page's end and
    // return lines reach column 8, which gives the 10 columns checked below. In each line the
    // first field is the column and the second the row.
    Postav(2);
    EXPECT_EQ(editor.Dokument().Prechody(),
              (QStringList{"0,0,S,Uvod,-1,-1", "1,0,K,dalsi,0,0", "1,2,K,konec,0,0", "2,0,S,Otazka1,-1,-1",
                           "2,2,E,,-1,-1", "3,0,K,dalsi,2,0", "4,0,S,Otazka2,-1,-1", "5,0,K,dalsi,4,0",
                           "6,0,S,Zaver,-1,-1", "7,0,K,konec,6,0", "7,1,K,dalsi,6,0", "8,0,E,,-1,-1",
                           "8,1,N,Uvod,-1,-1"}));
    EXPECT_EQ(editor.Dokument().PocetSloupcuPrechodu(), 10);
    EXPECT_EQ(editor.Dokument().PocetRadkuPrechodu(), 10);
    // Building through the wizard marks the document as changed.
    EXPECT_TRUE(editor.Dokument().JeZmenen());
    EXPECT_EQ(Nalezy(), QStringList());
    // (The check does look: a page's "dalsi" without its line is found.)
    const QStringList vse = editor.Dokument().Prechody();
    // Removes only Otazka2's "dalsi" line at column 5 to show that the check notices it. The full
    // set is put back afterwards, so the document is left as the wizard built it.
    QStringList bezDalsi = vse;
    bezDalsi.removeAll(QStringLiteral("5,0,K,dalsi,4,0"));
    editor.Dokument().NastavPrechody(bezDalsi, editor.Dokument().PocetSloupcuPrechodu(),
                                     editor.Dokument().PocetRadkuPrechodu());
    EXPECT_FALSE(Nalezy().isEmpty());
    editor.Dokument().NastavPrechody(vse, editor.Dokument().PocetSloupcuPrechodu(),
        editor.Dokument().PocetRadkuPrechodu());
    // Each page was renamed and captioned, and the main window was told of each rename.
    EXPECT_EQ(editor.Volani.filter(QStringLiteral("PrejmenujStranku")),
              (QStringList{"PrejmenujStranku Stranka1 Uvod", "PrejmenujStranku Stranka2 Otazka1",
                           "PrejmenujStranku Stranka3 Otazka2", "PrejmenujStranku Stranka4 Zaver"}));
    EXPECT_EQ(Stranka("Uvod").Caption(), QStringLiteral("Úvod"));
    EXPECT_EQ(Stranka("Otazka2").Caption(), QStringLiteral("Otázka č. 2"));
    EXPECT_EQ(Stranka("Zaver").Caption(), QStringLiteral("Závěr"));
    // CisloOtazky holds the number the next question page would get: it starts at 1 and rises once
    // per page added, so two questions leave 3.
    EXPECT_EQ(p.CisloOtazky, 3);
    // The groups and the browser's texts of each step, with the name kept and answers revealed.
    EXPECT_EQ(Dotazy, (QStringList{
                          "UVOD_SE_JMENEM|Výběr úvodní stránky testu|Úvodní stránky",
                          "STRANKY_S_PROZRAZENIM|Výběr stránky s úlohou|Stránky s úlohou",
                          "STRANKY_S_PROZRAZENIM|Výběr stránky s úlohou|Stránky s úlohou",
                          "ZAVER_SE_JMENEM|Výběr závěrečné stránky testu|Závěrečné stránky",
                      }));
}

// After question i the grid has max(8, 2i+4) columns, and after the final page max(8, 2n+6) for n
// questions. For example, with 3 questions the count runs 8, 8, 10 and ends at 12.
TEST_F(Pruvodce, TheColumnCountGrowsWithTheQuestionsAndTheFinalPage)
{
    struct Case {
        int otazek;
        std::vector<int> sloupcuPoOtazkach;
        int sloupcuNakonec;
    };
    const Case cases[] = {
        {0, {}, 8}, {1, {8}, 8}, {2, {8, 8}, 10}, {3, {8, 8, 10}, 12}, {4, {8, 8, 10, 12}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otazek);
        // Each case uses a fresh wizard on the same editor. VytvorUvodniStranku empties any
        // earlier lines, so no case inherits the previous case's grid.
        TPruvodceTestem w(editor, [this](const QString& s, const QString& t, const QString& n) { return vyber(s, t, n); });
        ASSERT_TRUE(w.VytvorUvodniStranku());
        EXPECT_EQ(editor.Dokument().PocetSloupcuPrechodu(), 8);
        for (int i = 0; i < c.otazek; ++i) {
            ASSERT_TRUE(w.PridejStrankuSOtazkou());
            EXPECT_EQ(editor.Dokument().PocetSloupcuPrechodu(), c.sloupcuPoOtazkach[static_cast<size_t>(i)]) << i + 1;
        }
        w.PripravZaver();
        ASSERT_TRUE(w.VytvorZaverecnouStranku());
        EXPECT_EQ(editor.Dokument().PocetSloupcuPrechodu(), c.sloupcuNakonec);
        // Every line lies inside the grid.
        for (const QString& radek : editor.Dokument().Prechody()) {
            // Field 0 of a line is its column and field 1 its row; both must stay below the grid's
            // counts.
            EXPECT_LT(radek.section(QLatin1Char(','), 0, 0).toInt(), editor.Dokument().PocetSloupcuPrechodu()) << radek.toStdString();
            EXPECT_LT(radek.section(QLatin1Char(','), 1, 1).toInt(), editor.Dokument().PocetRadkuPrechodu()) << radek.toStdString();
        }
        // The end of the start page's "konec" is written once, whoever writes it.
        EXPECT_EQ(editor.Dokument().Prechody().count(QStringLiteral("2,2,E,,-1,-1")), 1);
    }
}

TEST_F(Pruvodce, WithoutQuestionsTheFinalPageStandsAtColumnTwo)
{
    // With Navrat off, the final page in column 2 gets only its "konec" line and no N line leading
    // back. With no questions the whole set is seven lines across five columns.
    p.Navrat = false;
    Postav(0);
    EXPECT_EQ(editor.Dokument().Prechody(),
              (QStringList{"0,0,S,Uvod,-1,-1", "1,0,K,dalsi,0,0", "1,2,K,konec,0,0", "2,0,S,Zaver,-1,-1",
                           "2,2,E,,-1,-1", "3,0,K,konec,2,0", "4,0,E,,-1,-1"}));
}

TEST_F(Pruvodce, TheReturnNamesTheStartPageAsItIsNamedNow)
{
    // The N line takes the start page's name as it stands when VytvorZaverecnouStranku runs, not
    // as it was when the page was created. With no questions that line sits at column 4, row 1.
    ASSERT_TRUE(p.VytvorUvodniStranku());
    Stranka("Uvod").SetName(QStringLiteral("Zacatek")); // the author renamed it meanwhile
    p.PripravZaver();
    ASSERT_TRUE(p.VytvorZaverecnouStranku());
    EXPECT_EQ(editor.Dokument().Prechody().last(), QStringLiteral("4,1,N,Zacatek,-1,-1"));
}

TEST_F(Pruvodce, ANewStartPageEmptiesTheLinesOfAnEarlierGrid)
{
    // The earlier grid, 20 columns by 3 rows with two lines, is replaced outright: only the start
    // page's three lines remain, and the size returns to 8 by 10.
    editor.Dokument().NastavPrechody({"0,0,S,Stara,-1,-1", "5,5,E,,-1,-1"}, 20, 3);
    ASSERT_TRUE(p.VytvorUvodniStranku());
    EXPECT_EQ(editor.Dokument().Prechody(), (QStringList{"0,0,S,Uvod,-1,-1", "1,0,K,dalsi,0,0", "1,2,K,konec,0,0"}));
    EXPECT_EQ(editor.Dokument().PocetSloupcuPrechodu(), 8);
    EXPECT_EQ(editor.Dokument().PocetRadkuPrechodu(), 10);
}

// ---------------------------------------------------------------- inserted actions

TEST_F(Pruvodce, RecordingWritesTheNameTheAnswersAndTheTotal)
{
    // With praise on and Bodu "5", the final page gets two conditions, BODY>=5 showing
    // NapisPochvala and BODY<5 showing NapisPokarani, each with its inner action at level @1. No
    // record file name is set here, so the "zazu denik" action takes "denik" from what the wizard
    // itself holds.
    p.Pochvalit = true;
    p.Bodu = QStringLiteral("5");
    Postav(1);
    EXPECT_EQ(Kody(Stranka("Uvod").Akce), QStringList{"zalz"});
    // The name lines follow the button's first action, which takes the name.
    EXPECT_EQ(Kody(AkceTlacitka("Uvod", "TlacitkoDalsi")),
              (QStringList{"prir JMENO:=EditJmeno.text", "zapz Jméno žáka: [JMENO]", "zapz -------------------------",
                           "zapz", "kon dalsi"}));
    // On a question page, the "Dalsi" button's first action is the record of the evaluation.
    EXPECT_EQ(Kody(AkceTlacitka("Otazka1", "TlacitkoDalsi")).first(), QStringLiteral("zapv"));
    EXPECT_EQ(Kody(Stranka("Zaver").Akce),
              (QStringList{"podmp BODY>=5", "prir NapisPochvala.VIDITELNE:='A' @1", "kpodm", "podmp BODY<5",
                           "prir NapisPokarani.VIDITELNE:='A' @1", "kpodm", "zapz", "zapz -------------------------",
                           "zapz -------------------------", "zapz Celkový zisk bodů: [BODY]", "zazu denik"}));
    // The two labels keep their template captions; the conditions only switch their visibility.
    auto* pochvala = qobject_cast<TbaseLabel*>(TPruvodceTestem::Komponenta(Stranka("Zaver"), JmenoNapisuPochvala));
    auto* pokarani = qobject_cast<TbaseLabel*>(TPruvodceTestem::Komponenta(Stranka("Zaver"), JmenoNapisuPokarani));
    ASSERT_TRUE(pochvala && pokarani);
    EXPECT_EQ(pochvala->CaptionNoSubst(), QStringLiteral("GRATULUJI!!!"));
    EXPECT_EQ(pokarani->CaptionNoSubst(), QStringLiteral("Mohlo to být lepší..."));
    // The counters the wizard writes are 0.
    for (const auto& a : Stranka("Zaver").Akce)
        EXPECT_EQ(a->Citac, 0);
}

// With UlozitNaDisk off, the final page's last action is "zazm" instead of "zazu". Its parameter
// is the five mail fields (recipient, sender, subject, server, user name) joined by '*'; the
// fields not set here come from PripravZaver.
TEST_F(Pruvodce, TheRecordGoesByMailWithTheFiveFieldsJoinedByStars)
{
    ASSERT_TRUE(p.VytvorUvodniStranku());
    p.PripravZaver();
    p.UlozitNaDisk = false;
    p.Mail.Adresat = QStringLiteral("ucitel@skola.cz");
    p.Mail.Odesilatel = QStringLiteral("zak@skola.cz");
    ASSERT_EQ(p.ZkontrolujZaver().Zprava, QString());
    ASSERT_TRUE(p.VytvorZaverecnouStranku());
    const TAkceList& akce = Stranka("Zaver").Akce;
    EXPECT_EQ(akce.Objects(akce.Count() - 1).Kod, QStringLiteral("zazm"));
    EXPECT_EQ(akce.Objects(akce.Count() - 1).Parametr,
              QStringLiteral("ucitel@skola.cz*zak@skola.cz*Quilora - Záznam o průběhu testu*smtp.seznam.cz*quilora       "));
}

// Keeping the name selects the *_SE_JMENEM start and final groups, and revealing selects
// STRANKY_S_PROZRAZENIM over STRANKY_BEZ_PROZRAZENI. Turning praise off removes both labels from
// the final page, and turning the return off removes TlacitkoNavrat.
TEST_F(Pruvodce, TheChoicesOfStepOneAndThreeShapeWhatIsBuilt)
{
    struct Case {
        const char* nazev;
        bool zaznam, jmeno, prozradit, pochvalit, navrat;
        QStringList sekce;
        QStringList zaverKomponenty; // the named components the final page keeps
    };
    const Case cases[] = {
        {"everything on", true, true, true, true, true,
         {"UVOD_SE_JMENEM", "STRANKY_S_PROZRAZENIM", "ZAVER_SE_JMENEM"},
         {"NapisPochvala", "NapisPokarani", "TlacitkoNavrat"}},
        {"recording off", false, true, true, true, true,
         {"UVOD_SE_JMENEM", "STRANKY_S_PROZRAZENIM", "ZAVER_SE_JMENEM"},
         {"NapisPochvala", "NapisPokarani", "TlacitkoNavrat"}},
        {"no name, no revealing", true, false, false, true, true, {"UVOD", "STRANKY_BEZ_PROZRAZENI", "ZAVER"},
         {"NapisPochvala", "NapisPokarani", "TlacitkoNavrat"}},
        {"praise off", true, true, true, false, true,
         {"UVOD_SE_JMENEM", "STRANKY_S_PROZRAZENIM", "ZAVER_SE_JMENEM"}, {"TlacitkoNavrat"}},
        {"no return", true, true, true, true, false,
         {"UVOD_SE_JMENEM", "STRANKY_S_PROZRAZENIM", "ZAVER_SE_JMENEM"}, {"NapisPochvala", "NapisPokarani"}},
    };
    const QStringList zaznamove{"zalz", "zapz", "zapv", "zazu", "zazm"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        // Each case starts from no pages, no lent pages and an empty request log, so sekce and
        // zbyle reflect only this case.
        stranky.clear();
        editor.VratStranky();
        Dotazy.clear();
        TPruvodceTestem w(editor, [this](const QString& s, const QString& t, const QString& n) { return vyber(s, t, n); });
        w.ZaznamenavatOdpovedi = c.zaznam;
        w.UchovavatJmeno = c.jmeno;
        w.Prozrazovat = c.prozradit;
        ASSERT_TRUE(w.VytvorUvodniStranku());
        ASSERT_TRUE(w.PridejStrankuSOtazkou());
        w.PripravZaver();
        w.Pochvalit = c.pochvalit;
        w.Navrat = c.navrat;
        // A non-number is given when praise is off, because the step-3 check tests the points only
        // together with praise.
        w.Bodu = c.pochvalit ? QStringLiteral("1") : QStringLiteral("není číslo");
        // An empty file name is allowed here because with recording off the check does not look at
        // the file.
        w.SouborZaznamu = c.zaznam ? QStringLiteral("denik") : QString();
        ASSERT_EQ(w.ZkontrolujZaver().Zprava, QString());
        ASSERT_TRUE(w.VytvorZaverecnouStranku());
        QStringList sekce;
        // Keeps only the section part of each request, in the order first asked, without repeats.
        for (const QString& d : Dotazy)
            sekce << d.section(QLatin1Char('|'), 0, 0);
        sekce.removeDuplicates();
        EXPECT_EQ(sekce, c.sekce);
        QStringList zbyle;
        for (const QString& k : {JmenoNapisuPochvala, JmenoNapisuPokarani, JmenoTlacitkaNavrat})
            if (TPruvodceTestem::Komponenta(Stranka("Zaver"), k))
                zbyle << k;
        EXPECT_EQ(zbyle, c.zaverKomponenty);
        // Record actions only with recording on; conditions only with the praise.
        QStringList vsechny;
        for (auto& s : stranky) {
            vsechny << Kody(s->Akce);
            for (auto* b : s->findChildren<TdesignButton*>())
                vsechny << Kody(b->Akce);
        }
        int zaznamovych = 0, podminek = 0;
        for (const QString& a : vsechny) {
            // An action counts as a record action when its first word is one of the five record
            // codes.
            zaznamovych += zaznamove.contains(a.section(QLatin1Char(' '), 0, 0));
            podminek += a.startsWith(QLatin1String("podmp"));
        }
        EXPECT_EQ(zaznamovych > 0, c.zaznam);
        // Praise adds exactly two "podmp" conditions, one for each label.
        EXPECT_EQ(podminek, c.pochvalit ? 2 : 0);
        EXPECT_EQ(editor.Dokument().Prechody().filter(QStringLiteral(",N,")).size(), c.navrat ? 1 : 0);
        EXPECT_EQ(Nalezy(), QStringList());
        // A kept name is a text variable.
        EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"JMENO") != nullptr, c.jmeno);
        // Resets the variables so that the next case's JMENO check does not see this case's
        // variable.
        ZrusVsechnyPromenne(editor.Dokument());
        VytvorPromennouBody(editor.Dokument().Promenne());
    }
}

// Both cancelled start attempts still define JMENO, and together they add it only once, so the
// wizard creates the variable before asking for the page and does not add it a second time.
TEST_F(Pruvodce, ACancelledChoiceBuildsNothingAndTheNameIsDefinedOnce)
{
    Zrusit = true;
    const int promennych = editor.Dokument().Promenne().Count();
    EXPECT_FALSE(p.VytvorUvodniStranku());
    EXPECT_FALSE(p.VytvorUvodniStranku());
    // JMENO stays from the cancelled attempt, once.
    EXPECT_EQ(editor.Dokument().Promenne().Count(), promennych + 1);
    ASSERT_NE(editor.Dokument().Promenne().Najdi(u"JMENO"), nullptr);
    EXPECT_EQ(editor.Dokument().Promenne().Najdi(u"JMENO")->Typ, static_cast<std::uint8_t>(TypText));
    // A cancelled start writes no transition lines.
    EXPECT_TRUE(editor.Dokument().Prechody().isEmpty());
    Zrusit = false;
    ASSERT_TRUE(p.VytvorUvodniStranku());
    EXPECT_EQ(editor.Dokument().Promenne().Count(), promennych + 1);
    // A cancelled question or final page changes neither the lines nor the number.
    Zrusit = true;
    const QStringList radky = editor.Dokument().Prechody();
    // A cancelled question leaves CisloOtazky at 1, so the number rises only when a page is
    // actually added.
    EXPECT_FALSE(p.PridejStrankuSOtazkou());
    EXPECT_EQ(p.CisloOtazky, 1);
    p.PripravZaver();
    EXPECT_FALSE(p.VytvorZaverecnouStranku());
    EXPECT_EQ(editor.Dokument().Prechody(), radky);
    // Only the start page was ever loaded; the cancelled steps loaded nothing.
    EXPECT_EQ(stranky.size(), 1u);
}

TEST_F(Pruvodce, ActionsGoIntoPagesButtonsAndCountdownsOnly)
{
    // The button, countdown and label below are created with the page as their Qt parent, which
    // deletes them along with the page.
    TdesignStranka stranka{editor};
    auto* tlacitko = new TdesignButton(&stranka);
    tlacitko->setObjectName(QStringLiteral("Tlacitko1"));
    tlacitko->Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    auto* budik = new TdesignBudik(&stranka);
    auto* napis = new TdesignLabel(&stranka);
    // Index 0 inserts before the existing "kon dalsi", and an index past the end appends. The
    // calls with a label and with nullptr must return without touching the lists checked below.
    TPruvodceTestem::VlozZalozeniZaznamu(&stranka, 0);
    TPruvodceTestem::VlozZapisDoZaznamu(tlacitko, QStringLiteral("a"), 0);
    TPruvodceTestem::VlozZapisDoZaznamu(tlacitko, QStringLiteral("b"), 99); // past the end: appended
    TPruvodceTestem::VlozZapisVyhodnoceni(budik, 0);
    TPruvodceTestem::VlozZapisVyhodnoceni(napis, 0);
    TPruvodceTestem::VlozZapisVyhodnoceni(nullptr, 0);
    EXPECT_EQ(Kody(stranka.Akce), QStringList{"zalz"});
    EXPECT_EQ(Kody(tlacitko->Akce), (QStringList{"zapz a", "kon dalsi", "zapz b"}));
    EXPECT_EQ(Kody(budik->Akce), QStringList{"zapv"});
    // Codes are cut to five characters; names are found without regard to case.
    TPruvodceTestem::PridejAkci(stranka.Akce, QStringLiteral("kpodmxx"), 2, QString());
    EXPECT_EQ(Kody(stranka.Akce).last(), QStringLiteral("kpodm @2"));
    // The lookup by "TLACITKO1" finds "Tlacitko1", and an unknown name returns nullptr rather than
    // throwing.
    EXPECT_EQ(TPruvodceTestem::Komponenta(stranka, QStringLiteral("TLACITKO1")), tlacitko);
    EXPECT_EQ(TPruvodceTestem::Komponenta(stranka, QStringLiteral("Zadne")), nullptr);
}

TEST_F(Pruvodce, AStartButtonWithoutActionsStillGetsTheNameLinesInOrder)
{
    // A template whose "TlacitkoDalsi" has no action: the lines alone, in their order.
    auto prazdna = std::make_unique<TdesignStranka>(editor);
    auto* b = new TdesignButton(prazdna.get());
    b->setObjectName(QStringLiteral("tlacitkodalsi"));
    TdesignStranka* ptr = prazdna.get();
    TPruvodceTestem w(editor, [&](const QString&, const QString&, const QString&) {
        ptr->SetName(QStringLiteral("X"));
        editor.PujcStranku(ptr);
        return ptr;
    });
    ASSERT_TRUE(w.VytvorUvodniStranku());
    // Without a first "prir" action, the three name lines form the whole list, and no "kon dalsi"
    // follows them.
    EXPECT_EQ(Kody(b->Akce), (QStringList{"zapz Jméno žáka: [JMENO]", "zapz -------------------------", "zapz"}));
    // The page is handed back before prazdna deletes it.
    editor.VratStranky();
}

// ---------------------------------------------------------------- checks of step 3

TEST_F(Pruvodce, TheFinalStepChecksInItsOrder)
{
    // The points are checked first, and only with praise. After them comes the file name when
    // saving to disk, or the recipient, sender and server when sending by mail, all only with
    // recording on. For example, "x" points with an empty file name reports the points, and
    // "denik.txt" passes when mailing because the file is not checked then.
    struct Case {
        const char* nazev;
        bool zaznam, pochvalit;
        const char* bodu;
        bool naDisk;
        const char* soubor;
        const char *adresat, *odesilatel, *server;
        QString zprava;
        TPolePruvodce pole;
    };
    const QString ok;
    const Case cases[] = {
        {"all good on disk", true, true, "10", true, "denik", "", "", "", ok, TPolePruvodce::Zadne},
        {"points not an integer", true, true, "1,5", true, "denik", "", "", "", Texty::sPocetBoduCeleCislo,
         TPolePruvodce::Bodu},
        {"points first of all", true, true, "x", true, "", "", "", "", Texty::sPocetBoduCeleCislo, TPolePruvodce::Bodu},
        {"points unchecked without praise", true, false, "x", true, "denik", "", "", "", ok, TPolePruvodce::Zadne},
        {"no file name", true, false, "0", true, "", "", "", "", Texty::sNeniNazevSouboru, TPolePruvodce::SouborZaznamu},
        {"file name with extension", true, false, "0", true, "denik.txt", "", "", "", Texty::sNazevSouboruSPriponou,
         TPolePruvodce::SouborZaznamu},
        {"no recipient", true, false, "0", false, "", "", "a@b", "smtp", Texty::sNeniAdresat, TPolePruvodce::Adresat},
        {"no sender", true, false, "0", false, "", "a@b", "", "smtp", Texty::sNeniOdesilatel, TPolePruvodce::Odesilatel},
        {"no server", true, false, "0", false, "", "a@b", "c@d", "", Texty::sNeniSmtpServer, TPolePruvodce::SmtpServer},
        {"mail complete", true, false, "0", false, "denik.txt", "a@b", "c@d", "smtp", ok, TPolePruvodce::Zadne},
        {"recording off checks no file", false, false, "0", true, "denik.txt", "", "", "", ok, TPolePruvodce::Zadne},
        {"recording off checks no mail", false, false, "0", false, "", "", "", "", ok, TPolePruvodce::Zadne},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        // The same wizard is reused for every case, so each field the check reads is set again in
        // each case.
        p.ZaznamenavatOdpovedi = c.zaznam;
        p.Pochvalit = c.pochvalit;
        p.Bodu = QString::fromUtf8(c.bodu);
        p.UlozitNaDisk = c.naDisk;
        p.SouborZaznamu = QString::fromUtf8(c.soubor);
        p.Mail = {QString::fromUtf8(c.adresat), QString::fromUtf8(c.odesilatel), QStringLiteral("Věc"),
                  QString::fromUtf8(c.server), QString()};
        // Zprava holds the refusal text (empty when accepted), and Pole names the field it
        // concerns, or Zadne.
        const TOdmitnutiPruvodce o = p.ZkontrolujZaver();
        EXPECT_EQ(o.Zprava, c.zprava);
        EXPECT_EQ(o.Pole, c.pole);
    }
}

TEST(PruvodceMail, AControlCharacterInAnyFieldIsRefusedAndNamesItsField)
{
    const TParametryMailu uplny{QStringLiteral("zak@skola.cz"), QStringLiteral("ucitel@skola.cz"), QStringLiteral("Věc"),
                                QStringLiteral("smtp.skola.cz"), QStringLiteral("quilora")};
    // The complete set passes first, so each refusal below comes from the appended character
    // alone.
    EXPECT_TRUE(ZkontrolujParametryMailu(uplny).Zprava.isEmpty());
    const struct {
        QString TParametryMailu::*pole;
        TPolePruvodce cil;
    } pripady[] = {
        {&TParametryMailu::Adresat, TPolePruvodce::Adresat},
        {&TParametryMailu::Odesilatel, TPolePruvodce::Odesilatel},
        {&TParametryMailu::Predmet, TPolePruvodce::Predmet},
        {&TParametryMailu::SmtpServer, TPolePruvodce::SmtpServer},
        {&TParametryMailu::JmenoUzivatele, TPolePruvodce::JmenoUzivatele},
    };
    // Each of the five fields gets, in turn, NUL, tab, newline or DEL appended, and the refusal
    // must name that very field.
    for (const auto& p : pripady)
        for (QChar z : {QChar(0x00), QChar(u'\t'), QChar(u'\n'), QChar(0x7F)}) {
            TParametryMailu mail = uplny;
            (mail.*p.pole).append(z);
            const TOdmitnutiPruvodce o = ZkontrolujParametryMailu(mail);
            EXPECT_EQ(o.Zprava, Texty::sRidiciZnakVPoli) << static_cast<int>(p.cil) << " U+" << int(z.unicode());
            EXPECT_EQ(o.Pole, p.cil);
        }
}

// The dialog's left edge is the wizard's x plus (wizard width - dialog width)/2, and the top edge
// is found the same way; integer division rounds toward zero, and the result is then kept within 0
// and 1024 minus the dialog width. For example, 400 + (202-300)/2 gives 351; 50 + (287-300)/2
// gives 50 - 6 = 44; 10 - 49 = -39 becomes 0; and 900 - 49 = 851 overflows 1024, so it becomes
// 724.
TEST(PruvodceUmisteni, ADialogIsCentredOnTheWizardAndKeptOnTheScreen)
{
    struct Case {
        const char* nazev;
        QRect pruvodce;
        QSize dialog;
        QPoint misto;
    };
    const Case cases[] = {
        {"centred", {400, 50, 202, 287}, {300, 100}, {351, 143}},
        {"taller than the wizard: toward zero", {400, 50, 202, 287}, {300, 300}, {351, 44}},
        {"narrower than the wizard", {400, 50, 202, 287}, {101, 100}, {450, 143}},
        {"off the left edge", {10, 0, 202, 287}, {300, 100}, {0, 93}},
        {"off the right edge", {900, 0, 202, 287}, {300, 100}, {724, 93}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(UmisteniDialoguNadPruvodcem(c.pruvodce, c.dialog, 1024), c.misto);
    }
}

// ---------------------------------------------------------------- the starter set

TEST(StartovniSablony, EveryGroupNamesTemplatesWrittenWithThePagesTheWizardNeeds)
{
    // The starter set is written into a temporary directory. pruvodce.ini lists the groups, and
    // each key names a template stored as sablony/<key>.sbl with a .txt description next to it.
    QTemporaryDir dir;
    sablony::ZapisStartovniSadu(dir.path());
    TIniFile ini(QDir(dir.path()).filePath(QStringLiteral("pruvodce.ini")));
    const QStringList sekce{"UVOD", "UVOD_SE_JMENEM", "STRANKY_S_PROZRAZENIM", "STRANKY_BEZ_PROZRAZENI",
                            "ZAVER", "ZAVER_SE_JMENEM"};
    for (const QString& s : sekce) {
        SCOPED_TRACE(s.toStdString());
        const QStringList klice = ini.ReadSection(s);
        ASSERT_FALSE(klice.isEmpty());
        for (const QString& k : klice) {
            SCOPED_TRACE(k.toStdString());
            const QString zaklad = QDir(dir.path()).filePath(QStringLiteral("sablony/") + k);
            // Read back as the editor reads a template.
            TJadroBezOkna jadro;
            const std::unique_ptr<TbaseStranka> zakladni = NactiStrankuSablony(
                zaklad + QStringLiteral(".sbl"), [&jadro] { return std::make_unique<TdesignStranka>(jadro); });
            auto* stranka = qobject_cast<TdesignStranka*>(zakladni.get());
            ASSERT_NE(stranka, nullptr);
            // The description: title and three categories, then the text.
            QFile txt(zaklad + QStringLiteral(".txt"));
            ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
            // The first line of the description has exactly three ';', which gives four fields.
            EXPECT_EQ(QString::fromLatin1(txt.readLine()).count(QLatin1Char(';')), 3);
            // Collects the parameters of the button's "kon" actions. A missing button gives an
            // empty list, so the check fails instead of crashing.
            auto konce = [&](const QString& tlacitko) {
                auto* b = qobject_cast<TdesignButton*>(TPruvodceTestem::Komponenta(*stranka, tlacitko));
                QStringList k;
                if (b)
                    for (const auto& a : b->Akce)
                        if (a->Kod == QLatin1String("kon"))
                            k << a->Parametr;
                return k;
            };
            QStringList jmena;
            // Final pages need a return button ending in "dalsi", a "konec" button, and both
            // praise labels, hidden at the start.
            if (s.startsWith(QLatin1String("ZAVER"))) {
                EXPECT_EQ(konce(JmenoTlacitkaNavrat), QStringList{"dalsi"});
                EXPECT_EQ(konce(QStringLiteral("TlacitkoKonec")), QStringList{"konec"});
                for (const QString& n : {JmenoNapisuPochvala, JmenoNapisuPokarani}) {
                    auto* l = qobject_cast<TbaseLabel*>(TPruvodceTestem::Komponenta(*stranka, n));
                    ASSERT_NE(l, nullptr) << n.toStdString();
                    EXPECT_FALSE(l->GetViditelne()) << n.toStdString();
                }
            } else {
                EXPECT_EQ(konce(JmenoTlacitkaDalsi), QStringList{"dalsi"});
                if (s.startsWith(QLatin1String("UVOD"))) {
                    EXPECT_EQ(konce(QStringLiteral("TlacitkoKonec")), QStringList{"konec"});
                }
                // The name-keeping start page's "Dalsi" button must take the name in its first
                // action, since the wizard places the name lines after that action.
                if (s == QLatin1String("UVOD_SE_JMENEM")) {
                    auto* b = qobject_cast<TdesignButton*>(TPruvodceTestem::Komponenta(*stranka, JmenoTlacitkaDalsi));
                    ASSERT_NE(b, nullptr);
                    EXPECT_EQ(b->Akce.Objects(0).Parametr, QStringLiteral("JMENO:=EditJmeno.text"));
                }
            }
        }
    }
}
