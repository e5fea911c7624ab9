/*
 * Tests the grouped record readers and writers for font, text effects, gradient, action list and
 * master-page flags by writing values with TqxWriter into bytes and reading them back. Each group
 * writer emits idents made of a caller-given prefix plus a fixed suffix. Each group reader takes
 * one already-read ident; if it is not its own, the reader returns false without consuming
 * anything, and otherwise it reads the value that follows. readGroup plays the record loop,
 * offering every ident until the end of list. The digit-conversion tests pin down how style and
 * flag sets are stored as decimal numbers.
 */
#include "b_IO.h"
#include "RecordFixtures.h"
#include "Texty.h"
#include "MessageCatcher.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

using fixtures::BytesReader;
using fixtures::ReadError;
using fixtures::Write;

namespace {

// Reads one ident and offers it to the reader under test, as a record reader does.
template <typename Read>
bool readGroupEntry(TqxReader& r, Read read)
{
    // Returns the reader's own verdict, so a test can assert that the ident was recognised.
    return read(r, r.ReadIdent());
}

// Reads every ident up to the end of list through `read`; fails the test on an ident nobody takes.
template <typename Read>
void readGroup(const QByteArray& bytes, Read read)
{
    BytesReader in(bytes);
    // Every ident must be taken by read, or the assertion ends this loop. After the list end
    // nothing may be left in the bytes.
    while (!in.reader.EndOfList()) {
        const QString ident = in.reader.ReadIdent();
        ASSERT_TRUE(read(in.reader, ident)) << ident.toStdString();
    }
    in.reader.ReadListEnd();
    EXPECT_TRUE(in.AtEnd());
}

TFont roundTripFont(const TFont& font, const QString& prefix)
{
    TFont back;
    // Preset to a different name so a reader that left Name untouched would show up as a mismatch.
    back.Name = QStringLiteral("other");
    // The writer adds the list end itself so readGroup's loop stops after the font's idents.
    readGroup(Write([&](TqxWriter& w) { WriteFont(w, font, prefix); w.WriteListEnd(); }),
              [&](TqxReader& r, const QString& id) { return ReadFont(r, id, back, prefix); });
    return back;
}

} // namespace

TEST(FontGroup, EveryStyleCombinationRoundTripsThroughItsDigits)
{
    // Four style flags give 16 combinations. A negative system colour and a non-default charset
    // ride along in each.
    for (int style = 0; style < 16; ++style) {
        TFont font;
        font.Name = QStringLiteral("Times New Roman");
        font.Size = 14;
        font.Color = clBtnShadow; // a system colour is negative
        font.Charset = 238;
        font.Style = static_cast<TFontStyles>(style);
        EXPECT_EQ(roundTripFont(font, QStringLiteral("p")), font) << style;
    }
    // Each style is one decimal digit: bold the ones, italic the tens, underline the hundreds,
    // strikeout the thousands, so bold plus underline is 1 + 100 = 101.
    EXPECT_EQ(FontStyleToDigits(fsBold | fsItalic | fsUnderline | fsStrikeOut), 1111);
    EXPECT_EQ(FontStyleToDigits(fsBold | fsItalic | fsUnderline), 111);
    EXPECT_EQ(FontStyleToDigits(fsBold | fsUnderline), 101);
    EXPECT_EQ(FontStyleToDigits(0), 0);
}

TEST(FontGroup, StoredDigitsReadAsStyles)
{
    struct Case {
        std::int64_t digits;
        TFontStyles style;
    } cases[] = {
        {0, 0},
        {1, fsBold},
        {11, fsBold | fsItalic},
        {111, fsBold | fsItalic | fsUnderline},
        {1000, fsStrikeOut},
        {1111, fsBold | fsItalic | fsUnderline | fsStrikeOut},
        {-5, 0},
    };
    // Each case reads one stored number into a font that already has underline, so the result
    // shows the whole style replaced. -5 leaves no style at all.
    for (const auto& c : cases) {
        TFont font;
        font.Style = fsUnderline; // cleared by the read
        BytesReader in(Write([&](TqxWriter& w) { w.WriteIdent(QStringLiteral("pst")); w.WriteInteger(c.digits); }));
        ASSERT_TRUE(readGroupEntry(in.reader, [&](TqxReader& r, const QString& id) {
            return ReadFont(r, id, font, QStringLiteral("p"));
        }));
        EXPECT_EQ(font.Style, c.style) << c.digits;
    }
}

