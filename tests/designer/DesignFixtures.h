#pragma once
// Design pages read from and written to record bytes, as the editor's loaders and savers do.
#include "KindFixtures.h"
#include "RecordFixtures.h"
#include "d_stranka.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

namespace designfix {

// The editing-password marker of a page record, which the test document keeps, not the page.
struct ZnackaHesla {
    bool Ma = false;
    QString Text;
};

// Reads a page record (head included) into the page, which takes the stored name; the marker
// goes where the document would keep it, when asked for.
inline void Nacti(TdesignStranka& page, const QByteArray& bytes, ZnackaHesla* heslo = nullptr)
{
    fixtures::BytesReader in(bytes);
    if (!page.JePredloha()) {
        ASSERT_EQ(in.reader.ReadKomp(), QStringLiteral("str"));
        ASSERT_EQ(in.reader.ReadIdent(), QStringLiteral("jmn"));
        page.SetName(in.reader.ReadString());
        if (heslo) {
            const std::int64_t znacka = in.reader.GetPosition();
            heslo->Ma = CtiZnackuHesla(in.reader, heslo->Text);
            in.reader.SetPosition(znacka);
        }
    }
    page.NactiStranku(in.reader);
    EXPECT_TRUE(in.AtEnd()) << "the page read its record to the end";
}

// The page's record as the designer writes it: on its own, or with the marker the document
// keeps for it, as a test's page is written.
inline QByteArray Zapis(TdesignStranka& page)
{
    return fixtures::Write([&page](TqxWriter& w) { page.UlozStranku(w); });
}
inline QByteArray Zapis(TdesignStranka& page, const ZnackaHesla& heslo)
{
    return fixtures::Write([&](TqxWriter& w) {
        page.ZapisZaznam(w, heslo.Ma, heslo.Text, [&page](TqxWriter& z) { page.ZapisKomponenty(z); });
    });
}

// A small picture of one colour, stored as the kind says.
inline TPicture Obrazek(TGraphicKind kind, QRgb barva)
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(barva);
    TPicture p;
    p.AssignImage(image, kind);
    return p;
}

// One component of every kind, each with values other than its defaults, in the order a page
// writes them: the windowless kinds first, then the windowed ones.
inline std::vector<std::function<void(TqxWriter&)>> KazdyDruh()
{
    using namespace fixtures;
    std::vector<std::function<void(TqxWriter&)>> k, okenni;

    Button b;
    b.Name = QStringLiteral("Dalsi");
    b.Text = QStringLiteral("Další [BODY] »");
    b.Visible = false;
    b.TabOrder = 3;
    b.Shape = btsEllipse;
    b.Antialiasing = true;
    b.Actions.Add(QStringLiteral("podmp"), QStringLiteral("BODY>2"), 0);
    b.Actions.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 1);
    b.Actions.Add(QStringLiteral("kpodm"), QString(), 0);
    b.Effects.SetShadowDepth(3);
    okenni.push_back(ButtonRecord(b));

    Label l;
    l.Text = QStringLiteral("Máte [BODY] bodů");
    l.AutoSize = false;
    l.Angle = 45;
    l.Font.Style = fsBold | fsItalic | fsUnderline | fsStrikeOut;
    k.push_back(LabelRecord(l));

    Image i;
    i.Picture = Obrazek(TGraphicKind::Bitmap, qRgb(1, 2, 3));
    i.Style = TiledImage;
    i.Visible = false;
    k.push_back(ImageRecord(i));
    Image j;
    j.Name = QStringLiteral("Obrazek2");
    j.Picture = Obrazek(TGraphicKind::Jpeg, qRgb(200, 100, 0));
    k.push_back(ImageRecord(j));

    RichText r;
    r.Rtf = RtfLines(QStringLiteral("Příliš {\\b žluťoučký} kůň \\'e8 [BODY]"));
    k.push_back(RichTextRecord(r));

    Calculator c;
    c.DecimalPlaces = 4;
    c.FlatButtons = true;
    c.TabOrder = 2;
    okenni.push_back(CalculatorRecord(c));

    Edit e;
    e.Type = etReal;
    e.TabOrder = 1;
    e.Settings.SpravnaOdpovedCisloRealne = QStringLiteral("3,14");
    okenni.push_back(EditRecord(e));

    Options o;
    o.Radio = true;
    o.Columns = 2;
    o.Items = {OptionItem(QStringLiteral("ano"), QStringLiteral("1"), Obrazek(TGraphicKind::Bitmap, qRgb(9, 9, 9))),
               OptionItem(QStringLiteral("ne"))};
    o.TabOrder = 4;
    okenni.push_back(OptionsRecord(o));

    Countdown d;
    d.Limit = 0.1L; // a real that no double holds exactly
    d.Running = true;
    d.Actions.Add(QStringLiteral("kon"), QStringLiteral("konec"), 0);
    d.Table = {TZaznamModifikace{5, 50}, TZaznamModifikace{-1, 10}};
    k.push_back(CountdownRecord(d));

    WordProblem w;
    w.TabOrder = 5;
    w.RightProcedures = QStringList{QStringLiteral("a+b")};
    w.OwnTexts = true;
    w.OwnTextRight = QStringLiteral("Správně");
    okenni.push_back(WordProblemRecord(w));

    RandomNumber n;
    n.Type = tntReal;
    n.Min = -1.5L;
    n.Max = 1e300L;
    n.DecimalPlaces = -2;
    k.push_back(RandomNumberRecord(n));
    k.insert(k.end(), okenni.begin(), okenni.end());
    return k;
}

} // namespace designfix
