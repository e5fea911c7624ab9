#include "BehTestu.h"
#include "KindFixtures.h"
#include "TestFixtures.h"
#include "dlgPodminkaDotazUnit.h"
#include "qxVstup.h"

#include "QtPrinters.h"
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

fixtures::Test busyPage()
{
    fixtures::Test t;
    fixtures::Button prvni;
    prvni.Name = QStringLiteral("Prvni");
    prvni.TabOrder = 1;
    prvni.Actions.Add(QStringLiteral("cekej"), QStringLiteral("400"), 0);
    prvni.Actions.Add(QStringLiteral("prir"), QStringLiteral("r:=r+1"), 0);
    fixtures::Button druhy;
    druhy.Name = QStringLiteral("Druhy");
    druhy.Top = 50;
    druhy.TabOrder = 2;
    druhy.Actions.Add(QStringLiteral("prir"), QStringLiteral("s:=s+1"), 0);
    fixtures::Button otazka;
    otazka.Name = QStringLiteral("Otazka");
    otazka.Top = 90;
    otazka.TabOrder = 3;
    otazka.Actions.Add(QStringLiteral("podmd"), QStringLiteral("Dál?\\D\\\\1;0;0;0"), 0);
    otazka.Actions.Add(QStringLiteral("prir"), QStringLiteral("q:=q+1"), 1);
    otazka.Actions.Add(QStringLiteral("kpodm"), QString(), 0);
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Components = {fixtures::ButtonRecord(prvni), fixtures::ButtonRecord(druhy), fixtures::ButtonRecord(otazka)};
    t.Pages = {uvod};
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("r"), 0), fixtures::Variable::Cislo(QStringLiteral("s"), 0),
                   fixtures::Variable::Cislo(QStringLiteral("q"), 0)};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1")};
    return t;
}

// A click of the pupil's mouse on a control of a page, as the window system delivers it.
void click(QWidget* page, const QString& control)
{
    QWidget* w = page->findChild<QWidget*>(control);
    ASSERT_NE(w, nullptr) << control.toStdString();
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, w->mapTo(page, w->rect().center()));
}

} // namespace

// While a page's list runs the page takes no clicks or keys, yet nothing on it turns grey and
// the focused control keeps the focus: the page looks exactly as before, pixel for pixel.
TEST(PageInput, BlockedWhileItsListRunsWithoutChangingLookOrFocus)
{
    QTemporaryDir dir;
    BehTestu beh;
    QImage idle;
    bool checked = false;
    beh.Spust(fixtures::WriteTst(busyPage(), dir.path(), QStringLiteral("test")),
              {[&] {
                   TrtStranka* page = beh.Stranka();
                   ASSERT_NE(page, nullptr);
                   auto* prvni = page->findChild<QWidget*>(QStringLiteral("Prvni"));
                   ASSERT_NE(prvni, nullptr);
                   EXPECT_EQ(page->focusWidget(), prvni) << "the first control in tab order has the focus";
                   EXPECT_FALSE(JeVstupBlokovan(page));
                   page->activateWindow();
                   ASSERT_TRUE(QTest::qWaitForWindowActive(page));
                   ASSERT_TRUE(prvni->hasFocus());
                   idle = page->grab().toImage();
                   QTimer::singleShot(100, page, [&, page, prvni] {
                       checked = true;
                       EXPECT_TRUE(JeVstupBlokovan(page));
                       EXPECT_TRUE(page->isEnabled());
                       for (auto* w : page->findChildren<QWidget*>())
                           EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
                       EXPECT_TRUE(prvni->hasFocus()) << "the focus stays where it was";
                       EXPECT_EQ(page->grab().toImage(), idle) << "the page looks as it did before the list";

                       // A click and keys on the busy page reach nothing: no list starts, not even
                       // the refusal of a second list.
                       click(page, QStringLiteral("Druhy"));
                       QTest::keyClick(page->windowHandle(), Qt::Key_Tab);
                       QTest::keyClick(page->windowHandle(), Qt::Key_Space);
                       EXPECT_EQ(page->focusWidget(), prvni);
                   });
                   // The pupil presses the focused button by the keyboard; its list waits 400 ms.
                   QTest::keyClick(page->windowHandle(), Qt::Key_Space);
               },
               [&] {
                   TrtStranka* page = beh.Stranka();
                   EXPECT_TRUE(checked);
                   EXPECT_FALSE(JeVstupBlokovan(page)) << "the page takes input again once the list ended";
                   EXPECT_EQ(beh.Cislo(QStringLiteral("r")), 1);
                   EXPECT_EQ(beh.Cislo(QStringLiteral("s")), 0) << "the click during the list did nothing";
                   EXPECT_EQ(page->focusWidget(), page->findChild<QWidget*>(QStringLiteral("Prvni")));
                   EXPECT_EQ(page->grab().toImage(), idle);
                   // And now the same click works.
                   click(page, QStringLiteral("Druhy"));
                   EXPECT_EQ(beh.Cislo(QStringLiteral("s")), 1);
               }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

// The question a list asks is a window of its own: it takes the pupil's click while the page
// behind it is blocked.
TEST(PageInput, TheQuestionOfABusyPageTakesClicks)
{
    QTemporaryDir dir;
    BehTestu beh;
    bool asked = false;
    beh.Spust(fixtures::WriteTst(busyPage(), dir.path(), QStringLiteral("test")),
              {[&] {
                  TrtStranka* page = beh.Stranka();
                  QTimer::singleShot(50, page, [&, page] {
                      auto* dlg = qobject_cast<TdlgPodminkaDotaz*>(QApplication::activeModalWidget());
                      ASSERT_NE(dlg, nullptr);
                      asked = true;
                      EXPECT_TRUE(JeVstupBlokovan(page));
                      EXPECT_TRUE(page->isEnabled());
                      QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("Ano")), Qt::LeftButton);
                  });
                  click(page, QStringLiteral("Otazka"));
              }});
    EXPECT_TRUE(asked);
    EXPECT_EQ(beh.Cislo(QStringLiteral("q")), 1);
}
