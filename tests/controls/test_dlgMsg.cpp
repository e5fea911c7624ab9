/*
 * Drives the message box through ShowDlgMsg and TdlgMsg. It checks the button sets and their
 * result codes, keyboard answers, captions and pictures, and a geometry that grows with the text.
 * RunBox intercepts each box as it is shown and defers a scripted action into the box's modal
 * loop, so each call returns the box's answer. The last test checks that ErrorLog builds a
 * four-line text and shows it in a QMessageBox.
 */
#include "Dialogs.h"
#include "ErrorLogUnit.h"
#include "FalesneDialogy.h"
#include "Graphics.h"
#include "dlgMsgUnit.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs ShowDlgMsg with the action done to the box once it is shown modally.
int RunBox(const QString& text, TDlgMsgKind kind, TDlgMsgButtons buttons, std::function<void(TdlgMsg&)> action)
{
    FalesneDialogy dialogy;
    // The zero-time timer runs the action only once the box's own exec loop is spinning. Using the
    // box as the timer's context drops the action if the box is destroyed first.
    dialogy.Na<TdlgMsg>([action](TdlgMsg& box) { QTimer::singleShot(0, &box, [&box, action] { action(box); }); });
    return ShowDlgMsg(text, kind, buttons);
}

void PressKey(TdlgMsg& box, int key)
{
    // A box with no visible button gets the key itself; otherwise the first button, which holds
    // the focus, receives it.
    QWidget* target = box.VisibleButtons().empty() ? static_cast<QWidget*>(&box) : box.VisibleButtons().front();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

const TDlgMsgButtons kAllSets[] = {dmbOK, dmbOKStorno, dmbAnoNe, dmbAnoNeStorno};

int TextWidth(const QString& text) { return CalcTextRect(TFont().ToQFont(), text, QRect(), DT_NOPREFIX).width(); }

} // namespace

TEST(ShowDlgMsg, EscAndTheCloseBoxGiveStornoInEverySet)
{
    for (TDlgMsgButtons set : kAllSets) {
        SCOPED_TRACE(int(set));
        // Even dmbOK, which has no Storno button, answers 2 for Esc and for closing the window.
        EXPECT_EQ(RunBox("Zpráva", dmkWarning, set, [](TdlgMsg& box) { PressKey(box, Qt::Key_Escape); }), 2);
        EXPECT_EQ(RunBox("Zpráva", dmkWarning, set, [](TdlgMsg& box) { box.close(); }), 2);
    }
}

TEST(ShowDlgMsg, ButtonsTextsAndResults)
{
    struct Case {
        TDlgMsgButtons set;
        QStringList texts;
        std::vector<int> results;
        int enter;
    };
    // The results are listed in button order, so the i-th visible button must return the i-th
    // result. The enter value equals the first button's result.
    const Case cases[] = {
        {dmbOK, {"OK"}, {1}, 1},
        {dmbOKStorno, {"OK", "Storno"}, {1, 2}, 1},
        {dmbAnoNe, {"&Ano", "&Ne"}, {6, 7}, 6},
        {dmbAnoNeStorno, {"&Ano", "&Ne", "Storno"}, {6, 7, 2}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.set));
        for (size_t i = 0; i < c.results.size(); ++i) {
            QStringList texts;
            // The texts are read before the click, while the box is still visible.
            const int result = RunBox("Otázka?", dmkConfirmation, c.set, [&texts, i](TdlgMsg& box) {
                for (QPushButton* b : box.VisibleButtons())
                    texts << b->text();
                box.VisibleButtons()[i]->click();
            });
            EXPECT_EQ(result, c.results[i]);
            EXPECT_EQ(texts, c.texts);
        }
        // Enter presses the first button, the default one.
        EXPECT_EQ(RunBox("Otázka?", dmkConfirmation, c.set, [](TdlgMsg& box) { PressKey(box, Qt::Key_Return); }), c.enter);
    }
}