TEST(FontGroup, TwoPrefixesInOneRecordKeepApart)
{
    TFont p, d;
    p.Name = QStringLiteral("Arial");
    p.Style = fsBold;
    d.Name = QStringLiteral("Courier New");
    d.Size = 20;
    d.Style = fsItalic | fsStrikeOut;
    TFont readP, readD;
    readGroup(Write([&](TqxWriter& w) {
                  WriteFont(w, p, QStringLiteral("p"));
                  WriteFont(w, d, QStringLiteral("d"));
                  w.WriteListEnd();
              }),
              [&](TqxReader& r, const QString& id) {
                  // Both readers are called before combining, so each ident is offered to both;
                  // only the one with the matching prefix may consume its value.
                  const bool a = ReadFont(r, id, readP, QStringLiteral("p"));
                  const bool b = ReadFont(r, id, readD, QStringLiteral("d"));
                  return a || b;
              });
    EXPECT_EQ(readP, p);
    EXPECT_EQ(readD, d);
}

TEST(FontGroup, WritesItsIdentsInOrder)
{
    TFont font;
    const QByteArray bytes = Write([&](TqxWriter& w) { WriteFont(w, font, QStringLiteral("r")); });
    BytesReader in(bytes);
    QStringList idents;
    // Without a list end the bytes hold exactly five ident-value pairs: the name as a string
    // first, then four integers.
    for (int i = 0; i < 5; ++i) {
        idents << in.reader.ReadIdent();
        if (i == 0)
            in.reader.ReadString();
        else
            in.reader.ReadInteger();
    }
    EXPECT_EQ(idents, QStringList({"rna", "rve", "rba", "rch", "rst"}));
    EXPECT_TRUE(in.AtEnd());
}

TEST(TextEffectsGroup, RoundTrips)
{
    TTextEffects e;
    e.SetShadowColor(RGB(1, 2, 3));
    // Depths of 255 and -7 check that values of both signs survive.
    e.SetShadowDepth(255);
    e.SetShadowDirection(diDownRight);
    e.SetHighlightColor(clBtnHighlight);
    e.SetHighlightDepth(-7);
    e.SetHighlightDirection(diUpLeft);
    TTextEffects back;
    readGroup(Write([&](TqxWriter& w) { WriteTextEffects(w, e, QStringLiteral("t")); w.WriteListEnd(); }),
              [&](TqxReader& r, const QString& id) { return ReadTextEffects(r, id, back, QStringLiteral("t")); });
    EXPECT_TRUE(back.SameValues(e));
}

TEST(GradientGroup, RoundTrips)
{
    TGradient g;
    g.SetSpreadColor(RGB(200, 0, 100));
    g.SetBackgroundColor(clBtnFace);
    // 4096 is the largest step count the gradient accepts.
    g.SetGradientSteps(4096);
    g.SetGradientStyle(grdOutSpread);
    TGradient back;
    readGroup(Write([&](TqxWriter& w) { WriteGradient(w, g, QStringLiteral("g")); w.WriteListEnd(); }),
              [&](TqxReader& r, const QString& id) { return ReadGradient(r, id, back, QStringLiteral("g")); });
    EXPECT_TRUE(back.SameValues(g));
}

TEST(GradientGroup, StepsOutsideTheSettersRangeAreRefusedAsTheSetterDoes)
{
    // The record may hold 0-65535; the gradient itself takes 1-4096 and says so for the rest.
    MessageCatcher messages;
    // The reader consumes each value and reports it as accepted, yet the gradient keeps its 77 and
    // one message is caught per value, three in all.
    for (int steps : {0, 4097, 65535}) {
        TGradient g;
        g.SetGradientSteps(77);
        BytesReader in(Write([&](TqxWriter& w) { w.WriteIdent(QStringLiteral("ggs")); w.WriteInteger(steps); }));
        EXPECT_TRUE(ReadGradient(in.reader, in.reader.ReadIdent(), g, QStringLiteral("g")));
        EXPECT_EQ(g.GradientSteps(), 77) << steps;
        EXPECT_TRUE(in.AtEnd());
    }
    EXPECT_EQ(messages.Messages, QStringList(3, QStringLiteral("Value must be between 1 and 4096!")));
}

