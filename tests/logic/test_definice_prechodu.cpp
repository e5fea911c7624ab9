// The transition grid's model: reading and writing transition lines, links, rows and columns,
// the master-page marker.
#include "PrechodyFixtures.h"
#include "QtPrinters.h"

#include "SysUtils.h"
#include "Texty.h"
#include "b_utils.h"

#include <gtest/gtest.h>

namespace {

QString F(const QString& vzor, const QStringList& args) { return Format(vzor, args); }

} // namespace

// Each case is loaded with its counts and saved straight back; lines, column and row counts must
// all come back as they went in, and nothing may reach the error log.
TEST(DefinicePrechodu, LinesReadAndWrittenBackUnchanged)
{
    const struct {
        const char* nazev;
        QStringList radky;
        // The counts are handed over with the lines and must be returned unchanged, including the
        // even column counts.
        int sloupcu, radku;
    } pripady[] = {
        {"chain to the end of the test",
         L({"0,0,S,Uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,S,Otazka,-1,-1", "3,0,K,konec,2,0", "4,0,E,,-1,-1"}), 8, 10},
        {"links and jumps",
         L({"0,0,S,uvod,-1,-1", "1,0,K,dale,0,0", "2,0,O,skok,-1,-1", "2,1,P,skok,-1,-1", "3,1,K,,2,1",
            "4,1,S,cil,-1,-1", "5,1,K,konec,4,1", "6,1,E,,-1,-1"}),
         8, 4},
        {"master marker, calls and returns",
         L({"0,0,S,a,-1,-1", "0,3,M,_Predloha,-1,-1", "1,0,K,dal,0,0", "1,1,V,pomoc,0,0", "1,3,K,konec,0,3",
            "2,0,S,b,-1,-1", "2,1,S,napoveda,-1,-1", "2,3,E,,-1,-1", "3,0,K,zpet,2,0", "3,1,K,hotovo,2,1",
            "4,0,N,a,-1,-1", "4,1,Z,,-1,-1"}),
         6, 5},
        {"empty column pairs and a span around its page",
         L({"0,1,S,a,-1,-1", "1,0,K,x,0,1", "1,3,V,y,0,1", "2,0,S,b,-1,-1", "2,3,S,c,-1,-1", "3,0,K,k,2,0",
            "3,3,K,k,2,3", "8,0,E,,-1,-1"}),
         10, 5},
        {"a jump whose link is missing keeps its name", L({"2,0,O,nikde,-1,-1"}), 4, 1},
        {"nothing at all", QStringList{}, 2, 1},
    };
    for (const auto& p : pripady) {
        Mrizka m(p.radky, p.sloupcu, p.radku);
        QStringList radky;
        // Set to zero so a save that never writes them fails the comparison, since no case expects
        // zero.
        int sloupcu = 0, radku = 0;
        m.D.UlozDefiniciPrechodu(radky, sloupcu, radku);
        EXPECT_EQ(radky, p.radky) << p.nazev;
        EXPECT_EQ(sloupcu, p.sloupcu) << p.nazev;
        EXPECT_EQ(radku, p.radku) << p.nazev;
        // Chyby gathers the error-log entries; a clean round trip logs none.
        EXPECT_TRUE(m.Chyby.Messages.isEmpty()) << p.nazev;
    }
}

