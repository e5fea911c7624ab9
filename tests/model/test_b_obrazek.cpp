// The image, rich-text, calculator and random-number models: their records both ways, their
// defaults and their script properties.
#include "KindFixtures.h"
#include "UlozeneBajty.h"
#include "Texty.h"
#include "Vlastnosti.h"
#include "b_IO.h"
#include "b_kalkulacka.h"
#include "b_nahcislo.h"
#include "b_obrazek.h"
#include "b_rtftext.h"
#include "b_stranka.h"
#include "VelkeObrazky.h"
#include "b_utils.h"

#include <QDir>
#include <QTemporaryDir>

#include <QImage>
#include <QTextDocument>
#include "QtPrinters.h"
#include <gtest/gtest.h>

using fixtures::BytesReader;

namespace {

template <class T>
QByteArray record(const T& component)
{
    // Writes the component's whole record, kind tag first, into a fresh writer and returns the
    // bytes.
    return fixtures::Write([&](TqxWriter& w) { component.UlozKomponentu(w); });
}

// Reads a record into the component (after its kind tag) and checks every byte was used.
template <class T>
void readInto(T& component, const QByteArray& bytes, const char* kind)
{
    BytesReader in(bytes);
    // The kind is compared as Latin-1 text such as img, rtt, klk or nhc; ASSERT_EQ returns only
    // from this helper, so the calling test goes on after a mismatch.
    ASSERT_EQ(in.reader.ReadKomp(), QString::fromLatin1(kind));
    component.NactiKomponentu(in.reader);
    EXPECT_TRUE(in.AtEnd());
}

TPicture picture(TGraphicKind kind)
{
    // A 6 by 4 image filled with one colour, then assigned to the picture as the requested kind.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    TPicture p;
    p.AssignImage(image, kind);
    return p;
}

} // namespace

TEST(TbaseImage, NewImage)
{
    TbaseImage image;
    EXPECT_TRUE(image.Picture().IsEmpty());
    EXPECT_EQ(image.BackgroundStyle(), BackgroundImage);
    // The default colours are compared as plain integers; a new image is also 105 by 105, with
    // centring, auto size and stretch all off.
    EXPECT_EQ(image.BackgroundColor(), 16711680);
    EXPECT_EQ(image.SpreadColor(), 16776960);
    EXPECT_EQ(image.GradientSteps(), 15);
    EXPECT_EQ(image.size(), QSize(105, 105));
    EXPECT_FALSE(image.Center() || image.AutoSize() || image.Stretch());
    EXPECT_TRUE(image.GetViditelne());
}

TEST(TbaseImage, RecordBothWays)
{
    // None leaves the picture unset, so its record has no picture ident; Bitmap and Jpeg each add
    // their kind's own ident after vid.
    for (TGraphicKind kind : {TGraphicKind::None, TGraphicKind::Bitmap, TGraphicKind::Jpeg}) {
        TbaseImage a;
        a.setObjectName(QStringLiteral("Obrazek3"));
        a.setGeometry(7, -3, 40, 50);
        a.SetCenter(true);
        a.SetStretch(true);
        a.SetTransparent(true);
        a.SetSpreadColor(clYellow);
        a.SetBackgroundColor(clBtnFace);
        // 300 steps fits in the range kept on reading; DamagedValues shows the clamp at 65535.
        a.SetGradientSteps(300);
        a.SetBackgroundStyle(ReDiagonalSpread);
        a.SetViditelne(false);
        if (kind != TGraphicKind::None)
            a.SetPicture(picture(kind));
        const QByteArray bytes = record(a);
        // Each kind is compared with its own stored sample, named by the kind's integer value.
        EXPECT_TRUE(fixtures::JakoUlozene(("img-obrazek-" + std::to_string(int(kind))).c_str(), bytes));
        QStringList idents = {"komp:img", "jmn", "hlx", "hly", "sir", "vys", "ats", "cen", "stc", "pru",
                              "gsp",      "gbc", "ggs", "gbk", "vid"};
        if (kind != TGraphicKind::None)
            idents.append(TPicture::KindIdent(kind));
        EXPECT_EQ(fixtures::Idents(bytes), idents);

        TbaseImage b;
        readInto(b, bytes, "img");
        EXPECT_EQ(b.objectName(), a.objectName());
        EXPECT_EQ(b.geometry(), a.geometry());
        EXPECT_TRUE(b.Center() && b.Stretch() && b.Transparent());
        EXPECT_FALSE(b.AutoSize());
        EXPECT_EQ(b.SpreadColor(), clYellow);
        EXPECT_EQ(b.BackgroundColor(), clBtnFace);
        EXPECT_EQ(b.GradientSteps(), 300);
        EXPECT_EQ(b.BackgroundStyle(), ReDiagonalSpread);
        EXPECT_FALSE(b.GetViditelne());
        EXPECT_EQ(b.Picture().Kind(), kind);
        // The encoded bytes are compared, not the decoded pixels, so re-encoding the picture on
        // reading would fail here even if the pixels matched.
        EXPECT_EQ(b.Picture().Bytes(), a.Picture().Bytes()) << "the picture's bytes come back unchanged";
        EXPECT_EQ(record(b), bytes);
    }
}

