// A held key fires a button once: X sends the hold as release and press pairs with one time, and
// the toolkit does not always see them as a repeat. The events here carry times as the window
// system gives them.
#include "Displej.h"
#include "OpakovaniKlaves.h"
#include "dlgMsgUnit.h"
#include "QtPrinters.h"
#include "qxButton.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdio>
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
        const QString text = u.klavesa == Qt::Key_Space ? QStringLiteral(" ")
                             : u.klavesa == Qt::Key_A ? QStringLiteral("a")
                                                      : QStringLiteral("\r");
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

namespace {

// A box shown with keys sent to its focused button; `pred` is sent to another window before the
// box shows. The number of the event (counted from 1 among `vBoxu`) that closed the box, with the
// box's answer; 0 and Storno when the keys left it open.
std::pair<int, int> klavesyNaBox(const std::vector<Udalost>& pred, const std::vector<Udalost>& vBoxu,
                                 TDlgMsgButtons tlacitka = dmbOKStorno)
{
    QWidget jine;
    posli(jine, pred);
    int zavrela = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TdlgMsg*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QWidget* cil = box->VisibleButtons().front();
        for (size_t i = 0; i < vBoxu.size() && box->isVisible(); ++i) {
            posli(*cil, {vBoxu[i]});
            if (!box->isVisible())
                zavrela = int(i) + 1;
        }
        if (box->isVisible())
            box->reject();
    });
    const int odpoved = ShowDlgMsg(QStringLiteral("Zpráva"), dmkError, tlacitka);
    return {zavrela, odpoved};
}

// A key held from the start: X's repeats as release and press pairs of one time.
std::vector<Udalost> drzeni(Qt::Key k, unsigned long od, unsigned long do_)
{
    std::vector<Udalost> u;
    for (unsigned long t = od; t < do_; t += 33) {
        u.push_back({false, k, t});
        u.push_back({true, k, t});
    }
    return u;
}

