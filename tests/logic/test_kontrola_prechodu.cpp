// Checks of one cell with their severities and path analyses, the description of the selected
// cell, the comparison with the test's pages and the update.
#include "PrechodyFixtures.h"
#include "QtPrinters.h"

#include "Texty.h"
#include "b_utils.h"

#include <gtest/gtest.h>

namespace {

QStringList kontrolniMrizka()
{
    return L({"0,0,S,A,-1,-1",        "0,8,E,,-1,-1",        "0,9,P,Propoj9,-1,-1", "0,10,M,_Predloha,-1,-1",
              "0,12,N,A,-1,-1",       "1,0,K,dal,0,0",       "1,1,V,pomoc,0,0",     "1,9,K,,0,9",
              "1,10,K,mk,0,10",       "1,11,E,,-1,-1",       "2,0,S,B,-1,-1",       "2,1,S,P,-1,-1",
              "2,2,S,C,-1,-1",        "2,3,S,E2,-1,-1",      "2,4,S,F,-1,-1",       "2,5,P,Propoj1,-1,-1",
              "2,6,S,G,-1,-1",        "2,7,S,H,-1,-1",       "2,10,E,,-1,-1",       "2,11,S,I,-1,-1",
              "3,0,K,zpet,2,0",       "3,1,K,hotovo,2,1",    "3,2,K,x,2,2",         "3,3,V,v,2,3",
              "3,4,K,f,2,4",          "3,5,K,,2,5",          "3,6,K,g,2,6",         "3,7,K,h,2,7",
              "3,11,V,iv,2,11",       "4,0,N,A,-1,-1",       "4,1,Z,,-1,-1",        "4,2,N,D,-1,-1",
              "4,3,Z,,-1,-1",         "4,4,Z,,-1,-1",        "4,5,N,Q,-1,-1",       "4,7,P,Propoj2,-1,-1",
              "4,11,E,,-1,-1",        "4,12,O,Propoj1,-1,-1", "5,7,K,,4,7",         "6,0,E,,-1,-1",
              "6,7,O,Propoj2,-1,-1"});
}

// Wraps each UTF-8 argument in a QString and fills the pattern through Format, so expected
// messages are built from the same Texty patterns the code under test uses.
QString F(const QString& vzor, std::initializer_list<const char*> args)
{
    QStringList a;
    for (const char* s : args)
        a.append(QString::fromUtf8(s));
    return Format(vzor, a);
}

} // namespace

