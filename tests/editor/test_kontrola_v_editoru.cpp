// The test check inside the editor: a finding double-clicked in the check window takes the
// author to its page and component, or opens the modal transition editor at its cell.
#include "KindFixtures.h"
#include "MessageCatcher.h"
#include "TestFixtures.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "frmEditacePrechoduUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmMainUnit.h"

#include <QAction>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A button with a wait that cannot be, and a page that no transition leads to at column 2, row 3.
QString TestSChybami(const QString& slozka)
{
    // The built test has two pages: Uvod, holding two buttons, and Dalsi. Tlacitko1 is given the
    // wait value -5, which the check later reports with the words "celé kladné číslo".
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("Uvod");
    fixtures::Button tlacitko;
    tlacitko.Name = QStringLiteral("Tlacitko1");
    tlacitko.Actions = fixtures::Actions({{"cekej", "-5"}, {"kon", "dal"}});
    uvod.Components.push_back(fixtures::ButtonRecord(tlacitko));
    fixtures::Button druhe;
    druhe.Name = QStringLiteral("Tlacitko2");
    druhe.Left = 120;
    // A second button on the same page means the selection checked later has to land on Tlacitko1
    // itself, not on the page's only component.
    uvod.Components.push_back(fixtures::ButtonRecord(druhe));
    fixtures::Page dalsi;
    dalsi.Name = QStringLiteral("Dalsi");
    t.Pages = {uvod, dalsi};
    // The last transition sits at column 2, row 3 and names Dalsi. The second block expects the
    // transition editor to open at exactly that cell.
    t.Transitions = {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("1,0,K,dal,0,0"),
                     QStringLiteral("2,0,E,,-1,-1"), QStringLiteral("2,3,S,Dalsi,-1,-1")};
    return fixtures::WriteTst(t, slozka, QStringLiteral("chyby"));
}

// Returns the first row whose display text contains the fragment, or -1 when no row does. Callers
// assert the row is non-negative before using it.
int RadekSTextem(QListView* seznam, const QString& cast)
{
    for (int i = 0; i < seznam->model()->rowCount(); ++i)
        if (seznam->model()->index(i, 0).data(Qt::DisplayRole).toString().contains(cast))
            return i;
    return -1;
}

void Dvojklik(QListView* seznam, int radek)
{
    const QModelIndex i = seznam->model()->index(radek, 0);
    // The row is scrolled into view first, so its visual rectangle lies inside the viewport and
    // the clicks hit it.
    seznam->scrollTo(i);
    const QPoint bod = seznam->visualRect(i).center();
    // A single click makes the row current before the double-click that acts on it.
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, bod);
}

} // namespace

TEST(KontrolaVEditoru, DoubleClickedFindingsTakeTheAuthorToThePlace)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString soubor = TestSChybami(slozka.path());
    auto m = std::make_unique<TfrmMain>(slozka.path(), QStringList{soubor});
    QSignalSpy nacteno(m.get(), &TfrmMain::ProstrediNacteno);
    m->show();
    // Waits up to 5 s for the environment-loaded signal, so the document is ready before it is
    // read.
    ASSERT_TRUE(nacteno.wait(5000));
    ASSERT_EQ(m->Dokument().PocetStranek(), 2);
    TdesignStranka* uvod = m->Dokument().DesignovaStranka(0);
    // The selection is cleared and the other page shown first, so the checks after the
    // double-click reflect what the double-click itself did.
    uvod->Selector->SelectControl(nullptr);
    m->Dokument().DesignovaStranka(1)->show();

    m->Akce(QStringLiteral("Action_ProvedKontroluTestu"))->trigger();
    auto* okno = qobject_cast<TfrmKontrolaTestu*>(m->NastrojoveOkno(noKontrolaTestu));
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    auto* seznam = okno->findChild<QListView*>(QStringLiteral("ListBoxVysledky"));
    ASSERT_NE(seznam, nullptr);

    {
        SCOPED_TRACE("a finding on a component");
        const int radek = RadekSTextem(seznam, QStringLiteral("celé kladné číslo"));
        ASSERT_GE(radek, 0);
        // Collects any message boxes raised during the double-click; the finding should open
        // without one.
        MessageCatcher zpravy;
        Dvojklik(seznam, radek);
        EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
        EXPECT_TRUE(uvod->isVisible());
        ASSERT_FALSE(uvod->Selector->SelectedControl.isNull());
        EXPECT_EQ(uvod->Selector->SelectedControl->objectName(), QStringLiteral("Tlacitko1"));
    }
    {
        SCOPED_TRACE("a finding in the transition grid");
        const int radek = RadekSTextem(seznam, QStringLiteral("Na stránku 'Dalsi' nevede přechod!"));
        ASSERT_GE(radek, 0);
        bool upravy = false;
        int sloupec = -1, radekMrizky = -1;
        FalesneDialogy dialogy;
        // The callback stands in for the modal editor: it records the mode and the current cell,
        // then rejects the editor so its modal loop returns to the test.
        dialogy.Odpovez<TfrmEditacePrechodu>([&](TfrmEditacePrechodu& editor) {
            upravy = editor.Rezim() == 1;
            sloupec = editor.Definice().AktualniSloupec;
            radekMrizky = editor.Definice().AktualniRadek;
            editor.reject();
        });
        Dvojklik(seznam, radek);
        EXPECT_EQ(dialogy.Zodpovezeno, 1) << "the transition editor opened";
        EXPECT_TRUE(upravy) << "the modal editor, not the viewer";
        EXPECT_EQ(sloupec, 2);
        EXPECT_EQ(radekMrizky, 3);
    }
    // The test is closed without a save prompt, and deferred deletions are delivered so the
    // window's objects go before the folder does.
    m->ZavriTestBezDotazu();
    m.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
