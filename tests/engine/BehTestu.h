#pragma once
// The one harness the tests run a test with: it runs a saved test through the launcher
// offscreen and does steps from inside the run's own loop, as a pupil would: each step runs
// once the previous one and everything it caused has been handled. Message boxes of the run are
// recorded and closed (MessageCatcher), so no test blocks; a run still going after the steps is
// stopped, and one still going after the time limit is stopped too (a failure unless the test
// says that a run waiting for the pupil is what it expects).
//
//   BehTestu beh;
//   beh.Spust(path, {
//       [&] { EXPECT_EQ(beh.Napis("Napis1")->Caption(), "Máte 0 bodů"); },
//       [&] { beh.Klikni("Pridej"); },
//   });
//   EXPECT_EQ(beh.Dokonceno, 1);
#include "MessageCatcher.h"
#include "TestLauncherUnit.h"
#include "b_promenne.h"
#include "r_napis.h"
#include "r_stranka.h"
#include "r_tlacitko.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class BehTestu {
public:
    BehTestu()
    {
        QObject::connect(&Launcher, &TTestLauncher::OnFinished, [this] { ++Dokonceno; });
        m_limit.setSingleShot(true);
        QObject::connect(&m_limit, &QTimer::timeout, [this] {
            ZastavenoLimitem = Launcher.Running();
            if (LimitJeChyba)
                ADD_FAILURE() << "the run did not end in time";
            Launcher.StopTest();
        });
    }

    // Loads and runs the test; returns when the run has ended.
    void Spust(const QString& path, std::vector<std::function<void()>> kroky, bool zastavitPoKrocich = true)
    {
        Launcher.LoadTest(path);
        m_kroky = std::move(kroky);
        m_zastavit = zastavitPoKrocich;
        m_dalsi = 0;
        QTimer::singleShot(0, &Launcher, [this] { krok(); });
        m_limit.start(LimitMs);
        Launcher.RunTest();
        m_limit.stop();
        EXPECT_EQ(m_dalsi, m_kroky.size()) << "the run ended before all its steps were done";
    }

    TrtStranka* Stranka() const { return Launcher.AktualniStranka(); }
    // A component of the current page, or a master component lent to it.
    template <class T>
    T* Komponenta(const QString& jmeno) const
    {
        TrtStranka* page = Stranka();
        return page ? page->findChild<T*>(jmeno, Qt::FindDirectChildrenOnly) : nullptr;
    }
    TrtButton* Tlacitko(const QString& jmeno) const { return Komponenta<TrtButton>(jmeno); }
    TrtLabel* Napis(const QString& jmeno) const { return Komponenta<TrtLabel>(jmeno); }
    // What the label shows: the text it paints.
    QString Text(const QString& napis) const
    {
        TrtLabel* l = Napis(napis);
        if (!l)
            return QStringLiteral("<no label %1>").arg(napis);
        l->grab();
        return l->Caption();
    }
    void Klikni(const QString& tlacitko) const
    {
        TrtButton* b = Tlacitko(tlacitko);
        ASSERT_NE(b, nullptr) << tlacitko.toStdString();
        ASSERT_TRUE(b->isVisible()) << tlacitko.toStdString();
        b->click();
    }
    Extended Cislo(const QString& promenna) const
    {
        TPromenna* p = Launcher.Promenne().Najdi(promenna);
        return p ? p->Cislo : -1;
    }
    QString Retezec(const QString& promenna) const
    {
        TPromenna* p = Launcher.Promenne().Najdi(promenna);
        return p ? p->Text : QStringLiteral("<none>");
    }

    TTestLauncher Launcher;
    int Dokonceno = 0;
    MessageCatcher Zachycene;
    // The texts of the message boxes shown during the run.
    QStringList& Zpravy = Zachycene.Messages;
    // How long a run may take, and whether a run still going then is a failure.
    int LimitMs = 20000;
    bool LimitJeChyba = true;
    // The run was still going when the time limit stopped it.
    bool ZastavenoLimitem = false;

private:
    void krok()
    {
        if (!Launcher.Running())
            return;
        // A list still running (the events are handled between its actions) finishes first.
        if (Stranka() && Stranka()->HloubkaAkci > 0) {
            QTimer::singleShot(1, &Launcher, [this] { krok(); });
            return;
        }
        if (m_dalsi >= m_kroky.size()) {
            if (m_zastavit)
                Launcher.StopTest();
            return;
        }
        m_kroky[m_dalsi++]();
        QTimer::singleShot(0, &Launcher, [this] { krok(); });
    }

    std::vector<std::function<void()>> m_kroky;
    size_t m_dalsi = 0;
    bool m_zastavit = true;
    QTimer m_limit;
};