TEST(KontrolaPrechodu, CellChecksWithTheirSeverities)
{
    // Every check in this file runs against this one grid. The first field of each row is the
    // column c and the second the row r, and the constructor gets 8 and 13, which cover the
    // largest values 6 and 12.
    Mrizka m(kontrolniMrizka(), 8, 13);
    // Confirms the grid reads back its own rows unchanged, so a later failure cannot come from
    // loading.
    ASSERT_EQ(m.Radky(), kontrolniMrizka());
    const struct {
        int c, r;
        int zavaznost; // zpInformace: the cell passes
        QString text;
    } pripady[] = {
        {0, 0, zpInformace, {}},
        {2, 0, zpInformace, {}},
        {0, 10, zpInformace, {}},
        {5, 0, zpInformace, {}},
        {1, 10, zpInformace, {}},
        {2, 2, zpVarovani, F(Texty::sNaStrankuNevedePrechod, {"C"})},
        // returns to a page: through the chain back to the start page, through a link, or not found
        {4, 0, zpInformace, {}},
        {4, 5, zpInformace, {}},
        {4, 2, zpVarovani, Texty::sNavratNaStrankuCesta},
        {0, 12, zpChyba, Texty::sNavratNaStrankuVPocatecnim},
        // returns from a call: a call further back, directly after a call, none on the way
        {4, 1, zpInformace, {}},
        {4, 3, zpChyba, Texty::sDoNavratuZVolaniVolani},
        {4, 4, zpVarovani, Texty::sNavratZVolaniCesta},
        // transitions leading nowhere or into a link
        {3, 6, zpChyba, F(Texty::sPrechodNaPrazdnePolicko, {"'g' (konec stránky) ", "ze stránky 'G'"})},
        {3, 7, zpChyba, F(Texty::sPrechodNaPropojku, {"'h' (konec stránky) ", "ze stránky 'H'"})},
        {1, 9, zpChyba, QStringLiteral("Přechod z propojky 'Propoj9' vede na prázdné políčko!")},
        {3, 5, zpInformace, {}},
        // links and jumps
        {4, 7, zpChyba, Texty::sDoPropojkyNemuzeVestPrechod},
        {0, 9, zpChyba, Texty::sPropojkaVPocatecnim},
        {2, 5, zpInformace, {}},
        {6, 7, zpChyba, Texty::sKonecPropojeniZaStejnouPropojkouChyba},
        {4, 12, zpVarovani, Texty::sDoKonecPropojeniNevede},
        // ends of the test
        {0, 8, zpChyba, Texty::sKonecTestuVPocatecnim},
        {1, 11, zpChyba, Texty::sKonecTestuVPrechodu},
        {4, 11, zpChyba, Texty::sDoKonceTestuVolani},
        {6, 0, zpVarovani, Texty::sDoKonceTestuNevede},
        {2, 10, zpInformace, {}},
    };
    for (const auto& p : pripady) {
        // The -1 severity and the "stale" text are sentinels: a check that left either output
        // untouched would fail the equality checks below.
        int zavaznost = -1;
        QString text = QStringLiteral("stale");
        const bool ok = m.D.ZkontrolujPolicko(p.c, p.r, zavaznost, text);
        // The check is expected to return true exactly when it produces no message, even for
        // zpInformace cells with an empty text.
        EXPECT_EQ(ok, p.text.isEmpty()) << p.c << "," << p.r;
        EXPECT_EQ(zavaznost, p.zavaznost) << p.c << "," << p.r;
        EXPECT_EQ(text, p.text) << p.c << "," << p.r;
    }
    // The test check counts the other way round.
    EXPECT_EQ(ZavaznostNalezu(zpChyba), 2);
    EXPECT_EQ(ZavaznostNalezu(zpVarovani), 1);
    EXPECT_EQ(ZavaznostNalezu(zpInformace), 0);
}

TEST(KontrolaPrechodu, PathAnalysesStopAtLinksAndAtTheStartColumn)
{
    Mrizka m(kontrolniMrizka(), 8, 13);
    // The grid holds only an upper-case A, yet a lower-case "a" is expected to be found on the way
    // back from cell (4, 0), so the name match does not depend on case, while P, which sits in a
    // different column, is not found.
    EXPECT_TRUE(m.D.NaCesteJeStranka(4, 0, QStringLiteral("a")));
    EXPECT_TRUE(m.D.NaCesteJeStranka(4, 0, QStringLiteral("B")));
    EXPECT_FALSE(m.D.NaCesteJeStranka(4, 0, QStringLiteral("P")));
    // From cell (4, 5) the chain reaches a link, and there any page name and any call are reported
    // as present.
    EXPECT_TRUE(m.D.NaCesteJeStranka(4, 5, QStringLiteral("cokoli")));
    EXPECT_TRUE(m.D.NaCesteJeVolani(4, 1));
    EXPECT_FALSE(m.D.NaCesteJeVolani(4, 0));
    EXPECT_TRUE(m.D.NaCesteJeVolani(4, 5));
    // Cell (2, 0) is not a return marker and finds no call on its way back.
    EXPECT_FALSE(m.D.NaCesteJeVolani(2, 0));
}

