// The design page's own rules: a new page, names, deleting, Tab, transition names, the master
// page's look and components, the confirmations of moves and resizes, painting and snapshots.
#include "JadroBezOkna.h"
#include "DesignFixtures.h"
#include "FakeEditorContext.h"
#include "KindFixtures.h"
#include "MessageCatcher.h"
#include "Texty.h"
#include "d_IO.h"
#include "d_komponenty.h"
#include "d_selector.h"
#include "d_utils.h"
#include "dlgPoradiKomponentUnit.h"
#include "qxPopupMenu.h"
#include "v_stranka.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <functional>
#include <QDate>
#include <QListWidget>
#include <QToolButton>
#include <QPushButton>
#include <QContextMenuEvent>
#include <QTest>

namespace {

// Makes a component of type T as a child of the page, gives it a name and geometry and shows it.
// It then raises the overlay again so the overlay stays last in child order, which is why
// IndexKomponenty reports the overlay after every component added this way. The page owns the new
// widget through its Qt parent, so the tests never delete what this returns.
template <class T>
T* pridej(TdesignStranka& page, const QString& jmeno, QRect bounds = QRect(10, 10, 60, 20))
{
    auto* c = new T(&page);
    c->setObjectName(jmeno);
    c->setGeometry(bounds);
    c->show();
    // A newly shown child would otherwise sit above the overlay, and the overlay would no longer
    // catch the clicks and keys that the tests send to it.
    page.Selector->raise();
    return c;
}

// Gives "-" when nothing is selected, so that an empty selection can be compared in the same
// string lists as component names.
QString vybrana(const TdesignStranka& page)
{
    return page.Selector->SelectedControl ? page.Selector->SelectedControl->objectName() : QStringLiteral("-");
}

} // namespace

// Checks what a freshly made page starts with: its size, its changed state, one comment, and the
// overlay child.
TEST(DesignPage, NewPage)
{
    FakeEditorContext editor;
    TdesignStranka page{editor};
    EXPECT_EQ(page.size(), QSize(420, 300));
    // A new page counts as changed from the start, yet the info slot 4 stays empty until a
    // document call reports the page's state.
    EXPECT_TRUE(page.Zmenena());
    EXPECT_EQ(editor.Informace[4], QString()) << "the info panel is not told";
    ASSERT_EQ(page.Komentare.size(), 1);
    // The comment is checked for its date part only: arg() on plain ints gives no zero padding,
    // and the text after the date up to the final full stop is left free.
    EXPECT_TRUE(page.Komentare[0].startsWith(QStringLiteral("Stránka vytvořena ") +
                                              QStringLiteral("%1.%2.%3").arg(QDate::currentDate().day())
                                                  .arg(QDate::currentDate().month())
                                                  .arg(QDate::currentDate().year())));
    EXPECT_TRUE(page.Komentare[0].endsWith(u'.'));
    EXPECT_EQ(page.Selector->objectName(), QStringLiteral("_Selector_"));
    EXPECT_EQ(page.Selector->parentWidget(), &page);
    // The overlay must not take focus by Tab, so Tab presses reach the page's own walk through the
    // components and not Qt's focus chain.
    EXPECT_FALSE(page.Selector->focusPolicy() & Qt::TabFocus);

    // Each document call rewrites slot 4. The slot follows whichever call came last, as the pair
    // of checks that follows shows.
    page.Jadro().Dokument().StrankaUlozena(page);
    EXPECT_EQ(editor.Informace[4], QStringLiteral("nezměněná"));
    page.Jadro().Dokument().OznacStrankuZmenenou(page);
    EXPECT_EQ(editor.Informace[4], QStringLiteral("změněná"));
}

