// A dialog whose Enter shows the program's message box over it, as the name dialog of a paste does,
// on a real X display with openbox and keys pressed on the X server's keyboard: each press of a
// finger answers once, also when its release before reached no window of the program. The
// window manager is stopped for a moment where a release must miss the program: while the box
// comes up the keyboard stays with the dialog that the box blocks, and the toolkit drops the
// release there; while the box goes the keyboard stays with no window of the program.
#include "../player/PlayerFixtures.h"

#include "dlgMsgUnit.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

#include <gtest/gtest.h>

// Named, not anonymous: the test files are compiled in batches, where another one's names would clash.
namespace klavesy_boxu_displej {

const char* const kDite = "QUILORA_KLAVESY_BOXU_NA_DISPLEJI";

void Hlas(const QString& radek)
{
    std::printf("%s\n", qPrintable(radek));
    std::fflush(stdout);
}

// Says "box N" once the box has been shown (after every look at its showing, the program's rule
// for keys among them).
class THlasBoxu : public QObject {
public:
    int pocet = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<TdlgMsg*>(o))
            QTimer::singleShot(0, this, [n = pocet] { Hlas(QStringLiteral("box %1").arg(n)); });
        return QObject::eventFilter(o, e);
    }
};

// The child: the dialog, each Enter on it a box; it says what the boxes answered, and ends when
// the dialog is closed with Esc.
void Dite()
{
    THlasBoxu hlas;
    qApp->installEventFilter(&hlas);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Zkouska klaves"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    auto* rozvrzeni = new QVBoxLayout(&dialog);
    rozvrzeni->addWidget(ok);
    dialog.resize(300, 120);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&hlas] {
        const int n = ++hlas.pocet;
        const int odpoved = ShowDlgMsg(QStringLiteral("'9abc' neni platne jmeno (%1)").arg(n), dmkError, dmbOK);
        Hlas(QStringLiteral("odpoved %1 %2").arg(n).arg(odpoved));
    });
    dialog.exec();
    Hlas(QStringLiteral("konec"));
}

} // namespace klavesy_boxu_displej

TEST(KlavesyBoxuNaDispleji, EachPressOfAFingerAnswersOnceWhereverItsReleaseWent)
{
    using namespace klavesy_boxu_displej;
    if (qEnvironmentVariableIsSet(kDite)) {
        Dite();
        return;
    }
    fixtures::Displej displej;
    QProcess dite;
    const QString test = QStringLiteral("KlavesyBoxuNaDispleji.EachPressOfAFingerAnswersOnceWhereverItsReleaseWent");
    ASSERT_EQ(fixtures::SpustDite(displej, dite, kDite, test), QString());
    QByteArray vystup;
    const auto klavesa = [&displej](const char* co, const char* ktera = "Return") {
        displej.Xdotool({QString::fromLatin1(co), QString::fromLatin1(ktera)});
    };
    const auto cekej = [&](const char* radek) {
        const bool je = fixtures::CekejNaRadek(dite, vystup, radek);
        EXPECT_TRUE(je) << "no \"" << radek << "\" from the child: " << vystup.toStdString();
        return je;
    };
    // Enter pressed, the line awaited, Enter let go, with the window manager stopped meanwhile:
    // the keyboard stays where it was when the program's windows switch.
    const auto stiskBezSpravce = [&](const char* radek) {
        const bool zastaven = displej.ZastavSpravceOken(true);
        klavesa("keydown");
        const bool je = cekej(radek);
        klavesa("keyup");
        return displej.ZastavSpravceOken(false) && zastaven && je;
    };
    const QString dialog = displej.Okno(QStringLiteral("^Zkouska klaves$"));
    ASSERT_FALSE(dialog.isEmpty()) << dite.readAll().toStdString();
    ASSERT_TRUE(displej.Aktivuj(dialog));

    // The finger lets Enter go while the box comes up: the keyboard is still with the dialog.
    ASSERT_TRUE(stiskBezSpravce("box 1"));
    const QString box = displej.Okno(QStringLiteral("^Chyba$"));
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(displej.Aktivuj(box));
    klavesa("key");
    ASSERT_TRUE(cekej("odpoved 1 1")) << "one press on the box did not answer it";

    // The next box, closed on the press; the finger lets Enter go while the box goes, the pointer
    // over no window: the release reaches no window of the program.
    ASSERT_TRUE(displej.Aktivuj(dialog));
    klavesa("key");
    ASSERT_TRUE(cekej("box 2"));
    ASSERT_TRUE(displej.Aktivuj(displej.Okno(QStringLiteral("^Chyba$"))));
    displej.Xdotool({QStringLiteral("mousemove"), QStringLiteral("1020"), QStringLiteral("764")});
    ASSERT_TRUE(stiskBezSpravce("odpoved 2 1"));
    ASSERT_TRUE(displej.Aktivuj(dialog));
    klavesa("key");
    ASSERT_TRUE(cekej("box 3")) << "one press on the dialog given back did not answer it";
    ASSERT_TRUE(displej.Aktivuj(displej.Okno(QStringLiteral("^Chyba$"))));
    klavesa("key");
    ASSERT_TRUE(cekej("odpoved 3 1"));

    // Enter held on the dialog answers it once: the box it shows waits, through the key's repeats
    // and its release, for a press of its own.
    ASSERT_TRUE(displej.Aktivuj(dialog));
    klavesa("keydown");
    ASSERT_TRUE(cekej("box 4"));
    QThread::msleep(2000);
    klavesa("keyup");
    ASSERT_TRUE(fixtures::CekejNaProcesy({dite.processId()}, false));
    vystup += dite.readAll();
    EXPECT_FALSE(vystup.contains("odpoved 4")) << "the held key answered the box";
    EXPECT_FALSE(vystup.contains("box 5")) << "the held key answered the dialog again";
    ASSERT_TRUE(displej.Aktivuj(displej.Okno(QStringLiteral("^Chyba$"))));
    klavesa("key");
    ASSERT_TRUE(cekej("odpoved 4 1"));

    ASSERT_TRUE(displej.Aktivuj(dialog));
    klavesa("key", "Escape");
    ASSERT_TRUE(cekej("konec"));
    ASSERT_TRUE(dite.waitForFinished(60000));
    vystup += dite.readAll();
    EXPECT_TRUE(vystup.contains("[  PASSED  ] 1 test")) << vystup.toStdString();
}