TEST(KontrolaPrechodu, DescriptionOfTheSelectedCell)
{
    Mrizka m(kontrolniMrizka(), 8, 13);
    const struct {
        int c, r;
        int zavaznost;
        QString text;
    } pripady[] = {
        {0, 0, zpInformace, F(Texty::sPopisPocatecniStranka, {"A"})},
        {2, 0, zpInformace, F(Texty::sPopisStranka, {"B"})},
        {1, 0, zpInformace, QStringLiteral("Přechod 'dal' (konec stránky) ze stránky 'A' na stránku 'B'.")},
        {1, 1, zpInformace, QStringLiteral("Přechod 'pomoc' (volání stránky) ze stránky 'A' na stránku 'P'.")},
        {3, 0, zpInformace,
         QStringLiteral("Přechod 'zpet' (konec stránky) ze stránky 'B' na značku 'Návrat na stránku A'.")},
        {3, 1, zpInformace, QStringLiteral("Přechod 'hotovo' (konec stránky) ze stránky 'P' na značku 'Návrat z volání'.")},
        {3, 5, zpInformace,
         QStringLiteral("Přechod z propojky 'Propoj1' na značku 'Návrat na stránku Q' - dosti netypické.")},
        {1, 10, zpInformace, QStringLiteral("Přechod z předlohy stránek na značku 'Konec testu'.")},
        {5, 7, zpInformace, {}}, // from a link to a jump: nothing to say
        {0, 10, zpInformace, Texty::sPredlohaStranek},
        {4, 0, zpInformace, F(Texty::sPopisNavratNaStranku, {"A"})},
        {4, 1, zpInformace, Texty::sPopisNavratZVolani},
        {2, 5, zpInformace, F(Texty::sPopisPropojka, {"Propoj1"})},
        {2, 10, zpInformace, Texty::sPopisKonecTestu},
        {2, 2, zpVarovani, F(Texty::sNaStrankuNevedePrechod, {"C"})},
        {4, 3, zpChyba, Texty::sDoNavratuZVolaniVolani},
        {5, 0, zpInformace, {}},
    };
    for (const auto& p : pripady) {
        QString text;
        int zavaznost = -1;
        // For the problem cells (2, 2) and (4, 3) the description repeats exactly the message and
        // severity the cell check gave in the first test.
        m.D.PopisPolicka(p.c, p.r, text, zavaznost);
        EXPECT_EQ(text, p.text) << p.c << "," << p.r;
        EXPECT_EQ(zavaznost, p.zavaznost) << p.c << "," << p.r;
    }
    // Positions are shown one-based with the column first: zero-based (3, 0) becomes "[4, 1]".
    EXPECT_EQ(TDefinicePrechodu::PozicePolicka(3, 0), QStringLiteral("[4, 1]"));
    // A page reaching a jump names the link.
    Mrizka s(L({"0,0,S,A,-1,-1", "1,0,K,dal,0,0", "2,0,O,Propoj1,-1,-1", "2,1,P,Propoj1,-1,-1", "3,1,K,,2,1",
                "4,1,E,,-1,-1"}),
             6, 3);
    // These two outputs are reused for both calls without a reset, so the second expectation holds
    // only if PopisPolicka overwrites the text.
    QString text;
    int zavaznost = -1;
    s.D.PopisPolicka(1, 0, text, zavaznost);
    EXPECT_EQ(text, QStringLiteral("Přechod 'dal' (konec stránky) ze stránky 'A' na značku 'Přechod na projku Propoj1'."));
    s.D.PopisPolicka(2, 0, text, zavaznost);
    EXPECT_EQ(text, F(Texty::sPopisKonecPropojeni, {"Propoj1"}));
}

namespace {

// The rows match aktualniStranky exactly: every page and every transition text in the grid is
// listed for its page, so an update finds nothing to ask.
const QStringList aktualizovanaMrizka = L({"0,0,S,A,-1,-1", "1,0,K,dal,0,0", "1,1,V,pomoc,0,0", "2,0,S,B,-1,-1",
                                            "2,1,S,P,-1,-1", "3,0,K,zpet,2,0", "3,1,K,hotovo,2,1",
                                            "4,0,N,B,-1,-1", "4,1,E,,-1,-1"});

FakeStranky aktualniStranky()
{
    FakeStranky s;
    // Stranka takes a page name, the texts that appear in the grid's K rows, and an optional
    // second list holding the text of the V row, which here is pomoc for A.
    s.Stranka(QStringLiteral("A"), {QStringLiteral("dal")}, {QStringLiteral("pomoc")})
        .Stranka(QStringLiteral("B"), {QStringLiteral("zpet")})
        .Stranka(QStringLiteral("P"), {QStringLiteral("hotovo")});
    return s;
}

// Answers the update's questions. Each question is recorded in polozene in the order it was asked,
// and the answer comes from odpoved, which says yes to everything unless a test replaces it.
struct Dotazy {
    std::function<bool(const TProblemAktualizace&)> odpoved = [](const TProblemAktualizace&) { return true; };
    std::vector<TProblemAktualizace> polozene;
    std::function<bool(const TProblemAktualizace&)> Funkce()
    {
        // The lambda captures this, so the Dotazy object must outlive every call of the returned
        // function; each test keeps it on the stack around AktualizujPrechody.
        return [this](const TProblemAktualizace& p) {
            polozene.push_back(p);
            return odpoved(p);
        };
    }
};

} // namespace

