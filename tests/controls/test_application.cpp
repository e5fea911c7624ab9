#include "Application.h"
#include "Dialogs.h"
#include "MessageCatcher.h"
#include "RamecekOkna.h"
#include "SysUtils.h"

#include "QtPrinters.h"
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHelpEvent>
#include <QPushButton>
#include <QMessageBox>
#include <QToolTip>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

TEST(TApplication, AnUncaughtErrorIsShownAndDoesNotCrossTheEventHandler)
{
    MessageCatcher catcher;
    const QStringList& shown = catcher.Messages;
    EXPECT_FALSE(DeliverSafely([]() -> bool { throw Exception(QStringLiteral("Chyba při běhu")); }));
    EXPECT_FALSE(DeliverSafely([]() -> bool { throw std::runtime_error("out of range"); }));
    EXPECT_FALSE(DeliverSafely([]() -> bool { throw 42; }));
    EXPECT_TRUE(DeliverSafely([] { return true; }));
    EXPECT_EQ(shown, QStringList({QStringLiteral("Chyba při běhu"), QStringLiteral("out of range"),
                                  QStringLiteral("Neznámá chyba!")}));
}

TEST(TApplication, TheHintHidePauseHoldsForEveryWidgetWithoutATimeOfItsOwn)
{
    auto* app = static_cast<TApplication*>(QCoreApplication::instance());
    ASSERT_EQ(app->HintHidePause(), -1);
    QWidget plain, own;
    for (QWidget* w : {&plain, &own}) {
        w->setToolTip(QStringLiteral("Přechody mezi stránkami"));
        w->resize(40, 20);
        w->show();
    }
    own.setToolTipDuration(800);
    auto hint = [](QWidget& w) {
        QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&w, &e);
    };
    hint(plain);
    EXPECT_EQ(plain.toolTipDuration(), -1) << "without a pause set Qt's own rule holds";
    app->SetHintHidePause(5000);
    hint(plain);
    hint(own);
    app->SetHintHidePause(-1);
    EXPECT_EQ(plain.toolTipDuration(), 5000);
    EXPECT_EQ(own.toolTipDuration(), 800);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Přechody mezi stránkami"));
    QToolTip::hideText();
}

TEST(TApplication, TheToolkitsOwnDialogsSayStornoAndKeepTheRestOfTheirCzech)
{
    QColorDialog colour;
    QFontDialog font;
    QFileDialog file;
    file.setOption(QFileDialog::DontUseNativeDialog);
    file.setAcceptMode(QFileDialog::AcceptOpen);
    const struct {
        const char* name;
        QDialog* dialog;
    } dialogs[] = {{"colour", &colour}, {"font", &font}, {"file", &file}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        auto* buttons = d.dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Storno"));
    }
    // Only the cancel texts are the program's own: the toolkit's Czech still names the rest.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Otevřít"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Storno"));
}

// A paste into a text box from a clipboard that holds no format at all (as the X selection is when
// no program holds it) inserts nothing and leaves the program running; a paste of text still
// inserts it.
TEST(TApplication, APasteFromAnEmptyClipboardIntoATextBoxInsertsNothing)
{
    QPlainTextEdit prosty;
    QTextEdit formatovany;
    struct Pripad {
        QWidget* pole;
        std::function<QString()> text;
    } pripady[] = {
        {&prosty, [&] { return prosty.toPlainText(); }},
        {&formatovany, [&] { return formatovany.toPlainText(); }},
    };
    for (const Pripad& p : pripady) {
        const QString jmeno = QString::fromLatin1(p.pole->metaObject()->className());
        p.pole->show();
        p.pole->setFocus();
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        for (const QKeySequence& klavesy : QKeySequence::keyBindings(QKeySequence::Paste)) {
            QTest::keySequence(p.pole, klavesy);
            EXPECT_EQ(p.text(), QString()) << jmeno.toStdString() << " " << klavesy.toString().toStdString();
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("Žluťoučký kůň"));
        QTest::keySequence(p.pole, QKeySequence::Paste);
        EXPECT_EQ(p.text(), QStringLiteral("Žluťoučký kůň")) << jmeno.toStdString();
        p.pole->hide();
    }
    QGuiApplication::clipboard()->clear();
}

