// Placing, moving and removing markers and transitions: the refusals and what each does.
#include "PrechodyFixtures.h"
#include "QtPrinters.h"

#include "Texty.h"
#include "b_utils.h"

#include <gtest/gtest.h>

namespace {

// Row 0: uvod -dal-> otazka -a-> end; uvod calls pomoc in row 1 (napoveda, its zpet, a return).
// Row 2: link Propoj1 and its transition. Rows 3-5: page x with transitions in rows 3 and 5.
// Row 6: the master marker and its one transition.
QStringList zakladniMrizka()
{
    return L({"0,0,S,uvod,-1,-1", "0,6,M,_Predloha,-1,-1", "1,0,K,dal,0,0", "1,1,V,pomoc,0,0", "1,6,K,mk,0,6",
              "2,0,S,otazka,-1,-1", "2,1,S,napoveda,-1,-1", "2,2,P,Propoj1,-1,-1", "2,3,S,x,-1,-1",
              "3,0,K,a,2,0", "3,1,K,zpet,2,1", "3,2,K,,2,2", "3,3,K,k1,2,3", "3,5,K,k2,2,3", "4,0,E,,-1,-1",
              "4,1,Z,,-1,-1", "4,4,O,Propoj1,-1,-1"});
}

FakeStranky zakladniStranky()
{
    FakeStranky s;
    s.Stranka(QStringLiteral("uvod"), {QStringLiteral("dal")}, {QStringLiteral("pomoc")})
        .Stranka(QStringLiteral("otazka"), {QStringLiteral("a")})
        .Stranka(QStringLiteral("napoveda"), {QStringLiteral("zpet")})
        .Stranka(QStringLiteral("x"), {QStringLiteral("k1"), QStringLiteral("k2")})
        .Stranka(QStringLiteral("nova"), {QStringLiteral("e1")}, {QStringLiteral("v1")})
        .Stranka(QStringLiteral("prazdna"), {});
    return s;
}

} // namespace

TEST(UmisteniPrechodu, MayPlace)
{
    Mrizka m(zakladniMrizka(), 8, 8, zakladniStranky());
    const struct {
        TDruhZnacky druh;
        int c, r;
        const char* jmeno;
        QString duvod; // empty: allowed
    } pripady[] = {
        {dzStranka, 1, 4, "nova", Texty::sStrankaProPrechod},
        {dzStranka, 0, 4, "nova", Texty::sStrankaPocatecniJedna},
        {dzStranka, 2, 0, "nova", Texty::sStrankaNeprazdne},
        {dzStranka, 2, 4, "nova", Texty::sStrankaNapravoNeniPrazdne}, // right of it: x's in-between cell
        {dzStranka, 4, 3, "nova", {}},
        {dzNavratNaStranku, 1, 4, "uvod", Texty::sNavratNaStrankuProPrechod},
        {dzNavratNaStranku, 0, 4, "uvod", Texty::sNavratNaStrankuProPocatecni},
        {dzNavratNaStranku, 4, 0, "uvod", Texty::sNavratNaStrankuNeprazdne},
        {dzNavratNaStranku, 4, 3, "uvod", {}},
        {dzNavratZVolani, 3, 7, "", Texty::sNavratZVolaniProPrechod},
        {dzNavratZVolani, 0, 7, "", Texty::sNavratZVolaniProPocatecni},
        {dzNavratZVolani, 4, 1, "", Texty::sNavratZVolaniNeprazdne},
        {dzNavratZVolani, 6, 7, "", {}},
        {dzKonecTestu, 5, 0, "", Texty::sKonecTestuProPrechod},
        {dzKonecTestu, 0, 5, "", Texty::sKonecTestuProPocatecni},
        {dzKonecTestu, 2, 3, "", Texty::sKonecTestuNeprazdne},
        {dzKonecTestu, 2, 5, "", {}},
        {dzZacatekPropojeni, 3, 4, "", Texty::sPropojkaProPrechod},
        {dzZacatekPropojeni, 0, 4, "", Texty::sPropojkaProPocatecni},
        {dzZacatekPropojeni, 2, 0, "", Texty::sPropojkaNeprazdne},
        {dzZacatekPropojeni, 4, 3, "", Texty::sDoPropojkyNemuzeVestPrechod},
        {dzZacatekPropojeni, 2, 4, "", Texty::sPropojkaNapravoNeniMisto},
        {dzZacatekPropojeni, 6, 4, "", {}},
        {dzKonecPropojeni, 3, 4, "Propoj1", Texty::sKonecPropojeniProPrechod},
        {dzKonecPropojeni, 0, 5, "Propoj1", Texty::sKonecPropojeniProPocatecni},
        {dzKonecPropojeni, 4, 0, "Propoj1", Texty::sKonecPropojeniNeprazdne},
        {dzKonecPropojeni, 4, 2, "Propoj1", Texty::sKonecPropojeniZaStejnouPropojkou},
        {dzKonecPropojeni, 4, 2, "PROPOJ1", {}}, // letter case counts here
        {dzKonecPropojeni, 4, 3, "Propoj1", {}},
    };
    for (const auto& p : pripady) {
        QString duvod;
        const bool lze = m.D.LzeUmistit(p.druh, p.c, p.r, QString::fromUtf8(p.jmeno), duvod);
        EXPECT_EQ(lze, p.duvod.isEmpty()) << p.druh << " at " << p.c << "," << p.r;
        EXPECT_EQ(duvod, p.duvod) << p.druh << " at " << p.c << "," << p.r;
    }
    EXPECT_EQ(m.Radky(), zakladniMrizka());
}

