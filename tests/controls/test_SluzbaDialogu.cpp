// The dialog service: a fake stands in for a scope only, also when the test fails with an
// exception; fakes nest; the real service runs the dialog modally and a box whose owner closes
// answers "Storno".
#include "Dialogs.h"
#include "FalesneDialogy.h"
#include "MessageCatcher.h"
#include "SluzbaDialogu.h"
#include "dlgMsgUnit.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

namespace {

// A test body as the test framework runs it: it puts its fake in place and fails with an
// exception before it gets to put anything back.
void TeloSVyjimkou(int& zodpovezeno)
{
    FalesneDialogy falesne;
    falesne.Na<TdlgMsg>([&zodpovezeno](TdlgMsg& box) {
        ++zodpovezeno;
        FalesneDialogy::ZavriPriSpusteni(box, mrYes);
    });
    ShowDlgMsg(QStringLiteral("Před chybou"), dmkConfirmation, dmbAnoNe);
    throw std::runtime_error("the test fails here");
}

} // namespace

TEST(SluzbaDialogu, AFakeLeftByAnExceptionIsGoneForWhatFollows)
{
    TSluzbaDialogu* pred = &SluzbaDialogu();
    int zodpovezeno = 0;
    EXPECT_THROW(TeloSVyjimkou(zodpovezeno), std::runtime_error);
    EXPECT_EQ(zodpovezeno, 1);
    EXPECT_EQ(&SluzbaDialogu(), pred) << "the service before the failed body is back";

    // The next box goes to the service that was in place, not to the fake of the failed body
    // (whose answer would have been "Ano" and whose counter is no longer there).
    MessageCatcher dalsi(mrNo);
    EXPECT_EQ(ShowDlgMsg(QStringLiteral("Po chybě"), dmkConfirmation, dmbAnoNe), mrNo);
    EXPECT_EQ(dalsi.Messages, QStringList{QStringLiteral("Po chybě")});
    EXPECT_EQ(zodpovezeno, 1);
}

TEST(SluzbaDialogu, NestedFakesAnswerFromTheInnerAndPassOnWhatItDoesNotKnow)
{
    FalesneDialogy vnejsi;
    vnejsi.ZachytavejZpravy({mrYes});
    vnejsi.Zavri<QDialog>(5, QStringLiteral("Jiny"));
    vnejsi.NaBarvu = [](TColor& barva, QWidget*) {
        barva = clRed;
        return true;
    };
    {
        FalesneDialogy vnitrni;
        vnitrni.ZachytavejZpravy({mrNo});
        vnitrni.Zavri<QDialog>(3, QStringLiteral("Muj"));
        EXPECT_EQ(&SluzbaDialogu(), &vnitrni);

        EXPECT_EQ(ShowDlgMsg(QStringLiteral("Uvnitř"), dmkConfirmation, dmbAnoNe), mrNo);
        QDialog muj, jiny;
        muj.setObjectName(QStringLiteral("Muj"));
        jiny.setObjectName(QStringLiteral("Jiny"));
        EXPECT_EQ(SluzbaDialogu().Spust(muj), 3);
        EXPECT_EQ(SluzbaDialogu().Spust(jiny), 5) << "a dialog the inner fake does not know goes to the outer";
        TColor barva = clBlue;
        EXPECT_TRUE(SluzbaDialogu().VyberBarvu(barva, nullptr));
        EXPECT_EQ(barva, clRed);

        EXPECT_EQ(vnitrni.Zpravy, QStringList{QStringLiteral("Uvnitř")});
        EXPECT_EQ(vnitrni.Zodpovezeno, 2);
    }
    EXPECT_EQ(&SluzbaDialogu(), &vnejsi) << "the inner fake's end brings the outer one back";
    EXPECT_EQ(ShowDlgMsg(QStringLiteral("Venku"), dmkConfirmation, dmbAnoNe), mrYes);
    EXPECT_EQ(vnejsi.Zpravy, QStringList{QStringLiteral("Venku")});
    EXPECT_EQ(vnejsi.Zodpovezeno, 2);
}

TEST(SluzbaDialogu, MessagesAreAnsweredInTurnAndTheLastAnswerRepeats)
{
    const struct {
        std::deque<int> odpovedi;
        std::vector<int> vysledky;
    } pripady[] = {
        {{}, {mrOk, mrOk, mrOk}},
        {{mrYes}, {mrYes, mrYes, mrYes}},
        {{mrYes, mrNo}, {mrYes, mrNo, mrNo}},
        {{mrCancel, mrYes, mrNo}, {mrCancel, mrYes, mrNo}},
    };
    for (const auto& p : pripady) {
        FalesneDialogy falesne;
        falesne.ZachytavejZpravy(p.odpovedi);
        std::vector<int> vysledky;
        for (int i = 0; i < 3; ++i)
            vysledky.push_back(ShowDlgMsg(QString::number(i), dmkConfirmation, dmbAnoNeStorno));
        EXPECT_EQ(vysledky, p.vysledky);
        EXPECT_EQ(falesne.Zpravy, (QStringList{"0", "1", "2"}));
    }
    // A plain message box is recorded and closed too.
    MessageCatcher zpravy;
    ShowMessage(QStringLiteral("Prostá\rzpráva"));
    EXPECT_EQ(zpravy.Messages, QStringList{QStringLiteral("Prostá\nzpráva")});
}

