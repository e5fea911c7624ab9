/*
 * Tests TbaseButton in four areas: the defaults it takes from its page, the record it writes and
 * reads, its script properties, and the caption it shows. The helpers work as a chain. fillButton
 * sets a non-default value for each stored field, record writes the button through
 * fixtures::Write, and readInto reads that record back. The round-trip test compares the bytes
 * against a stored record and also checks that writing again gives identical output. The error
 * tests build malformed records with a TqxWriter and compare the reported message against Texty
 * strings.
 */
#include "RecordFixtures.h"
#include "UlozeneBajty.h"
#include "Texty.h"
#include "b_IO.h"
#include "b_stranka.h"
#include "b_tlacitko.h"
#include "b_utils.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QImage>

using fixtures::BytesReader;

namespace {

// A glyph strip of two images, each 8 x 8.
TPicture twoImageGlyph()
{
    // The strip is 16 wide and 8 high, which is what makes two 8 x 8 images. The single red pixel
    // makes the image non-uniform, so the GlyphPicture comparison after reading can catch a
    // changed image.
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 0));
    image.setPixel(3, 3, qRgb(255, 0, 0));
    TPicture p;
    p.AssignImage(image);
    return p;
}

// A button whose every stored value differs from a new button's.
void fillButton(TbaseButton& b)
{
    // The negative x checks that a signed coordinate survives. The caption is stored without
    // substitution, so "[BODY]" and the ampersand must come back exactly as written.
    b.setObjectName(QStringLiteral("Tlacitko7"));
    b.setGeometry(-5, 300, 120, 40);
    b.NastavPoradi(3);
    b.SetColor(RGB(200, 100, 50));
    b.SetCaptionNoSubst(QStringLiteral("Máte [BODY] bodů – &další"));
    b.SetViditelne(false);
    // ParentFont is cleared so the record holds false here, against the true that the first test
    // shows for a new button.
    b.ParentFont = false;
    TFont font;
    font.Name = QStringLiteral("Times New Roman");
    font.Size = 14;
    font.Color = clRed;
    font.Charset = 238;
    font.Style = fsBold | fsUnderline;
    b.SetFont(font);
    b.TextEffects().SetShadowColor(clGray);
    b.TextEffects().SetShadowDepth(3);
    b.TextEffects().SetShadowDirection(diDownRight);
    b.TextEffects().SetHighlightColor(clWhite);
    // The negative depth checks that signed text-effect values survive the round trip.
    b.TextEffects().SetHighlightDepth(-2);
    b.TextEffects().SetHighlightDirection(diUpLeft);
    b.SetAntialiasing(true);
    b.SetButtonShape(btsRoundRect);
    b.SetSlope(9);
    b.SetLayout(blGlyphTop);
    b.SetGlyphPicture(twoImageGlyph());
    // Each of the first two flag values is used, and two entries have empty text, so both of these
    // cases must survive the Akce == comparison.
    b.Akce.Add(QStringLiteral("prir"), QStringLiteral("x=1"), 0);
    b.Akce.Add(QStringLiteral("podmp"), QStringLiteral("x>0"), 0);
    b.Akce.Add(QStringLiteral("body"), QString(), 1);
    b.Akce.Add(QStringLiteral("kpodm"), QString(), 0);
}

QByteArray record(const TbaseButton& b)
{
    // The record starts with the "btn" kind tag, which appears first in the ident list as
    // "komp:btn".
    return fixtures::Write([&](TqxWriter& w) { b.UlozKomponentu(w); });
}

// Reads a record written by `record` into the button (after its kind tag).
void readInto(TbaseButton& b, const QByteArray& bytes)
{
    BytesReader in(bytes);
    // ASSERT_EQ inside a void helper returns only from readInto, so the caller's later EXPECTs
    // still run on an unread button. AtEnd checks that NactiKomponentu consumed the whole record,
    // including its end of list.
    ASSERT_EQ(in.reader.ReadKomp(), QStringLiteral("btn"));
    b.NactiKomponentu(in.reader);
    EXPECT_TRUE(in.AtEnd());
}

} // namespace

