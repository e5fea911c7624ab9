// The revealed answer's popup stands with its tip at the pointer and follows it over the component
// that revealed: a move onto the balloon does not take the pointer from the component, so the
// popup stays shown and follows; it hides when the mouse leaves the component. Every kind that
// reveals (edit line, options, word problem, countdown) in one table, on a real X display with a
// window manager (Xvfb and openbox) where the pointer moves as a pupil's does, and without a
// display for a leave that the popup itself causes.
#include "BehTestu.h"
#include "KindFixtures.h"
#include "TestFixtures.h"
#include "r_budik.h"
#include "r_edit.h"
#include "r_moznosti.h"
#include "r_slovniuloha.h"
#include "../player/PlayerFixtures.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const kDiteProzrazeni = "QUILORA_PROZRAZENI_POD_MYSI_NA_DISPLEJI";

// One page with a component of each kind that reveals, all revealed by the page's own list.
fixtures::Test odhaleneOdpovedi()
{
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Caption = QStringLiteral("Prozrazene odpovedi");
    p.Data.Left = 100;
    p.Data.Top = 100;
    p.Data.Width = 640;
    p.Data.Height = 360;
    fixtures::Edit radek;
    radek.Name = QStringLiteral("Radek");
    radek.Left = 10;
    radek.Top = 10;
    radek.Width = 160;
    radek.Settings.SpravnaOdpovedRetezec = {QStringLiteral("Praha")};
    p.Components.push_back(fixtures::EditRecord(radek));
    fixtures::Options moznosti;
    moznosti.Name = QStringLiteral("Moznosti");
    moznosti.Top = 60;
    moznosti.Items = {{QStringLiteral("Praha"), QStringLiteral("1")}, {QStringLiteral("Brno"), QStringLiteral("0")}};
    p.Components.push_back(fixtures::OptionsRecord(moznosti));
    fixtures::Countdown budik;
    budik.Name = QStringLiteral("Budik");
    budik.Top = 190;
    budik.Limit = 60;
    p.Components.push_back(fixtures::CountdownRecord(budik));
    fixtures::WordProblem uloha;
    uloha.Name = QStringLiteral("Uloha");
    uloha.Left = 250;
    uloha.Values = {{QStringLiteral("a"), 12}, {QStringLiteral("b"), 3}};
    uloha.RightProcedures = {QStringLiteral("[1]/[2]=")};
    p.Components.push_back(fixtures::WordProblemRecord(uloha));
    p.Data.Akce.Add(QStringLiteral("prozr"), QString(), 0);
    fixtures::Test t;
    t.Pages.push_back(p);
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    return t;
}

// A revealing component of the running page and its popup.
struct TOdhalujici {
    const char* jmeno;
    std::function<const TOknoProzrazeni*(QWidget*)> okno;
};

const TOdhalujici kOdhalujici[] = {
    {"Radek", [](QWidget* w) { return &static_cast<TrtEdit*>(w)->OknoProzrazeni(); }},
    {"Moznosti", [](QWidget* w) { return &static_cast<TrtMoznosti*>(w)->OknoProzrazeni(); }},
    {"Uloha", [](QWidget* w) { return &static_cast<TrtSlovniUloha*>(w)->OknoProzrazeni(); }},
    {"Budik", [](QWidget* w) { return &static_cast<TrtBudik*>(w)->OknoProzrazeni(); }},
};

bool CekejNaOkno(const std::function<bool()>& podminka, int ms)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (!podminka() && hodiny.elapsed() < ms)
        QTest::qWait(50);
    return podminka();
}