// A window's shortcut that works from every window of the program does not fire while a modal
// dialog blocks that window, not even while a pop-up menu of the dialog is open (the toolkit lets
// it through then): the editor's "Nový prázdný test" fired so from the action editor's context
// menu in the page dialog and closed the test, the page and the dialog the menu was opened from.
// The dialog's own shortcuts work, and once the dialog is closed the window's work again.
TEST(TApplication, AShortcutOfAWindowAModalDialogBlocksDoesNotFireWithAMenuOpen)
{
    QWidget hlavni;
    auto* novy = new QAction(QStringLiteral("Nový prázdný test"), &hlavni);
    novy->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    novy->setShortcutContext(Qt::ApplicationShortcut);
    hlavni.addAction(novy);
    int spusteno = 0;
    QObject::connect(novy, &QAction::triggered, [&] { ++spusteno; });
    hlavni.show();
    hlavni.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hlavni));

    QDialog dialog(&hlavni);
    auto* vlastni = new QAction(QStringLiteral("Přidat"), &dialog);
    vlastni->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    vlastni->setShortcutContext(Qt::ApplicationShortcut);
    dialog.addAction(vlastni);
    int vlastnichSpusteno = 0;
    QObject::connect(vlastni, &QAction::triggered, [&] { ++vlastnichSpusteno; });
    QMenu menu(&dialog);
    menu.addAction(QStringLiteral("Sestavit akci"));
    int stisknuto = -1;
    QTimer::singleShot(0, &dialog, [&] {
        menu.popup(dialog.mapToGlobal(QPoint(5, 5)));
        if (QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; })) {
            QTest::keyClick(&menu, Qt::Key_N, Qt::ControlModifier);
            QTest::keyClick(&menu, Qt::Key_P, Qt::ControlModifier);
        }
        stisknuto = spusteno;
        menu.close();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(stisknuto, 0) << "the blocked window's shortcut fired from the dialog's menu";
    EXPECT_EQ(vlastnichSpusteno, 1) << "the dialog's own shortcut";
    QTest::keyClick(&hlavni, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(spusteno, 1);
}

// Which windows of the program a modal one stands above: those it blocks. A box over a dialog
// does not block the box; the dialog does not block the box it opened.
TEST(TApplication, AModalWindowBlocksTheProgramsWindowsButThoseItOpened)
{
    QWidget hlavni;
    QWidget stranka;
    QWidget* tlacitko = new QWidget(&hlavni); // a control of the main window, owner of a dialog
    QDialog dialog(tlacitko);                 // a dialog opened from the main window
    QDialog box(&dialog);                     // a box over the dialog
    QDialog nemodalni(&hlavni);
    QWidget* nabidka = new QWidget(&hlavni, Qt::Popup);
    QWidget* tip = new QWidget(nullptr, Qt::ToolTip);
    std::unique_ptr<QWidget> smazTip(tip);
    QWidget* obejity = new QWidget(&hlavni, Qt::Window | Qt::X11BypassWindowManagerHint);
    const struct {
        const char* popis;
        Qt::WindowModality modalita; // of the dialog and the box
        const QWidget* modalni;
        const QWidget* okno;
        bool blokuje;
    } pripady[] = {
        {"application: the dialog's owner", Qt::ApplicationModal, &dialog, &hlavni, true},
        {"application: a window it does not belong to", Qt::ApplicationModal, &dialog, &stranka, true},
        {"application: the box it opened", Qt::ApplicationModal, &dialog, &box, false},
        {"application: the box blocks the dialog under it", Qt::ApplicationModal, &box, &dialog, true},
        {"application: the box blocks the main window", Qt::ApplicationModal, &box, &hlavni, true},
        {"application: not itself", Qt::ApplicationModal, &box, &box, false},
        {"application: a pop-up menu", Qt::ApplicationModal, &dialog, nabidka, false},
        {"application: a tip", Qt::ApplicationModal, &dialog, tip, false},
        {"application: a window no manager frames", Qt::ApplicationModal, &dialog, obejity, false},
        {"application: a control, no window", Qt::ApplicationModal, &dialog, tlacitko, false},
        {"owner: the dialog's owner", Qt::WindowModal, &dialog, &hlavni, true},
        {"owner: a window it does not belong to", Qt::WindowModal, &dialog, &stranka, false},
        {"owner: the box blocks the dialog and its owner", Qt::WindowModal, &box, &hlavni, true},
        {"owner: the box opened from the dialog", Qt::WindowModal, &dialog, &box, false},
        {"not modal", Qt::NonModal, &nemodalni, &stranka, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        for (QDialog* d : {&dialog, &box})
            d->setWindowModality(p.modalita);
        EXPECT_EQ(ModalniOknoBlokuje(p.modalni, p.okno), p.blokuje);
    }
}
