/*
 * Tests the label model. A label filled with non-default values is written as a record, read into
 * a new label and written again, and both the stored sample and the second write must match byte
 * for byte. Other cases check what a new label takes from its page, how auto size and stored
 * bounds interact on reading, that a rotated label shows only its first line, and which script
 * properties a label has and how a bad value is refused. Every record goes through record and
 * readInto, so each case gets the same kind-tag check and end-of-stream check.
 */
#include "RecordFixtures.h"
#include "UlozeneBajty.h"
#include "Texty.h"
#include "b_napis.h"
#include "b_stranka.h"
#include "b_utils.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

using fixtures::BytesReader;

namespace {

// A label whose every stored value differs from a new label's.
void fillLabel(TbaseLabel& l)
{
    l.setObjectName(QStringLiteral("Napis3"));
    l.SetTransparent(false);
    l.SetViditelne(false);
    l.SetColor(RGB(1, 2, 3));
    // The caption holds bracketed names and a line break and is set without substitution, so the
    // record must keep both exactly as written.
    l.SetCaptionNoSubst(QStringLiteral("Máte [BODY] bodů\nza [cas] sekund"));
    l.SetWordWrap(true);
    l.SetAlignment(taCenter);
    l.SetAutoSize(false);
    l.SetLayout(tlBottom);
    l.TextEffects().SetShadowDepth(2);
    l.TextEffects().SetShadowDirection(diDown);
    TFont font;
    font.Name = QStringLiteral("Courier New");
    font.Size = 11;
    font.Style = fsItalic;
    l.SetFont(font);
    l.SetParentFont(false);
    l.SetAngle(-30);
    l.SetAntialiasing(true);
    l.setGeometry(7, 8, 150, 60);
}

QByteArray record(const TbaseLabel& l)
{
    // Returns the whole record the label writes into a fresh writer, starting with its lbl kind
    // tag.
    return fixtures::Write([&](TqxWriter& w) { l.UlozKomponentu(w); });
}

void readInto(TbaseLabel& l, const QByteArray& bytes)
{
    BytesReader in(bytes);
    // ASSERT_EQ inside a void helper returns only from the helper, so a wrong kind tag stops the
    // reading but the calling test goes on and fails on its own checks.
    ASSERT_EQ(in.reader.ReadKomp(), QStringLiteral("lbl"));
    l.NactiKomponentu(in.reader);
    // AtEnd confirms the label used up its whole record, so a value that was written but never
    // read fails here.
    EXPECT_TRUE(in.AtEnd());
}

} // namespace

TEST(TbaseLabel, NewLabelIsTransparentWithThePagesFontAndNoText)
{
    TbaseStranka page;
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 14;
    page.SetFont(font);
    // The page is the label's parent, so at construction the label takes the page's font and marks
    // it as inherited.
    TbaseLabel l(&page);
    EXPECT_EQ(l.Font(), font);
    EXPECT_TRUE(l.ParentFont());
    EXPECT_TRUE(l.Transparent());
    EXPECT_TRUE(l.GetViditelne());
    EXPECT_TRUE(l.CaptionNoSubst().isEmpty());
}

TEST(TbaseLabel, RecordRoundTripsEveryValue)
{
    TbaseLabel a;
    fillLabel(a);
    const QByteArray bytes = record(a);
    EXPECT_TRUE(fixtures::JakoUlozene("lbl-kazda-hodnota", bytes));
    // The ident order is fixed, with the bounds hlx, hly, sir and vys last; a reordered write
    // breaks this list and the stored sample together.
    EXPECT_EQ(fixtures::Idents(bytes),
              QStringList({"komp:lbl", "jmn", "pru", "vid", "col", "txt", "wdw", "ali", "alh", "ats", "tsc", "tss",
                           "tsp", "thc", "ths", "thp", "paf", "pna", "pve", "pba", "pch", "pst", "ang", "ant", "hlx",
                           "hly", "sir", "vys"}));

    TbaseLabel b;
    readInto(b, bytes);
    EXPECT_EQ(b.objectName(), QStringLiteral("Napis3"));
    EXPECT_FALSE(b.Transparent());
    EXPECT_FALSE(b.GetViditelne());
    EXPECT_EQ(b.Color(), RGB(1, 2, 3));
    EXPECT_EQ(b.CaptionNoSubst(), a.CaptionNoSubst());
    EXPECT_TRUE(b.WordWrap());
    EXPECT_EQ(b.Alignment(), taCenter);
    EXPECT_EQ(b.Layout(), tlBottom);
    EXPECT_FALSE(b.AutoSize());
    EXPECT_TRUE(b.TextEffects().SameValues(a.TextEffects()));
    EXPECT_FALSE(b.ParentFont());
    EXPECT_EQ(b.Font(), a.Font());
    EXPECT_EQ(b.Angle(), -30);
    EXPECT_TRUE(b.Antialiasing());
    EXPECT_EQ(b.geometry(), QRect(7, 8, 150, 60));
    // Writing the read label again must give the same bytes, so nothing is lost or reordered on
    // the way through.
    EXPECT_EQ(record(b), bytes);
}

TEST(TbaseLabel, ParentFontFlagSurvivesTheFontThatFollowsIt)
{
    TbaseLabel a;
    a.setObjectName(QStringLiteral("Napis1"));
    a.SetParentFont(true);
    TbaseLabel b;
    b.SetParentFont(false);
    // b starts with ParentFont false and the record has paf before the font idents, so reading the
    // font after the flag must not clear the flag again.
    readInto(b, record(a));
    EXPECT_TRUE(b.ParentFont());
}