TEST(KontrolaPrechodu, UpToDateGridNeedsNothing)
{
    Mrizka m(aktualizovanaMrizka, 6, 3, aktualniStranky());
    Dotazy d;
    m.D.AktualizujPrechody(d.Funkce());
    // A grid that agrees with the pages produces no question and leaves every row as it was.
    EXPECT_TRUE(d.polozene.empty());
    EXPECT_EQ(m.Radky(), aktualizovanaMrizka);
}

TEST(KontrolaPrechodu, ANewPageEndIsAddedBelowTheLastTransition)
{
    FakeStranky s = aktualniStranky();
    // Registering A again replaces its definition, adding the end text nove beside dal.
    s.Stranka(QStringLiteral("A"), {QStringLiteral("dal"), QStringLiteral("nove")}, {QStringLiteral("pomoc")});
    Mrizka m(aktualizovanaMrizka, 6, 3, s);
    QStringList texty;
    // The third argument selects the set of texts. Here 1 gives the sProblem… wording, 0 gives the
    // sOprava… corrections in later tests, and 2 gives nothing for this change. The function
    // returns false while the cell is out of date.
    EXPECT_FALSE(m.D.ZjistiZmenyPolicka(0, 0, 1, texty));
    EXPECT_EQ(texty, QStringList{F(Texty::sProblemNovyKonec, {"A", "nove"})});
    EXPECT_FALSE(m.D.ZjistiZmenyPolicka(0, 0, 2, texty));
    // texty is replaced on each call rather than appended to, since it is empty right after
    // holding a message.
    EXPECT_TRUE(texty.isEmpty());
    std::vector<int> vybrane;
    // Encodes a cell as c * 100 + r, so the expected {0} means that only cell (0, 0) was selected,
    // once, for the single question.
    m.D.PriVyberuPolicka = [&](int c, int r) { vybrane.push_back(c * 100 + r); };
    Dotazy d;
    m.D.AktualizujPrechody(d.Funkce());
    ASSERT_EQ(d.polozene.size(), 1u);
    EXPECT_EQ(d.polozene[0].DruhMista, 0);
    EXPECT_EQ(d.polozene[0].Popis, QStringLiteral("Stránka A"));
    EXPECT_EQ(d.polozene[0].Texty, QStringList{F(Texty::sOpravaNovyKonec, {"A", "nove"})});
    EXPECT_EQ(vybrane, std::vector<int>{0});
    // The new transition nove goes into column 1 at row 2, just below pomoc at row 1, and points
    // back to page A at (0, 0). The rows stay ordered by column and then by row.
    EXPECT_EQ(m.Radky(), L({"0,0,S,A,-1,-1", "1,0,K,dal,0,0", "1,1,V,pomoc,0,0", "1,2,K,nove,0,0", "2,0,S,B,-1,-1",
                            "2,1,S,P,-1,-1", "3,0,K,zpet,2,0", "3,1,K,hotovo,2,1", "4,0,N,B,-1,-1",
                            "4,1,E,,-1,-1"}));
}

TEST(KontrolaPrechodu, APageWithoutExitsLosesEveryTransitionAndItsMarker)
{
    FakeStranky s = aktualniStranky();
    s.Stranka(QStringLiteral("A"), {}, {});
    Mrizka m(aktualizovanaMrizka, 6, 3, s);
    QStringList texty;
    EXPECT_FALSE(m.D.ZjistiZmenyPolicka(0, 0, 0, texty));
    // A page with no ends and no calls produces one correction for each transition it used to
    // have, ends first and then calls.
    EXPECT_EQ(texty, (QStringList{F(Texty::sOpravaNemaKonec, {"A", "dal"}), F(Texty::sOpravaNemaVolani, {"A", "pomoc"})}));
    Dotazy d;
    m.D.AktualizujPrechody(d.Funkce());
    EXPECT_EQ(m.Zpravy.Messages, QStringList{F(Texty::sStrankaBudeOdstranena, {"A"})});
    // mid(3) drops the first three rows: page A together with its transitions dal and pomoc. The
    // return marker for B at (4, 0) stays.
    EXPECT_EQ(m.Radky(), aktualizovanaMrizka.mid(3));
}

