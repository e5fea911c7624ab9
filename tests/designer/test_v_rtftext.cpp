/*
 * Tests the rich text component's property dialog, Tv_rtftext_dlg, on a design page holding two
 * TbaseRTFText components built in SetUp. Each test loads one component with NactiVlastnosti,
 * shows the dialog and works it through key presses, mouse clicks and triggered actions. It then
 * checks what the component holds. Stored state is compared as the bytes of the component's own
 * record, so any change written back shows even where the text looks the same. Message boxes and
 * file dialogs are answered by MessageCatcher handlers registered before the step that opens them.
 */
#include "VlastnostiFixtures.h"

#include "JadroBezOkna.h"

#include "ImageTextRecords.h"
#include "Rtf.h"
#include "b_rtftext.h"
#include "b_stranka.h"
#include "d_stranka.h"
#include "v_rtftext.h"

#include "QtPrinters.h"
#include "ZleSoubory.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>

namespace {

// The record bytes the component's own UlozKomponentu writes; two equal results mean the dialog
// left every stored value as it was.
QByteArray zaznam(const TbaseRTFText& t)
{
    return fixtures::Write([&](TqxWriter& w) { t.UlozKomponentu(w); });
}

// A text as another program wrote it: its own header, a bold and a centred paragraph, a group
// the layer skips.
const QStringList kCiziRtf = {
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"),
    QStringLiteral("{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\b\\f0\\fs20 Tu\\'e8n\\'fd\\b0\\par"),
    QStringLiteral("\\pard\\qc St\\'f8ed\\par"),
    QStringLiteral("}"),
};

// All tests here share one editor and one page; VlastnostiFixtures.h supplies the caught messages
// in Zpravy, the colour Barva that EditsBecomeTheStoredText expects after the background button,
// and the tab and typing helpers.
class VlastnostiTextu : public ::testing::Test, public VlastnostiFixture {
protected:
    void SetUp() override
    {
        // Needed before OK is pressed: RefusedNameKeepsTheDialogOpen expects the name TEXT2 to be
        // refused because Text2 already sits on this page, though its letters differ in case.
        editor.AktivniStranka = &stranka;
        text = new TbaseRTFText(&stranka);
        text->setObjectName(QStringLiteral("Text1"));
        text->setGeometry(10, 20, 200, 80);
        // text holds kCiziRtf, a bold left-aligned first paragraph and a centred second one; jiny
        // starts with no lines, and each test that uses it gives it its own.
        text->SetLines(kCiziRtf);
        jiny = new TbaseRTFText(&stranka);
        jiny->setObjectName(QStringLiteral("Text2"));
    }