TEST(DesignPage, ComponentNames)
{
    struct Case {
        bool predloha;
        const char* jmeno;
        QString zprava; // empty: accepted
    };
    // Builds the expected message by putting the name in place of %s in the template, so each row
    // can state the exact text the page shows.
    auto msg = [](const QString& text, const char* jmeno) { return QString(text).replace("%s", jmeno); };
    // 33 characters, one more than the longest name in the table (32 characters), which is still
    // accepted, so 32 is the upper bound.
    const QString jmeno33(33, u'a');
    // The rows cover these rules: a leading underscore is reserved for the master page, and a
    // master page needs it; names clash with Tlacitko1 whatever the case; names must not start
    // with a digit, hold a space or a non-ASCII letter, or be empty. The "_selector_" row runs on
    // a master page so the underscore rule passes and only the clash with the overlay's name
    // "_Selector_" is left to reject it.
    const Case cases[] = {
        {false, "Tlacitko2", {}},
        {false, "_Tlacitko1", msg(Texty::sJmenoVyhrazenoPredloze, "_Tlacitko1")},
        {true, "Tlacitko1", msg(Texty::sJmenoNaPredlozeMusiZacinat, "Tlacitko1")},
        {true, "_Tlacitko1", {}},
        {false, "tlacitko1", msg(Texty::sKomponentaUzNaStranceExistuje, "tlacitko1")},
        {false, "TLACITKO1", msg(Texty::sKomponentaUzNaStranceExistuje, "TLACITKO1")},
        {true, "_selector_", msg(Texty::sKomponentaUzNaStranceExistuje, "_selector_")},
        {false, "", msg(Texty::sNeplatneJmenoKomponenty, "")},
        {false, "1Napis", msg(Texty::sNeplatneJmenoKomponenty, "1Napis")},
        {false, "Nápis", msg(Texty::sNeplatneJmenoKomponenty, "Nápis")},
        {false, "Na pis", msg(Texty::sNeplatneJmenoKomponenty, "Na pis")},
        {false, "a23456789012345678901234567890b2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jmeno);
        // A fresh core and page for each row, so that components and flags from one row never
        // reach the next.
        TJadroBezOkna jadro;
        TdesignStranka page{jadro};
        page.NastavPredlohu(c.predloha);
        pridej<TdesignButton>(page, QStringLiteral("Tlacitko1"));
        MessageCatcher catcher;
        // The silent call turns the empty row into a null QString. The call that shows messages
        // passes whatever fromUtf8 gives, so both forms of an empty name are tried.
        EXPECT_EQ(page.JePlatneJmenoKomponenty(QLatin1String(c.jmeno).isEmpty() ? QString() : QString::fromUtf8(c.jmeno), false),
                  c.zprava.isEmpty());
        // With the second argument false the check must raise no message at all, even for a name
        // it rejects.
        EXPECT_TRUE(catcher.Messages.isEmpty()) << "silent when asked to be";
        page.JePlatneJmenoKomponenty(QString::fromUtf8(c.jmeno), true);
        // With true, a rejected name raises exactly one message with the filled-in text, and an
        // accepted one raises none.
        EXPECT_EQ(catcher.Messages, c.zprava.isEmpty() ? QStringList() : QStringList{c.zprava});
    }
    TJadroBezOkna jadro;
    TdesignStranka page{jadro};
    EXPECT_FALSE(page.JePlatneJmenoKomponenty(jmeno33, false));
}

TEST(DesignPage, UniqueComponentNames)
{
    struct Case {
        QStringList jmena;
        bool predloha;
        const char* ocekavane;
    };
    // The page returns the prefix with the smallest positive number not yet used. Only exact
    // matches of prefix plus number block a number: "Napis1x" and "napis1" block nothing, and
    // "Napis0" takes nothing since counting starts at 1. A run of digits too long for a number
    // blocks nothing either. On a master page the prefix gets a leading underscore, so "Napis1"
    // there does not block "_Napis1".
    const Case cases[] = {
        {{"Napis1", "Napis2", "Napis4"}, false, "Napis3"},
        {{"Napis2"}, false, "Napis1"},
        {{"Napis1", "Napis1x"}, false, "Napis2"},
        {{}, false, "Napis1"},
        {{"napis1"}, false, "Napis1"}, // the prefix compares exactly
        {{"Napis1", "Napis3"}, false, "Napis2"},
        {{"Napis1", "Napis2", "Napis3"}, false, "Napis4"},
        {{"Napis0", "Napis1"}, false, "Napis2"},
        {{"Napis01", "Napis1", "Napis2"}, false, "Napis3"},
        {{"Napis99999999999999999999"}, false, "Napis1"},
        {{"_Napis1", "_Napis2"}, true, "_Napis3"},
        {{"Napis1"}, true, "_Napis1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ocekavane);
        TJadroBezOkna jadro;
        TdesignStranka page{jadro};
        page.NastavPredlohu(c.predloha);
        for (const QString& j : c.jmena)
            pridej<TdesignLabel>(page, j);
        EXPECT_EQ(page.UnikatniJmenoKomponenty(QStringLiteral("Napis")), QLatin1String(c.ocekavane));
    }
}

TEST(DesignPage, DeletingSelectsTheNextComponent)
{
    FakeEditorContext editor;
    TdesignStranka page{editor};
    // With nothing selected, the deletion returns without touching the page; the components are
    // added only afterwards.
    page.SmazKomponentu(); // nothing selected: nothing happens
    auto* a = pridej<TdesignButton>(page, QStringLiteral("A"));
    auto* b = pridej<TdesignLabel>(page, QStringLiteral("B"));
    auto* c = pridej<TdesignImage>(page, QStringLiteral("C"));
    Q_UNUSED(a);
    Q_UNUSED(b);

    // C is the last component before the overlay, so the next one wraps round to the first, A.
    page.Selector->SelectControl(c); // the last in child order: the first comes next
    // Marking the page saved first lets the Zmenena check that follows prove that the deletion
    // itself marked the page changed.
    page.Jadro().Dokument().StrankaUlozena(page);
    page.SmazKomponentu();
    EXPECT_EQ(vybrana(page), QStringLiteral("A"));
    EXPECT_EQ(page.findChild<TdesignImage*>(), nullptr);
    EXPECT_TRUE(page.Zmenena());

    // After A goes, the next component in child order is B.
    page.SmazKomponentu();
    EXPECT_EQ(vybrana(page), QStringLiteral("B"));
    // With B gone no component is left, so the selection is empty and info slot 1, which shows the
    // selected component's name, is cleared.
    page.SmazKomponentu(); // the only one left
    EXPECT_EQ(vybrana(page), QStringLiteral("-"));
    EXPECT_EQ(editor.Informace[1], QString());
    // DalsiKomponenta skips the overlay, so on a page holding only the overlay it finds nothing.
    EXPECT_EQ(page.DalsiKomponenta(nullptr, true), nullptr) << "only the selector is left";
    // Each deletion must leave the page's update counter back at zero, so no update stays held
    // after it.
    EXPECT_EQ(page.UpdateCount(), 0);
}

TEST(DesignPage, TabWalksTheComponents)
{
    TJadroBezOkna editor;
    TdesignStranka page{editor};
    page.show();
    // On a page without components Tab must not select the overlay or anything else.
    QTest::keyClick(page.Selector, Qt::Key_Tab);
    EXPECT_EQ(vybrana(page), QStringLiteral("-")) << "no components: nothing to select";

    pridej<TdesignLabel>(page, QStringLiteral("A"));
    pridej<TdesignButton>(page, QStringLiteral("B"));
    pridej<TdesignEdit>(page, QStringLiteral("C"));
    // The walk is checked later through focusWidget, so the overlay must hold the focus before the
    // keys are sent.
    page.Selector->setFocus();
    QStringList walk;
    auto klavesa = [&](Qt::Key key, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(page.Selector, key, mod);
        walk << vybrana(page);
    };
    // Four Tabs go A, B, C and wrap round to A.
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    // Shift+Tab and Backtab both step backwards: from A it wraps round to C, then B, then A.
    klavesa(Qt::Key_Tab, Qt::ShiftModifier);
    klavesa(Qt::Key_Backtab, Qt::ShiftModifier);
    klavesa(Qt::Key_Backtab, Qt::ShiftModifier);
    // Ctrl+Tab is not treated as a step, so the selection stays on A.
    klavesa(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(walk, QStringList({"A", "B", "C", "A", "C", "B", "A", "A"}));
    EXPECT_EQ(page.focusWidget(), page.Selector) << "Tab never leaves the overlay";

    // Backward with nothing selected starts at the first too.
    page.Selector->SelectControl(nullptr);
    // Backward from an empty selection starts at the first component, just as forward does.
    klavesa(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(walk.last(), QStringLiteral("A"));
}

TEST(DesignPage, HitTestTakesTheTopmostVisibleComponent)
{
    TJadroBezOkna jadro;
    TdesignStranka page{jadro};
    auto* a = pridej<TdesignButton>(page, QStringLiteral("A"), QRect(10, 10, 50, 50));
    auto* b = pridej<TdesignButton>(page, QStringLiteral("B"), QRect(30, 30, 50, 50));
    // The overlap of A and B belongs to B, which came later in child order and so lies on top.
    EXPECT_EQ(page.KomponentaVBode(QPoint(40, 40)), b);
    EXPECT_EQ(page.KomponentaVBode(QPoint(15, 15)), a);
    // (59, 59) is inside both A (10..59) and B (30..79), and the topmost one, B, wins.
    EXPECT_EQ(page.KomponentaVBode(QPoint(59, 59)), b);
    EXPECT_EQ(page.KomponentaVBode(QPoint(80, 80)), nullptr) << "right and bottom lie outside";
    EXPECT_EQ(page.KomponentaVBode(QPoint(200, 200)), nullptr);
    // Hidden components are passed over, so the point under B falls to A.
    b->hide();
    EXPECT_EQ(page.KomponentaVBode(QPoint(40, 40)), a);
    // IndexKomponenty gives the position in the page's child order, and -1 for null.
    EXPECT_EQ(page.IndexKomponenty(a), 0);
    EXPECT_EQ(page.IndexKomponenty(b), 1);
    EXPECT_EQ(page.IndexKomponenty(page.Selector), 2) << "the overlay is raised over what is added";
    EXPECT_EQ(page.IndexKomponenty(nullptr), -1);
}

TEST(DesignPage, TransitionNamesOfThePage)
{
    TJadroBezOkna jadro;
    TdesignStranka page{jadro};
    // Entries with code "kon" are gathered by SeznamKoncuStranky and those with "vol" by
    // SeznamVolaniStranky, from the page itself and from every component. Other codes, such as
    // "podmp" or "kpodm", are not gathered.
    page.Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    page.Akce.Add(QStringLiteral("vol"), QStringLiteral("napoveda"), 0);
    auto* b = pridej<TdesignButton>(page, QStringLiteral("B"));
    b->Akce.Add(QStringLiteral("podmp"), QStringLiteral("BODY>1"), 0);
    b->Akce.Add(QStringLiteral("kon"), QStringLiteral("Dalsi"), 1); // the same name in other case
    b->Akce.Add(QStringLiteral("kon"), QStringLiteral("konec"), 1);
    b->Akce.Add(QStringLiteral("KON"), QStringLiteral("nic"), 1); // codes compare exactly
    b->Akce.Add(QStringLiteral("kpodm"), QString(), 0);
    auto* d = pridej<TdesignBudik>(page, QStringLiteral("D"));
    d->Akce.Add(QStringLiteral("kon"), QStringLiteral("casVyprsel"), 0);
    d->Akce.Add(QStringLiteral("vol"), QStringLiteral("Napoveda"), 0);
    auto* l = pridej<TdesignLabel>(page, QStringLiteral("L"));
    Q_UNUSED(l);

    // The lists come sorted and without duplicates. Names that differ only in case count once, and
    // the page's own spelling ("dalsi", "napoveda") is kept over a component's ("Dalsi",
    // "Napoveda"). "nic" is missing because its code "KON" is not "kon".
    QStringList konce, volani;
    page.SeznamKoncuStranky(konce);
    page.SeznamVolaniStranky(volani);
    EXPECT_EQ(konce, QStringList({"casVyprsel", "dalsi", "konec"}));
    EXPECT_EQ(volani, QStringList({"napoveda"}));
    // The counts match the lists once duplicates are dropped: 3 and 1.
    EXPECT_EQ(page.PocetKoncuStranky(), 3);
    EXPECT_EQ(page.PocetVolaniStranky(), 1);
    // The lookup ignores case, so "KONEC" finds "konec". "nic" is not found since its entry was
    // never gathered.
    EXPECT_TRUE(page.JeKonecStranky(QStringLiteral("KONEC")));
    EXPECT_FALSE(page.JeKonecStranky(QStringLiteral("nic")));
    EXPECT_TRUE(page.JeVolaniStranky(QStringLiteral("napoveda")));
}

TEST(DesignPage, MasterPageLendsItsLookAndGivesItBack)
{
    FakeEditorContext editor;
    TdesignStranka predloha{editor};
    predloha.NastavPredlohu(true);
    predloha.setGeometry(5, 6, 500, 400);
    predloha.SetFormShape(fshpEllipse);
    TFont font = predloha.Font();
    font.Name = QStringLiteral("Courier New");
    predloha.SetFont(font);
    predloha.SetColor(clYellow);
    // PujcPredlohu makes this page the editor's master page, so later PouzijPredlohu calls on
    // other pages of the same editor copy from it.
    editor.PujcPredlohu(&predloha);

    TdesignStranka page{editor};
    page.setGeometry(70, 80, 300, 200);
    page.SetColor(clRed);
    // Only the properties whose flags are set are taken from the master. Before overwriting each
    // one, the page keeps its own value in Vlastni and sets the matching Drzi flag.
    page.PouzitZPredlohy = mpPoziceAVelikost | mpFont | mpPozadi;
    page.PouzijPredlohu();
    EXPECT_EQ(page.geometry(), predloha.geometry());
    EXPECT_EQ(page.Font().Name, QStringLiteral("Courier New"));
    EXPECT_EQ(page.Color(), clYellow);
    // The shape flag is not in PouzitZPredlohy, so the page keeps its default rectangle even
    // though the master is an ellipse.
    EXPECT_EQ(page.FormShape(), fshpRectangle) << "the shape flag is off";
    EXPECT_TRUE(page.Vlastni.DrziGeometrii && page.Vlastni.DrziFont && page.Vlastni.DrziPozadi);
    EXPECT_FALSE(page.Vlastni.DrziTvar);
    // The page's own colour, red, is kept in Vlastni while the master's yellow is shown.
    EXPECT_EQ(page.Vlastni.Color, clRed);

    // Applying again keeps what was saved first.
    page.PouzijPredlohu();
    EXPECT_EQ(page.Vlastni.Color, clRed);

    // Dropping flags gives back the saved geometry and colour and clears their Drzi flags, while
    // the font, still flagged, stays the master's.
    page.PouzitZPredlohy = mpFont;
    page.PouzijPredlohu();
    EXPECT_EQ(page.geometry(), QRect(70, 80, 300, 200));
    EXPECT_EQ(page.Color(), clRed);
    EXPECT_EQ(page.Font().Name, QStringLiteral("Courier New"));
    EXPECT_FALSE(page.Vlastni.DrziGeometrii || page.Vlastni.DrziPozadi);

    // Without a master page everything saved comes back.
    editor.VratPredlohu();
    page.PouzijPredlohu();
    EXPECT_EQ(page.Font().Name, QStringLiteral("Arial"));
    EXPECT_FALSE(page.Vlastni.DrziFont);
    // Applying or giving back the master's look must leave no update held open.
    EXPECT_EQ(page.UpdateCount(), 0);
}

TEST(DesignPage, MovedPageThatFollowsTheMasterPage)
{
    // The question about the move is answered with each of the two replies in turn, and
    // MessageCatcher returns that reply.
    for (int odpoved : {mrNo, mrYes}) {
        SCOPED_TRACE(odpoved);
        FakeEditorContext editor;
        TdesignStranka predloha{editor};
        predloha.NastavPredlohu(true);
        predloha.move(15, 25);
        editor.PujcPredlohu(&predloha);
        TdesignStranka page{editor};
        page.PouzitZPredlohy = mpPoziceAVelikost;
        page.PouzijPredlohu();
        // Marking the page saved first lets the Zmenena checks that follow show only what the
        // answer to the move did.
        page.Jadro().Dokument().StrankaUlozena(page);

        MessageCatcher catcher(odpoved);
        // The test moves the page itself and then calls PresunutiStranky in the way a move
        // notification would.
        page.move(200, 150); // the author's move, then its notification
        page.PresunutiStranky();
        ASSERT_EQ(catcher.Messages, QStringList{Texty::sPresunutaStrankaPodlePredlohy});
        // "No" puts the page back at the master's position and keeps it following the master,
        // unchanged. "Yes" keeps the new position, clears every flag, stores Left = 200 in Vlastni
        // and marks the page changed.
        if (odpoved == mrNo) {
            EXPECT_EQ(page.pos(), QPoint(15, 25));
            EXPECT_EQ(page.PouzitZPredlohy, mpPoziceAVelikost);
            EXPECT_FALSE(page.Zmenena());
        } else {
            EXPECT_EQ(page.pos(), QPoint(200, 150));
            EXPECT_EQ(page.PouzitZPredlohy, 0);
            EXPECT_EQ(page.Vlastni.Left, 200);
            EXPECT_TRUE(page.Zmenena());
        }
    }
}

TEST(DesignPage, MovedPageWithAutomaticPosition)
{
    for (int odpoved : {mrNo, mrYes}) {
        TJadroBezOkna editor;
        TdesignStranka page{editor};
        // With an automatic position the page asks before it leaves it: "yes" turns it into
        // fpCustom, and "no" keeps fpTopLeft.
        page.SetFormPosition(fpTopLeft);
        MessageCatcher catcher(odpoved);
        page.move(200, 150);
        page.PresunutiStranky();
        EXPECT_EQ(catcher.Messages, QStringList{Texty::sPresunutaStrankaAutomaticky});
        EXPECT_EQ(page.FormPosition(), odpoved == mrYes ? fpCustom : fpTopLeft);
    }
    // An ordinary page just counts as changed.
    TJadroBezOkna editor;
    TdesignStranka page{editor};
    page.Jadro().Dokument().StrankaUlozena(page);
    MessageCatcher catcher;
    // A page with neither a master nor an automatic position asks nothing and only counts as
    // changed.
    page.PresunutiStranky();
    EXPECT_TRUE(catcher.Messages.isEmpty());
    EXPECT_TRUE(page.Zmenena());
}

TEST(DesignPage, RefusedResizeOfAFullScreenPageComesBack)
{
    TJadroBezOkna editor;
    TdesignStranka page{editor};
    page.setGeometry(40, 50, 420, 300);
    // Pending events are handled so that the geometry recorded in PosledniRozmery below is the
    // settled one.
    QApplication::processEvents();
    page.SetFormSize(fsFullScreen);
    page.PosledniRozmery = page.geometry();
    {
        MessageCatcher catcher(mrNo);
        // A full-screen page asks before it can be resized. "No" refuses and sets VratitRozmery,
        // so the next move notification puts the old geometry back.
        EXPECT_FALSE(page.MuzeZmenitVelikost());
        EXPECT_EQ(catcher.Messages, QStringList{Texty::sVelikostStrankyPresObrazovku});
    }
    EXPECT_TRUE(page.VratitRozmery);
    page.setGeometry(40, 50, 600, 500);
    // The notification restores PosledniRozmery (420 × 300) in place of the new 600 × 500 and
    // clears VratitRozmery, so the restore runs once.
    page.PresunutiStranky();
    EXPECT_EQ(page.geometry(), QRect(40, 50, 420, 300));
    EXPECT_FALSE(page.VratitRozmery);

    MessageCatcher catcher(mrYes);
    // "Yes" allows the resize and turns the page's size into fsCustom.
    EXPECT_TRUE(page.MuzeZmenitVelikost());
    EXPECT_EQ(page.FormSize(), fsCustom);
    // The program's own resizes ask nothing.
    page.SetFormSize(fsFullScreen);
    catcher.Messages.clear();
    // While a TFormUpdateGuard is held, resizes count as the program's own: they are allowed and
    // nothing is asked, even for a full-screen page.
    TFormUpdateGuard guard(page);
    EXPECT_TRUE(page.MuzeZmenitVelikost());
    EXPECT_TRUE(catcher.Messages.isEmpty());
}

TEST(DesignPage, ClosingTheMasterPageOrATemplateIsRefused)
{
    FakeEditorContext editor;
    TdesignStranka predloha{editor};
    predloha.NastavPredlohu(true);
    predloha.EditaceSablony = true;
    predloha.show();
    MessageCatcher catcher;
    // A master page that is also a template refuses to close and gives both messages, the master
    // one first, and it stays visible.
    EXPECT_FALSE(predloha.close());
    EXPECT_EQ(catcher.Messages, QStringList({Texty::sPredlohuNelzeZavrit, Texty::sSablonuNelzeZavrit}));
    EXPECT_TRUE(predloha.isVisible());

    TdesignStranka page{editor};
    page.show();
    // Clearing the record of calls leaves only those caused by closing the ordinary page, which
    // tells the editor that its visibility is now 0.
    editor.Volani.clear();
    EXPECT_TRUE(page.close());
    EXPECT_EQ(editor.Volani, QStringList{QStringLiteral("UpdateViditelnostStranky 0")});
}

TEST(DesignPage, MasterComponentsAreGhostsVeiledAndNotSelectable)
{
    FakeEditorContext editor;
    // The grid is turned off so that no grid dot falls on the sampled pixels.
    editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.MrizkaZobrazena = false; });
    TdesignStranka predloha{editor};
    predloha.NastavPredlohu(true);
    predloha.SetColor(clWhite);
    auto* titulek = pridej<TdesignImage>(predloha, QStringLiteral("_Pruh"), QRect(20, 20, 80, 40));
    titulek->SetBackgroundStyle(SingleColor);
    titulek->SetBackgroundColor(clBlue);
    editor.PujcPredlohu(&predloha);

    TdesignStranka page{editor};
    page.SetColor(clWhite);
    // Samples two neighbouring pixels, (50, 40) and (51, 40), inside the master's blue image
    // (20..99, 20..59), taken either from a live grab or from a snapshot.
    auto pixels = [&](bool snapshot = false) {
        QImage shot;
        if (snapshot) {
            QPixmap pm;
            page.VytvorNahled(pm, false);
            shot = pm.toImage();
        } else {
            shot = page.grab().toImage();
        }
        return std::pair{shot.pixelColor(50, 40), shot.pixelColor(51, 40)};
    };
    EXPECT_EQ(pixels().first, QColor(Qt::white)) << "without the flag the page shows no ghost";

    // With the component flag set, the master's components are drawn on the page. When they are
    // not marked they show as plain blue.
    page.PouzitZPredlohy = mpKomponenty;
    editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.OznacovatKomponentyPredlohy = false; });
    EXPECT_EQ(pixels().first, QColor(Qt::blue));
    EXPECT_EQ(pixels().second, QColor(Qt::blue));
    // When marked, they are veiled: the two neighbours differ, one keeps the image's blue and the
    // other shows the page's white.
    editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.OznacovatKomponentyPredlohy = true; });
    auto [a, b] = pixels();
    EXPECT_NE(a, b) << "the veil alternates pixels";
    EXPECT_TRUE(a == QColor(Qt::white) || b == QColor(Qt::white));
    EXPECT_TRUE(a == QColor(Qt::blue) || b == QColor(Qt::blue));
    // A master component drawn on the page is not one of the page's components, so hit-testing
    // finds nothing there.
    EXPECT_EQ(page.KomponentaVBode(QPoint(50, 40)), nullptr);

    // A snapshot without master components shows none, nor the grid.
    editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.MrizkaZobrazena = true; });
    const auto snap = pixels(true);
    EXPECT_EQ(snap.first, QColor(Qt::white));
    QPixmap pm;
    page.VytvorNahled(pm, false);
    EXPECT_EQ(pm.toImage().pixelColor(10, 10), QColor(Qt::white)) << "no grid dot";
    // The snapshot turns the flags off only while it draws and sets them back afterwards, with
    // KresliNahled cleared again.
    EXPECT_EQ(page.PouzitZPredlohy, mpKomponenty) << "the flags come back";
    EXPECT_FALSE(page.KresliNahled);
    EXPECT_EQ(page.grab().toImage().pixelColor(10, 10), ToQColor(editor.NastaveniNavrhu().BarvaMrizky)) << "grid dot";
}

