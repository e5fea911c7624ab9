// The action-list tree model: loading and saving the flat list, node texts and icons, the
// selection checks and every structural edit, each checked on the flat list it saves to.
#include "AkceModel.h"
#include "IkonyAkci.h"
#include "QtPrinters.h"
#include "Texty.h"
#include "test_akce_fixtures.h"

#include <gtest/gtest.h>

namespace {

QString Po(const TAkceStromModel& m)
{
    TAkceList l;
    m.Uloz(l);
    return Tvar(l);
}

struct Strom {
    explicit Strom(const QString& tvar, int styl = zrsCary) : m(styl) { m.Nacti(Seznam(tvar)); }
    TAkceStromModel m;
};

// A condition holding a loop, then a plain action: the tree most cases below work on.
//  0 prir:A:=1
//  1 podmp:A>0
//  2   body
//  3   cyklf:2
//  4     zapv
//  5   kcykl
//  6 kpodm
//  7 stop
const QString vnorene =
    QStringLiteral("0prir:A:=1 | 0podmp:A>0 | 1body | 1cyklf:2 | 2zapv | 1kcykl | 0kpodm | 0stop");

} // namespace

TEST(AkceStrom, LoadingAndSavingKeepTheList)
{
    struct Pripad {
        const char* vstup;
        const char* ulozeno;
    };
    const Pripad pripady[] = {
        {"", ""},
        {"0prir:A:=1 | 0podmp:A>0 | 1body | 1cyklf:2 | 2zapv | 1kcykl | 0kpodm | 0stop",
         "0prir:A:=1 | 0podmp:A>0 | 1body | 1cyklf:2 | 2zapv | 1kcykl | 0kpodm | 0stop"},
        // A first entry on level 2 goes to the top level; the levels written back are the depths.
        {"2body | 1zapv | 0stop", "0body | 1zapv | 0stop"},
        // Going back up two levels at once.
        {"0cyklf:1 | 1cyklf:2 | 2body | 0kcykl", "0cyklf:1 | 1cyklf:2 | 2body | 0kcykl"},
        // Levels below zero land on the top level.
        {"0podmp:A=1 | 1body | -1kpodm", "0podmp:A=1 | 1body | 0kpodm"},
        // Codes are cut to five characters.
        {"0zapvxx", "0zapvx"},
    };
    for (const Pripad& p : pripady) {
        Strom s(QString::fromUtf8(p.vstup));
        EXPECT_EQ(Po(s.m), QString::fromUtf8(p.ulozeno)) << p.vstup;
    }
}

TEST(AkceStrom, ALevelJumpStopsLoadingAndLeavesTheTreeEmpty)
{
    TAkceStromModel m;
    m.Nacti(Seznam("0body"));
    try {
        m.Nacti(Seznam("0podmp:A=1 | 1body | 3zapv"));
        FAIL() << "no error";
    } catch (const EAkceStromError& e) {
        EXPECT_EQ(e.Message(), Texty::sChybaNacitaniStromuAkci);
    }
    EXPECT_EQ(m.Pocet(), 0);
    EXPECT_EQ(m.rowCount(), 0);
}

TEST(AkceStrom, TheQtModelMirrorsTheTree)
{
    Strom s(vnorene);
    ASSERT_EQ(s.m.rowCount(), 4);
    const QModelIndex podm = s.m.index(1, 0);
    EXPECT_EQ(s.m.rowCount(podm), 3);
    const QModelIndex cykl = s.m.index(1, 0, podm);
    EXPECT_EQ(s.m.data(cykl).toString(), QStringLiteral("Opakuj : 2 krát"));
    EXPECT_EQ(s.m.parent(s.m.index(0, 0, cykl)), cykl);
    EXPECT_EQ(s.m.PoziceIndexu(s.m.index(0, 0, cykl)), 4);
    EXPECT_EQ(s.m.IndexPozice(4), s.m.index(0, 0, cykl));
    EXPECT_EQ(s.m.Hloubka(4), 2);
    EXPECT_EQ(s.m.Rodic(4), 3);
    EXPECT_EQ(s.m.PredekNaUrovni(4, 0), 1);
    EXPECT_EQ(s.m.PredekNaUrovni(4, 3), -1);
    EXPECT_EQ(s.m.SeznamPotomku(1), (std::vector<int>{2, 3, 4, 5}));
}