TEST(UmisteniPrechodu, MayMove)
{
    Mrizka m(zakladniMrizka(), 8, 8, zakladniStranky());
    const struct {
        int zc, zr, c, r;
        QString duvod;
    } pripady[] = {
        // pages
        {0, 0, 0, 3, {}},
        {2, 3, 2, 6, {}},
        {2, 0, 2, 4, Texty::sStrankaKrizeni},
        {2, 1, 2, 0, Texty::sStrankaNeprazdne},
        {2, 3, 2, 4, {}}, // its own in-between cell lies to the right
        {2, 0, 4, 3, {}},
        {2, 0, 3, 3, Texty::sStrankaProPrechod},
        {2, 0, 0, 4, Texty::sStrankaPocatecniJedna},
        // the master marker
        {0, 6, 2, 5, Texty::sPredlohaJenPrvniSloupec},
        {0, 6, 0, 5, {}},
        {0, 6, 0, 1, Texty::sPredlohaKrizeni},
        {0, 6, 0, 0, Texty::sPredlohaNeprazdne},
        // a link
        {2, 2, 2, 4, Texty::sPropojkaKrizeni},
        {2, 2, 4, 3, Texty::sDoPropojkyNemuzeVestPrechod},
        {2, 2, 2, 1, Texty::sPropojkaNeprazdne},
        {2, 2, 6, 6, {}},
        // returns and ends: their own cell is not exempt
        {4, 1, 4, 1, Texty::sNavratZVolaniNeprazdne},
        {4, 1, 0, 4, Texty::sNavratZVolaniProPocatecni},
        {4, 1, 3, 4, Texty::sNavratZVolaniProPrechod},
        {4, 1, 6, 4, {}},
        {4, 0, 4, 0, Texty::sKonecTestuNeprazdne},
        // a jump
        {4, 4, 4, 2, Texty::sKonecPropojeniZaStejnouPropojkou},
        {4, 4, 0, 4, Texty::sKonecPropojeniProPocatecni},
        {4, 4, 5, 4, Texty::sKonecPropojeniProPrechod},
        {4, 4, 4, 5, {}},
        // transitions
        {3, 3, 3, 4, {}},
        {3, 3, 5, 3, Texty::sPrechodJinySloupec},
        {3, 0, 3, 1, Texty::sPrechodNeprazdne},
        {3, 5, 3, 6, {}},
        {3, 1, 3, 4, Texty::sPrechodKrizeni},
        {1, 1, 1, 3, {}},
        {1, 6, 1, 2, {}},
        {3, 0, 3, 4, Texty::sPrechodKrizeni},
    };
    for (const auto& p : pripady) {
        QString duvod;
        const bool lze = m.D.LzePresunout(p.zc, p.zr, p.c, p.r, duvod);
        EXPECT_EQ(lze, p.duvod.isEmpty()) << p.zc << "," << p.zr << " -> " << p.c << "," << p.r;
        EXPECT_EQ(duvod, p.duvod) << p.zc << "," << p.zr << " -> " << p.c << "," << p.r;
    }
    EXPECT_TRUE(m.Chyby.Messages.isEmpty());
}