    // The active page checks the names the dialog is given.
    TJadroBezOkna editor;
    // Built from editor, so it must stay declared after editor: members are initialised in
    // declaration order.
    TdesignStranka stranka{editor};
    TbaseRTFText* text = nullptr;
    TbaseRTFText* jiny = nullptr;
};

TEST_F(VlastnostiTextu, UnchangedOkKeepsTheStoredTextByteIdentical)
{
    // jiny gets lines from the project's own RTF writer, so both a foreign record and a
    // self-written one must come back unchanged.
    jiny->SetLines(testwriter::RtfLines(QStringLiteral("Máte {\\b [BODY]} bodů")));
    for (TbaseRTFText* t : {text, jiny}) {
        const QByteArray pred = zaznam(*t);
        Tv_rtftext_dlg dlg;
        dlg.NactiVlastnosti(t);
        dlg.show();
        // Moving the caret and looking at formats is no change.
        QTest::keyClick(dlg.Editor, Qt::Key_Down);
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        // Byte equality means that, when only the caret moved, OK either writes nothing or writes
        // back exactly the loaded bytes; the object name in the message tells which component
        // failed.
        EXPECT_EQ(zaznam(*t), pred) << t->objectName().toStdString();
    }
}

TEST_F(VlastnostiTextu, ToolButtonsFollowTheCaret)
{
    Tv_rtftext_dlg dlg;
    dlg.NactiVlastnosti(text);
    dlg.show();
    // The dialog opens on the text tab, and the editor shows both paragraphs as plain text.
    EXPECT_EQ(AktualniZalozka(dlg), QStringLiteral("tabText"));
    EXPECT_EQ(dlg.Editor->toPlainText(), QStringLiteral("Tučný\nStřed"));
    // The caret starts in the first paragraph, whose \b makes it bold; \pard with no \qc leaves it
    // left aligned.
    EXPECT_TRUE(dlg.Action_FontBold->isChecked());
    EXPECT_TRUE(dlg.Action_ParagraphAlignLeft->isChecked());
    // Key_Down moves into the second paragraph, where \b0 has ended bold and \qc centres it, and
    // the checked tool buttons must follow.
    QTest::keyClick(dlg.Editor, Qt::Key_Down);
    EXPECT_FALSE(dlg.Action_FontBold->isChecked());
    EXPECT_TRUE(dlg.Action_ParagraphAlignCenter->isChecked());
    EXPECT_FALSE(dlg.Action_ParagraphAlignLeft->isChecked());
}

// No command hides behind a toolbar's overflow button.
TEST_F(VlastnostiTextu, EveryCommandShowsOnTheToolBars)
{
    Tv_rtftext_dlg dlg;
    dlg.NactiVlastnosti(text);
    dlg.show();
    // Lets the shown dialog lay out its toolbars, so the widget geometry checked below is final.
    QCoreApplication::processEvents();
    int akci = 0;
    for (QToolBar* lista : dlg.findChildren<QToolBar*>())
        for (QAction* a : lista->actions()) {
            if (a->isSeparator())
                continue;
            ++akci;
            // widgetForAction returns null for an action that has no button on this toolbar.
            QWidget* tlacitko = lista->widgetForAction(a);
            ASSERT_NE(tlacitko, nullptr) << a->objectName().toStdString();
            EXPECT_TRUE(tlacitko->isVisible()) << a->objectName().toStdString();
            // A button pushed out into a toolbar's overflow would be hidden or would lie outside
            // the bar's rectangle.
            EXPECT_TRUE(lista->rect().contains(tlacitko->geometry())) << a->objectName().toStdString();
        }
    // Non-separator actions over all toolbars; adding or removing a command changes this count, so
    // the test must change with it.
    EXPECT_EQ(akci, 15);
}

TEST_F(VlastnostiTextu, EditsBecomeTheStoredText)
{
    jiny->SetLines(testwriter::RtfLines(QStringLiteral("x")));
    Barva = RGB(4, 5, 6);
    Tv_rtftext_dlg dlg;
    dlg.NactiVlastnosti(jiny);
    dlg.show();
    // FileNew empties the editor, so the stored plain text is only what is typed after it.
    dlg.Action_FileNew->trigger();
    // Bold with nothing selected: what is typed next is bold.
    dlg.Action_FontBold->trigger();
    QTest::keyClicks(dlg.Editor, QStringLiteral("Ahoj"));
    // Alignment applies to the paragraph holding the caret, here the one just typed.
    dlg.Action_ParagraphAlignRight->trigger();
    NaZalozku(dlg, "tabZakladni");
    // What the background button picks is checked against Barva below.
    QTest::mouseClick(dlg.BackgroundColorBitBtn, Qt::LeftButton);
    // The click at (5, 5) lands near the box's left edge; since one click leaves GetViditelne
    // false, the box started ticked.
    QTest::mouseClick(dlg.ckbViditelne, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(jiny->PlainText(), QStringLiteral("Ahoj"));
    const QString rtf = jiny->Lines().join(QLatin1Char('\n'));
    // The written RTF must carry both the bold and the right-alignment control words, not only the
    // plain letters.
    EXPECT_TRUE(rtf.contains(QLatin1String("\\b"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QLatin1String("\\qr"))) << rtf.toStdString();
    EXPECT_EQ(jiny->BackgroundColor(), RGB(4, 5, 6));
    EXPECT_FALSE(jiny->GetViditelne());
    // What was written reads back as the same text.
    TRichText znovu;
    znovu.SetLines(jiny->Lines());
    EXPECT_EQ(znovu.PlainText(), QStringLiteral("Ahoj"));
}

TEST_F(VlastnostiTextu, UndoFollowsTheEditor)
{
    Tv_rtftext_dlg dlg;
    dlg.NactiVlastnosti(text);
    dlg.show();
    dlg.Editor->setFocus();
    // At opening there is no undo history and no selection, so both actions start disabled.
    EXPECT_FALSE(dlg.Action_Undo->isEnabled());
    EXPECT_FALSE(dlg.Action_Copy->isEnabled());
    QTest::keyClicks(dlg.Editor, QStringLiteral("zz"));
    EXPECT_TRUE(dlg.Action_Undo->isEnabled());
    // One Ctrl+Z takes back both typed letters and restores the loaded text.
    QTest::keyClick(dlg.Editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dlg.Editor->toPlainText(), QStringLiteral("Tučný\nStřed"));
    // Ctrl+A selects everything, which gives Copy a selection to work on.
    QTest::keyClick(dlg.Editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(dlg.Action_Copy->isEnabled());
}

TEST_F(VlastnostiTextu, RulerMarkersStopAtTheEnds)
{
    Tv_rtftext_dlg dlg;
    dlg.NactiVlastnosti(text);
    dlg.resize(500, 400);
    dlg.show();
    QLabel* leve = dlg.Ruler->LeftInd;
    // The press at (5, 4) lies inside the marker label and starts its drag.
    QTest::mousePress(leve, Qt::LeftButton, {}, QPoint(5, 4));
    // A raw move event with the left button held, 300 pixels left of the marker and far past the
    // ruler's start, so the marker has to stop at x 0.
    QMouseEvent tah(QEvent::MouseMove, QPointF(-300, 4), leve->mapToGlobal(QPointF(-300, 4)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(leve, &tah);
    EXPECT_EQ(leve->x(), 0);
    QTest::mouseRelease(leve, Qt::LeftButton, {}, QPoint(5, 4));
    // The left indent derived from the clamped marker does not fall below -1.0.
    EXPECT_GE(dlg.LeveOdsazeni(), -1.0);

    QLabel* prave = dlg.Ruler->RightInd;
    QTest::mousePress(prave, Qt::LeftButton, {}, QPoint(5, 4));
    QMouseEvent dal(QEvent::MouseMove, QPointF(3000, 4), prave->mapToGlobal(QPointF(3000, 4)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(prave, &dal);
    // Dragged 3000 pixels to the right, the marker stops with its right edge on the ruler's right
    // edge.
    EXPECT_EQ(prave->x() + prave->width(), dlg.Ruler->width());
    QTest::mouseRelease(prave, Qt::LeftButton, {}, QPoint(5, 4));

    // Dragging the first-line marker right indents the paragraph's first line.
    QLabel* prvni = dlg.Ruler->FirstInd;
    QTest::mousePress(prvni, Qt::LeftButton, {}, QPoint(5, 4));
    QMouseEvent vpravo(QEvent::MouseMove, QPointF(60, 4), prvni->mapToGlobal(QPointF(60, 4)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(prvni, &vpravo);
    QTest::mouseRelease(prvni, Qt::LeftButton, {}, QPoint(5, 4));
    // A drag of about 60 pixels to the right gives a first-line indent above 20.
    EXPECT_GT(dlg.PrvniOdsazeni(), 20.0);
}

TEST_F(VlastnostiTextu, FilesAreOpenedReadOnlyAndNotOverwrittenUnasked)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("text.rtf"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Ze souboru\\par\n}");
    }
    MessageCatcher ne(7); // "Ne"
    // The author picks the file, asks for read-only, and saves back under the same name.
    ne.Na<QFileDialog>(
        [&](QFileDialog& d) {
            // Queued with a zero timer, so the selection and the clicks run from the event loop
            // while the file dialog is open, not before it is shown.
            QTimer::singleShot(0, &d, [&soubor, d = &d] {
                d->selectFile(soubor);
                // The box spans the dialog's width; its caption is at the left.
                auto* jenProCteni = d->findChild<QCheckBox*>(QStringLiteral("ckbJenProCteni"));
                // The click lands 5 pixels in, at the vertical middle, on the caption side of the
                // box.
                QTest::mouseClick(jenProCteni, Qt::LeftButton, {}, QPoint(5, jenProCteni->height() / 2));
                static_cast<QDialog*>(d)->accept();
            });
        },
        QStringLiteral("OpenDialog"));
    ne.Na<QFileDialog>(
        [&](QFileDialog& d) {
            QTimer::singleShot(0, &d, [&soubor, d = &d] {
                d->selectFile(soubor);
                // Past Qt's own question about replacing the file: the dialog asks its own.
                static_cast<QDialog*>(d)->done(QDialog::Accepted);
            });
        },
        QStringLiteral("SaveDialog"));
    Tv_rtftext_dlg dlg;
    dlg.NactiVlastnosti(text);
    dlg.show();
    // The open handler picks the file and ticks read-only, so the editor must hold the file's text
    // and refuse edits.
    dlg.Action_FileOpen->trigger();
    EXPECT_EQ(dlg.Editor->toPlainText(), QStringLiteral("Ze souboru"));
    EXPECT_TRUE(dlg.Editor->isReadOnly());
    // The dialog asks its own overwrite question, which the catcher answers; the file read back
    // keeps the bytes written above, so nothing replaced them.
    dlg.Action_FileSave->trigger();
    EXPECT_EQ(ne.Messages, QStringList{QStringLiteral("Chcete přepsat soubor %1 ?").arg(soubor)});
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Ze souboru\\par\n}"));
    // Nothing reaches the component before OK.
    EXPECT_EQ(text->Lines(), kCiziRtf);
}

// A file the author picks that is no file to read (a FIFO waited for a writer for ever, a link
// to /dev/zero was read until the memory ran out) is refused with the message any unreadable file
// gets, and the text stays as it was.
TEST_F(VlastnostiTextu, AFileThatIsNoFileIsRefusedAndTheTextStays)
{
    // The body runs only when zlesoubory::JeVlastniProces() is true; otherwise the test hands its
    // own full name to zlesoubory::VlastniProces and expects an empty error text back.
    if (!zlesoubory::JeVlastniProces()) {
        const QString chyba =
            zlesoubory::VlastniProces(QStringLiteral("VlastnostiTextu.AFileThatIsNoFileIsRefusedAndTheTextStays"));
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        return;
    }
    // Each kind is made at the same file name in a fresh temporary directory.
    for (const zlesoubory::Druh druh : {zlesoubory::Druh::Roura, zlesoubory::Druh::OdkazNaNulu}) {
        SCOPED_TRACE(zlesoubory::Nazev(druh));
        QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("text.rtf"));
        ASSERT_TRUE(zlesoubory::Vytvor(soubor, druh));
        // Whatever the body returns comes back through zlesoubory::Hlidane as one string.
        const QString vysledek = zlesoubory::Hlidane([&] {
            MessageCatcher zpravy;
            zpravy.Na<QFileDialog>(
                [&](QFileDialog& d) {
                    QTimer::singleShot(0, &d, [&soubor, d = &d] {
                        d->selectFile(soubor);
                        static_cast<QDialog*>(d)->done(QDialog::Accepted);
                    });
                },
                QStringLiteral("OpenDialog"));
            Tv_rtftext_dlg dlg;
            dlg.NactiVlastnosti(text);
            dlg.show();
            const QString pred = dlg.Editor->toPlainText();
            dlg.Action_FileOpen->trigger();
            // The caught messages joined with "|", plus a marker when the editor text changed, so
            // the one comparison below checks both the message and that the text stayed.
            return zpravy.Messages.join(u'|') + (dlg.Editor->toPlainText() == pred ? "" : " (the text changed)");
        });
        const QString cekana = QStringLiteral("Soubor '%1' nelze otevřít. Nejde o obyčejný soubor.").arg(soubor);
        // Exactly one message and no marker are expected, the same for both kinds.
        EXPECT_TRUE(vysledek == cekana) << vysledek.toStdString();
    }
}

TEST_F(VlastnostiTextu, RefusedNameKeepsTheDialogOpen)
{
    const QByteArray pred = zaznam(*text);
    Tv_rtftext_dlg dlg;
    dlg.NactiVlastnosti(text);
    dlg.show();
    // The typed text must not reach the component either when OK is refused.
    QTest::keyClicks(dlg.Editor, QStringLiteral("nove"));
    NaZalozku(dlg, "tabZakladni");
    // TEXT2 differs from the existing Text2 only in letter case and is still refused.
    Napis(dlg.edtJmeno, QStringLiteral("TEXT2"));
    NaZalozku(dlg, "tabText");
    // OK is pressed from the text tab, so the switch back to the basic tab is the dialog's own
    // doing.
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Zpravy.Messages, QStringList{QStringLiteral("Komponenta jménem 'TEXT2' už na stránce existuje!")});
    EXPECT_EQ(AktualniZalozka(dlg), QStringLiteral("tabZakladni"));
    EXPECT_EQ(dlg.focusWidget(), dlg.edtJmeno);
    EXPECT_EQ(zaznam(*text), pred);
}

} // namespace
