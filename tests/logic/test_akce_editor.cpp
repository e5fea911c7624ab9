// The tree editor as the author works it: keys, commands and their enabled states, the dialogs
// answered, the removal confirmation, drops on the tree, the style of the main window.
#include "Akce.h"
#include "FalesneDialogy.h"
#include "MessageCatcher.h"
#include "PopisStranky.h"
#include "QtPrinters.h"
#include "Texty.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "test_akce_fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Saves the tree into a fresh list and prints it with Tvar. Entries are separated by " | ", and
// each starts with its depth, then its code and optional ":parameter". For example "0podmp:A=1 |
// 1body | 0kpodm" is a condition with one action in its body.
QString Po(const TAkceEditor& e)
{
    TAkceList l;
    e.UlozStromAkci(l);
    return Tvar(l);
}

struct Editor {
    explicit Editor(const QString& tvar, int styl = 0)
    {
        // The property dialogs hand the editor the setting of their page's editor.
        e.NastavZnazorneni(styl);
        e.Stranka = &stranka;
        e.NactiStromAkci(Seznam(tvar));
        // A fixed size leaves room for every row, which the click, hit-test and pixel checks rely
        // on.
        e.resize(400, 300);
        e.show();
        e.ZobrazStromAkci();
    }
    // The current item is the first selected position, or -1 when nothing is selected.
    void Vyber(const std::vector<int>& v) { e.Strom()->NastavVyber(v, v.empty() ? -1 : v.front()); }
    bool Povoleno(const char* akce) { return e.Akce(QString::fromLatin1(akce))->isEnabled(); }

    TPopisStranky stranka;
    TAkceEditor e;
};

void Klikni(QWidget* w, const char* jmeno)
{
    // ASSERT_NE returns from this helper early on a missing button, without clicking.
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(jmeno));
    ASSERT_NE(b, nullptr) << jmeno;
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

TEST(AkceEditor, CommandsAreEnabledByTheSelection)
{
    // Positions: 0 body, 1 condition head, 2 its inner action, 3 its end, 4 loop head, 5 loop end.
    Editor t(QStringLiteral("0body | 0podmp:A=1 | 1zapv | 0kpodm | 0cyklf:2 | 0kcykl"));
    struct Pripad {
        std::vector<int> vyber;
        bool editovatAkci, smazatAkci, podminkaProVybrane, editovatPodminku, editovatCyklus, editovat;
        const char* textSmazani;
    };
    const Pripad pripady[] = {
        {{0}, true, true, true, false, false, true, "Odstranit akci"},
        {{1}, false, false, false, true, false, true, "Odstranit akci"},
        {{4}, false, false, false, false, true, true, "Odstranit akci"},
        {{3}, false, false, false, false, false, true, "Odstranit akci"},
        {{0, 1, 2, 3}, false, true, true, false, false, false, "Odstranit akce"},
        {{2, 3}, false, false, false, false, false, false, "Odstranit akce"},
        {{}, false, false, false, false, false, false, "Odstranit akci"},
    };
    for (const Pripad& p : pripady) {
        t.Vyber(p.vyber);
        // The case's index, from its place in the array, is streamed into each failure.
        const int i = static_cast<int>(&p - pripady);
        EXPECT_EQ(t.Povoleno("Action_EditovatAkci"), p.editovatAkci) << i;
        EXPECT_EQ(t.Povoleno("Action_SmazatAkci"), p.smazatAkci) << i;
        EXPECT_EQ(t.Povoleno("Action_PodminkaProVybraneAkce"), p.podminkaProVybrane) << i;
        // The loop and condition commands share one expected flag each.
        EXPECT_EQ(t.Povoleno("Action_CyklusProVybraneAkce"), p.podminkaProVybrane) << i;
        EXPECT_EQ(t.Povoleno("Action_EditovatPodminku"), p.editovatPodminku) << i;
        EXPECT_EQ(t.Povoleno("Action_SmazatPodminku"), p.editovatPodminku) << i;
        EXPECT_EQ(t.Povoleno("Action_EditovatCyklus"), p.editovatCyklus) << i;
        EXPECT_EQ(t.Povoleno("Action_SmazatCyklus"), p.editovatCyklus) << i;
        EXPECT_EQ(t.Povoleno("Action_Editovat"), p.editovat) << i;
        EXPECT_EQ(t.Povoleno("Action_Smazat"), !p.vyber.empty()) << i;
        EXPECT_TRUE(t.Povoleno("Action_PridejAkci"));
        EXPECT_TRUE(t.Povoleno("Action_NovaPodminka"));
        EXPECT_EQ(t.e.Akce(QStringLiteral("Action_SmazatAkci"))->text(), QString::fromUtf8(p.textSmazani)) << i;
    }
}

