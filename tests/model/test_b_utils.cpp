/*
 * Runs the string helpers of b_utils over fixed tables of inputs and compares what they return, or
 * write into their out-parameters, with the expected text. Each table loop streams the input after
 * a failing check, so the report names the row that broke. The path case converts a file name to a
 * relative one and back, then compares the two with all separators made forward slashes. No state
 * is shared between tests.
 */
#include "b_utils.h"
#include "SysUtils.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

TEST(b_utils, SplitIntoFields)
{
    // Each row pairs a line with its six expected fields: the sixth field ends at the next
    // separator ("-1S,x,..." gives "-1S"), fields past six are dropped, and missing ones come back
    // empty.
    struct Case {
        QString text;
        QStringList six;
    } cases[] = {
        {QStringLiteral("3,1,S,uvod,-1,-1"), {"3", "1", "S", "uvod", "-1", "-1"}},
        {QStringLiteral("0,0,P,x,-1,-1S,x,-1,-1"), {"0", "0", "P", "x", "-1", "-1S"}},
        {QStringLiteral("1,0,K,dalsi,0,0,extra"), {"1", "0", "K", "dalsi", "0", "0"}},
        {QStringLiteral("1,2"), {"1", "2", "", "", "", ""}},
        {QString(), {"", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        // Sized to six empty strings so that f[0]..f[5] are valid references for the splitter to
        // write into; a shorter list would index out of range.
        QStringList f(6);
        SplitInto6Fields(c.text, u',', f[0], f[1], f[2], f[3], f[4], f[5]);
        EXPECT_EQ(f, c.six) << c.text.toStdString();
    }
    QStringList f(5);
    // Only two pieces exist, so the five-field variant leaves the last three fields empty; the
    // separator here is '*' rather than a comma.
    SplitInto5Fields(QStringLiteral("a*b"), u'*', f[0], f[1], f[2], f[3], f[4]);
    EXPECT_EQ(f, QStringList({"a", "b", "", "", ""}));
}

TEST(b_utils, SplitComparisonAssignmentAndProperty)
{
    // Two-character operators ("<>", "<=", ">=") are taken whole, not as '<' then '>'. "a=b=c"
    // shows that the right side stops at the next operator. Text with no operator goes wholly to
    // the left, and a leading operator leaves the left empty.
    struct Case {
        const char* text;
        const char *left, *op, *right;
    } cmp[] = {
        {"BODY>=10", "BODY", ">=", "10"}, {"x<>y", "x", "<>", "y"}, {"a<=b", "a", "<=", "b"},
        {"a=b=c", "a", "=", "b"},         {"abc", "abc", "", ""},   {"<5", "", "<", "5"},
    };
    for (const auto& c : cmp) {
        QString l, o, r;
        SplitComparison(QString::fromUtf8(c.text), l, o, r);
        EXPECT_EQ(l, QString::fromUtf8(c.left)) << c.text;
        EXPECT_EQ(o, QString::fromUtf8(c.op)) << c.text;
        EXPECT_EQ(r, QString::fromUtf8(c.right)) << c.text;
    }
    struct Asg {
        const char *text, *name, *value;
    } asg[] = {{"x:=5", "x", "5"}, {"BODY:=BODY+1", "BODY", "BODY+1"}, {"a=1", "", "1"}};
    for (const auto& c : asg) {
        QString n, v;
        SplitAssignment(QString::fromUtf8(c.text), n, v);
        EXPECT_EQ(n, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(v, QString::fromUtf8(c.value)) << c.text;
    }
    QString comp, prop;
    SplitComponentProperty(QStringLiteral("Tlacitko1.x"), comp, prop);
    EXPECT_EQ(comp, QStringLiteral("Tlacitko1"));
    EXPECT_EQ(prop, QStringLiteral("x"));
    // With no dot, the whole text is taken as the component and the property is left empty.
    SplitComponentProperty(QStringLiteral("BODY"), comp, prop);
    EXPECT_EQ(comp, QStringLiteral("BODY"));
    EXPECT_TRUE(prop.isEmpty());
}

TEST(b_utils, QuestionConditions)
{
    QString q, kind;
    QStringList captions, flags;
    // Parts are split on backslashes (question, kind, captions, flags), and captions and flags are
    // split on ';'. Here "Ano;Ne;;" yields four captions, the last two empty.
    ParseQuestionCondition(QStringLiteral("Chceš pokračovat?\\D\\Ano;Ne;;\\1;0;0;0"), q, kind, captions, flags);
    EXPECT_EQ(q, QStringLiteral("Chceš pokračovat?"));
    EXPECT_EQ(kind, QStringLiteral("D"));
    EXPECT_EQ(captions, QStringList({"Ano", "Ne", "", ""}));
    EXPECT_EQ(flags, QStringList({"1", "0", "0", "0"}));
    // The caption part "A;B;C" holds three names, so three buttons are counted.
    EXPECT_EQ(CountQuestionButtons(QStringLiteral("?\\U\\A;B;C\\0;1;0")), 3);

    // Captions and flags are padded to four; a text that runs out leaves the rest empty.
    ParseQuestionCondition(QStringLiteral("Q\\U\\Jedna\\1"), q, kind, captions, flags);
    EXPECT_EQ(captions, QStringList({"Jedna", "", "", ""}));
    EXPECT_EQ(flags, QStringList({"1", "0", "0", "0"}));
    // With no flag part, the flags stay empty rather than padded, while the captions are still
    // padded to four.
    ParseQuestionCondition(QStringLiteral("Q\\U\\Jedna"), q, kind, captions, flags);
    EXPECT_EQ(captions, QStringList({"Jedna", "", "", ""}));
    EXPECT_TRUE(flags.isEmpty());
    // With no backslash, the whole text is the question and the other outputs are cleared.
    ParseQuestionCondition(QStringLiteral("Jen otázka"), q, kind, captions, flags);
    EXPECT_EQ(q, QStringLiteral("Jen otázka"));
    EXPECT_TRUE(kind.isEmpty());
    EXPECT_TRUE(captions.isEmpty());
}

TEST(b_utils, TrimmingAndBackslashes)
{
    EXPECT_EQ(TrimLeadingSpaces(QStringLiteral("  a b ")), QStringLiteral("a b "));
    // Only spaces are trimmed: the tab before the trailing spaces is kept.
    EXPECT_EQ(TrimTrailingSpaces(QStringLiteral(" a\t  ")), QStringLiteral(" a\t"));
    EXPECT_EQ(AddTrailingBackslash(QStringLiteral("C:\\a")), QStringLiteral("C:\\a\\"));
    // An empty name gets no backslash. Names are also capped at 255 characters: 255 'x' stays as
    // it is, and 254 grows to exactly 255.
    EXPECT_EQ(AddTrailingBackslash(QString()), QString());
    const QString long255(255, u'x');
    EXPECT_EQ(AddTrailingBackslash(long255), long255);
    EXPECT_EQ(AddTrailingBackslash(QString(254, u'x')).size(), 255);
    EXPECT_EQ(AddLeadingBackslash(QStringLiteral("a")), QStringLiteral("\\a"));
    EXPECT_EQ(AddLeadingBackslash(QStringLiteral("\\a")), QStringLiteral("\\a"));
    // A drive root keeps its backslash, so "C:\" is not cut down to "C:".
    EXPECT_EQ(RemoveTrailingBackslash(QStringLiteral("C:\\")), QStringLiteral("C:\\"));
    EXPECT_EQ(RemoveTrailingBackslash(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a"));
    EXPECT_EQ(RemoveLeadingBackslash(QStringLiteral("\\a")), QStringLiteral("a"));
}

TEST(b_utils, RelativeAndAbsolutePaths)
{
    // A file in the base folder or below becomes relative. Another folder on the same drive
    // becomes a path from the root with a leading backslash, and another drive stays absolute.
    // POSIX paths come back with backslashes.
    struct Case {
        const char *base, *file, *relative;
    } cases[] = {
        {"C:\\Testy\\a.tst", "C:\\Testy\\str\\p1.str", "str\\p1.str"},
        {"C:\\Testy\\a.tst", "C:\\Testy\\p1.str", "p1.str"},
        {"C:\\Testy\\a.tst", "C:\\Jine\\p1.str", "\\Jine\\p1.str"},
        {"C:\\Testy\\a.tst", "D:\\p1.str", "D:\\p1.str"},
        {"/home/u/Testy/a.tst", "/home/u/Testy/str/p1.str", "str\\p1.str"},
        {"/home/u/Testy/a.tst", "/home/u/Jine/p1.str", "\\home\\u\\Jine\\p1.str"},
    };
    for (const auto& c : cases) {
        const QString base = QString::fromUtf8(c.base), file = QString::fromUtf8(c.file);
        QString rel, abs;
        MakeRelativePath(base, file, rel);
        EXPECT_EQ(rel, QString::fromUtf8(c.relative)) << c.file;
        // Rebuilding from the relative name must give back the original file, which checks that
        // the two helpers are inverses.
        MakeAbsolutePath(base, rel, abs);
        // Absolute names come back with stored separators; the platform layer maps them.
        QString localAbs = abs;
        localAbs.replace(u'\\', u'/');
        QString localFile = file;
        localFile.replace(u'\\', u'/');
        EXPECT_EQ(localAbs, localFile) << c.file;
    }
}

TEST(b_utils, NumbersAndConversions)
{
    QString padded;
    // Pads on the left to width 3, so "7" becomes "007". A longer text is returned unchanged,
    // never cut.
    PadWithZeros(QStringLiteral("7"), 3, padded);
    EXPECT_EQ(padded, QStringLiteral("007"));
    PadWithZeros(QStringLiteral("1234"), 3, padded);
    EXPECT_EQ(padded, QStringLiteral("1234"));

    EXPECT_TRUE(IsInteger(QStringLiteral("-12")));
    EXPECT_FALSE(IsInteger(QString()));
    EXPECT_FALSE(IsInteger(QStringLiteral("1,5")));
    // Eleven digits are rejected even though each character is a digit.
    EXPECT_FALSE(IsInteger(QStringLiteral("99999999999")));
    // A comma is the decimal separator IsReal accepts; the dotted form "1.5" is refused.
    EXPECT_TRUE(IsReal(QStringLiteral("1,5")));
    EXPECT_FALSE(IsReal(QStringLiteral("1.5")));
    EXPECT_FALSE(IsReal(QString()));

    // Dots and commas are swapped both ways in one pass, so "1.234,5" becomes "1,234.5".
    EXPECT_EQ(ExchangeDecimalSeparator(QStringLiteral("1.234,5")), QStringLiteral("1,234.5"));
    EXPECT_EQ(StrToFloatAnySeparator(QStringLiteral("1.5")), 1.5L);
    EXPECT_EQ(StrToFloatAnySeparator(QStringLiteral("1,5")), 1.5L);
    // A text that is not a number under either separator raises EConvertError instead of returning
    // a value.
    EXPECT_THROW(StrToFloatAnySeparator(QStringLiteral("abc")), EConvertError);
}

TEST(b_utils, TextToLinesAndShortening)
{
    QStringList lines;
    // The lines are split at CRLF, and a line of only a space comes back empty.
    TextToLines(QStringLiteral("a\r\n \r\nb"), lines);
    EXPECT_EQ(lines, QStringList({"a", "", "b"}));
    // Of the two trailing newlines, one empty line is kept in the result.
    TextToLines(QStringLiteral("x\n\n"), lines);
    EXPECT_EQ(lines, QStringList({"x", ""}));

    QString r;
    // The word does not occur in the text, so the text is returned unchanged.
    ShortenAroundWord(QStringLiteral("nic"), QStringLiteral("BODY"), 5, r);
    EXPECT_EQ(r, QStringLiteral("nic"));
    // "BODY" starts at index 10. The front is cut so that "..." plus "ij" fills the five
    // characters before the word, and the part after it keeps "kl".
    ShortenAroundWord(QStringLiteral("abcdefghijBODYklmnopqrstuv"), QStringLiteral("BODY"), 5, r);
    // the word moves to position m + 1 behind "...", and the tail is cut with "..."
    EXPECT_EQ(r, QStringLiteral("...ijBODYkl..."));
    // The word is already at the start and the text is short, so nothing is cut.
    ShortenAroundWord(QStringLiteral("BODY+1"), QStringLiteral("BODY"), 5, r);
    EXPECT_EQ(r, QStringLiteral("BODY+1"));
}

TEST(b_utils, FormatFillsPlacesInOrder)
{
    // Each "%s" is filled with the next argument, in order of appearance.
    EXPECT_EQ(Format(QStringLiteral("Komponenta '%s' nemá vlastnost '%s'!"), {"Tlacitko1", "X"}),
              QStringLiteral("Komponenta 'Tlacitko1' nemá vlastnost 'X'!"));
    // "%d" is filled like "%s", and "%%" turns into a single '%' without using up an argument.
    EXPECT_EQ(Format(QStringLiteral("%d %% z %s"), {"50", "100"}), QStringLiteral("50 % z 100"));
    // An argument that holds a place marker is not filled again.
    EXPECT_EQ(Format(QStringLiteral("'%s' a '%s'"), {"%s", "b"}), QStringLiteral("'%s' a 'b'"));
    // With more markers than arguments, the extra markers stay in the text as written.
    EXPECT_EQ(Format(QStringLiteral("%s a %s"), {"jen jeden"}), QStringLiteral("jen jeden a %s"));
}