// The dots come from a tile of several steps: every step of every size must still get its dot,
// across the tile's seams too, and nothing between the dots.
TEST(DesignPage, GridDotsStandOnEveryStepAndNowhereElse)
{
    FakeEditorContext editor;
    editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.MrizkaZobrazena = true; });
    editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.BarvaMrizky = 0xFF0000; }); // blue
    TdesignStranka page{editor};
    page.SetColor(clWhite);
    // A page of uneven size gives tile seams and edges at many places for the steps tried below.
    page.resize(333, 271);
    for (const int krok : {1, 3, 10, 37, 128}) {
        SCOPED_TRACE(krok);
        editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.VelikostMrizky = static_cast<std::uint8_t>(krok); });
        const QImage shot = page.grab().toImage();
        int chyb = 0;
        // Leaving a 10-pixel margin on each side, every pixel is checked: a dot exactly where both
        // coordinates divide by the step, and white elsewhere. With a step of 1 that means every
        // pixel is blue.
        for (int x = 10; x < page.width() - 10; ++x)
            for (int y = 10; y < page.height() - 10; ++y) {
                const QColor ocekavana = x % krok == 0 && y % krok == 0 ? QColor(Qt::blue) : QColor(Qt::white);
                // Every miss is counted, but only the first three are reported, so a broken tile
                // does not flood the output.
                if (shot.pixelColor(x, y) != ocekavana && chyb++ < 3)
                    ADD_FAILURE() << x << "," << y << " " << shot.pixelColor(x, y).name().toStdString();
            }
        EXPECT_EQ(chyb, 0);
    }
    // Another colour is another tile.
    editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.VelikostMrizky = 10; });
    editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.BarvaMrizky = 0x0000FF; }); // red
    EXPECT_EQ(page.grab().toImage().pixelColor(20, 20), QColor(Qt::red));
}

