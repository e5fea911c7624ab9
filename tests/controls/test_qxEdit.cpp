// The typed edit line as a user types into it: refused keys, separator conversion, the check on
// leaving that keeps the focus, the focus colour and Enter as Tab.
#include "MessageCatcher.h"
#include "qxEdit.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

// Two edits in a shown, active window; sounds and message boxes are caught.
struct Okno {
    // The window is the Qt parent of both edits, so they are deleted with it and need no delete
    // here.
    QWidget okno;
    TqxEdit* edit;
    TqxEdit* dalsi;
    MessageCatcher zachytac;
    // A reference into zachytac, valid only because zachytac is declared above it and so is built
    // first.
    QStringList& zpravy = zachytac.Messages;
    int pipnuti = 0;
    int hvezdicky = 0;

    Okno()
    {
        okno.resize(200, 80);
        edit = new TqxEdit(&okno);
        edit->setObjectName(QStringLiteral("edit"));
        edit->setGeometry(5, 5, 150, 22);
        dalsi = new TqxEdit(&okno);
        dalsi->setObjectName(QStringLiteral("dalsi"));
        dalsi->setGeometry(5, 40, 150, 22);
        // Exclamation sounds count into pipnuti and any other sound into hvezdicky. The lambda
        // captures this, so an Okno must stay where it was built; a copy would still count into
        // the original.
        zachytac.NaZvuk = [this](TEditSound s) { (s == TEditSound::Exclamation ? pipnuti : hvezdicky)++; };
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        edit->setFocus();
        // Delivers the focus change before a test starts typing, so the keys go to edit.
        QApplication::processEvents();
    }
};

} // namespace

// Calls FilterKey without a widget: the type, the conversion, the key and the text before it give
// the accepted character. The rows show that a separator is refused once the text holds a period,
// while a text holding only a comma still takes another one, e.g. ',' after "1,5" stays ','.
TEST(TqxEdit, KeyFilterTable)
{
    const struct {
        TEditType typ;
        TConversionType prevod;
        char klavesa;
        const char* text;
        char vysledek; // 0: refused
    } pripady[] = {
        {etString, tcNoConversion, 'a', "", 'a'},     {etInteger, tcNoConversion, 'a', "", 0},
        {etInteger, tcNoConversion, '.', "", 0},      {etInteger, tcNoConversion, '-', "", '-'},
        {etInteger, tcNoConversion, '+', "", '+'},    {etInteger, tcNoConversion, '7', "", '7'},
        {etReal, tcNoConversion, 'e', "1", 'e'},      {etReal, tcNoConversion, 'E', "1", 'E'},
        {etReal, tcNoConversion, 'x', "1", 0},        {etReal, tcNoConversion, ',', "1", ','},
        {etReal, tcCommaToPeriod, ',', "1", '.'},     {etReal, tcCommaToPeriod, ',', "1.5", 0},
        {etReal, tcNoConversion, '.', "1.5", 0},      {etReal, tcNoConversion, ',', "1.5", 0},
        {etReal, tcPeriodToComma, '.', "1", ','},     {etReal, tcPeriodToComma, '.', "1,5", ','},
        {etReal, tcNoConversion, ',', "1,5", ','},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.typ) << " " << int(p.prevod) << " '" << p.klavesa << "' after \""
                                        << p.text << "\"");
        const QChar r = TqxEdit::FilterKey(p.typ, p.prevod, QChar(p.klavesa), QString::fromLatin1(p.text));
        // A null QChar marks a refused key, matching vysledek 0.
        EXPECT_EQ(r, p.vysledek ? QChar(p.vysledek) : QChar());
    }
}