// The box stands in the middle of the screen, not over the window that asks; that window owns it.
TEST(TdlgMsg, CentredOnTheScreenWhereverItsOwnerIs)
{
    QWidget owner;
    // Putting the owner in the screen's top-left corner makes a box centred over the owner differ
    // clearly from one centred on the screen.
    owner.setGeometry(0, 0, 160, 100);
    owner.show();
    TdlgMsg box(&owner);
    box.SetKind(dmkInformation);
    box.SetText(QStringLiteral("Zpráva"));
    box.SetButtons(dmbOK);
    QRect shown;
    QTimer::singleShot(0, &box, [&] {
        shown = box.geometry();
        box.done(mrOk);
    });
    box.exec();
    ASSERT_TRUE(shown.isValid());
    const QRect area = owner.screen()->availableGeometry();
    // One pixel of slack allows for rounding when the free area and the box have odd sizes.
    EXPECT_LE(std::abs(shown.center().x() - area.center().x()), 1) << shown.x() << " in " << area.width();
    EXPECT_LE(std::abs(shown.center().y() - area.center().y()), 1) << shown.y() << " in " << area.height();
}

TEST(ShowDlgMsg, AnUnderlinedLetterAnswersWithoutAlt)
{
    // A key that answers nothing leaves the box open; Esc then closes it with 2.
    const struct {
        TDlgMsgButtons set;
        char key;
        Qt::KeyboardModifiers modifiers;
        int result;
    } cases[] = {
        {dmbAnoNe, 'n', Qt::NoModifier, 7},
        {dmbAnoNe, 'a', Qt::NoModifier, 6},
        {dmbAnoNe, 'N', Qt::ShiftModifier, 7},
        {dmbAnoNeStorno, 'n', Qt::AltModifier, 7},
        {dmbAnoNeStorno, 'a', Qt::NoModifier, 6},
        {dmbAnoNeStorno, 's', Qt::NoModifier, 2}, // "Storno" has no underlined letter
        {dmbAnoNe, 'n', Qt::ControlModifier, 2},
        {dmbOKStorno, 'o', Qt::NoModifier, 2},
        {dmbOK, 'n', Qt::NoModifier, 2}, // the hidden "&Ne" of another set does not answer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " set " + std::to_string(int(c.set)));
        // A key that does not answer leaves the box visible; the Esc that follows turns that into
        // 2, so every row gets a defined result.
        const int result = RunBox("Otázka?", dmkConfirmation, c.set, [&c](TdlgMsg& box) {
            QTest::keyClick(box.VisibleButtons().front(), c.key, c.modifiers);
            if (box.isVisible())
                PressKey(box, Qt::Key_Escape);
        });
        EXPECT_EQ(result, c.result);
    }
}

TEST(TdlgMsg, CaptionsAndPicturesOfTheKinds)
{
    const QString captions[] = {"Upozornění", "Chyba", "Informace", "Potvrzení"};
    // The caption list is indexed by the kind itself, so the kinds from dmkWarning to
    // dmkConfirmation must take the values 0 to 3.
    for (int kind = dmkWarning; kind <= dmkConfirmation; ++kind) {
        TdlgMsg box;
        box.SetKind(kind);
        EXPECT_EQ(box.windowTitle(), captions[kind]);
        EXPECT_EQ(box.LeftPicture().size(), QSize(34, 34));
        EXPECT_EQ(box.RightPicture().size(), QSize(34, 34));
        // Transparent corners.
        EXPECT_EQ(box.LeftPicture().toImage().pixelColor(0, 33).alpha(), 0);
        const bool differ = box.LeftPicture().toImage() != box.RightPicture().toImage();
        EXPECT_EQ(differ, kind == dmkInformation || kind == dmkConfirmation);
    }
    TdlgMsg box;
    box.SetKind(dmkError);
    box.SetKind(7); // not a kind: nothing changes
    EXPECT_EQ(box.windowTitle(), "Chyba");
}