// Poradi counts the buttons already on the page, so the first button gets 0 and the second gets 1.
// The font is copied from the page, and ParentFont is true.
TEST(TbaseButton, NewButtonTakesThePagesFontAndCountsLastInTabOrder)
{
    TbaseStranka page;
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 12;
    page.SetFont(font);
    TbaseButton first(&page);
    TbaseButton second(&page);
    EXPECT_EQ(second.Font(), font);
    EXPECT_TRUE(second.ParentFont);
    EXPECT_TRUE(second.TransparentGlyph());
    EXPECT_TRUE(second.GetViditelne());
    EXPECT_TRUE(second.Akce.IsEmpty());
    EXPECT_EQ(first.Poradi, 0);
    EXPECT_EQ(second.Poradi, 1);
}

TEST(TbaseButton, RecordRoundTripsEveryValue)
{
    TbaseButton a;
    fillButton(a);
    const QByteArray bytes = record(a);
    // Any change in the bytes, such as ident order or encoding, fails here against the stored
    // record with this name.
    EXPECT_TRUE(fixtures::JakoUlozene("btn-kazda-hodnota", bytes));

    TbaseButton b;
    readInto(b, bytes);
    EXPECT_EQ(b.objectName(), a.objectName());
    EXPECT_EQ(b.geometry(), QRect(-5, 300, 120, 40));
    EXPECT_EQ(b.Poradi, 3);
    EXPECT_EQ(b.Color(), RGB(200, 100, 50));
    EXPECT_EQ(b.CaptionNoSubst(), a.CaptionNoSubst());
    EXPECT_FALSE(b.GetViditelne());
    EXPECT_FALSE(b.ParentFont);
    EXPECT_EQ(b.Font(), a.Font());
    EXPECT_TRUE(b.TextEffects().SameValues(a.TextEffects()));
    EXPECT_TRUE(b.Antialiasing());
    EXPECT_EQ(b.ButtonShape(), btsRoundRect);
    EXPECT_EQ(b.Slope(), 9);
    EXPECT_EQ(b.Layout(), blGlyphTop);
    EXPECT_EQ(b.NumGlyphs(), 2);
    EXPECT_EQ(b.GlyphPicture(), a.GlyphPicture());
    // Glyph returns the whole 16 x 8 strip, not one 8 x 8 image.
    EXPECT_EQ(b.Glyph().size(), QSize(16, 8));
    EXPECT_TRUE(b.Akce == a.Akce);
    // Writing what was read gives the same bytes.
    EXPECT_EQ(record(b), bytes);
}

TEST(TbaseButton, RecordIdentsInTheWritersOrder)
{
    TbaseButton a;
    fillButton(a);
    // There are 29 entries, in exactly the writer's order. "bmp" appears only because fillButton
    // set a glyph.
    const QStringList expected = {
        "komp:btn", "jmn", "hlx", "hly", "sir", "vys", "tob", "col", "txt", "vid", "paf", "pna", "pve", "pba", "pch",
        "pst",      "tsc", "tss", "tsp", "thc", "ths", "thp", "ant", "shp", "slp", "lay", "ngl", "bmp", "akc"};
    EXPECT_EQ(fixtures::Idents(record(a)), expected);
}

// A button with only a name has no glyph. Its record therefore has no "bmp", and reading it leaves
// both the holder and the picture empty.
TEST(TbaseButton, WithoutGlyphNoBitmapIsWrittenAndNoneIsRead)
{
    TbaseButton a;
    a.setObjectName(QStringLiteral("Tlacitko1"));
    const QByteArray bytes = record(a);
    EXPECT_FALSE(fixtures::Idents(bytes).contains(QStringLiteral("bmp")));

    TbaseButton b;
    readInto(b, bytes);
    EXPECT_TRUE(b.GlyphHolder().IsEmpty());
    EXPECT_TRUE(b.GlyphPicture().IsEmpty());
}