TEST(GroupReaders, LeaveForeignIdentsUnread)
{
    // An ident of another prefix or another group is not the reader's: nothing is consumed.
    const QByteArray bytes = Write([](TqxWriter& w) { w.WriteInteger(5); });
    BytesReader in(bytes);
    TFont font;
    TGradient gradient;
    TTextEffects effects;
    TAkceList list;
    std::uint8_t options = 3;
    EXPECT_FALSE(ReadFont(in.reader, QStringLiteral("dna"), font, QStringLiteral("p")));
    // The right prefix with an unknown suffix is still foreign.
    EXPECT_FALSE(ReadFont(in.reader, QStringLiteral("pnax"), font, QStringLiteral("p")));
    EXPECT_FALSE(ReadGradient(in.reader, QStringLiteral("psc"), gradient, QStringLiteral("p")));
    EXPECT_FALSE(ReadTextEffects(in.reader, QStringLiteral("tbk"), effects, QStringLiteral("t")));
    EXPECT_FALSE(ReadActionList(in.reader, QStringLiteral("bkc"), list, QStringLiteral("a")));
    EXPECT_FALSE(ReadPageOptions(in.reader, QStringLiteral("pmsp"), options));
    EXPECT_EQ(options, 3);
    EXPECT_EQ(in.reader.ReadInteger(), 5);
}

TEST(GroupReaders, AValueOfTheWrongKindFailsWithTheStreamsMessage)
{
    TFont font;
    TAkceList list;
    // A string entry holding an integer fails with the string error, and an integer entry holding
    // a string fails with the integer error.
    EXPECT_EQ(ReadError(Write([](TqxWriter& w) { w.WriteInteger(3); }),
                        [&](TqxReader& r) { ReadFont(r, QStringLiteral("pna"), font, QStringLiteral("p")); }),
              Texty::sQxReadStringError);
    EXPECT_EQ(ReadError(Write([](TqxWriter& w) { w.WriteString(QStringLiteral("10")); }),
                        [&](TqxReader& r) { ReadFont(r, QStringLiteral("pve"), font, QStringLiteral("p")); }),
              Texty::sQxReadIntegerError);
    // An action list entry is a code string, a parameter string and an integer level; here the
    // level is a string.
    EXPECT_EQ(ReadError(Write([](TqxWriter& w) {
                            w.WriteString(QStringLiteral("kon"));
                            w.WriteString(QStringLiteral("x"));
                            w.WriteString(QStringLiteral("0"));
                            w.WriteListEnd();
                        }),
                        [&](TqxReader& r) { ReadActionList(r, QStringLiteral("akc"), list, QStringLiteral("a")); }),
              Texty::sQxReadIntegerError);
    // A list whose end never comes runs into the end of the data.
    EXPECT_EQ(ReadError(Write([](TqxWriter& w) {
                            w.WriteString(QStringLiteral("kon"));
                            w.WriteString(QStringLiteral("x"));
                            w.WriteInteger(0);
                        }),
                        [&](TqxReader& r) { ReadActionList(r, QStringLiteral("akc"), list, QStringLiteral("a")); }),
              Texty::sQxReadError);
}