TEST(UmisteniPrechodu, PlacingGrowsTheGridAndLaysOutTransitions)
{
    {
        // One end and one call placed so that the call lands in the last row: a row is
        // appended below the call.
        Mrizka m({}, 8, 4, zakladniStranky());
        QString duvod;
        int vybrano = -1;
        m.D.PriVyberuPolicka = [&](int c, int r) { vybrano = c * 100 + r; };
        ASSERT_TRUE(m.D.UmistiStranku(2, 2, QStringLiteral("nova"), duvod));
        EXPECT_EQ(m.D.PocetRadku(), 5);
        EXPECT_EQ(m.Radky(), L({"2,2,S,nova,-1,-1", "3,2,K,e1,2,2", "3,3,V,v1,2,2"}));
        EXPECT_EQ(vybrano, 202);
        // The last row and the second column from the right each grow the grid by one.
        ASSERT_TRUE(m.D.UmistiKonecTestu(6, 4, duvod));
        EXPECT_EQ(m.D.PocetRadku(), 6);
        EXPECT_EQ(m.D.PocetSloupcu(), 10);
        // Moving a page within its column into the last row appends nothing.
        ASSERT_TRUE(m.D.Presun(2, 2, 2, 5, duvod));
        EXPECT_EQ(m.D.PocetRadku(), 6);
        EXPECT_EQ(m.Radky(), L({"2,5,S,nova,-1,-1", "3,2,K,e1,2,5", "3,3,V,v1,2,5", "6,4,E,,-1,-1"}));
    }
    {
        // A page without exits is refused with a warning and nothing is placed.
        Mrizka m({}, 8, 4, zakladniStranky());
        QString duvod;
        EXPECT_FALSE(m.D.UmistiStranku(2, 0, QStringLiteral("prazdna"), duvod));
        EXPECT_EQ(m.Zpravy.Messages, QStringList{Format(Texty::sStrankaNemaPrechody, {QStringLiteral("prazdna")})});
        EXPECT_TRUE(m.Radky().isEmpty());
    }
    {
        // Transitions that meet another owner's cells push rows in; with the setting on they
        // go up into the free cells first.
        const QStringList radky =
            L({"2,0,S,b,-1,-1", "2,4,S,c,-1,-1", "3,0,K,k,2,0", "3,4,K,k,2,4", "4,5,S,d,-1,-1", "5,5,K,k,4,5"});
        FakeStranky s = zakladniStranky();
        s.Stranka(QStringLiteral("tri"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        Mrizka dolu(radky, 8, 6, s);
        QString duvod;
        ASSERT_TRUE(dolu.D.UmistiStranku(4, 3, QStringLiteral("tri"), duvod)) << duvod.toStdString();
        EXPECT_EQ(dolu.Radky(), L({"2,0,S,b,-1,-1", "2,4,S,c,-1,-1", "3,0,K,k,2,0", "3,4,K,k,2,4", "4,3,S,tri,-1,-1",
                                   "4,6,S,d,-1,-1", "5,3,K,a,4,3", "5,4,K,b,4,3", "5,5,K,c,4,3", "5,6,K,k,4,6"}));
        s.Nahoru = true;
        Mrizka nahoru(radky, 8, 6, s);
        ASSERT_TRUE(nahoru.D.UmistiStranku(4, 3, QStringLiteral("tri"), duvod)) << duvod.toStdString();
        EXPECT_EQ(nahoru.Radky(), L({"2,0,S,b,-1,-1", "2,4,S,c,-1,-1", "3,0,K,k,2,0", "3,4,K,k,2,4",
                                     "4,3,S,tri,-1,-1", "4,5,S,d,-1,-1", "5,2,K,a,4,3", "5,3,K,b,4,3",
                                     "5,4,K,c,4,3", "5,5,K,k,4,5"}));
    }
}

TEST(UmisteniPrechodu, LinksAndJumps)
{
    Mrizka m(L({"0,0,S,uvod,-1,-1", "1,0,K,dal,0,0", "2,0,O,Propoj1,-1,-1", "2,2,P,Propoj1,-1,-1",
                "3,2,K,stare,2,2", "4,2,S,x,-1,-1"}),
             8, 6, zakladniStranky(), mrNo);
    QString duvod;
    // The name dialog proposes the next free name; Storno places nothing.
    QString navrzeno;
    m.D.ZadejJmenoPropojeni = [&](QString& jmeno) { navrzeno = jmeno; return false; };
    EXPECT_FALSE(m.D.UmistiZacatekPropojeni(2, 4, duvod));
    EXPECT_EQ(navrzeno, QStringLiteral("Propoj2"));
    m.D.ZadejJmenoPropojeni = [&](QString& jmeno) { jmeno = QStringLiteral("druha"); return true; };
    ASSERT_TRUE(m.D.UmistiZacatekPropojeni(2, 4, duvod));
    ASSERT_TRUE(m.D.UmistiKonecPropojeni(4, 0, QStringLiteral("DRUHA"), duvod));
    EXPECT_EQ(m.D.JmenaPropojek(), (QStringList{QStringLiteral("Propoj1"), QStringLiteral("druha")}));
    // A link moved to another column gets a new transition with an empty name.
    ASSERT_TRUE(m.D.Presun(2, 2, 6, 3, duvod));
    EXPECT_EQ(m.Radky(), L({"0,0,S,uvod,-1,-1", "1,0,K,dal,0,0", "2,0,O,Propoj1,-1,-1", "2,4,P,druha,-1,-1",
                            "3,4,K,,2,4", "4,0,O,druha,-1,-1", "4,2,S,x,-1,-1", "6,3,P,Propoj1,-1,-1",
                            "7,3,K,,6,3"}));
    // Removing a link asks first; "Ne" keeps it, "Ano" takes its jumps along.
    m.D.OdstranZacatekPropojeni(6, 3);
    EXPECT_EQ(m.D.TypPolicka(6, 3), tpZacatekPropojeni);
    EXPECT_EQ(m.Zpravy.Messages.last(), Format(Texty::sOdstranitPropojku, {QStringLiteral("Propoj1")}));
    MessageCatcher ano(mrYes);
    m.D.OdstranZacatekPropojeni(6, 3);
    EXPECT_EQ(m.Radky(), L({"0,0,S,uvod,-1,-1", "1,0,K,dal,0,0", "2,4,P,druha,-1,-1", "3,4,K,,2,4",
                            "4,0,O,druha,-1,-1", "4,2,S,x,-1,-1"}));
    EXPECT_EQ(m.D.JmenaPropojek(), QStringList{QStringLiteral("druha")});
}

TEST(UmisteniPrechodu, MovesAndRemovals)
{
    Mrizka m(zakladniMrizka(), 8, 8, zakladniStranky());
    QString duvod;
    // A transition moves within its owner's span and the span follows it.
    ASSERT_TRUE(m.D.Presun(3, 5, 3, 6, duvod));
    EXPECT_NE(dynamic_cast<TPoleMeziPrechody*>(m.D.Policko(3, 5)), nullptr);
    // A page moved to another column is placed anew with a fresh layout of its transitions.
    ASSERT_TRUE(m.D.Presun(2, 3, 6, 5, duvod));
    EXPECT_EQ(m.D.TypPolicka(3, 3), tpPrazdne);
    EXPECT_EQ(m.D.TypPolicka(7, 5), tpPrechod);
    EXPECT_EQ(m.D.TypPolicka(7, 6), tpPrechod);
    // A refused move changes nothing and says why.
    const QStringList pred = m.Radky();
    EXPECT_FALSE(m.D.Presun(4, 1, 4, 1, duvod));
    EXPECT_EQ(duvod, Texty::sNavratZVolaniNeprazdne);
    EXPECT_EQ(m.Radky(), pred);
    // Deleting by the current cell: never the master marker or a transition.
    m.D.AktualniSloupec = 0;
    m.D.AktualniRadek = 6;
    m.D.SmazZnackuNaAktualnimPolicku();
    m.D.AktualniSloupec = 1;
    m.D.AktualniRadek = 0;
    m.D.SmazZnackuNaAktualnimPolicku();
    EXPECT_EQ(m.Radky(), pred);
    m.D.AktualniSloupec = 0;
    m.D.AktualniRadek = 0;
    m.D.SmazZnackuNaAktualnimPolicku();
    EXPECT_EQ(m.D.TypPolicka(1, 0), tpPrazdne);
    EXPECT_EQ(m.D.TypPolicka(1, 1), tpPrazdne);
    // Removing the only transition by name removes its page after saying so.
    m.D.OdstranPrechod(2, 0, QStringLiteral("a"));
    EXPECT_EQ(m.D.TypPolicka(2, 0), tpPrazdne);
    EXPECT_EQ(m.Zpravy.Messages, QStringList{Format(Texty::sStrankaBudeOdstranena, {QStringLiteral("otazka")})});
    // Removing the wrong kind is an internal error and removes nothing.
    m.D.OdstranKonecTestu(4, 1);
    EXPECT_EQ(m.D.TypPolicka(4, 1), tpNavratZVolani);
    ASSERT_EQ(m.Chyby.Messages.size(), 1);
    EXPECT_TRUE(m.Chyby.Messages[0].endsWith(QStringLiteral("Políčko [4,1] neobsahuje konec testu, který se má mazat.")));
    EXPECT_EQ(m.D.ProbihaZmena, 0);
}

TEST(UmisteniPrechodu, AddingATransitionBelowTheLast)
{
    Mrizka m(L({"0,2,S,a,-1,-1", "1,0,K,x,0,2", "1,1,K,y,0,2", "2,3,E,,-1,-1"}), 4, 5, zakladniStranky());
    m.D.PridejPrechod(0, 2, 1, QStringLiteral("z"));
    EXPECT_EQ(m.Radky(), L({"0,3,S,a,-1,-1", "1,0,K,x,0,3", "1,1,K,y,0,3", "1,2,V,z,0,3", "2,4,E,,-1,-1"}));
    // Without a transition to follow there is nowhere to add one.
    Mrizka prazdna(L({"0,0,S,a,-1,-1"}), 4, 2, zakladniStranky());
    prazdna.D.PridejPrechod(0, 0, 0, QStringLiteral("z"));
    ASSERT_EQ(prazdna.Chyby.Messages.size(), 1);
    EXPECT_TRUE(prazdna.Chyby.Messages[0].endsWith(
        QStringLiteral("Stránka na pozici [0,0] nemá žádný přechod, taková stránka by v definici vůbec být neměla.")));
}
