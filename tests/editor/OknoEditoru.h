#pragma once
// The editor's main window started in a folder of its own, as the tests of its windows drive it,
// and closed without questions after each test.
#include "d_stranka.h"
#include "frmMainUnit.h"
#include "frmNahledStrankyUnit.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// The event loop runs until it has had nothing to do once: what the idle-time updater waits for.
inline void PockejNaNecinnost()
{
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
}

class OknoEditoru : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }
    void TearDown() override
    {
        ZavriNahled(true);
        if (okno) {
            okno->ZavriTestBezDotazu();
            okno.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns once the editor has read its environment.
    TfrmMain& Spust(const QStringList& argumenty = {})
    {
        okno = std::make_unique<TfrmMain>(slozka.path(), argumenty);
        QSignalSpy nacteno(okno.get(), &TfrmMain::ProstrediNacteno);
        okno->show();
        EXPECT_TRUE(nacteno.wait(5000));
        return *okno;
    }
    // The page becomes the active one as when the author clicks into its window.
    static void Aktivuj(TdesignStranka* s)
    {
        s->show();
        s->activateWindow();
        QApplication::setActiveWindow(s);
        QCoreApplication::processEvents();
        ASSERT_EQ(s->Jadro().AktivniStranka, s);
    }

    QTemporaryDir slozka;
    std::unique_ptr<TfrmMain> okno;
};