TEST(TdlgMsg, WidthIsTheTextWidthPlus110WrappedAt342)
{
    struct Case {
        const char* name;
        QString text;
    };
    const QString longLine = QString("Toto je velmi dlouhá zpráva, která se do jednoho řádku okna nevejde a musí se zalomit.");
    const Case cases[] = {
        {"short", "Soubor neexistuje."},
        {"two lines by a lone CR", "První řádek\rDruhý, o něco delší řádek"},
        {"long", longLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TdlgMsg box;
        box.SetKind(dmkInformation);
        box.SetText(c.text);
        box.SetButtons(dmbOK);
        int longest = 0;
        for (const QString& line : QString(c.text).split('\r'))
            longest = std::max(longest, TextWidth(line));
        const int expected = std::min(longest, 342) + 110;
        EXPECT_EQ(box.width(), expected);
        EXPECT_EQ(box.MeasuredText().width(), std::min(longest, 342));
        // The strip stays centred.
        const int spacer = (box.width() - 322) / 2;
        EXPECT_EQ(box.VisibleButtons().front()->mapTo(&box, QPoint(0, 0)), QPoint(spacer + 123, 86 - 35 + 5 + std::max(0, box.MeasuredText().height() - 35)));
    }
    TdlgMsg wide;
    wide.SetText(longLine + " " + longLine);
    // Doubling the long line pushes it well past 342, so the width is capped at 342 + 110.
    EXPECT_EQ(wide.width(), 452);
}

TEST(TdlgMsg, HeightGrowsOnlyPastTwoLines)
{
    const int line = CalcTextRect(TFont().ToQFont(), "Jeden", QRect(), DT_NOPREFIX).height();
    // Two lines must fit in 35 px, so one-line and two-line texts both keep the base height of 86.
    ASSERT_LE(2 * line, 35);
    struct Case {
        QString text;
        int lines;
    };
    const Case cases[] = {{"Jeden", 1}, {"Jeden\rDva", 2}, {"Jeden\rDva\rTři", 3}, {"1\r2\r3\r4\r5", 5}};
    for (const Case& c : cases) {
        TdlgMsg box;
        box.SetText(c.text);
        box.SetButtons(dmbOK);
        EXPECT_EQ(box.MeasuredText().height(), c.lines * line) << c.lines;
        // If a line were 16 px tall, five lines would give 80 px of text and a box 86 + 45 = 131
        // px tall.
        EXPECT_EQ(box.height(), 86 + std::max(0, c.lines * line - 35)) << c.lines;
    }
}

// A word wider than the box (an e-mail action's parameter joined by "*") is broken where the
// box ends, not cut at both edges; ordinary words still wrap at their ends only.
TEST(TdlgMsg, EveryCharacterOfAWordWiderThanTheBoxIsShown)
{
    struct Case {
        const char* name;
        QString text;
        // These comments are quoted in the source and must stay as they are.
        QString firstLine; // empty: not checked
        bool onlyAtBlanks; // every break falls at a blank
    };
    const QString parametr = "prijemce@example.cz*odesilatel@example.cz*Vysledky*127.0.0.1:26700*zkouska";
    const QString veta = "Toto je velmi dlouhá zpráva, která se do jednoho řádku okna nevejde a musí se zalomit.";
    const Case cases[] = {
        {"the e-mail action's error", "Akce: Odešli záznam e-mailem : " + parametr, "Akce: Odešli záznam e-mailem :", false},
        {"a word alone, three times the width", QString(150, u'W'), "", false},
        {"a long word between short ones, after a line break", "Soubor:\r\n" + parametr + parametr + " nelze otevřít.",
         "Soubor:", false},
        {"an ordinary sentence", veta + " " + veta, "", true},
    };
    const QFont font = TFont().ToQFont();
    const int lineHeight = CalcTextRect(font, "W", QRect(), DT_NOPREFIX).height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TdlgMsg box;
        box.SetKind(dmkError);
        box.SetText(c.text);
        box.SetButtons(dmbOK);
        const QStringList lines = box.Lines();
        ASSERT_FALSE(lines.isEmpty());
        // Every character, in order: only blanks and line breaks may go at a break.
        auto bare = [](QString t) { return t.remove(' ').remove('\r').remove('\n'); };
        EXPECT_EQ(bare(lines.join("")), bare(c.text));
        if (!c.firstLine.isEmpty()) {
            EXPECT_EQ(lines.front(), c.firstLine);
        }
        if (c.onlyAtBlanks) {
            // Joining with one blank gives the text back only if every break replaced exactly one
            // blank and no word was split.
            EXPECT_EQ(lines.join(" "), c.text);
        }
        for (const QString& line : lines)
            EXPECT_LE(TextWidth(line), box.MeasuredText().width()) << line.toStdString();
        // The box holds every line.
        EXPECT_EQ(box.MeasuredText().height(), static_cast<int>(lines.size()) * lineHeight);
        EXPECT_EQ(box.height(), 86 + std::max(0, box.MeasuredText().height() - 35));

        // As drawn: the text area shows as much of the text as the same area made far wider,
        // where nothing can be cut.
        auto* area = box.findChild<QWidget*>("lblText");
        ASSERT_NE(area, nullptr);
        // Counts every pixel that differs from the area's window background colour, as a measure
        // of how much text is drawn.
        auto ink = [area] {
            const QImage image = area->grab().toImage();
            const QColor background = area->palette().color(QPalette::Window);
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixelColor(x, y) != background;
            return n;
        };
        const int shown = ink();
        // If the extra 400 px reveals more ink, part of the text was clipped at the area's right
        // edge.
        area->resize(area->width() + 400, area->height());
        EXPECT_GT(shown, 0);
        EXPECT_EQ(shown, ink());
    }
}