TEST(TbaseImage, MetafileKeptByteForByte)
{
    // A placeable metafile header and a few records: kept, never interpreted.
    QByteArray wmf = QByteArray::fromHex("d7cdc69a0000000000006400640060000000000000") + QByteArray(40, '\x03');
    TPicture meta;
    // The kind is given with the bytes, and after the round trip both the Metafile kind and every
    // byte must come back equal.
    meta.LoadFromBytes(TGraphicKind::Metafile, wmf);
    TbaseImage a;
    a.SetPicture(meta);
    TbaseImage b;
    readInto(b, record(a), "img");
    EXPECT_EQ(b.Picture().Kind(), TGraphicKind::Metafile);
    EXPECT_EQ(b.Picture().Bytes(), wmf);
}

TEST(TbaseImage, DamagedValues)
{
    // A style beyond the ten shows the picture; steps beyond 16 bits are clamped.
    const QByteArray bytes = fixtures::Write([](TqxWriter& w) {
        // This record has no kind tag, so NactiKomponentu reads it directly; gbk 42 lies past the
        // known styles and ggs one million past 16 bits.
        w.WriteIdent(QStringLiteral("gbk"));
        w.WriteInteger(42);
        w.WriteIdent(QStringLiteral("ggs"));
        w.WriteInteger(1000000);
        w.WriteListEnd();
    });
    TbaseImage image;
    // Starting from OutSpread shows that the damaged style becomes BackgroundImage rather than
    // keeping the previous value.
    image.SetBackgroundStyle(OutSpread);
    BytesReader in(bytes);
    image.NactiKomponentu(in.reader);
    EXPECT_EQ(image.BackgroundStyle(), BackgroundImage);
    // 65535 is the largest 16-bit unsigned value, the value 1000000 is clamped to.
    EXPECT_EQ(image.GradientSteps(), 65535);
    // An unknown ident is not skipped: the stream's ident error.
    const QByteArray unknown = fixtures::Write([](TqxWriter& w) {
        w.WriteIdent(QStringLiteral("xyz"));
        w.WriteInteger(1);
        w.WriteListEnd();
    });
    // ReadError runs the lambda on a reader over the bytes and returns the message of the error
    // raised; the unknown xyz ident gives sQxReadIdentError.
    EXPECT_EQ(fixtures::ReadError(unknown, [](TqxReader& r) { TbaseImage i; i.NactiKomponentu(r); }),
              Texty::sQxReadIdentError);
}