TEST(AkceStrom, NodeTextsAndIconsFollowTheStyle)
{
    struct Pripad {
        const char* kod;
        const char* parametr;
        int styl;
        const char* text;
        int ikona;
    };
    const Pripad pripady[] = {
        {"prir", "A:=1", zrsCary, "Přiřazení : A:=1", 0},
        {"body", "", zrsCary, "Přičti body za stránku", 1},
        {"podmp", "BODY>=10", zrsCary, "Když : BODY>=10", 13},
        {"podmp", "BODY>=10", zrsIkony, "Když : BODY>=10", 14},
        {"podmd", "Hotovo?\\U\\A;B;;\\0;1;0;0", zrsCary, "Když : Odpověď na 'Hotovo?' je , 'B'", 13},
        {"kpodm", "", zrsCary, "", 15},
        {"kpodm", "", zrsIkony, "konec Když", 16},
        {"cyklf", "3", zrsCary, "Opakuj : 3 krát", 17},
        {"cyklw", "BODY<10", zrsIkony, "Opakuj : dokud BODY<10", 18},
        {"kcykl", "", zrsCary, "", 19},
        {"kcykl", "", zrsIkony, "konec Opakuj", 20},
        {"zazm", "a@b.cz*c@d.cz*Věc*smtp*jan", zrsCary, "Odešli záznam e-mailem : a@b.cz", 22},
        {"zazu", "vysledky", zrsIkony, "Ulož záznam na disk : vysledky", 21},
        {"xyz", "p", zrsCary, " : p", -1},
    };
    for (const Pripad& p : pripady) {
        TAkceStromModel m(p.styl);
        TAkceList l;
        l.Add(QString::fromUtf8(p.kod), QString::fromUtf8(p.parametr), 0);
        m.Nacti(l);
        EXPECT_EQ(m.Text(0), QString::fromUtf8(p.text)) << p.kod << " " << p.styl;
        EXPECT_EQ(m.Ikona(0), p.ikona) << p.kod << " " << p.styl;
        EXPECT_EQ(m.data(m.IndexPozice(0), TAkceStromModel::IkonaRole).toInt(), p.ikona);
    }
    EXPECT_EQ(IkonaAkce(22).size(), QSize(20, 20));
    EXPECT_TRUE(IkonaAkce(23).isNull());
}

TEST(AkceStrom, SelectionChecks)
{
    // A second condition after the first: 8 podmp, 9 prir, 10 kpodm.
    const QString tvar = vnorene + QStringLiteral(" | 0podmp:B=1 | 1prir:B:=2 | 0kpodm");
    struct Pripad {
        std::vector<int> vyber;
        int test; // -1 passes, else the index of the refusal
    };
    const Pripad pripady[] = {
        {{}, 0},
        {{0}, -1},
        {{0, 1, 2, 3, 4, 5, 6}, -1},
        {{2, 3, 4, 5}, -1},
        // From inside the condition's body to a node after it.
        {{5, 6, 7}, 1},
        // Body at depth 1, through the end at depth 0, into another condition's body at depth 1.
        {{5, 6, 7, 8, 9}, 2},
        {{4, 5, 6, 7, 8, 9}, 1},
        {{6, 7}, 3},
        {{7, 8}, 4},
        {{1}, 4},
        {{6}, 3},
    };
    const QString* texty[4][5] = {
        {&Texty::sVyberPodminkaNic, &Texty::sVyberPodminkaUrovne, &Texty::sVyberPodminkaNizsi,
         &Texty::sVyberPodminkaPrvni, &Texty::sVyberPodminkaPosledni},
        {&Texty::sVyberCyklusNic, &Texty::sVyberCyklusUrovne, &Texty::sVyberCyklusNizsi, &Texty::sVyberCyklusPrvni,
         &Texty::sVyberCyklusPosledni},
        {&Texty::sVyberSmazatNic, &Texty::sVyberSmazatUrovne, &Texty::sVyberSmazatNizsi, &Texty::sVyberSmazatPrvni,
         &Texty::sVyberSmazatPosledni},
        {&Texty::sVyberPresunNic, &Texty::sVyberPresunUrovne, &Texty::sVyberPresunNizsi, &Texty::sVyberPresunPrvni,
         &Texty::sVyberPresunPosledni},
    };
    Strom s(tvar);
    for (const Pripad& p : pripady) {
        for (int op = 0; op < 4; ++op) {
            QString duvod;
            const bool lze = s.m.LzeProvest(static_cast<TOperaceVyberu>(op), p.vyber, duvod);
            EXPECT_EQ(lze, p.test < 0) << "case " << (&p - pripady) << " op " << op;
            if (p.test >= 0) {
                EXPECT_EQ(duvod, *texty[op][p.test]) << "case " << (&p - pripady) << " op " << op;
            }
        }
    }
}