TEST(TbaseButton, HiddenInTheTestStaysShownInTheModel)
{
    QWidget page;
    // Passing page as parent lets Qt delete the button along with page.
    auto* b = new TbaseButton(&page);
    b->SetViditelne(false);
    page.show();
    // SetViditelne(false) does not hide the widget: it stays visible after show, while the model
    // flag stays false, is written as "vid", and reads back false.
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(b->GetViditelne());
    EXPECT_TRUE(fixtures::Idents(record(*b)).contains(QStringLiteral("vid")));
    TbaseButton c;
    readInto(c, record(*b));
    EXPECT_FALSE(c.GetViditelne());
}

TEST(TbaseButton, ReadingErrors)
{
    TbaseButton a;
    a.setObjectName(QStringLiteral("Tlacitko1"));
    // An ident the button does not know leaves its value for the next ident.
    const QByteArray unknown = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("btn"));
        w.WriteIdent(QStringLiteral("xyz"));
        w.WriteInteger(5);
        w.WriteListEnd();
    });
    // A value of the wrong kind after a known ident.
    const QByteArray wrongKind = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("btn"));
        w.WriteIdent(QStringLiteral("txt"));
        w.WriteInteger(5);
        w.WriteListEnd();
    });
    // The record ends before its end of list.
    const QByteArray cut = record(a).left(12);
    // Each record is read by its own reader. ReadError returns the message of the read failure, so
    // an empty result would mean no error.
    auto read = [](TqxReader& r) {
        r.ReadKomp();
        TbaseButton b;
        b.NactiKomponentu(r);
    };
    EXPECT_EQ(fixtures::ReadError(unknown, read), Texty::sQxReadIdentError);
    // "txt" expects a string, so an integer after it gives the string error.
    EXPECT_EQ(fixtures::ReadError(wrongKind, read), Texty::sQxReadStringError);
    // The cut record is only checked for some error, because where 12 bytes end is not fixed.
    EXPECT_FALSE(fixtures::ReadError(cut, read).isEmpty());
}

TEST(TbaseButton, OutOfRangeShapeAndLayoutReadAsTheFirstOnes)
{
    const QByteArray bytes = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("btn"));
        // 200 is above the highest shape and -1 is below the first layout, so both read as the
        // first enum value rather than failing.
        w.WriteIdent(QStringLiteral("shp"));
        w.WriteInteger(200);
        w.WriteIdent(QStringLiteral("lay"));
        w.WriteInteger(-1);
        w.WriteListEnd();
    });
    TbaseButton b;
    readInto(b, bytes);
    EXPECT_EQ(b.ButtonShape(), btsRectangle);
    EXPECT_EQ(b.Layout(), blGlyphLeft);
}