TEST(AkceEditor, InsertAddsAnActionThroughTheDialog)
{
    Editor t(QStringLiteral("0podmp:A=1 | 0kpodm"));
    t.Vyber({0});
    FalesneDialogy dialogy;
    dialogy.Odpovez<TdlgEditaceAkce>([](TdlgEditaceAkce& d) {
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("edtAkce"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("cekej")));
        d.findChild<QSpinBox*>(QStringLiteral("edtCekatSekund"))->setValue(500);
        Klikni(&d, "OKBtn");
    });
    // Insert on the condition head adds the new action as the first of its body, at depth 1, and
    // makes it current.
    QTest::keyClick(t.e.Strom(), Qt::Key_Insert);
    EXPECT_EQ(Po(t.e), QStringLiteral("0podmp:A=1 | 1cekej:500 | 0kpodm"));
    EXPECT_EQ(t.e.Strom()->Aktualni(), 1);

    // Space edits it; Storno changes nothing.
    dialogy.Odpovez<TdlgEditaceAkce>([](TdlgEditaceAkce& d) {
        EXPECT_EQ(d.findChild<QSpinBox*>(QStringLiteral("edtCekatSekund"))->value(), 500);
        d.findChild<QSpinBox*>(QStringLiteral("edtCekatSekund"))->setValue(900);
        Klikni(&d, "StornoBtn");
    });
    // Space opens the edit dialog for the current action. Storno discards the 900, so the tree is
    // unchanged.
    QTest::keyClick(t.e.Strom(), Qt::Key_Space);
    EXPECT_EQ(Po(t.e), QStringLiteral("0podmp:A=1 | 1cekej:500 | 0kpodm"));
    // Both dialogs were opened and answered.
    EXPECT_EQ(dialogy.Zodpovezeno, 2);
}

TEST(AkceEditor, WrappingTheSelectionIntoALoopAndEditingIt)
{
    Editor t(QStringLiteral("0body | 0zapv | 0stop"));
    t.Vyber({0, 1});
    FalesneDialogy dialogy;
    dialogy.Odpovez<TdlgEditaceCyklu>([](TdlgEditaceCyklu& d) {
        d.findChild<QSpinBox*>(QStringLiteral("edtPocetOpakovani"))->setValue(3);
        Klikni(&d, "OKBtn");
    });
    // Wrapping puts a loop head before the first selected row and its end after the last; the head
    // becomes current.
    t.e.Akce(QStringLiteral("Action_CyklusProVybraneAkce"))->trigger();
    EXPECT_EQ(Po(t.e), QStringLiteral("0cyklf:3 | 1body | 1zapv | 0kcykl | 0stop"));
    EXPECT_EQ(t.e.Strom()->Aktualni(), 0);
    EXPECT_EQ(t.e.Model().Text(0), QStringLiteral("Opakuj : 3 krát"));

    dialogy.Odpovez<TdlgEditaceCyklu>([](TdlgEditaceCyklu& d) {
        EXPECT_EQ(d.findChild<QSpinBox*>(QStringLiteral("edtPocetOpakovani"))->value(), 3);
        Klikni(&d, "OKBtn");
    });
    // A double click on the loop's row opens the loop dialog with the stored count. OK without
    // change rewrites the same loop.
    QTest::mouseDClick(t.e.Strom()->viewport(), Qt::LeftButton, {},
                       t.e.Strom()->visualRect(t.e.Model().IndexPozice(0)).center());
    EXPECT_EQ(Po(t.e), QStringLiteral("0cyklf:3 | 1body | 1zapv | 0kcykl | 0stop"));
    EXPECT_EQ(dialogy.Zodpovezeno, 2);

    // A refused selection shows why and changes nothing.
    MessageCatcher zpravy;
    // After the wrap, {2, 3, 4} holds the inner action, the loop end and the top-level stop, so
    // the selection spans levels and is refused.
    t.Vyber({2, 3, 4});
    // Called directly, past the command's enabled state.
    t.e.PodminkaProVybraneAkce();
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sVyberPodminkaUrovne});
}

