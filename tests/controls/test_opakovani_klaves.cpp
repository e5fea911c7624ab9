// A held key fires a button once: X sends the hold as release and press pairs with one time, and
// the toolkit does not always see them as a repeat. The events here carry times as the window
// system gives them.
#include "OpakovaniKlaves.h"
#include "QtPrinters.h"
#include "qxButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Udalost {
    bool stisk; // press, else release
    Qt::Key klavesa;
    unsigned long cas;
    bool opakovaniPodleQt = false;
};

// Sends the events to the widget as the window system does; for each press, whether it counted as
// a repeat.
QList<bool> posli(QWidget& w, const std::vector<Udalost>& udalosti)
{
    QList<bool> opakovani;
    for (const Udalost& u : udalosti) {
        const QString text = u.klavesa == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent e(u.stisk ? QEvent::KeyPress : QEvent::KeyRelease, u.klavesa, Qt::NoModifier, text,
                    u.opakovaniPodleQt);
        e.setTimestamp(u.cas);
        QApplication::sendEvent(&w, &e);
        if (u.stisk)
            opakovani.append(JeOpakovaniKlavesy(&e));
    }
    return opakovani;
}

} // namespace

TEST(OpakovaniKlaves, TellsARepeatFromANewPress)
{
    SledujOpakovaniKlaves();
    const Qt::Key E = Qt::Key_Return, S = Qt::Key_Space;
    struct Pripad {
        const char* popis;
        std::vector<Udalost> udalosti;
        QList<bool> opakovani;
    } pripady[] = {
        {"a held key: each press bears the time of the release before it",
         {{true, E, 1000}, {false, E, 1500}, {true, E, 1500}, {false, E, 1530}, {true, E, 1530}, {false, E, 1600},
          {true, E, 2400}, {false, E, 2450}},
         {false, true, true, false}},
        {"a release that reached no window of the program: the key is still held",
         {{true, E, 3000}, {true, E, 3500}, {false, E, 3600}, {true, E, 4000}, {false, E, 4050}},
         {false, true, false}},
        {"a release missed long ago: the next press is the finger's",
         {{true, E, 7000}, {true, E, 9000}, {false, E, 9100}},
         {false, false}},
        {"the toolkit's own flag", {{true, E, 5000}, {false, E, 5100, true}, {true, E, 5100, true}, {false, E, 5200}},
         {false, true}},
        {"another key's release is not this key's",
         {{true, E, 6000}, {false, E, 6050}, {true, S, 6100}, {false, S, 6200}, {true, E, 6200}, {false, E, 6250}},
         {false, false, false}},
        {"events without a time (made by the program) are new presses",
         {{true, E, 0}, {false, E, 0}, {true, E, 0}, {true, E, 0}},
         {false, false, false}},
    };
    QWidget w;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(posli(w, p.udalosti), p.opakovani);
    }
}

// Enter clicks on the press and Space on the first release; a two-second hold of either is one
// click, and the next press of a finger clicks again.
TEST(OpakovaniKlaves, AHeldKeyClicksTheButtonOnce)
{
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(k);
        QWidget host;
        auto* b = new TqxButton(&host);
        host.show();
        b->setFocus();
        QSignalSpy klik(b, &QAbstractButton::clicked);
        posli(*b, {{true, k, 10000}});
        for (unsigned long t = 10500; t < 12000; t += 33)
            posli(*b, {{false, k, t}, {true, k, t}});
        posli(*b, {{false, k, 12100}});
        EXPECT_EQ(klik.count(), 1);
        EXPECT_FALSE(b->isDown());
        posli(*b, {{true, k, 13000}, {false, k, 13100}});
        EXPECT_EQ(klik.count(), 2);
    }
}