// The link line carries two extra fields (7,8) and is still read, but it is written back with six;
// the jump spelled PROPOJ1 binds to the link Propoj1.
TEST(DefinicePrechodu, ReadingTakesSixFieldsAndBindsJumpsWithoutRegardToCase)
{
    Mrizka m(L({"0,0,S,uvod,-1,-1", "1,0,K,dale,0,0", "2,0,O,PROPOJ1,-1,-1", "2,3,P,Propoj1,-1,-1,7,8",
                "3,3,K,,2,3", "2,5,X,divne,-1,-1", "5,5,K,sirotek,4,5"}),
             8, 6);
    // Arguments are column then row, as in the lines: the P at column 2, row 3.
    EXPECT_EQ(m.D.TypPolicka(2, 3), tpZacatekPropojeni);
    EXPECT_EQ(m.D.JmenaPropojek(), QStringList{QStringLiteral("Propoj1")});
    // The jump cell must be a TKonecPropojeni whose Propojka points at the link's own cell.
    auto* skok = dynamic_cast<TKonecPropojeni*>(m.D.Policko(2, 0));
    ASSERT_NE(skok, nullptr);
    EXPECT_EQ(skok->Propojka, m.D.Policko(2, 3));
    // The jump is written with its link's name; an unknown kind letter and an ownerless
    // transition are left out.
    EXPECT_EQ(m.Radky(), L({"0,0,S,uvod,-1,-1", "1,0,K,dale,0,0", "2,0,O,Propoj1,-1,-1", "2,3,P,Propoj1,-1,-1",
                            "3,3,K,,2,3"}));
}

TEST(DefinicePrechodu, ReadingErrors)
{
    // A column, row or owner that is not a whole number ends the reading with the conversion error.
    for (const char* radek : {"x,0,S,a,-1,-1", "0,y,S,a,-1,-1", "1,0,K,a,nic,0"}) {
        // A bare definition rather than a Mrizka, so the exception reaches the test.
        TDefinicePrechodu d;
        EXPECT_THROW(d.NactiDefiniciPrechodu(L({"0,0,S,a,-1,-1", radek}), 8, 10), EConvertError) << radek;
        // After the throw, the change counter must be back at zero.
        EXPECT_EQ(d.ProbihaZmena, 0) << radek;
    }
    // A cell beyond the counts read with the lines widens the grid instead of being lost.
    Mrizka m(L({"0,0,S,a,-1,-1", "1,0,K,k,0,0", "8,12,E,,-1,-1"}), 4, 2);
    EXPECT_EQ(m.D.PocetSloupcu(), 10);
    EXPECT_EQ(m.D.PocetRadku(), 13);
    EXPECT_EQ(m.D.TypPolicka(8, 12), tpKonecTestu);
}