TEST(AkceStrom, ANewNodeLandsDirectlyAfterTheLastSelectedNode)
{
    struct Pripad {
        const char* pred;
        std::vector<int> vyber;
        const char* po;
        int nova;
    };
    const Pripad pripady[] = {
        {"", {}, "0zalz", 0},
        {"0body", {}, "0body | 0zalz", 1},
        // An empty condition's begin selected: the only node of its body.
        {"0podmp:A=1 | 0kpodm", {0}, "0podmp:A=1 | 1zalz | 0kpodm", 1},
        // A non-empty condition's begin: the first node of its body.
        {"0podmp:A=1 | 1body | 0kpodm", {0}, "0podmp:A=1 | 1zalz | 1body | 0kpodm", 1},
        // The end node: after it, outside the condition.
        {"0podmp:A=1 | 1body | 0kpodm | 0stop", {2}, "0podmp:A=1 | 1body | 0kpodm | 0zalz | 0stop", 3},
        // The last node of a body.
        {"0podmp:A=1 | 1body | 0kpodm", {1}, "0podmp:A=1 | 1body | 1zalz | 0kpodm", 2},
        // Only the last selected node counts.
        {"0body | 0stop | 0zapv", {0, 1}, "0body | 0stop | 0zalz | 0zapv", 2},
    };
    for (const Pripad& p : pripady) {
        Strom s(QString::fromUtf8(p.pred));
        EXPECT_EQ(s.m.Pridej(p.vyber, QStringLiteral("zalz"), QString()), p.nova) << p.pred;
        EXPECT_EQ(Po(s.m), QString::fromUtf8(p.po)) << p.pred;
    }
}

TEST(AkceStrom, ANewEmptyStructureGetsItsEndRightAfterItsBegin)
{
    Strom s("0body | 0stop");
    EXPECT_EQ(s.m.PridejStrukturu({0}, QStringLiteral("podmp"), QStringLiteral("A=1")), 1);
    EXPECT_EQ(Po(s.m), QStringLiteral("0body | 0podmp:A=1 | 0kpodm | 0stop"));
    // Into the new condition's empty body.
    EXPECT_EQ(s.m.PridejStrukturu({1}, QStringLiteral("cyklf"), QStringLiteral("2")), 2);
    EXPECT_EQ(Po(s.m), QStringLiteral("0body | 0podmp:A=1 | 1cyklf:2 | 1kcykl | 0kpodm | 0stop"));
    EXPECT_EQ(s.m.Text(4), QString());
}

TEST(AkceStrom, WrappingTheSelection)
{
    struct Pripad {
        const char* pred;
        std::vector<int> vyber;
        const char* kod;
        const char* po;
        int zacatek;
    };
    const Pripad pripady[] = {
        // From a plain action to the end of a following loop: the loop keeps its body one level down.
        {"0body | 0cyklf:2 | 1zapv | 0kcykl | 0stop", {0, 1, 2, 3}, "podmp",
         "0podmp:X | 1body | 1cyklf:2 | 2zapv | 1kcykl | 0kpodm | 0stop", 0},
        // Inside a body.
        {"0podmp:A=1 | 1body | 1zapv | 1stop | 0kpodm", {2, 3}, "cyklw",
         "0podmp:A=1 | 1body | 1cyklw:X | 2zapv | 2stop | 1kcykl | 0kpodm", 2},
        // A single action.
        {"0body", {0}, "cyklf", "0cyklf:X | 1body | 0kcykl", 0},
    };
    for (const Pripad& p : pripady) {
        Strom s(QString::fromUtf8(p.pred));
        EXPECT_EQ(s.m.Obal(p.vyber, QString::fromUtf8(p.kod), QStringLiteral("X")), p.zacatek) << p.pred;
        EXPECT_EQ(Po(s.m), QString::fromUtf8(p.po)) << p.pred;
    }
    // A refused selection changes nothing.
    Strom s(vnorene);
    EXPECT_EQ(s.m.Obal({5, 6, 7}, QStringLiteral("podmp"), QStringLiteral("X")), -1);
    EXPECT_EQ(Po(s.m), vnorene);
}