TEST(KontrolaPrechodu, ADeletedPageIsOfferedForRemovalWithItsReturns)
{
    FakeStranky s = aktualniStranky();
    s.Stranky.remove(QStringLiteral("B"));
    Mrizka m(aktualizovanaMrizka, 6, 3, s);
    QStringList texty;
    EXPECT_FALSE(m.D.ZjistiZmenyPolicka(2, 0, 1, texty));
    EXPECT_EQ(texty, QStringList{F(Texty::sProblemStrankaNeexistuje, {"B"})});
    EXPECT_FALSE(m.D.ZjistiZmenyPolicka(4, 0, 1, texty));
    EXPECT_EQ(texty, QStringList{F(Texty::sProblemStrankaNeexistuje, {"B"})});
    // "Ponechat políčko beze změny" for the page, "Provést potřebné akce" for the return.
    Dotazy d;
    // Answers yes only for column 4, so the page cell B at column 2 is kept and only its return
    // marker at (4, 0) is removed.
    d.odpoved = [](const TProblemAktualizace& p) { return p.Sloupec == 4; };
    m.D.AktualizujPrechody(d.Funkce());
    ASSERT_EQ(d.polozene.size(), 2u);
    // The page cell is asked about before its return, in column order.
    EXPECT_EQ(d.polozene[0].Texty, QStringList{F(Texty::sOpravaStrankaNeexistuje, {"B", "Stránka B"})});
    EXPECT_EQ(d.polozene[1].Popis, QStringLiteral("Návrat na stránku B"));
    EXPECT_EQ(d.polozene[1].Texty, QStringList{F(Texty::sOpravaNavratNeexistuje, {"B", "Návrat na stránku B"})});
    QStringList bezNavratu = aktualizovanaMrizka;
    bezNavratu.removeAll(QStringLiteral("4,0,N,B,-1,-1"));
    EXPECT_EQ(m.Radky(), bezNavratu);
}

TEST(KontrolaPrechodu, MasterMarkerFollowsTheMasterPage)
{
    Mrizka m(aktualizovanaMrizka, 6, 3, aktualniStranky());
    // The master page got exits after the grid was read: the marker is offered first.
    m.Stranky.Stranka(QStringLiteral("_Predloha"), {QStringLiteral("mk")}, {QStringLiteral("mv")});
    Dotazy d;
    m.D.AktualizujPrechody(d.Funkce());
    ASSERT_EQ(d.polozene.size(), 1u);
    EXPECT_EQ(d.polozene[0].DruhMista, 1);
    EXPECT_EQ(d.polozene[0].Texty, QStringList{Texty::sChybiZnackaPredlohy});
    // The marker is expected at column 0, row 2, directly after page A in the row order.
    EXPECT_EQ(m.Radky().mid(0, 2), L({"0,0,S,A,-1,-1", "0,2,M,_Predloha,-1,-1"}));
    // An exit the master page no longer uses, and the page it names gone altogether.
    m.Stranky.Stranka(QStringLiteral("_Predloha"), {QStringLiteral("mk")});
    QStringList texty;
    // Once mv is gone from the master page, the marker cell at (0, 2) reports the missing call in
    // the sProblem wording (argument 1).
    EXPECT_FALSE(m.D.ZjistiZmenyPolicka(0, 2, 1, texty));
    EXPECT_EQ(texty, QStringList{F(Texty::sProblemPredlohaNemaVolani, {"mv"})});
    // The page was registered as _Predloha but is removed under the upper-case key, and the checks
    // that follow expect it to be gone.
    m.Stranky.Stranky.remove(QStringLiteral("_PREDLOHA"));
    EXPECT_FALSE(m.D.ZjistiZmenyPolicka(0, 2, 0, texty));
    EXPECT_EQ(texty, QStringList{Texty::sOpravaPredlohaNeexistuje});
    Dotazy d2;
    m.D.AktualizujPrechody(d2.Funkce());
    EXPECT_EQ(d2.polozene.size(), 1u);
    EXPECT_EQ(d2.polozene[0].Popis, Texty::sPredlohaStranek);
    // With the default yes answer the single question removes the marker, so no master marker is
    // left in the grid.
    EXPECT_FALSE(m.D.ExistujeZnackaPredlohy());
}
