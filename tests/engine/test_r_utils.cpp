/*
 * Checks the Czech wording helpers of r_utils against fixed tables: plural forms picked by a
 * number, points with a decimal comma, bracketed negatives, shortened texts, component type names
 * and bracketed expressions. Table rows stream their input into the failure message, so a failing
 * row names itself.
 */
#include "r_utils.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

TEST(r_utils, WordForms)
{
    // Numbers come as text: 21 takes the form of 1, but 11, 12, 111, decimals, non-numbers and
    // empty text all take bodů.
    const struct {
        const char* number;
        const char* word;
    } points[] = {{"1", "bod"},   {"21", "bod"},   {"-1", "bod"},   {"3", "body"},   {"24", "body"},
                  {"-2", "body"}, {"0", "bodů"},   {"5", "bodů"},   {"11", "bodů"},  {"12", "bodů"},
                  {"2,5", "bodů"}, {"111", "bodů"}, {"abc", "bodů"}, {"", "bodů"}};
    for (const auto& p : points)
        EXPECT_EQ(PointsWord(QString::fromUtf8(p.number)), QString::fromUtf8(p.word)) << p.number;

    const struct {
        int n;
        const char* word;
    } seconds[] = {{1, "sekunda"}, {31, "sekunda"}, {2, "sekundy"}, {44, "sekundy"}, {5, "sekund"},
                   {12, "sekund"}, {20, "sekund"},  {0, "sekund"},  {-3, "sekund"}};
    for (const auto& s : seconds)
        EXPECT_EQ(SecondsWord(s.n), QString::fromUtf8(s.word)) << s.n;

    // Unlike the noun tables, 21 takes the general form here.
    EXPECT_EQ(ElapsedWord(1), QStringLiteral("Uplynula"));
    EXPECT_EQ(ElapsedWord(3), QStringLiteral("Uplynuly"));
    EXPECT_EQ(ElapsedWord(21), QStringLiteral("Uplynulo"));
    EXPECT_EQ(ElapsedWord(0), QStringLiteral("Uplynulo"));
}

TEST(r_utils, NumbersAndTexts)
{
    EXPECT_EQ(FormatPoints(3), QStringLiteral("3"));
    EXPECT_EQ(FormatPoints(-2), QStringLiteral("-2"));
    // The value gets one decimal with a comma, so 2.25 shows as 2,3.
    EXPECT_EQ(FormatPoints(2.25L), QStringLiteral("2,3"));
    EXPECT_EQ(FormatPoints(-0.5L), QStringLiteral("-0,5"));
    EXPECT_EQ(ParenthesizeNegative(QStringLiteral("-2")), QStringLiteral("(-2)"));
    EXPECT_EQ(ParenthesizeNegative(QStringLiteral("4")), QStringLiteral("4"));
    EXPECT_EQ(ParenthesizeNegative(QStringLiteral("x")), QStringLiteral("0"));
    // A text of 10 characters at limit 10 is already cut, to 6 characters plus three dots.
    EXPECT_EQ(ShortenText(QStringLiteral("0123456789"), 10), QStringLiteral("012345..."));
    EXPECT_EQ(ShortenText(QStringLiteral("012345678"), 10), QStringLiteral("012345678"));
    EXPECT_EQ(GetComponentTypeName(QStringLiteral("TrtEdit")), QStringLiteral("Editační řádek"));
    EXPECT_EQ(GetComponentTypeName(QStringLiteral("TrtStranka")), QString());

    // An escaped pair or a pair broken by a line break does not count, but one later unescaped
    // pair does.
    const struct {
        const char* text;
        bool has;
    } expressions[] = {{"Máte [BODY] bodů", true}, {"bez výrazu", false}, {"\\[BODY]", false},
                       {"[BODY\n]", false},          {"] a [", false},       {"[x]", true},
                       {"\\[a] [b]", true}};
    for (const auto& e : expressions)
        EXPECT_EQ(ContainsExpressions(QString::fromUtf8(e.text)), e.has) << e.text;
}