TEST(TbaseRTFText, RecordBothWaysKeepsTheStoredLines)
{
    const QStringList lines = {
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"),
        QStringLiteral("{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 M\\'e1te {\\b [BODY]} bod\\'f9\\par"),
        QStringLiteral("}"),
    };
    TbaseRTFText a;
    a.setObjectName(QStringLiteral("Text2"));
    a.setGeometry(5, 6, 150, 70);
    a.SetBackgroundColor(clYellow);
    a.SetViditelne(false);
    a.SetLines(lines);
    // PlainText drops the RTF control words and grouping, leaving the bracketed name as ordinary
    // characters with the bold group adding none.
    EXPECT_EQ(a.PlainText(), QStringLiteral("Máte [BODY] bodů"));
    const QByteArray bytes = record(a);
    EXPECT_TRUE(fixtures::JakoUlozene("rtt-kazda-hodnota", bytes));
    // The text is written last as one rtf value holding all the stored lines, after the position,
    // colour and visibility.
    EXPECT_EQ(fixtures::Idents(bytes), QStringList({"komp:rtt", "jmn", "hlx", "hly", "sir", "vys", "col", "vid", "rtf"}));

    TbaseRTFText b;
    readInto(b, bytes, "rtt");
    EXPECT_EQ(b.objectName(), QStringLiteral("Text2"));
    EXPECT_EQ(b.geometry(), QRect(5, 6, 150, 70));
    EXPECT_EQ(b.BackgroundColor(), clYellow);
    EXPECT_FALSE(b.GetViditelne());
    EXPECT_EQ(b.Lines(), lines);
    EXPECT_EQ(record(b), bytes) << "an unedited text is saved back byte for byte";
}

TEST(TbaseRTFText, DamagedTextIsTheStreamsReadError)
{
    TbaseRTFText a;
    a.SetLines({QStringLiteral("plain")});
    QByteArray bytes = record(a);
    // The same record with an unclosed group in place of the text.
    const QByteArray damaged = fixtures::Write([](TqxWriter& w) {
        // The record holds only an rtf ident with an unclosed group; the failure in reading the
        // text comes out as the stream's sQxReadRtfError.
        w.WriteIdent(QStringLiteral("rtf"));
        w.WriteStrings({QStringLiteral("{\\rtf1\\ansi {\\b never closed")});
        w.WriteListEnd();
    });
    EXPECT_EQ(fixtures::ReadError(damaged, [](TqxReader& r) { TbaseRTFText t; t.NactiKomponentu(r); }),
              Texty::sQxReadRtfError);
}

