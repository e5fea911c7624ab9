// The main window with its tool windows of the test check, the page list and the info panel:
// each takes its slot, the check runs from the main window's command and forgets its findings
// when the test is closed, and the control level reaches the check window.
#include "frmInfoPanelUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmMainUnit.h"
#include "frmSeznamStranekUnit.h"

#include "MessageCatcher.h"
#include "QtPrinters.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

TEST(NastrojovaOknaHlavnihoOkna, CheckPageListAndInfoPanelInTheMainWindow)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    auto okno = std::make_unique<TfrmMain>(slozka.path());
    QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
    okno->show();
    ASSERT_TRUE(nacteno.wait(5000));
    TfrmMain& m = *okno;

    EXPECT_NE(qobject_cast<TfrmSeznamStranek*>(m.SeznamStranek()), nullptr);
    EXPECT_NE(qobject_cast<TfrmInfoPanel*>(m.InfoPanel()), nullptr);

    MessageCatcher zpravy;
    m.Akce(QStringLiteral("Action_ProvedKontroluTestu"))->trigger();
    auto* kontrola = qobject_cast<TfrmKontrolaTestu*>(m.KontrolaTestu());
    ASSERT_NE(kontrola, nullptr);
    EXPECT_TRUE(m.JeZobrazenaKontrolaTestu());
    EXPECT_NE(kontrola->LabelVysledek()->text(), QString::fromUtf8("kontrola ještě nebyla provedena"));

    m.NastavUrovenOvladani(uoZacatecnik);
    EXPECT_FALSE(kontrola->Action_ZobrazujInformace()->isVisible());
    m.NastavUrovenOvladani(uoStandard);
    EXPECT_TRUE(kontrola->Action_ZobrazujInformace()->isVisible());

    m.ZavriTestBezDotazu();
    EXPECT_EQ(kontrola->LabelVysledek()->text(), QString::fromUtf8("kontrola ještě nebyla provedena"));
    EXPECT_EQ(kontrola->Model()->rowCount(), 0);

    // With no test open the command says so.
    m.Akce(QStringLiteral("Action_ProvedKontroluTestu"))->trigger();
    EXPECT_TRUE(zpravy.Messages.contains(QString::fromUtf8("Není nahrán žádný test!")));

    okno.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