TEST(AkceEditor, DeletingAStructureAsksWhatHappensToItsBody)
{
    for (const bool sTelem : {false, true}) {
        Editor t(QStringLiteral("0podmp:A=1 | 1body | 1zapv | 0kpodm | 0stop"));
        t.Vyber({0});
        FalesneDialogy dialogy;
        // Typ 0 is the value the dialog gets when a condition is removed.
        dialogy.Odpovez<TdlgSmazatRidiciStrukturu>([sTelem](TdlgSmazatRidiciStrukturu& d) {
            EXPECT_EQ(d.Typ, 0);
            d.findChild<QRadioButton*>(sTelem ? QStringLiteral("rdbVymazat") : QStringLiteral("rdbPonechat"))->click();
            Klikni(&d, "OKBtn");
        });
        QTest::keyClick(t.e.Strom(), Qt::Key_Delete);
        // Keeping the body lifts its two actions to depth 0. Removing it leaves only the stop.
        EXPECT_EQ(Po(t.e), sTelem ? QStringLiteral("0stop") : QStringLiteral("0body | 0zapv | 0stop"));
        EXPECT_EQ(dialogy.Zodpovezeno, 1);
    }
}

TEST(AkceEditor, DeletingSeveralActionsAsksFirst)
{
    // Each answer is fed to the question; only mrYes removes both actions.
    for (const int odpoved : {mrNo, mrYes}) {
        MessageCatcher zpravy(odpoved);
        Editor t(QStringLiteral("0body | 0zapv | 0stop"));
        t.Vyber({0, 1});
        t.e.Smazat();
        EXPECT_EQ(zpravy.Messages, QStringList{Texty::sOpravduSmazatAkce});
        EXPECT_EQ(Po(t.e), odpoved == mrYes ? QStringLiteral("0stop") : QStringLiteral("0body | 0zapv | 0stop"));
    }
    // A single plain action goes without a question; more than one cannot be edited at once.
    MessageCatcher zpravy;
    Editor t(QStringLiteral("0body | 0zapv"));
    t.Vyber({0, 1});
    // Editing with two actions selected gives one message and opens no dialog.
    t.e.Editovat();
    t.Vyber({1});
    // A single plain action is removed without a question, so only the edit message is recorded.
    t.e.Smazat();
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sNelzeEditovatViceAkci});
    EXPECT_EQ(Po(t.e), QStringLiteral("0body"));
}

TEST(AkceEditor, DroppingIntoAndOutOfALoop)
{
    MessageCatcher zpravy;
    Editor t(QStringLiteral("0body | 0cyklf:2 | 1zapv | 0kcykl | 0stop"));
    t.Vyber({0});
    // The move moves the selected row; the selection follows it to its new position.
    t.e.Presun(3); // on the loop's end: into the body's end
    EXPECT_EQ(Po(t.e), QStringLiteral("0cyklf:2 | 1zapv | 1body | 0kcykl | 0stop"));
    EXPECT_EQ(t.e.Strom()->Vyber(), (std::vector<int>{2}));
    // -1 stands for the area below the last row.
    t.e.Presun(-1); // below the last node: out to the end of the top level
    EXPECT_EQ(Po(t.e), QStringLiteral("0cyklf:2 | 1zapv | 0kcykl | 0stop | 0body"));
    t.Vyber({0, 1, 2, 3});
    // Moving rows onto a position inside their own selection is refused with a message.
    t.e.Presun(1);
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sPresunDoVyberu});
    // The node under a point of the tree, and nothing below the last one.
    EXPECT_EQ(t.e.Strom()->PoziceNaBode(t.e.Strom()->visualRect(t.e.Model().IndexPozice(3)).center()), 3);
    // A point two pixels above the viewport's bottom lies below the five rows, so no row is hit.
    EXPECT_EQ(t.e.Strom()->PoziceNaBode(QPoint(5, t.e.Strom()->viewport()->height() - 2)), -1);
}

TEST(AkceEditor, TheMainWindowsStyleNamesTheEnds)
{
    Editor cary(QStringLiteral("0podmp:A=1 | 0kpodm"), 0);
    // In style 0 the end row has no text and icon 15. Style 1 names the end and uses icon 16.
    EXPECT_EQ(cary.e.Model().Text(1), QString());
    EXPECT_EQ(cary.e.Model().Ikona(1), 15);
    Editor ikony(QStringLiteral("0podmp:A=1 | 0kpodm"), 1);
    EXPECT_EQ(ikony.e.Model().Text(1), QStringLiteral("konec Když"));
    EXPECT_EQ(ikony.e.Model().Ikona(1), 16);
    // The drawing reads the tree: a line-style end draws its green bracket foot.
    const QImage obraz = cary.e.Strom()->viewport()->grab().toImage();
    const QRect r = cary.e.Strom()->visualRect(cary.e.Model().IndexPozice(1));
    // A third of the way down the end row, with integer division: a row from 20 to 39 gives y = 20
    // + 19 / 3 = 26.
    const int y = r.top() + (r.bottom() - r.top()) / 3;
    // The sampled pixel is two pixels inside the row's right edge.
    EXPECT_EQ(obraz.pixelColor(r.right() - 2, y), QColor(0, 128, 0));
}