TEST(TqxEdit, IntegerEditRefusesKeysAndKeepsTheFocusOnABadText)
{
    Okno o;
    o.edit->SetEditType(etInteger);
    int odchody = 0;
    QObject::connect(o.edit, &TqxEdit::Exited, [&] { ++odchody; });
    // Of "a.-12" the 'a' and the '.' are refused, each with an Exclamation sound, which leaves
    // "-12" and two beeps.
    QTest::keyClicks(o.edit, QStringLiteral("a.-12"));
    EXPECT_EQ(o.edit->text(), QStringLiteral("-12"));
    EXPECT_EQ(o.pipnuti, 2);
    // A pasted text is not filtered; leaving checks it.
    o.edit->setText(QStringLiteral("1-2"));
    // Tab tries to leave; "1-2" fails the integer check, so one message is caught and one
    // non-Exclamation sound is counted.
    QTest::keyClick(o.edit, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(o.zpravy.size(), 1);
    EXPECT_EQ(o.zpravy[0], QStringLiteral("'1-2' není celé číslo!"));
    EXPECT_EQ(o.hvezdicky, 1);
    // Polls for up to 2000 ms, so a focus handed back after further events still counts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return o.edit->hasFocus(); }, 2000));
    // Exited is not emitted while the check fails.
    EXPECT_EQ(odchody, 0);
    // A good text lets the focus go.
    o.edit->setText(QStringLiteral("12"));
    QTest::keyClick(o.edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(o.dalsi->hasFocus());
    EXPECT_EQ(odchody, 1);
    EXPECT_EQ(o.zpravy.size(), 1);
}

// Each case leaves with Tab and expects no message and the focus moved on; a fresh Okno per case
// keeps caught messages and focus apart.
TEST(TqxEdit, LeavingAnEmptyOrUncheckedEditSaysNothing)
{
    const struct {
        const char* popis;
        TEditType typ;
        bool varovani;
        const char* text;
    } pripady[] = {
        {"empty integer", etInteger, true, ""},
        {"warning off", etReal, false, "abc"},
        {"text type", etString, true, "abc"},
        {"real with the comma", etReal, true, "2,5E3"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        Okno o;
        o.edit->SetEditType(p.typ);
        o.edit->SetShowWarning(p.varovani);
        o.edit->setText(QString::fromUtf8(p.text));
        QTest::keyClick(o.edit, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(o.zpravy.isEmpty());
        EXPECT_TRUE(o.dalsi->hasFocus());
    }
    // With no conversion set, the real check takes "2,5E3" above but refuses "2.5", so only the
    // comma passes as the separator.
    Okno o;
    o.edit->SetEditType(etReal);
    o.edit->setText(QStringLiteral("2.5"));
    QTest::keyClick(o.edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(o.zpravy, QStringList{QStringLiteral("'2.5' není reálné číslo!")});
}

TEST(TqxEdit, RealEditConvertsTheSeparatorWhileTyping)
{
    {
        Okno o;
        o.edit->SetEditType(etReal);
        o.edit->SetConversion(tcCommaToPeriod);
        // The ',' is turned into '.', and the final '.' is refused because the text already holds
        // one: one beep.
        QTest::keyClicks(o.edit, QStringLiteral("1,5."));
        EXPECT_EQ(o.edit->text(), QStringLiteral("1.5"));
        EXPECT_EQ(o.pipnuti, 1);
    }
    {
        Okno o;
        o.edit->SetEditType(etReal);
        o.edit->SetConversion(tcPeriodToComma);
        // The '.' becomes ','; the typed ',' is then taken as it is, since a comma in the text
        // does not block another, so there is no beep.
        QTest::keyClicks(o.edit, QStringLiteral("1.5,"));
        EXPECT_EQ(o.edit->text(), QStringLiteral("1,5,"));
        EXPECT_EQ(o.pipnuti, 0);
    }
}

TEST(TqxEdit, FocusColourAndEnterAsTab)
{
    Okno o;
    // Moving the focus to dalsi first makes the later setFocus a real focus-in, which applies the
    // highlight.
    o.edit->clearFocus();
    o.dalsi->setFocus();
    QApplication::processEvents();
    // The colour set before the highlight is the one restored when the focus leaves.
    o.edit->SetColor(clWhite);
    o.edit->SetHighlightFocus(true);
    o.edit->SetEnterIsTab(true);
    o.edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(o.edit->Color(), clInfoBk);
    EXPECT_EQ(o.edit->palette().color(QPalette::Base), ToQColor(clInfoBk));
    // With SetEnterIsTab, Return moves the focus on like Tab, and the edit's colour goes back to
    // clWhite.
    QTest::keyClick(o.edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(o.dalsi->hasFocus());
    EXPECT_EQ(o.edit->Color(), clWhite);
}