TEST(TdlgMsg, AShortTextKeepsEveryButtonInside)
{
    for (TDlgMsgButtons set : kAllSets) {
        TdlgMsg box;
        box.SetText("Ano?");
        box.SetButtons(set);
        for (QPushButton* b : box.VisibleButtons()) {
            const QRect r(b->mapTo(&box, QPoint(0, 0)), b->size());
            EXPECT_TRUE(box.rect().contains(r)) << int(set) << " " << b->text().toStdString();
        }
    }
    TdlgMsg box;
    box.SetText("Ano?");
    box.SetButtons(dmbOK);
    // No minimum width applies to a short text: the box is just the text width plus 110.
    EXPECT_EQ(box.width(), TextWidth("Ano?") + 110);
}

TEST(ErrorLog, FourLinesWithTheDateSeparatedByCarriageReturns)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    // The date is printed as day.month.year with zero padding, and the four parts are joined by
    // CR.
    EXPECT_EQ(ErrorLogText("A.B", "x", when), QString("ErrorLog\r05.03.2024 07:08:09\rA.B\rx"));

    QString shown, caption;
    {
        FalesneDialogy dialogy;
        // Only one button may be offered. Accepting is deferred so that the box first reaches its
        // modal loop.
        dialogy.Na<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            caption = box.windowTitle();
            EXPECT_EQ(box.buttons().size(), 1);
            QTimer::singleShot(0, &box, &QMessageBox::accept);
        });
        QGuiApplication::setApplicationDisplayName("Quilora 4");
        ErrorLog("TfrmMain.SeznamKoncuAVolaniStranky", "Stránka 'Uvod' neexistuje!");
    }
    // The shown text is split at LF, not at the CR used by ErrorLogText, so the box must receive
    // the lines separated by LF.
    const QStringList lines = shown.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "ErrorLog");
    // ErrorLog stamps the current time, so only the pattern of the second line can be checked.
    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$").match(lines[1]).hasMatch()) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "TfrmMain.SeznamKoncuAVolaniStranky");
    EXPECT_EQ(lines[3], "Stránka 'Uvod' neexistuje!");
    // The window title comes from the application display name set above.
    EXPECT_EQ(caption, "Quilora 4");
}