std::vector<Udalost> spoj(std::vector<Udalost> a, const std::vector<Udalost>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// A message box acts only on a key pressed while it is shown: a key held down from before it
// showed does not answer it by its repeats, however they come (the toolkit's flag, release and
// press pairs of one time, presses without releases), nor by its release; the next press does.
TEST(OpakovaniKlaves, AModalBoxIgnoresAKeyHeldFromBeforeItShowed)
{
    HlidejKlavesyModalnichOken();
    const Qt::Key E = Qt::Key_Return, A = Qt::Key_A;
    const Udalost novyStisk{true, E, 90000};
    struct Pripad {
        const char* popis;
        std::vector<Udalost> pred, vBoxu;
        std::pair<int, int> zavrela;
        TDlgMsgButtons tlacitka = dmbOKStorno;
    } pripady[] = {
        {"pressed before, repeated as release and press pairs, let go, pressed again",
         {{true, E, 20000}},
         spoj(drzeni(E, 20500, 22500), {{false, E, 22600}, novyStisk}),
         {2 * 61 + 2, mrOk}},
        {"repeats the toolkit marks, with no press seen at all",
         {},
         {{true, E, 0, true}, {false, E, 0, true}, {true, E, 0, true}, {false, E, 0, true}, {true, E, 0}},
         {5, mrOk}},
        {"presses without releases (the releases went to no window of the program)",
         {{true, E, 30000}},
         {{true, E, 30500}, {true, E, 30540}, {true, E, 30580}, {false, E, 30600}, novyStisk},
         {5, mrOk}},
        {"a release and a press of one time, the press seen first by the box",
         {},
         spoj(drzeni(E, 40000, 41000), {{false, E, 41100}, novyStisk}),
         {2 * 31 + 2, mrOk}},
        {"an underlined letter held from before does not answer",
         {{true, A, 50000}},
         {{false, A, 50500}, {true, A, 50500}, {false, A, 50600}, {true, A, 51000}},
         {4, mrYes},
         dmbAnoNe},
        {"a key pressed while the box is shown answers at once", {}, {novyStisk}, {1, mrOk}},
        {"another key held from before does not hold this one back",
         {{true, Qt::Key_Space, 60000}},
         {{false, Qt::Key_Space, 60500}, {true, Qt::Key_Space, 60500}, novyStisk},
         {3, mrOk}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(klavesyNaBox(p.pred, p.vBoxu, p.tlacitka), p.zavrela);
        // Whatever the case left down is let go before the next.
        QWidget w;
        posli(w, {{false, E, 99000}, {false, A, 99000}, {false, Qt::Key_Space, 99000}});
    }
}

// The key that answered one box and is still held does not answer the box shown next, nor the
// dialog below a box once the box is gone.
TEST(OpakovaniKlaves, TheKeyThatAnsweredABoxDoesNotAnswerTheNext)
{
    HlidejKlavesyModalnichOken();
    const Qt::Key E = Qt::Key_Return;
    // One box after another, as the player shows them at its start.
    EXPECT_EQ(klavesyNaBox({}, {{true, E, 100000}}), std::make_pair(1, mrOk));
    EXPECT_EQ(klavesyNaBox({}, spoj(drzeni(E, 100500, 101500), {{false, E, 101600}, {true, E, 102000}})),
              std::make_pair(2 * 31 + 2, mrOk));
    QWidget w;
    posli(w, {{false, E, 102100}});

    // A dialog whose default button closes it; a box over it, answered by Enter held on.
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    int zavrela = 0;
    std::vector<Udalost> poBoxu = spoj(drzeni(E, 110500, 111500), {{false, E, 111600}, {true, E, 112000}});
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(klavesyNaBox({}, {{true, E, 110000}}), std::make_pair(1, mrOk));
        for (size_t i = 0; i < poBoxu.size() && dialog.isVisible(); ++i) {
            posli(*ok, {poBoxu[i]});
            if (!dialog.isVisible())
                zavrela = int(i) + 1;
        }
        if (dialog.isVisible())
            dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(zavrela, int(poBoxu.size()));
    posli(w, {{false, E, 112100}});
}

namespace opakovani_klaves_displej {

const char* const kDite = "QUILORA_OPAKOVANI_KLAVES_NA_DISPLEJI";

// The child: a window with a focused button that says each click, until it is ended.
void Dite()
{
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Zkouska tlacitka"));
    okno.resize(200, 100);
    auto* tlacitko = new TqxButton(&okno);
    tlacitko->setGeometry(20, 20, 120, 40);
    int kliky = 0;
    QObject::connect(tlacitko, &QAbstractButton::clicked, tlacitko, [&kliky] {
        std::printf("klik %d\n", ++kliky);
        std::fflush(stdout);
    });
    okno.show();
    tlacitko->setFocus();
    QEventLoop().exec();
}

} // namespace opakovani_klaves_displej

// A button on a real X display: Enter pressed again right after its release went to no window of
// the program (the keyboard was elsewhere for a moment) clicks again; the window manager is
// stopped meanwhile, so that nothing but the test moves the keyboard.
TEST(OpakovaniKlaves, APressRightAfterAReleaseElsewhereClicksTheButtonOnTheDisplay)
{
    using namespace opakovani_klaves_displej;
    if (qEnvironmentVariableIsSet(kDite)) {
        Dite();
        return;
    }
    fixtures::Displej displej;
    QProcess dite;
    const QString test = QStringLiteral("OpakovaniKlaves.APressRightAfterAReleaseElsewhereClicksTheButtonOnTheDisplay");
    ASSERT_EQ(fixtures::SpustDite(displej, dite, kDite, test), QString());
    const QString okno = displej.Okno(QStringLiteral("^Zkouska tlacitka$"));
    ASSERT_FALSE(okno.isEmpty()) << dite.readAll().toStdString();
    ASSERT_TRUE(displej.Aktivuj(okno));
    const QString koren = displej.Vystup(QStringLiteral("xwininfo"), {QStringLiteral("-root")})
                              .section(QStringLiteral("Window id: "), 1)
                              .section(u' ', 0, 0);
    ASSERT_FALSE(koren.isEmpty());
    // The pointer over no window: with the keyboard on the root, the keys go to no program.
    displej.Xdotool({QStringLiteral("mousemove"), QStringLiteral("1020"), QStringLiteral("764")});
    ASSERT_TRUE(displej.ZastavSpravceOken(true));
    QByteArray vystup;
    displej.Xdotool({QStringLiteral("keydown"), QStringLiteral("Return")});
    const bool prvni = fixtures::CekejNaRadek(dite, vystup, "klik 1");
    displej.Xdotool({QStringLiteral("windowfocus"), koren});
    displej.Xdotool({QStringLiteral("keyup"), QStringLiteral("Return")});
    displej.Xdotool({QStringLiteral("windowfocus"), okno});
    displej.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    const bool druhy = fixtures::CekejNaRadek(dite, vystup, "klik 2");
    ASSERT_TRUE(displej.ZastavSpravceOken(false));
    EXPECT_TRUE(prvni) << vystup.toStdString();
    EXPECT_TRUE(druhy) << "the second press did not click: " << vystup.toStdString();
    dite.kill();
    dite.waitForFinished();
}