TEST(DefinicePrechodu, MasterMarkerCompletesAGridWithoutIt)
{
    // Three exits of the master page, only the last two rows empty: one row is appended, the
    // marker takes the first of the three bottom rows, and the transition in the last row
    // appends one more.
    FakeStranky s;
    // The master page has two ends (a, b) and one call (c): three exits, each needing its own row.
    s.Stranka(QStringLiteral("_Predloha"), {QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")});
    // Rows 2 and 3 are free, so one row is added for the third exit. The marker goes to row 2 of
    // column 0 and the transitions to rows 2–4 of column 1. The transition in the new last row
    // then adds row 5.
    Mrizka m(L({"0,0,S,uvod,-1,-1", "1,0,K,x,0,0", "2,1,E,,-1,-1"}), 4, 4, s);
    EXPECT_EQ(m.D.PocetRadku(), 6);
    EXPECT_EQ(m.Radky(), L({"0,0,S,uvod,-1,-1", "0,2,M,_Predloha,-1,-1", "1,0,K,x,0,0", "1,2,K,a,0,2",
                            "1,3,K,b,0,2", "1,4,V,c,0,2", "2,1,E,,-1,-1"}));
    // Also in the viewer's mode, and never twice.
    Mrizka v(m.Radky(), 4, 6, s);
    EXPECT_EQ(v.Radky(), m.Radky());
}

TEST(DefinicePrechodu, LinkNamesAndColours)
{
    const struct {
        QStringList propojky;
        const char* navrh;
    } pripady[] = {
        {L({"Propoj1", "Propoj3", "propoj2"}), "Propoj2"},
        {L({"Propoj01", "Propoj2"}), "Propoj3"},
        {L({"Propoj"}), "Propoj1"},
        {QStringList{}, "Propoj1"},
    };
    // The proposals show the rule. Names are matched with their case, so propoj2 does not take 2.
    // Propoj01 takes 1. Propoj without a number takes nothing. The proposal is the smallest free
    // number.
    for (const auto& p : pripady) {
        QStringList radky;
        for (int i = 0; i < p.propojky.size(); ++i)
            radky << QStringLiteral("2,%1,P,%2,-1,-1").arg(i).arg(p.propojky[i]);
        Mrizka m(radky, 8, 10);
        EXPECT_EQ(m.D.NoveJmenoPropojeni(), QString::fromUtf8(p.navrh)) << p.propojky.join(u',').toStdString();
    }

    QStringList radky;
    for (int i = 0; i < 9; ++i)
        radky << QStringLiteral("2,%1,P,L%1,-1,-1").arg(i) << QStringLiteral("3,%1,K,,2,%1").arg(i);
    Mrizka m(radky, 8, 10, {}, mrYes);
    // L8 shares l0's colour. The colours repeat after eight links, and the name is looked up
    // without regard to case.
    EXPECT_EQ(m.D.BarvaPropojky(QStringLiteral("L8")), m.D.BarvaPropojky(QStringLiteral("l0")));
    EXPECT_EQ(m.D.BarvaPropojky(QStringLiteral("L0")), QColor(192, 220, 192));
    // A name that belongs to no link gets blue.
    EXPECT_EQ(m.D.BarvaPropojky(QStringLiteral("zadna")), QColor(0, 0, 255));
    const QColor druha = m.D.BarvaPropojky(QStringLiteral("L1"));
    // Removing L0 shifts the later links one place. L2 then gets the colour L1 had, so a colour
    // follows a link's place in the list, not its name.
    m.D.OdstranZacatekPropojeni(2, 0);
    EXPECT_EQ(m.D.BarvaPropojky(QStringLiteral("L2")), druha);
    EXPECT_EQ(m.D.JmenaPropojek().size(), 8);
}

TEST(DefinicePrechodu, LinkNameDialogRules)
{
    // One existing link, Propoj1, for the clash check.
    Mrizka m(L({"2,0,P,Propoj1,-1,-1", "3,0,K,,2,0"}), 8, 10);
    const struct {
        const char* jmeno;
        QString zprava;
    } pripady[] = {
        {"Propoj12", QString()},
        {"_a1", QString()},
        {"Propoj123", F(Texty::sNeplatneJmenoPropojeni, {QStringLiteral("Propoj123")})},
        {"1abc", F(Texty::sNeplatneJmenoPropojeni, {QStringLiteral("1abc")})},
        {"", F(Texty::sNeplatneJmenoPropojeni, {QString()})},
        {"a b", F(Texty::sNeplatneJmenoPropojeni, {QStringLiteral("a b")})},
        {"PROPOJ1", F(Texty::sPropojeniExistuje, {QStringLiteral("PROPOJ1")})},
    };
    for (const auto& p : pripady) {
        QString zprava;
        // The check passes exactly when it leaves no message. The cases show the rules: at most
        // eight characters, a letter or underscore first, no spaces, non-empty, and no existing
        // name in any case.
        EXPECT_EQ(m.D.JePlatneJmenoPropojeni(QString::fromUtf8(p.jmeno), zprava), p.zprava.isEmpty()) << p.jmeno;
        EXPECT_EQ(zprava, p.zprava) << p.jmeno;
    }
}

TEST(DefinicePrechodu, RowsAndColumnPairs)
{
    // Page a sits in column 0, row 1, and its transitions span rows 0–3 of column 1. Page b sits
    // in column 2, row 0.
    const QStringList zaklad = L({"0,1,S,a,-1,-1", "1,0,K,x,0,1", "1,3,V,y,0,1", "2,0,S,b,-1,-1", "3,0,K,k,2,0"});
    {
        // A row inserted inside a page's span widens the span; the lines move with their rows.
        Mrizka m(zaklad, 6, 5);
        // The new row goes below row 1, inside a's span: the call moves from row 3 to 4, while row
        // 0 stays.
        m.D.PridejRadek(1, true);
        EXPECT_EQ(m.D.PocetRadku(), 6);
        EXPECT_EQ(m.Radky(), L({"0,1,S,a,-1,-1", "1,0,K,x,0,1", "1,4,V,y,0,1", "2,0,S,b,-1,-1", "3,0,K,k,2,0"}));
        EXPECT_EQ(m.D.TypPolicka(1, 2), tpPrazdne);
        EXPECT_NE(dynamic_cast<TPoleMeziPrechody*>(m.D.Policko(1, 2)), nullptr);
        // The in-between rows count as empty and can be removed again.
        EXPECT_TRUE(m.D.OdstranRadek(2));
        EXPECT_EQ(m.Radky(), zaklad);
    }
    {
        Mrizka m(zaklad, 6, 5);
        // Row 0 holds a transition and page b, so it is refused with sRadekNeniPrazdny.
        EXPECT_FALSE(m.D.OdstranRadek(0));
        // Row 2 holds only an in-between cell, so it goes with the empty row at the bottom.
        m.D.OdstranPrebytecneRadky();
        EXPECT_EQ(m.D.PocetRadku(), 3);
        const QStringList mensi = L({"0,1,S,a,-1,-1", "1,0,K,x,0,1", "1,2,V,y,0,1", "2,0,S,b,-1,-1", "3,0,K,k,2,0"});
        EXPECT_EQ(m.Radky(), mensi);
        // The new pair takes columns 2 and 3, the pair holding column 3, and pushes b's lines from
        // 2/3 to 4/5.
        m.D.PridejSloupce(3, false);
        EXPECT_EQ(m.Radky(), L({"0,1,S,a,-1,-1", "1,0,K,x,0,1", "1,2,V,y,0,1", "4,0,S,b,-1,-1", "5,0,K,k,4,0"}));
        // Column 5's pair holds b and is refused; column 3's pair is now empty and goes.
        EXPECT_FALSE(m.D.OdstranSloupce(5));
        EXPECT_TRUE(m.D.OdstranSloupce(3));
        EXPECT_EQ(m.Radky(), mensi);
        EXPECT_EQ(m.Zpravy.Messages, (QStringList{Texty::sRadekNeniPrazdny, Texty::sSloupceNejsouPrazdne}));
    }
    {
        // Two columns and three empty rows: the extra rows go down to one. The last row and the
        // last pair are then refused, each with its own message.
        Mrizka m({}, 2, 3);
        m.D.OdstranPrebytecneRadky();
        EXPECT_EQ(m.D.PocetRadku(), 1);
        EXPECT_FALSE(m.D.OdstranRadek(0));
        EXPECT_FALSE(m.D.OdstranSloupce(0));
        EXPECT_EQ(m.Zpravy.Messages, (QStringList{Texty::sMusiZustatRadek, Texty::sMusiZustatSloupce}));
    }
    {
        // The viewer's grid takes no commands.
        Mrizka m(zaklad, 6, 5);
        // Rezim 0 is the viewer. Row 4 is empty, so the editor would remove it.
        m.D.Rezim = 0;
        m.D.PridejRadek(0, false);
        m.D.PridejSloupce(0, false);
        m.D.OdstranPrebytecneRadky();
        EXPECT_FALSE(m.D.OdstranRadek(4));
        EXPECT_EQ(m.D.PocetRadku(), 5);
        EXPECT_EQ(m.D.PocetSloupcu(), 6);
    }
}

TEST(DefinicePrechodu, RemovingTheFirstColumnPair)
{
    const struct {
        QStringList radky;
        QString zprava;
    } pripady[] = {
        {L({"2,0,S,a,-1,-1", "3,0,K,k,2,0", "4,0,E,,-1,-1"}), QString()},
        {L({"2,0,E,,-1,-1"}), Texty::sPrvniSloupceJinaZnacka},
        {L({"2,0,S,a,-1,-1", "3,0,K,k,2,0", "2,1,S,b,-1,-1", "3,1,K,k,2,1"}), Texty::sPrvniSloupceViceStranek},
        {L({"0,0,S,a,-1,-1", "1,0,K,k,0,0"}), Texty::sSloupceNejsouPrazdne},
    };
    // Removing pair 0–1 brings column 2 to the front. It is refused if that column holds a marker
    // other than a page, or more than one page.
    for (const auto& p : pripady) {
        Mrizka m(p.radky, 6, 3);
        EXPECT_EQ(m.D.OdstranSloupce(1), p.zprava.isEmpty()) << p.zprava.toStdString();
        EXPECT_EQ(m.Zpravy.Messages, p.zprava.isEmpty() ? QStringList{} : QStringList{p.zprava});
    }
    Mrizka m(pripady[0].radky, 6, 3);
    m.D.OdstranSloupce(0);
    // Every line moves two columns left, and a becomes the start page.
    EXPECT_EQ(m.Radky(), L({"0,0,S,a,-1,-1", "1,0,K,k,0,0", "2,0,E,,-1,-1"}));
    EXPECT_TRUE(m.D.ExistujePocatecniStranka());
    // Any other empty pair is removed without looking at the start column.
    Mrizka e(L({"2,0,E,,-1,-1"}), 8, 3);
    // Pair 4–5 is empty and is removed, although column 2 holds only an end of test.
    EXPECT_TRUE(e.D.OdstranSloupce(5));
}

TEST(DefinicePrechodu, Queries)
{
    Mrizka m(L({"0,1,S,a,-1,-1", "0,4,M,_Predloha,-1,-1", "1,0,K,Dal,0,1", "1,3,V,pomoc,0,1", "1,4,K,x,0,4"}), 4, 5);
    int prvni = 7, posledni = 7;
    // Both are preset to 7 so the call must write them. Page a's transitions run from row 0 to row
    // 3.
    m.D.KrajniPrechodyStranky(0, 1, prvni, posledni);
    EXPECT_EQ(prvni, 0);
    EXPECT_EQ(posledni, 3);
    // Names are compared without regard to case: Dal matches dal, and POMOC matches pomoc. An end
    // is not a call.
    EXPECT_TRUE(m.D.MaKonecStranky(0, 1, QStringLiteral("dal")));
    EXPECT_FALSE(m.D.MaVolaniStranky(0, 1, QStringLiteral("dal")));
    EXPECT_TRUE(m.D.MaVolaniStranky(0, 1, QStringLiteral("POMOC")));
    EXPECT_TRUE(m.D.ExistujePocatecniStranka());
    EXPECT_TRUE(m.D.ExistujeZnackaPredlohy());
    EXPECT_TRUE(m.D.JeRadekPrazdny(2));
    EXPECT_TRUE(m.D.JeSloupecPrazdny(3));
    EXPECT_FALSE(m.D.JeSloupecPrazdny(0));
    // The call at column 1, row 3 gives 1.
    EXPECT_EQ(m.D.TypPrechodu(1, 3), 1);
    EXPECT_TRUE(m.Chyby.Messages.isEmpty());
    // Internal inconsistencies go to the error log with their place and the 0-based cell.
    EXPECT_EQ(m.D.TypPrechodu(0, 1), -1);
    m.D.KrajniPrechodyStranky(1, 2, prvni, posledni);
    EXPECT_EQ(prvni, 0);
    // Column 9 lies beyond the four columns. The check still answers true, and the log names the
    // whole pair 8–9.
    EXPECT_TRUE(m.D.JeSloupecPrazdny(9));
    // Exactly the three inconsistencies above are logged, in the order they were made.
    ASSERT_EQ(m.Chyby.Messages.size(), 3) << m.Chyby.Messages.join(u'|').toStdString();
    EXPECT_TRUE(m.Chyby.Messages[0].endsWith(QStringLiteral("TfrmEditacePrechodu.TypPrechodu\nNa pozici [0, 1] není přechod!")));
    EXPECT_TRUE(m.Chyby.Messages[1].endsWith(QStringLiteral("Políčko [1,2] neobsahuje stránku.")));
    EXPECT_TRUE(m.Chyby.Messages[2].endsWith(QStringLiteral("Sloupec 8 nebo 9 leží mimo grid.")));
    // Only the master marker in column 0 is no start page.
    Mrizka p(L({"0,0,M,_Predloha,-1,-1", "1,0,K,x,0,0"}), 4, 2);
    // The master marker in column 0 does not count as a start page.
    EXPECT_FALSE(p.D.ExistujePocatecniStranka());
}