// Counts the paints a widget gets.
class Kresleni : public QObject {
public:
    // The number of paint events seen by the widget this filter is installed on.
    int Pocet = 0;
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Paint)
            ++Pocet;
        // Returning false lets every event, paints included, go on to the widget.
        return false;
    }
};

// A page follows the settings of its own editor through the core's change signal: a change
// repaints it without a refresh by hand, an unchanged value or another editor's change does
// not, and two pages of two editors in one process each draw the grid their editor says.
TEST(DesignPage, FollowsItsOwnEditorsSettingsAndNoOtherOnes)
{
    FakeEditorContext prvni;
    FakeEditorContext druhy;
    TdesignStranka a{prvni};
    TdesignStranka b{druhy};
    Kresleni kresleniA, kresleniB;
    for (auto [page, kresleni] : {std::pair{&a, &kresleniA}, std::pair{&b, &kresleniB}}) {
        page->SetColor(clWhite);
        page->resize(200, 150);
        page->show();
        // Waiting until each window is exposed lets its first paints happen before the filter is
        // installed, so they are not counted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
        page->installEventFilter(kresleni);
    }
    QApplication::processEvents();
    // The dot colour of default settings, which both editors start with.
    const QColor tecka = ToQColor(TNastaveniNavrhu{}.BarvaMrizky);
    auto bod = [](TdesignStranka& page, int x, int y) { return page.grab().toImage().pixelColor(x, y); };

    // Each step changes only the first editor's settings, says whether a repaint of its page is
    // expected, and gives the colours expected at (10, 10) and (20, 20). With a step of 20, (10,
    // 10) is no longer a grid point but (20, 20) still is.
    const struct {
        const char* popis;
        std::function<void(TNastaveniNavrhu&)> uprava;
        bool prekresli;
        QColor na10, na20; // the page of the first editor at (10, 10) and (20, 20)
    } kroky[] = {
        {"the same value", [](TNastaveniNavrhu&) {}, false, tecka, tecka},
        {"a step of 20", [](TNastaveniNavrhu& n) { n.VelikostMrizky = 20; }, true, Qt::white, tecka},
        {"the grid hidden", [](TNastaveniNavrhu& n) { n.MrizkaZobrazena = false; }, true, Qt::white, Qt::white},
        {"shown again at 10", [](TNastaveniNavrhu& n) { n = TNastaveniNavrhu{}; }, true, tecka, tecka},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.popis);
        kresleniA.Pocet = kresleniB.Pocet = 0;
        prvni.UpravNastaveniNavrhu(k.uprava);
        if (k.prekresli) {
            // A change must repaint the page on its own, so the test waits up to two seconds for
            // the first paint.
            EXPECT_TRUE(QTest::qWaitFor([&] { return kresleniA.Pocet > 0; }, 2000));
        }
        // After pending events are handled, an unchanged value must still have caused no paint.
        // The counts are read before bod() grabs the pages, so they reflect only the settings
        // change.
        QApplication::processEvents();
        if (!k.prekresli) {
            EXPECT_EQ(kresleniA.Pocet, 0);
        }
        EXPECT_EQ(kresleniB.Pocet, 0) << "another editor's page";
        EXPECT_EQ(bod(a, 10, 10), k.na10);
        EXPECT_EQ(bod(a, 20, 20), k.na20);
        EXPECT_EQ(bod(b, 10, 10), tecka) << "another editor's page keeps its grid";
    }
    // The second editor's change reaches only its own page, and the first editor's settings stay
    // as they were.
    druhy.UpravNastaveniNavrhu([](TNastaveniNavrhu& n) { n.MrizkaZobrazena = false; });
    EXPECT_EQ(bod(b, 10, 10), QColor(Qt::white));
    EXPECT_EQ(bod(a, 10, 10), tecka);
    EXPECT_TRUE(prvni.NastaveniNavrhu().MrizkaZobrazena);
}