void prozrazeniNaDispleji()
{
    QTemporaryDir slozka;
    BehTestu beh;
    beh.LimitMs = 120000;
    beh.Spust(fixtures::WriteTst(odhaleneOdpovedi(), slozka.path(), QStringLiteral("prozrazeni")), {[&] {
                  TrtStranka* stranka = beh.Stranka();
                  ASSERT_NE(stranka, nullptr);
                  ASSERT_TRUE(QTest::qWaitForWindowExposed(stranka, 20000));
                  // The window manager places the page on its own time.
                  QTest::qWait(500);
                  const QPoint volneMisto = stranka->mapToGlobal(QPoint(420, 300));
                  for (const TOdhalujici& k : kOdhalujici) {
                      SCOPED_TRACE(k.jmeno);
                      QWidget* komponenta = stranka->findChild<QWidget*>(QString::fromLatin1(k.jmeno));
                      ASSERT_NE(komponenta, nullptr);
                      const TOknoProzrazeni* okno = k.okno(komponenta);
                      ASSERT_NE(okno->Okno(), nullptr) << "the page's list revealed it";
                      QCursor::setPos(volneMisto);
                      QTest::qWait(200);
                      // Onto the component: the popup shows with its tip at the pointer.
                      const QPoint na = komponenta->mapToGlobal(QPoint(8, 6));
                      QCursor::setPos(na);
                      EXPECT_TRUE(CekejNaOkno([&] { return okno->Okno()->isVisible() && okno->Okno()->pos() == na; },
                                              10000))
                          << "the first move onto the component shows the popup at the pointer";
                      // Moves onto the balloon, within the component: it stays and follows.
                      for (const QPoint krok : {QPoint(10, 5), QPoint(20, 10)}) {
                          const QPoint dal = na + krok;
                          QCursor::setPos(dal);
                          CekejNaOkno([&] { return okno->Okno()->pos() == dal; }, 3000);
                          // Whatever the window system sends for the move has come meanwhile.
                          QTest::qWait(500);
                          EXPECT_TRUE(okno->Okno()->isVisible()) << "after a move of " << krok.x() << "," << krok.y();
                          EXPECT_EQ(okno->Okno()->pos(), dal) << "the popup follows the pointer";
                      }
                      // Off the component: the popup hides.
                      QCursor::setPos(volneMisto);
                      EXPECT_TRUE(CekejNaOkno([&] { return !okno->Okno()->isVisible(); }, 10000))
                          << "the mouse left the component";
                  }
              }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

} // namespace

TEST(ProzrazeniNaDispleji, ThePopupStaysUnderThePointerAndFollowsItOverEveryRevealingKind)
{
    if (qEnvironmentVariableIsSet(kDiteProzrazeni)) {
        prozrazeniNaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kDiteProzrazeni, QStringLiteral("ProzrazeniNaDispleji.ThePopupStaysUnderThePointerAndFollowsItOverEveryRevealingKind"));
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

// A window system that gives the pointer to the popup tells the component that the mouse left
// while it stands on the component, under the popup: that leave is the popup's, and the popup
// stays. A leave with the pointer off the component hides it.
TEST(ProzrazeniPodMysi, ALeaveUnderTheComponentsOwnPopupKeepsItShown)
{
    QTemporaryDir slozka;
    BehTestu beh;
    beh.Spust(fixtures::WriteTst(odhaleneOdpovedi(), slozka.path(), QStringLiteral("prozrazeni")), {[&] {
                  TrtStranka* stranka = beh.Stranka();
                  ASSERT_NE(stranka, nullptr);
                  for (const TOdhalujici& k : kOdhalujici) {
                      SCOPED_TRACE(k.jmeno);
                      QWidget* komponenta = stranka->findChild<QWidget*>(QString::fromLatin1(k.jmeno));
                      ASSERT_NE(komponenta, nullptr);
                      const TOknoProzrazeni* okno = k.okno(komponenta);
                      ASSERT_NE(okno->Okno(), nullptr);
                      QTest::mouseMove(komponenta, QPoint(8, 6));
                      ASSERT_TRUE(okno->Okno()->isVisible());
                      const auto opusteni = [&](QPoint kde) {
                          QCursor::setPos(komponenta->mapToGlobal(kde));
                          QEvent leave(QEvent::Leave);
                          QCoreApplication::sendEvent(komponenta, &leave);
                      };
                      opusteni(QPoint(18, 11));
                      EXPECT_TRUE(okno->Okno()->isVisible()) << "the pointer stands on the component, under the popup";
                      opusteni(QPoint(komponenta->width() + 30, 11));
                      EXPECT_FALSE(okno->Okno()->isVisible()) << "the pointer left the component";
                  }
              }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}