TEST(TbaseRTFText, NewTextShowsItsNameUntilTextIsEntered)
{
    TbaseRTFText t;
    t.setObjectName(QStringLiteral("Text5"));
    // The default font lives in the rich-text document, so it is read through Text().Document().
    EXPECT_EQ(t.Text().Document().defaultFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(t.Text().Document().defaultFont().pointSizeF(), 10);
    EXPECT_TRUE(t.WordWrap());
    // Showing a text with no content fills it with the object name, which then counts as entered
    // text.
    t.show();
    EXPECT_EQ(t.PlainText(), QStringLiteral("Text5"));
    // the name is the text now: it is stored, and it does not come back once removed
    EXPECT_TRUE(t.Text().Edited());
    EXPECT_TRUE(t.Lines().join(QString()).contains(QStringLiteral("Text5")));
    // After the document is cleared and VratRichEdit runs, the text stays empty: the name is not
    // put in a second time.
    t.Text().Document().clear();
    t.VratRichEdit();
    EXPECT_EQ(t.PlainText(), QString());

    TbaseRTFText stored;
    stored.setObjectName(QStringLiteral("Text6"));
    // A text that already has stored lines keeps them when shown, and its name is not put in.
    stored.SetLines(fixtures::RtfLines(QStringLiteral("obsah")));
    stored.show();
    EXPECT_EQ(stored.PlainText(), QStringLiteral("obsah"));
}

TEST(TbaseKalkulacka, RecordBothWays)
{
    TbaseStranka page;
    TFont pageFont;
    pageFont.Name = QStringLiteral("Courier New");
    pageFont.Size = 9;
    page.SetFont(pageFont);
    // fresh has the page as its Qt parent, which owns and deletes it, and it takes the page's font
    // as inherited.
    auto* fresh = new TbaseKalkulacka(&page);
    EXPECT_EQ(fresh->Font().Name, QStringLiteral("Courier New")) << "a new calculator takes its page's font";
    EXPECT_TRUE(fresh->ParentFont());
    TbaseKalkulacka alone;
    // With no page to inherit from, the calculator uses Arial at size 10.
    EXPECT_EQ(alone.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(alone.Font().Size, 10);

    TbaseKalkulacka a;
    a.setObjectName(QStringLiteral("Kalk"));
    a.setGeometry(20, 30, 140, 180);
    // The order set through NastavPoradi is read back through the public Poradi field.
    a.NastavPoradi(4);
    a.SetColor(clSilver);
    // -1 decimal places is stored as is and reads back as -1.
    a.SetDecimalPlaces(-1);
    a.SetMaxFigures(8);
    a.SetDisplayColor(clWhite);
    a.SetButtonColor(clYellow);
    a.SetFlatButtons(true);
    a.SetViditelne(false);
    TFont buttons;
    buttons.Name = QStringLiteral("Times New Roman");
    buttons.Size = 11;
    buttons.Style = fsBold;
    a.SetFont(buttons);
    TFont display;
    display.Name = QStringLiteral("Courier New");
    display.Size = 14;
    display.Color = clNavy;
    a.SetDisplayFont(display);
    const QByteArray bytes = record(a);
    EXPECT_TRUE(fixtures::JakoUlozene("klk-kazda-hodnota", bytes));
    EXPECT_EQ(fixtures::Idents(bytes),
              QStringList({"komp:klk", "jmn", "hlx", "hly", "sir", "vys", "tob", "col", "des", "mxf", "dcl", "bcl",
                           "flb", "vid", "paf", "pna", "pve", "pba", "pch", "pst", "dna", "dve", "dba", "dch", "dst"}));

    TbaseKalkulacka b;
    readInto(b, bytes, "klk");
    EXPECT_EQ(b.objectName(), QStringLiteral("Kalk"));
    EXPECT_EQ(b.geometry(), QRect(20, 30, 140, 180));
    EXPECT_EQ(b.Poradi, 4);
    EXPECT_EQ(b.Color(), clSilver);
    EXPECT_EQ(b.DecimalPlaces(), -1);
    EXPECT_EQ(b.MaxFigures(), 8);
    EXPECT_EQ(b.DisplayColor(), clWhite);
    EXPECT_EQ(b.ButtonColor(), clYellow);
    EXPECT_TRUE(b.FlatButtons());
    EXPECT_FALSE(b.GetViditelne());
    EXPECT_FALSE(b.ParentFont());
    EXPECT_EQ(b.Font(), buttons);
    EXPECT_EQ(b.DisplayFont(), display);
    EXPECT_EQ(record(b), bytes);

    // A stored limit outside 4 to 19 takes the nearest bound, without a message.
    const QByteArray wide = fixtures::Write([](TqxWriter& w) {
        w.WriteIdent(QStringLiteral("mxf"));
        w.WriteInteger(200);
        w.WriteListEnd();
    });
    // Reading over the earlier values of b: 200 is above the limit, so MaxFigures becomes 19.
    BytesReader in(wide);
    b.NactiKomponentu(in.reader);
    EXPECT_EQ(b.MaxFigures(), 19);
}

TEST(TbaseNahCislo, RecordBothWaysAndFixedSize)
{
    TbaseNahCislo a;
    EXPECT_EQ(a.size(), QSize(30, 25));
    // resize has no effect: the random-number component keeps 30 by 25.
    a.resize(100, 100);
    EXPECT_EQ(a.size(), QSize(30, 25)) << "always 30 x 25";
    EXPECT_EQ(a.NumberType(), tntReal);
    EXPECT_EQ(a.GenerateWhen(), gwAfterCreate);
    EXPECT_EQ(a.DecimalPlaces, 2);
    a.setObjectName(QStringLiteral("Kostka"));
    a.move(40, 50);
    a.SetMin(-2.5L);
    // 1e30 needs the extended type; the round trip checks that it comes back exactly.
    a.SetMax(1e30L);
    a.SetNumberType(tntInteger);
    a.SetGenerateWhen(gwAfterAccess);
    // DecimalPlaces is a public field with no setter; -1 leaves real numbers unrounded, as
    // RoundingOfRealNumbers shows.
    a.DecimalPlaces = -1;
    const QByteArray bytes = record(a);
    EXPECT_TRUE(fixtures::JakoUlozene("nhc-kazda-hodnota", bytes));
    EXPECT_EQ(fixtures::Idents(bytes), QStringList({"komp:nhc", "jmn", "hlx", "hly", "min", "max", "nht", "ngw", "dpl"}));
    TbaseNahCislo b;
    readInto(b, bytes, "nhc");
    EXPECT_EQ(b.pos(), QPoint(40, 50));
    EXPECT_EQ(b.Min(), -2.5L);
    EXPECT_EQ(b.Max(), 1e30L);
    EXPECT_EQ(b.NumberType(), tntInteger);
    EXPECT_EQ(b.GenerateWhen(), gwAfterAccess);
    EXPECT_EQ(b.DecimalPlaces, -1);
    EXPECT_EQ(record(b), bytes);
}

TEST(TbaseNahCislo, RoundingOfRealNumbers)
{
    struct Case {
        Extended value;
        int decimals;
        Extended expected;
    } cases[] = {
        {0.125L, 2, 0.12},  // halves to the even neighbour
        {0.375L, 2, 0.38},
        {2.5L, 0, 2},
        {3.5L, 0, 4},
        {1234.5678L, 1, 1234.6},
        {1250, -2, 1200},
        {1e300L, 5, 1e300},
    };
    // Zaokrouhli rounds halves to the even neighbour: 2.5 with 0 places gives 2 and 3.5 gives 4;
    // -2 places rounds to hundreds, so 1250 becomes 1200; 1e300 with 5 places is unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(TbaseNahCislo::Zaokrouhli(c.value, c.decimals), c.expected) << static_cast<double>(c.value);

    // -1 leaves a real unrounded; an integer is never rounded.
    std::function<Extended()> saved = TqxRandomNumber::Source;
    TqxRandomNumber::Source = [] { return 0.123456789L; };
    TbaseNahCislo n;
    // With the default of 2 places, 0.123456789 comes back as 0.12.
    EXPECT_EQ(n.RandomNumber(), 0.12);
    n.DecimalPlaces = -1;
    EXPECT_EQ(n.RandomNumber(), 0.123456789L);
    TqxRandomNumber::Source = saved;
}

// What scripts see of the four kinds.
TEST(ImageTextKinds, ScriptProperties)
{
    TbaseImage image;
    TbaseRTFText text;
    TbaseKalkulacka kalk;
    TbaseNahCislo cislo;
    struct Case {
        const TSkriptovyObjekt* object;
        QStringList names;
        QStringList types;
    } cases[] = {
        {&image, {"sirka", "viditelne", "vyska", "x", "y", "pocetkroku"}, {"I", "B", "I", "I", "I", "I"}},
        {&text, {"sirka", "viditelne", "vyska", "x", "y"}, {"I", "B", "I", "I", "I"}},
        {&kalk, {"povolene", "sirka", "viditelne", "vyska", "vysledek", "x", "y"}, {"B", "I", "B", "I", "R", "I", "I"}},
        {&cislo, {"cislo", "od", "do"}, {"R", "R", "R"}},
    };
    for (const Case& c : cases) {
        QStringList names, properties, types;
        // Each kind lists its own script names and types, R meaning a real number; the random
        // number has only cislo, od and do, with no position or visibility.
        SeznamVlastnostiKomponenty(c.object, names, properties, types);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(types, c.types);
    }
    EXPECT_FALSE(JeVlastnostZapisovatelna(cislo, u"cislo")) << "the drawn number is read-only";
    EXPECT_FALSE(MaVlastnost(cislo, u"x"));
    EXPECT_FALSE(MaVlastnost(cislo, u"viditelne"));

    // Property names match whatever their case; asking for 1 step gives 2.
    NastavVlastnost(image, u"PocetKroku", QStringLiteral("1"));
    EXPECT_EQ(image.GradientSteps(), 2) << "at least two steps";
    NastavVlastnost(image, u"pocetkroku", QStringLiteral("40"));
    EXPECT_EQ(VlastnostJakoCeleCislo(image, u"pocetkroku"), 40);

    kalk.setObjectName(QStringLiteral("K"));
    // 12,5 with a decimal comma sets the display to 12,50 and the value to 12.5; reading vysledek
    // as text then throws, because it is a real property.
    NastavVlastnost(kalk, u"vysledek", QStringLiteral("12,5"));
    EXPECT_EQ(kalk.DisplayText(), QStringLiteral("12,50"));
    EXPECT_EQ(VlastnostJakoRealneCislo(kalk, u"vysledek"), 12.5L);
    try {
        VlastnostJakoText(kalk, u"vysledek");
        ADD_FAILURE() << "no error";
    } catch (const EqxPropertyError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Vlastnost 'VYSLEDEK' komponenty 'K' není typu text!"));
    }
    NastavVlastnost(kalk, u"povolene", QStringLiteral("N"));
    EXPECT_FALSE(kalk.isEnabled());

    // With both bounds at 3, the drawn number can only be 3.
    NastavVlastnost(cislo, u"od", QStringLiteral("3"));
    NastavVlastnost(cislo, u"do", QStringLiteral("3"));
    EXPECT_EQ(VlastnostJakoRealneCislo(cislo, u"cislo"), 3);
}

TEST(ObrazekZeSouboru, APictureFileThatIsRefusedIsNamedWithTheReasonInCzech)
{
    QTemporaryDir dir;
    // Writes the bytes to a file in the temporary folder; a given size extends it with resize, so
    // a large file needs no written content.
    auto soubor = [&](const char* jmeno, const QByteArray& bajty, qint64 velikost = -1) {
        const QString cesta = dir.filePath(QLatin1String(jmeno));
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write(bajty);
        if (velikost >= 0)
            f.resize(velikost); // sparse: nothing of it is written
        return cesta;
    };
    // Builds the whole message: the file phrase with the path, formatted into the cannot-open text
    // together with the reason.
    auto vSouboru = [](const QString& cesta, const QString& duvod) {
        return Format(Texty::sObrazekNelzeOtevrit, {Format(Texty::sObrazekVSouboru, {cesta}), duvod});
    };
    // Each damaged file gets a reason that names its format.
    const QString jpeg = soubor("poskozeny.jpg", velkeobrazky::DamagedJpeg());
    const QString gif = soubor("poskozeny.gif", QByteArray::fromHex("4749463839610a000a00000000") + "not a picture");
    // A valid 16 by 16 JPEG extended to 300 << 20 bytes; the message reports 300 against a limit
    // of 256.
    const QString velky = soubor("velky.jpg", velkeobrazky::Jpeg(16, 16), qint64(300) << 20);
    // A one-byte file is reported as an unknown format, naming the path directly without the file
    // phrase.
    const QString png = soubor("obrazek.png", QByteArray("x"));
    // A folder named like a picture file cannot be opened as a file, so only the message's
    // beginning is compared and the system's reason may follow.
    const QString slozka = dir.filePath(QStringLiteral("slozka.gif"));
    QDir().mkdir(slozka);
    const struct {
        QString soubor;
        QString zprava; // the whole message, or its beginning when it ends in the system's reason
        bool jenZacatek = false;
    } pripady[] = {
        {jpeg, vSouboru(jpeg, Format(Texty::sObrazekPoskozen, {QStringLiteral("JPEG")}))},
        {gif, vSouboru(gif, Format(Texty::sObrazekPoskozen, {QStringLiteral("GIF")}))},
        {velky, vSouboru(velky, Format(Texty::sSouborObrazkuPrilisVelky, {QStringLiteral("300"), QStringLiteral("256")}))},
        {png, Format(Texty::sNeznamyFormatObrazku, {png})},
        {slozka, Format(Texty::sSouborNelzeOtevrit, {slozka, QString()}), true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor.toStdString());
        TPicture obrazek;
        try {
            obrazek.LoadFromFile(p.soubor);
            ADD_FAILURE() << "loaded";
        } catch (const Exception& e) {
            if (p.jenZacatek)
                EXPECT_TRUE(e.Message().startsWith(p.zprava)) << e.Message().toStdString();
            else
                EXPECT_EQ(e.Message(), p.zprava);
        }
        // Every refused load leaves the picture empty.
        EXPECT_TRUE(obrazek.IsEmpty());
    }
}