TEST(DesignPage, AReadPageIsUnchangedAndStaysSoWhenShown)
{
    FakeEditorContext editor;
    fixtures::Page p;
    p.Data.Left = 30;
    p.Data.Top = 40;
    p.Components = {fixtures::ButtonRecord(fixtures::Button())};
    TdesignStranka page{editor};
    // A page read from a record starts unchanged and the info slot reports it so.
    designfix::Nacti(page, fixtures::PageRecord(p));
    EXPECT_FALSE(page.Zmenena());
    EXPECT_EQ(editor.Informace[4], QStringLiteral("nezměněná"));
    // Showing the page, and what follows from it, must not mark it changed, and the overlay must
    // then cover the whole page.
    page.show();
    QApplication::processEvents();
    EXPECT_FALSE(page.Zmenena());
    EXPECT_EQ(page.Selector->geometry(), page.rect());
    // Writing the page gives back the very bytes it was read from.
    EXPECT_EQ(designfix::Zapis(page), fixtures::PageRecord(p));
}

TEST(DesignPage, PopupMenuFollowsTheSelection)
{
    FakeEditorContext editor;
    TdesignStranka page{editor};
    page.show();
    QApplication::processEvents();
    QStringList captions;
    for (QAction* a : page.PopupMenu_design()->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The menu's entries in order, with each separator written as "-".
    EXPECT_EQ(captions, QStringList({"Zarovnat ke mřížce", "Přenést dozadu", "Přenést dopředu", "-",
                                     "Vlastnosti komponenty", "Pořadí komponent", "-", "Vlastnosti stránky", "-",
                                     "Úpravy"}));
    EXPECT_EQ(page.Action_VlastnostiKomponenty()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    // Sums the four actions that need a selected component, so 0 means all are off and 4 means all
    // are on.
    auto enabled = [&] {
        return page.Action_ZarovnatKeMrizce()->isEnabled() + page.Action_PrenestDozadu()->isEnabled() +
               page.Action_PrenestDopredu()->isEnabled() + page.Action_VlastnostiKomponenty()->isEnabled();
    };
    EXPECT_EQ(enabled(), 0);
    // The order dialog and the page properties stay enabled without a selection.
    EXPECT_TRUE(page.Action_PoradiKomponent()->isEnabled());
    EXPECT_TRUE(page.Action_VlastnostiStranky()->isEnabled());

    auto* a = pridej<TdesignButton>(page, QStringLiteral("A"), QRect(13, 27, 40, 20));
    auto* b = pridej<TdesignButton>(page, QStringLiteral("B"), QRect(30, 30, 40, 20));
    page.Selector->SelectControl(a);
    EXPECT_EQ(enabled(), 4);
    page.Jadro().Dokument().StrankaUlozena(page);
    // With the default step of 10, (13, 27) snaps to the nearest grid point (10, 30), and the page
    // counts as changed.
    page.Action_ZarovnatKeMrizce()->trigger();
    EXPECT_EQ(a->pos(), QPoint(10, 30));
    EXPECT_TRUE(page.Zmenena());
    // Bringing A forward makes it the top component over the overlap at (35, 35); sending it back
    // gives the overlap to B again.
    page.Action_PrenestDopredu()->trigger();
    EXPECT_EQ(page.KomponentaVBode(QPoint(35, 35)), a);
    page.Action_PrenestDozadu()->trigger();
    EXPECT_EQ(page.KomponentaVBode(QPoint(35, 35)), b);

    // Opening the menu gives up a pending placement.
    editor.Volani.clear();
    page.NastavVkladanouKomponentu(QStringLiteral("Napis"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 200), page.Selector->mapToGlobal(QPoint(200, 200)));
    // A context-menu event on the overlay at a free spot cancels the pending placement, reported
    // by the call VratPaletuNaSipku, and opens the menu.
    QApplication::sendEvent(page.Selector, &event);
    EXPECT_EQ(editor.Volani, QStringList{QStringLiteral("VratPaletuNaSipku")});
    EXPECT_TRUE(page.PopupMenu_design()->isVisible());
    page.PopupMenu_design()->close();
    // Clearing the selection turns the four actions off again, even after the menu was shown.
    page.Selector->SelectControl(nullptr);
    EXPECT_EQ(enabled(), 0);
}

TEST(DesignPage, ItsMenuIsMadeWhenFirstNeededAndAltReturnWorksBeforeThat)
{
    TJadroBezOkna editor;
    TdesignStranka page{editor};
    auto* b = pridej<TdesignButton>(page, QStringLiteral("Dalsi"));
    page.show();
    page.activateWindow();
    // The Alt+Return shortcut only fires in the active window, so the test waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto menu = [&page] { return page.findChild<TqxPopupMenu*>(QStringLiteral("PopupMenu_design")); };
    // Showing and activating the page does not yet create the menu.
    EXPECT_EQ(menu(), nullptr);
    // Without a selection the shortcut does nothing; with one it opens the component's dialog.
    QTest::keyClick(page.Selector, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    page.Selector->SelectControl(b);
    QString otevreny;
    FalesneDialogy dialogy;
    // The component dialog is answered as soon as it shows: its title is recorded and it is
    // rejected, so the test does not block.
    dialogy.Odpovez<QDialog>([&otevreny](QDialog& d) {
        otevreny = d.windowTitle();
        d.reject();
    });
    QTest::keyClick(page.Selector, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(otevreny, QStringLiteral("Komponenta TLAČÍTKO"));
    // The shortcut worked without building the menu.
    EXPECT_EQ(menu(), nullptr);
    // The menu made afterwards holds that same action and follows the selection from the start.
    EXPECT_TRUE(page.PopupMenu_design()->actions().contains(page.Action_VlastnostiKomponenty()));
    EXPECT_TRUE(page.Action_PrenestDozadu()->isEnabled());
    page.Selector->SelectControl(nullptr);
    EXPECT_FALSE(page.Action_PrenestDozadu()->isEnabled());
    EXPECT_FALSE(page.Action_VlastnostiKomponenty()->isEnabled());
}

TEST(DesignPage, ActivationMakesThePageTheActiveOne)
{
    FakeEditorContext editor;
    TdesignStranka page{editor};
    page.SetName(QStringLiteral("Uvod"));
    auto* b = pridej<TdesignButton>(page, QStringLiteral("Dalsi"));
    page.Selector->SelectControl(b);
    page.show();
    page.activateWindow();
    // Activation makes the page the editor's active one and fills the info slots: slot 0 with the
    // page name, slot 1 with the selected component, and slot 4 with "změněná", since a new page
    // counts as changed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    EXPECT_EQ(editor.AktivniStranka, &page);
    EXPECT_TRUE(editor.Volani.contains(QStringLiteral("VratPaletuNaSipku")));
    EXPECT_TRUE(editor.Volani.contains(QStringLiteral("UpdateVybranouStrankuVSeznamu")));
    EXPECT_TRUE(editor.Volani.contains(QStringLiteral("UpdateViditelnostStranky 1")));
    EXPECT_EQ(editor.Informace[0], QStringLiteral("Uvod"));
    EXPECT_EQ(editor.Informace[1], QStringLiteral("Dalsi"));
    EXPECT_EQ(editor.Informace[4], QStringLiteral("změněná"));
    EXPECT_EQ(page.focusWidget(), page.Selector);
}

TEST(DesignPage, CancelledPageDialogLeavesTheRecordAsItWas)
{
    FakeEditorContext editor;
    fixtures::Page p;
    p.Data.Left = 100;
    p.Data.Vlastni.Left = 5;
    TdesignStranka page{editor};
    designfix::Nacti(page, fixtures::PageRecord(p));
    // The page's bytes before the dialog, to compare with what is written after Storno.
    const QByteArray pred = designfix::Zapis(page);
    // The author presses Storno in the page dialog as soon as it shows.
    FalesneDialogy dialogy;
    dialogy.Odpovez<Tv_stranka_dlg>([](Tv_stranka_dlg& d) {
        // Storno is clicked as soon as the dialog shows, so VlastnostiStranky returns without
        // running its OK path.
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("StornoBtn")), Qt::LeftButton);
    });
    EXPECT_NE(page.VlastnostiStranky(), mrOk);
    EXPECT_EQ(dialogy.Zodpovezeno, 1);
    // The dialog-open flag must be cleared again even though the dialog was cancelled.
    EXPECT_FALSE(page.OtevrenyDialog);
    EXPECT_FALSE(page.Zmenena());
    EXPECT_EQ(page.Vlastni.Left, 5);
    EXPECT_EQ(designfix::Zapis(page), pred);
    // Cancelling must call nothing on the editor; any calls that did happen are printed.
    EXPECT_TRUE(editor.Volani.isEmpty()) << editor.Volani.join(u',').toStdString();
}

// The page's "Pořadí komponent" (pop-up menu and main menu alike) shows the focusable components
// in their tab order; OK numbers them from 1 in the order the author set and marks the page
// changed, Storno changes nothing.
TEST(DesignPage, TabOrderDialogRenumbersTheComponents)
{
    // The author brings the button up to the top and the edit line down below the calculator.
    struct Pripad {
        const char* tlacitko; // the button that ends the dialog
        int tlacitkoPoradi, editPoradi, kalkulackaPoradi;
        bool zmenena;
    } pripady[] = {
        {"OKBtn", 1, 3, 2, true},
        {"CancelBtn", 3, 1, 2, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tlacitko);
        TJadroBezOkna editor;
        TdesignStranka page{editor};
        auto* tlacitko = pridej<TdesignButton>(page, QStringLiteral("Tlacitko"));
        auto* edit = pridej<TdesignEdit>(page, QStringLiteral("Edit"));
        auto* kalkulacka = pridej<TdesignKalkulacka>(page, QStringLiteral("Kalkulacka"));
        // A label has no place in the tab order and must not appear in the dialog.
        pridej<TdesignLabel>(page, QStringLiteral("Napis")); // no part of the tab order
        NastavPoradiKomponenty(tlacitko, 3);
        NastavPoradiKomponenty(edit, 1);
        NastavPoradiKomponenty(kalkulacka, 2);
        // Marking the page saved first lets the Zmenena check tell OK from Storno.
        page.Jadro().Dokument().StrankaUlozena(page);

        QStringList ukazano;
        FalesneDialogy dialogy;
        // The list is read before any moves, so it shows the order the dialog opened with.
        dialogy.Odpovez<TdlgPoradiKomponent>([&](TdlgPoradiKomponent& d) {
            for (int i = 0; i < d.ListBoxPoradi()->count(); ++i)
                ukazano << d.ListBoxPoradi()->item(i)->text();
            d.ListBoxPoradi()->setCurrentRow(2);
            QTest::mouseClick(d.UpBtn(), Qt::LeftButton);
            QTest::mouseClick(d.UpBtn(), Qt::LeftButton);
            d.ListBoxPoradi()->setCurrentRow(1);
            QTest::mouseClick(d.DownBtn(), Qt::LeftButton);
            QTest::mouseClick(d.DownBtn(), Qt::LeftButton); // already last: nothing
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(p.tlacitko)), Qt::LeftButton);
        });
        page.Action_PoradiKomponent()->trigger();
        ASSERT_EQ(dialogy.Zodpovezeno, 1) << "the dialog was shown";
        EXPECT_EQ(ukazano, QStringList({"Edit", "Kalkulacka", "Tlacitko"})) << "in the current tab order";
        EXPECT_EQ(PoradiKomponenty(tlacitko), p.tlacitkoPoradi);
        EXPECT_EQ(PoradiKomponenty(edit), p.editPoradi);
        EXPECT_EQ(PoradiKomponenty(kalkulacka), p.kalkulackaPoradi);
        EXPECT_EQ(page.Zmenena(), p.zmenena);
    }
}