TEST(TbaseLabel, RecordWithoutAutoSizeGivesAFixedSize)
{
    // A hand-written record with text and bounds but no ats ident; reading it turns AutoSize off,
    // so the stored 20 by 10 wins over the long text.
    const QByteArray bytes = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("lbl"));
        w.WriteIdent(QStringLiteral("txt"));
        w.WriteString(QStringLiteral("Dlouhý text, který by se nevešel"));
        w.WriteIdent(QStringLiteral("sir"));
        w.WriteInteger(20);
        w.WriteIdent(QStringLiteral("vys"));
        w.WriteInteger(10);
        w.WriteListEnd();
    });
    TbaseLabel l;
    ASSERT_TRUE(l.AutoSize());
    readInto(l, bytes);
    EXPECT_FALSE(l.AutoSize());
    // grab renders the widget, so any resize tied to painting has run before the size is compared.
    l.grab();
    EXPECT_EQ(l.size(), QSize(20, 10));
}

TEST(TbaseLabel, AutoSizedRecordMeasuresItsTextWhenReadAndAFixedOneKeepsItsBounds)
{
    // The bounds come last in the record. A label that sizes itself measures its text once it
    // has read them, as the player shows it after putting in its text; the position stays.
    TbaseLabel mereny;
    mereny.SetCaptionNoSubst(QStringLiteral("Krátký"));
    // namereno is the size a label measures for this text on its own; the assert makes sure it
    // differs from the stale 200 by 50, so the two branches below give different results.
    const QSize namereno = mereny.size();
    ASSERT_NE(namereno, QSize(200, 50));
    for (bool automaticky : {true, false}) {
        SCOPED_TRACE(automaticky ? "auto size" : "fixed size");
        TbaseLabel a;
        a.setObjectName(QStringLiteral("Napis1"));
        a.SetCaptionNoSubst(QStringLiteral("Krátký"));
        a.SetAutoSize(automaticky);
        a.setGeometry(3, 4, 200, 50); // stale bounds of a label that sizes itself
        TbaseLabel b;
        readInto(b, record(a));
        EXPECT_EQ(b.AutoSize(), automaticky);
        // In both branches the position 3,4 stays; auto size takes the measured size, while fixed
        // size keeps the stored 200 by 50.
        EXPECT_EQ(b.geometry(), QRect(QPoint(3, 4), automaticky ? namereno : QSize(200, 50)));
        // A longer text widens only the auto-sized label; the fixed one stays 200 wide.
        b.SetCaptionNoSubst(QStringLiteral("Jiný a delší text"));
        if (automaticky) {
            EXPECT_GT(b.width(), namereno.width());
        } else {
            EXPECT_EQ(b.width(), 200);
        }
    }
}

TEST(TbaseLabel, RotatedLabelShowsTheFirstLineOnly)
{
    TbaseLabel l;
    l.SetCaptionNoSubst(QStringLiteral("První řádek\nDruhý řádek"));
    EXPECT_EQ(l.ZobrazenyText(), QStringLiteral("První řádek\nDruhý řádek"));
    l.SetAngle(90);
    l.grab();
    // After turning to 90 degrees and rendering, both the shown text and Caption hold only the
    // part before the line break.
    EXPECT_EQ(l.ZobrazenyText(), QStringLiteral("První řádek"));
    EXPECT_EQ(l.Caption(), QStringLiteral("První řádek"));
    // The authored text keeps both lines.
    EXPECT_EQ(l.CaptionNoSubst(), QStringLiteral("První řádek\nDruhý řádek"));
}

TEST(TbaseLabel, ScriptProperties)
{
    QWidget page;
    auto* l = new TbaseLabel(&page);
    l->setObjectName(QStringLiteral("Napis1"));
    QStringList names, props, types;
    SeznamVlastnostiKomponenty(l, names, props, types);
    EXPECT_EQ(names, QStringList({"sirka", "text", "uhel", "viditelne", "vyska", "x", "y"}));
    EXPECT_EQ(props, QStringList({"Width", "CaptionNoSubst", "Angle", "Viditelne", "Height", "Left", "Top"}));
    EXPECT_EQ(types, QStringList({"I", "S", "I", "B", "I", "I", "I"}));

    NastavVlastnost(*l, u"text", QStringLiteral("Výsledek: [BODY]"));
    EXPECT_EQ(l->CaptionNoSubst(), QStringLiteral("Výsledek: [BODY]"));
    NastavVlastnost(*l, u"uhel", QStringLiteral("45"));
    EXPECT_EQ(l->Angle(), 45);
    // A lower-case n turns visibility off, and reading it back as text gives an upper-case N.
    NastavVlastnost(*l, u"viditelne", QStringLiteral("n"));
    EXPECT_EQ(VlastnostJakoText(*l, u"Viditelne"), QStringLiteral("N"));
    NastavVlastnost(*l, u"x", QStringLiteral("40"));
    EXPECT_EQ(VlastnostJakoCeleCislo(*l, u"x"), 40);

    EXPECT_FALSE(MaVlastnost(*l, u"povolene"));
    try {
        // 1.5 is not an integer, so the setter throws EqxPropertyError whose message carries the
        // upper-cased property name and the component's name, and the angle keeps its previous 45.
        NastavVlastnost(*l, u"uhel", QStringLiteral("1.5"));
        ADD_FAILURE() << "no error";
    } catch (const EqxPropertyError& e) {
        EXPECT_EQ(e.Message(), Format(Texty::sNelzePriraditCeleCislo, {"UHEL", "Napis1"}));
    }
    EXPECT_EQ(l->Angle(), 45);
}