TEST(ActionListGroup, RoundTripsCodesParametersAndLevels)
{
    TAkceList list;
    list.Add(QStringLiteral("podmp"), QStringLiteral("BODY>=10"), 0);
    list.Add(QStringLiteral("prir"), QStringLiteral("x:=\"Žluťoučký kůň\""), 1);
    list.Add(QStringLiteral("kpodm"), QString(), 0);
    list.Add(QStringLiteral("zapz"), QString(300, u'a'), 70000); // long string, wide level
    TAkceList back;
    // The preloaded entry must be gone after the read, so reading replaces the list instead of
    // appending.
    back.Add(QStringLiteral("stop"), QString(), 0);
    readGroup(Write([&](TqxWriter& w) { WriteActionList(w, list, QStringLiteral("a")); w.WriteListEnd(); }),
              [&](TqxReader& r, const QString& id) { return ReadActionList(r, id, back, QStringLiteral("a")); });
    EXPECT_EQ(back, list);
    // Strings mirrors each entry's code.
    EXPECT_EQ(back.Strings(1), QStringLiteral("prir"));
}

TEST(ActionListGroup, AnEmptyListIsTheIdentAndTheEndOfList)
{
    TAkceList empty;
    const QByteArray bytes = Write([&](TqxWriter& w) { WriteActionList(w, empty, QStringLiteral("a")); });
    EXPECT_EQ(bytes, Write([](TqxWriter& w) {
                  w.WriteIdent(QStringLiteral("akc"));
                  w.WriteListEnd();
              }));

    TAkceList held;
    // Preloaded entries check that an empty stored list clears the target.
    held.Add(QStringLiteral("body"), QString(), 0);
    held.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    BytesReader in(bytes);
    EXPECT_TRUE(ReadActionList(in.reader, in.reader.ReadIdent(), held, QStringLiteral("a")));
    EXPECT_EQ(held.Count(), 0);
    EXPECT_TRUE(in.AtEnd());
}

TEST(ActionListGroup, ALongCodeIsCutToFiveCharacters)
{
    const QByteArray bytes = Write([](TqxWriter& w) {
        w.WriteIdent(QStringLiteral("akc"));
        w.WriteString(QStringLiteral("cekej1"));
        w.WriteString(QStringLiteral("1000"));
        w.WriteInteger(0x100000002LL); // only the low 32 bits count
        w.WriteListEnd();
    });
    TAkceList list;
    BytesReader in(bytes);
    ASSERT_TRUE(ReadActionList(in.reader, in.reader.ReadIdent(), list, QStringLiteral("a")));
    ASSERT_EQ(list.Count(), 1);
    // Both the string list and the entry's code hold only the first five characters of cekej1.
    EXPECT_EQ(list.Strings(0), QStringLiteral("cekej"));
    EXPECT_EQ(list.Objects(0).Kod, QStringLiteral("cekej"));
    EXPECT_EQ(list.Objects(0).Parametr, QStringLiteral("1000"));
    EXPECT_EQ(list.Objects(0).Uroven, 2);
}

TEST(MasterPageFlags, EveryCombinationRoundTrips)
{
    // Five flags give 32 combinations.
    for (int flags = 0; flags < 32; ++flags) {
        // Starting from 0xFF, any bit the read failed to clear would show in the comparison.
        std::uint8_t back = 0xFF;
        readGroup(Write([&](TqxWriter& w) { WriteMasterPageFlags(w, static_cast<std::uint8_t>(flags)); w.WriteListEnd(); }),
                  [&](TqxReader& r, const QString& id) { return ReadPageOptions(r, id, back); });
        EXPECT_EQ(back, flags);
    }
}

TEST(MasterPageFlags, DigitsAndBits)
{
    struct Case {
        std::int64_t digits;
        std::uint8_t flags;
    } cases[] = {
        {0, 0},
        {1, mpKomponenty},
        {10001, mpPoziceAVelikost | mpKomponenty},
        {11110, mpPoziceAVelikost | mpTvar | mpFont | mpPozadi},
        {11111, 31},
        {100, mpFont},
        {-10001, 0},
    };
    for (const auto& c : cases) {
        // Each flag is one decimal digit, so 10001 is the pair at the ten-thousands and ones
        // places, and 11111 is all five bits, 31. A negative number yields no flags.
        EXPECT_EQ(PageOptionsFromDigits(c.digits), c.flags) << c.digits;
        // The reverse check is skipped for negatives, since no flag set converts to one.
        if (c.digits >= 0) {
            EXPECT_EQ(PageOptionsToDigits(c.flags), c.digits) << c.digits;
        }
    }
}