namespace {

// The page's components in child order, as kind tag and name.
QStringList detiVPoradi(const TdesignStranka& page)
{
    // Pairs each direct child that has a component kind with its child index, then sorts by that
    // index. Children with no kind, such as the overlay, are left out.
    std::vector<std::pair<int, QString>> deti;
    for (QWidget* w : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (DruhKomponenty(w) != TDruhKomponenty::Zadny)
            deti.emplace_back(page.IndexKomponenty(w), TagDruhu(DruhKomponenty(w)) + QLatin1Char(':') + w->objectName());
    std::sort(deti.begin(), deti.end());
    QStringList r;
    for (const auto& [i, jmeno] : deti)
        r << jmeno;
    return r;
}

// The components in the order the page's record holds them: where each one's own record
// starts in the page's bytes.
QStringList zapsaneVPoradi(TdesignStranka& page)
{
    // Writes the whole page once, then writes each component on its own and looks for those bytes
    // inside the page's record. The offset found orders the components as the record stores them.
    const QByteArray zaznam = designfix::Zapis(page);
    std::vector<std::pair<qsizetype, QString>> mista;
    for (QWidget* w : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (DruhKomponenty(w) == TDruhKomponenty::Zadny)
            continue;
        const QByteArray vlastni = fixtures::Write([w](TqxWriter& wr) { WriteDesignComponent(wr, w); });
        mista.emplace_back(zaznam.indexOf(vlastni), TagDruhu(DruhKomponenty(w)) + QLatin1Char(':') + w->objectName());
    }
    std::sort(mista.begin(), mista.end());
    QStringList r;
    for (const auto& [kde, jmeno] : mista)
        r << (kde < 0 ? QStringLiteral("?") : QString()) + jmeno;
    return r;
}

} // namespace

TEST(DesignPage, WindowlessComponentsComeFirstInChildOrderStackingAndTheRecord)
{
    using namespace fixtures;
    Edit e;
    e.Name = QStringLiteral("E1");
    Countdown b;
    b.Name = QStringLiteral("B1");
    struct Pripad {
        const char* nazev;
        std::vector<std::function<void(TqxWriter&)>> zaznamy;
        QStringList poradi;
    };
    // Each row gives the records in reading order and the order expected both among the children
    // and in the written record. In the first row the countdown read second still comes before the
    // edit line; in the second every kind is read backwards.
    const Pripad pripady[] = {
        {"an edit line read before a countdown", {EditRecord(e), CountdownRecord(b)}, {"bud:B1", "edt:E1"}},
        {"one of every kind, in reverse",
         [] {
             auto k = designfix::KazdyDruh();
             std::reverse(k.begin(), k.end());
             return k;
         }(),
         {"nhc:NahodneCislo1", "bud:Budik1", "rtt:Text1", "img:Obrazek2", "img:Obrazek1", "lbl:Napis1",
          "slv:SlovniUloha1", "moz:Moznosti1", "edt:EditacniRadek1", "klk:Kalkulacka1", "btn:Dalsi"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Page zdroj;
        zdroj.Components = p.zaznamy;
        TJadroBezOkna jadro;
        TdesignStranka page{jadro};
        designfix::Nacti(page, PageRecord(zdroj));
        EXPECT_EQ(detiVPoradi(page), p.poradi);
        // The record must hold the components in the same order as the children.
        EXPECT_EQ(zapsaneVPoradi(page), p.poradi);
        // Read again, the written page keeps its bytes.
        TdesignStranka znovu{jadro};
        // The name is copied so that the second page's record can match the first byte for byte.
        znovu.SetName(page.Name());
        const QByteArray zapsano = designfix::Zapis(page);
        designfix::Nacti(znovu, zapsano);
        EXPECT_EQ(designfix::Zapis(znovu), zapsano);
    }
}

TEST(DesignPage, BringingForwardOrBackKeepsWindowlessComponentsUnderWindowedOnes)
{
    TJadroBezOkna editor;
    TdesignStranka page{editor};
    page.show();
    auto* tlacitko = pridej<TdesignButton>(page, QStringLiteral("T"), QRect(10, 10, 80, 40));
    auto* napis = pridej<TdesignLabel>(page, QStringLiteral("N"), QRect(20, 20, 80, 40));
    auto* budik = pridej<TdesignBudik>(page, QStringLiteral("B"), QRect(30, 30, 80, 40));
    // UsporadejKomponenty puts the label and the countdown before the button in child order, so at
    // (50, 45), where all three overlap, the button is on top.
    page.UsporadejKomponenty();
    EXPECT_EQ(detiVPoradi(page), (QStringList{"lbl:N", "bud:B", "btn:T"}));
    EXPECT_EQ(page.KomponentaVBode(QPoint(50, 45)), tlacitko) << "the windowed button lies above both";

    page.Selector->SelectControl(napis);
    // Bringing the label forward moves it only past the countdown, never past the button.
    page.Action_PrenestDopredu()->trigger();
    EXPECT_EQ(detiVPoradi(page), (QStringList{"bud:B", "lbl:N", "btn:T"})) << "the label goes up among its own";
    EXPECT_EQ(page.KomponentaVBode(QPoint(50, 45)), tlacitko);
    page.Selector->SelectControl(tlacitko);
    // Sending the button back leaves it above both windowless components.
    page.Action_PrenestDozadu()->trigger();
    EXPECT_EQ(detiVPoradi(page), (QStringList{"bud:B", "lbl:N", "btn:T"})) << "the button stays above the labels";
    EXPECT_EQ(page.KomponentaVBode(QPoint(50, 45)), tlacitko);
    page.Selector->SelectControl(budik);
    // At (35, 35) all three overlap and the button wins. At (100, 60) only the countdown reaches
    // (x 30..109, y 30..69), so it is found there.
    page.Action_PrenestDopredu()->trigger();
    EXPECT_EQ(detiVPoradi(page), (QStringList{"lbl:N", "bud:B", "btn:T"}));
    EXPECT_EQ(page.KomponentaVBode(QPoint(35, 35)), tlacitko);
    EXPECT_EQ(page.KomponentaVBode(QPoint(100, 60)), budik);
    // What Qt stacks matches: the overlay on top, the button under it, the windowless below.
    const QObjectList deti = page.children();
    EXPECT_EQ(deti.last(), page.Selector);
    EXPECT_LT(deti.indexOf(budik), deti.indexOf(tlacitko));
    EXPECT_LT(deti.indexOf(napis), deti.indexOf(budik));
}