TEST(TbaseButton, ScriptPropertiesReadAndWrite)
{
    QWidget page;
    auto* b = new TbaseButton(&page);
    b->setObjectName(QStringLiteral("Tlacitko1"));
    b->setGeometry(10, 20, 75, 25);

    QStringList names, props, types;
    SeznamVlastnostiKomponenty(b, names, props, types);
    EXPECT_EQ(names, QStringList({"povolene", "sirka", "text", "viditelne", "vyska", "x", "y"}));
    EXPECT_EQ(props, QStringList({"Enabled", "Width", "CaptionNoSubst", "Viditelne", "Height", "Left", "Top"}));
    EXPECT_EQ(types, QStringList({"B", "I", "S", "B", "I", "I", "I"}));

    // Name lookup ignores case: "X", "Sirka" and, later, "TEXT" all resolve.
    NastavVlastnost(*b, u"X", QStringLiteral("12"));
    NastavVlastnost(*b, u"y", QStringLiteral("-3"));
    NastavVlastnost(*b, u"Sirka", QStringLiteral("90"));
    NastavVlastnost(*b, u"vyska", QStringLiteral("30"));
    EXPECT_EQ(b->geometry(), QRect(12, -3, 90, 30));
    EXPECT_EQ(VlastnostJakoCeleCislo(*b, u"sirka"), 90);

    NastavVlastnost(*b, u"text", QStringLiteral("Dál [BODY]"));
    EXPECT_EQ(b->CaptionNoSubst(), QStringLiteral("Dál [BODY]"));
    EXPECT_EQ(VlastnostJakoText(*b, u"TEXT"), QStringLiteral("Dál [BODY]"));

    // Only "A", in either case, is true.
    struct Case {
        const char* text;
        bool value;
    };
    // Only "a" or "A" sets the flag. "ano" and "1" clear it, and reading always gives "A" or "N".
    for (const Case& c : {Case{"a", true}, Case{"ano", false}, Case{"A", true}, Case{"1", false}}) {
        SCOPED_TRACE(c.text);
        NastavVlastnost(*b, u"viditelne", QString::fromLatin1(c.text));
        EXPECT_EQ(b->GetViditelne(), c.value);
        EXPECT_EQ(VlastnostJakoText(*b, u"viditelne"), c.value ? QStringLiteral("A") : QStringLiteral("N"));
    }

    // Enabled is the button's own flag, not what a disabled page makes of it.
    NastavVlastnost(*b, u"povolene", QStringLiteral("N"));
    EXPECT_FALSE(b->isEnabled());
    NastavVlastnost(*b, u"povolene", QStringLiteral("A"));
    // Disabling the parent makes Qt's isEnabled false, yet the property still reads the button's
    // own "A".
    page.setEnabled(false);
    EXPECT_EQ(VlastnostJakoText(*b, u"povolene"), QStringLiteral("A"));
}

TEST(TbaseButton, ScriptPropertyErrors)
{
    TbaseButton b;
    b.setObjectName(QStringLiteral("Tlacitko1"));
    b.move(5, 5);
    struct Case {
        std::function<void()> run;
        QString message;
    };
    // Messages use the upper-cased property name. The unknown-property message puts the component
    // name first.
    const Case cases[] = {
        {[&] { NastavVlastnost(b, u"x", QStringLiteral("12,5")); },
         Format(Texty::sNelzePriraditCeleCislo, {"X", "Tlacitko1"})},
        {[&] { NastavVlastnost(b, u"sirka", QStringLiteral("široké")); },
         Format(Texty::sNelzePriraditCeleCislo, {"SIRKA", "Tlacitko1"})},
        {[&] { VlastnostJakoText(b, u"x"); }, Format(Texty::sVlastnostNeniText, {"X", "Tlacitko1"})},
        {[&] { VlastnostJakoCeleCislo(b, u"text"); }, Format(Texty::sVlastnostNeniCislo, {"TEXT", "Tlacitko1"})},
        {[&] { NastavVlastnost(b, u"barva", QStringLiteral("1")); },
         Format(Texty::sKomponentaNemaVlastnost, {"Tlacitko1", "BARVA"})},
        {[&] { VlastnostJakoText(b, u"uhel"); }, Format(Texty::sKomponentaNemaVlastnost, {"Tlacitko1", "UHEL"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const EqxPropertyError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // The failed assignment to x left the position unchanged.
    EXPECT_EQ(b.pos(), QPoint(5, 5));
}

TEST(TbaseButton, FaceShowsTheAuthoredTextInTheModel)
{
    TbaseButton b;
    b.resize(80, 25);
    b.SetCaptionNoSubst(QStringLiteral("Máte [BODY] bodů"));
    // grab forces a paint, yet both text and GetCaptionSubst still show "[BODY]" unreplaced in the
    // model.
    b.grab();
    EXPECT_EQ(b.text(), QStringLiteral("Máte [BODY] bodů"));
    EXPECT_EQ(b.GetCaptionSubst(), QStringLiteral("Máte [BODY] bodů"));
}
