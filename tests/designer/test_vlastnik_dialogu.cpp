// Dialogs belong to the window the author works in: a component's property dialog stays above its
// design page (the page is its transient owner) and gets no task-bar entry of its own, yet opens in
// the middle of the screen, not over the page; a message box from the dialog belongs to the dialog
// and stands in the middle of the screen too.
// Shown on a real X display with a window manager, since only a window manager places and
// decorates windows as a teacher sees them.
#include "JadroBezOkna.h"
#include "../player/PlayerFixtures.h"

#include "FalesneDialogy.h"
#include "d_komponenty.h"
#include "d_stranka.h"
#include "dlgMsgUnit.h"
#include "v_tlacitko.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const char* const kDite = "QUILORA_VLASTNIK_NA_DISPLEJI";

struct TZjisteno {
    QRect dialog;
    QWindow* vlastnik = nullptr;
    QWindow* okno = nullptr;
    QRect box;
    QWindow* vlastnikBoxu = nullptr;
};

// Waits until the window manager has placed the window: its frame unchanged for a while. The
// deadline is generous: on a busy 2-core machine a dialog may take seconds to be mapped.
QRect UsazeneOkno(const QWidget& w)
{
    QRect posledni = w.frameGeometry();
    QElapsedTimer cas;
    cas.start();
    int stejne = 0;
    while (cas.elapsed() < 20000 && stejne < 5) {
        QTest::qWait(100);
        const QRect ted = w.frameGeometry();
        stejne = ted == posledni && ted.width() > 1 ? stejne + 1 : 0;
        posledni = ted;
    }
    return posledni;
}

// The part run on the display: a page off the screen's centre, its button's dialog opened the way
// a double-click opens it, and from the dialog a message box.
void NaDispleji()
{
    TJadroBezOkna jadro;
    TdesignStranka page(jadro);
    page.SetName(QStringLiteral("Otazka"));
    page.setWindowTitle(QStringLiteral("Otázka 1"));
    auto* tlacitko = new TdesignButton(&page);
    tlacitko->setObjectName(QStringLiteral("Dalsi"));
    tlacitko->setGeometry(10, 10, 80, 25);
    page.setGeometry(560, 370, 400, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, 20000));
    const QRect stranka = UsazeneOkno(page);

    TZjisteno z;
    FalesneDialogy vlastnosti;
    vlastnosti.Odpovez<Tv_tlacitko_dlg>([&](Tv_tlacitko_dlg& d) {
        QDialog* dialog = &d;
        (void)QTest::qWaitForWindowExposed(dialog, 20000);
        z.dialog = UsazeneOkno(*dialog);
        z.okno = dialog->windowHandle();
        z.vlastnik = z.okno ? z.okno->transientParent() : nullptr;
        {
            FalesneDialogy dialogy;
            dialogy.Odpovez<TdlgMsg>([&z](TdlgMsg& box) {
                z.box = UsazeneOkno(box);
                z.vlastnikBoxu = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
                box.done(mrOk);
            });
            ShowDlgMsg(QStringLiteral("Zkouška"), dmkInformation, dmbOK);
        }
        dialog->reject();
    });
    EXPECT_EQ(tlacitko->EditujVlastnosti(), 2);
    EXPECT_EQ(vlastnosti.Zodpovezeno, 1);

    std::printf("page %d,%d %dx%d; dialog %d,%d %dx%d; box %d,%d %dx%d\n", stranka.x(), stranka.y(), stranka.width(),
                stranka.height(), z.dialog.x(), z.dialog.y(), z.dialog.width(), z.dialog.height(), z.box.x(),
                z.box.y(), z.box.width(), z.box.height());
    ASSERT_TRUE(z.dialog.isValid()) << "the dialog did not show";
    EXPECT_EQ(z.vlastnik, page.windowHandle()) << "the page owns its property dialog";
    // Centred on the screen, frame and all, to a pixel of rounding: not over the page off the
    // screen's centre that owns it.
    const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
    const auto nad = [](QRect horni, QRect dolni) {
        const QPoint d = horni.center() - dolni.center();
        return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1;
    };
    EXPECT_TRUE(nad(z.dialog, obrazovka)) << "dialog centre " << z.dialog.center().x() << "," << z.dialog.center().y()
                                          << " page centre " << stranka.center().x() << "," << stranka.center().y();
    EXPECT_GE(z.dialog.top(), 0) << "the title bar stays on the screen";
    ASSERT_TRUE(z.box.isValid()) << "the message box did not show";
    EXPECT_EQ(z.vlastnikBoxu, z.okno) << "a message box asked from the dialog belongs to the dialog";
    // The message box stands in the middle of the screen, not over the dialog that owns it.
    EXPECT_TRUE(nad(z.box, obrazovka)) << "box centre " << z.box.center().x() << "," << z.box.center().y();
}

} // namespace

TEST(VlastnikDialogu, PropertyDialogOpensInTheMiddleOfTheScreenAboveItsPageUnderAWindowManager)
{
    if (qEnvironmentVariableIsSet(kDite)) {
        NaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kDite, QStringLiteral("VlastnikDialogu.PropertyDialogOpensInTheMiddleOfTheScreenAboveItsPageUnderAWindowManager"));
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