TEST(SluzbaDialogu, TheRealServiceRunsTheDialogModallyAndGivesItsResult)
{
    TSkutecnaSluzbaDialogu skutecna;
    QDialog dialog;
    bool modalni = false;
    QTimer::singleShot(0, &dialog, [&] {
        modalni = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        dialog.done(4);
    });
    EXPECT_EQ(skutecna.Spust(dialog), 4);
    EXPECT_TRUE(modalni);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SluzbaDialogu, ABoxWhoseOwnerClosesWhileItWaitsAnswersStorno)
{
    QPointer<QWidget> okno = new QWidget;
    okno->resize(300, 200);
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    bool vlastnenoOknem = false;
    QObject souvislost;
    FalesneDialogy falesne;
    falesne.Na<TdlgMsg>([&](TdlgMsg& box) {
        vlastnenoOknem = box.parentWidget() == okno;
        if (!vlastnenoOknem) {
            FalesneDialogy::ZavriPriSpusteni(box, mrOk);
            return;
        }
        // The owner goes while the box waits, and takes the box with it.
        QTimer::singleShot(0, &souvislost, [okno] { delete okno.data(); });
    });
    const int vysledek = ShowDlgMsg(QStringLiteral("Opravdu?"), dmkConfirmation, dmbAnoNe);
    EXPECT_TRUE(vlastnenoOknem) << "the box belongs to the active window";
    EXPECT_EQ(vysledek, mrCancel);
    EXPECT_TRUE(okno.isNull());
    delete okno.data();
}

namespace {

// An answer that forgets to press a button: the dialog is closed for it, so the test goes on.
int SpustNezodpovezeny()
{
    FalesneDialogy falesne;
    falesne.Odpovez<QDialog>([](QDialog&) {});
    QDialog dialog;
    return SluzbaDialogu().Spust(dialog);
}

} // namespace

// The fake hands the dialog to the answer once it is shown in its modal loop; an answer that
// leaves it open fails the test instead of hanging it, and the dialog ends with Storno.
TEST(SluzbaDialogu, TheFakesAnswerRunsOnTheShownDialogAndMayNotLeaveItOpen)
{
    FalesneDialogy falesne;
    bool zobrazen = false, modalni = false;
    falesne.Odpovez<QDialog>([&](QDialog& d) {
        zobrazen = d.isVisible();
        modalni = QApplication::activeModalWidget() == &d;
        d.done(7);
    });
    QDialog dialog;
    EXPECT_EQ(SluzbaDialogu().Spust(dialog), 7);
    EXPECT_TRUE(zobrazen);
    EXPECT_TRUE(modalni);
    EXPECT_EQ(falesne.Zodpovezeno, 1);

    static int vysledek = -1;
    EXPECT_NONFATAL_FAILURE(vysledek = SpustNezodpovezeny(), "the step left QDialog open");
    EXPECT_EQ(vysledek, int(QDialog::Rejected));
}

namespace {

// A dialog that runs the program's events while it is being shown, before its window is mapped, as
// the program's placing does while a busy window manager has not told the frame yet.
class TDialogCekajiciPriZobrazeni : public QDialog {
protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        QEventLoop smycka;
        QTimer::singleShot(300, &smycka, &QEventLoop::quit);
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace

// The answer comes once the dialog's modal loop runs, not in the events run while it is shown: a
// dialog closed there would be shown after all, with a modal loop nothing ends.
TEST(SluzbaDialogu, TheFakesAnswerWaitsForTheModalLoopOfADialogThatRunsEventsAsItShows)
{
    FalesneDialogy falesne;
    falesne.Odpovez<TDialogCekajiciPriZobrazeni>([](TDialogCekajiciPriZobrazeni& d) { d.done(7); });
    TDialogCekajiciPriZobrazeni dialog;
    bool uvazl = false;
    // Ends a modal loop the answer could not end, so that the test fails instead of hanging.
    QTimer::singleShot(15000, &dialog, [&] {
        uvazl = true;
        dialog.show();
        dialog.done(-5);
    });
    EXPECT_EQ(SluzbaDialogu().Spust(dialog), 7);
    EXPECT_FALSE(uvazl) << "the dialog closed by the answer before its modal loop ran";
    EXPECT_EQ(falesne.Zodpovezeno, 1);
}