TEST(AkceStrom, RemovingAStructureWithOrWithoutItsBody)
{
    {
        Strom s(vnorene);
        s.m.SmazStrukturu(3, false); // the loop, keeping its body
        EXPECT_EQ(Po(s.m), QStringLiteral("0prir:A:=1 | 0podmp:A>0 | 1body | 1zapv | 0kpodm | 0stop"));
    }
    {
        Strom s(vnorene);
        s.m.SmazStrukturu(3, true);
        EXPECT_EQ(Po(s.m), QStringLiteral("0prir:A:=1 | 0podmp:A>0 | 1body | 0kpodm | 0stop"));
    }
    {
        Strom s(vnorene);
        s.m.SmazStrukturu(1, false); // the condition: its body, nested loop included, rises one level
        EXPECT_EQ(Po(s.m), QStringLiteral("0prir:A:=1 | 0body | 0cyklf:2 | 1zapv | 0kcykl | 0stop"));
    }
    {
        Strom s(vnorene);
        s.m.SmazStrukturu(1, true);
        EXPECT_EQ(Po(s.m), QStringLiteral("0prir:A:=1 | 0stop"));
    }
    {
        Strom s(vnorene);
        s.m.SmazStrukturu(0, true); // not a structure: nothing
        EXPECT_EQ(Po(s.m), vnorene);
    }
}

TEST(AkceStrom, DeletingTheSelection)
{
    Strom s(vnorene);
    s.m.SmazVybrane({2, 3, 4, 5});
    EXPECT_EQ(Po(s.m), QStringLiteral("0prir:A:=1 | 0podmp:A>0 | 0kpodm | 0stop"));
    s.m.SmazVybrane({0});
    EXPECT_EQ(Po(s.m), QStringLiteral("0podmp:A>0 | 0kpodm | 0stop"));
}

TEST(AkceStrom, DraggingIntoAndOutOfALoop)
{
    struct Pripad {
        const char* pred;
        std::vector<int> vyber;
        int cil;
        bool presunuto;
        const char* po;
        std::vector<int> novyVyber;
    };
    const Pripad pripady[] = {
        // Onto a loop's end: the actions go to the end of its body.
        {"0body | 0stop | 0cyklf:2 | 1zapv | 0kcykl", {0, 1}, 4, true, "0cyklf:2 | 1zapv | 1body | 1stop | 0kcykl",
         {2, 3}},
        // Onto the end of an empty loop: into its body.
        {"0body | 0cyklf:2 | 0kcykl", {0}, 2, true, "0cyklf:2 | 1body | 0kcykl", {1}},
        // Out of the loop: onto a top-level node, before it.
        {"0cyklf:2 | 1zapv | 1body | 0kcykl | 0stop", {1}, 4, true, "0cyklf:2 | 1body | 0kcykl | 0zapv | 0stop",
         {3}},
        // Out of the loop: below the last node.
        {"0cyklf:2 | 1zapv | 1body | 0kcykl | 0stop", {1, 2}, -1, true, "0cyklf:2 | 0kcykl | 0stop | 0zapv | 0body",
         {3, 4}},
        // Onto a begin node: before the whole structure; a moved loop takes its body along.
        {"0stop | 0cyklf:2 | 1zapv | 0kcykl | 0body", {1, 2, 3, 4}, 0, true,
         "0cyklf:2 | 1zapv | 0kcykl | 0body | 0stop", {0, 1, 2, 3}},
        // Onto a node inside the selected span: refused.
        {"0body | 0stop | 0zapv", {0, 1, 2}, 1, false, "0body | 0stop | 0zapv", {}},
        // Onto the very first node when it is an end node: nothing moves.
        {"0kpodm | 0body", {1}, 0, false, "0kpodm | 0body", {}},
    };
    for (const Pripad& p : pripady) {
        Strom s(QString::fromUtf8(p.pred));
        QString chyba;
        std::vector<int> novy;
        EXPECT_EQ(s.m.Presun(p.vyber, p.cil, chyba, novy), p.presunuto) << p.pred;
        EXPECT_EQ(Po(s.m), QString::fromUtf8(p.po)) << p.pred;
        EXPECT_EQ(novy, p.novyVyber) << p.pred;
    }
    Strom s("0body | 0stop | 0zapv");
    QString chyba;
    std::vector<int> novy;
    s.m.Presun({0, 1}, 1, chyba, novy);
    EXPECT_EQ(chyba, Texty::sPresunDoVyberu);
}

TEST(AkceStrom, EditingANodeRenamesItAsLoadingWould)
{
    Strom s("0podmp:A=1 | 1body | 0kpodm");
    s.m.Zmen(0, QStringLiteral("podmd"), QStringLiteral("Dál?\\D\\Ano;Ne;;\\1;0;0;0"));
    EXPECT_EQ(s.m.Text(0), QStringLiteral("Když : Odpověď na 'Dál?' je 'Ano'"));
    TAkceList l;
    s.m.Uloz(l);
    TAkceStromModel znovu;
    znovu.Nacti(l);
    EXPECT_EQ(znovu.Text(0), s.m.Text(0));
    EXPECT_EQ(Po(s.m), QStringLiteral("0podmd:Dál?\\D\\Ano;Ne;;\\1;0;0;0 | 1body | 0kpodm"));
}
