/*
 * Round-trips page records through the fixtures' writer and the page readers, then compares what
 * comes back field by field with PageDataDiff. A normal page record is read in order: component
 * kind, the "jmn" ident and the name, a password marker from CtiZnackuHesla, then the entries
 * through CtiPolozkyStranky, with each component record handed to a callback. A master page's
 * record starts directly at the entries. Error cases compare the reader's message with the Texty
 * texts. The second half drives the same reading through TbaseStranka, checking its reading flag,
 * update count, defaults and format takeover from a master page.
 */
#include "b_IO.h"
#include "b_stranka.h"
#include "RecordFixtures.h"
#include "b_utils.h"
#include "MezeSouboru.h"
#include "Texty.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <limits>

using fixtures::BytesReader;

namespace {

TPicture smallPicture(TGraphicKind kind, QRgb colour)
{
    // A tiny single-colour image, so that pictures differ only by colour and graphic kind.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    TPicture p;
    p.AssignImage(image, kind);
    return p;
}

// A page whose every stored value differs from a new page's.
TStrankaData fullPage()
{
    TStrankaData d;
    d.Left = -20;
    d.Top = 40000;
    d.Width = 640;
    d.Height = 480;
    d.Caption = QStringLiteral("Úvodní stránka – příliš žluťoučký kůň");
    d.Font.Name = QStringLiteral("Times New Roman");
    d.Font.Size = 16;
    d.Font.Color = clWindowText;
    d.Font.Charset = 238;
    d.Font.Style = fsBold | fsStrikeOut;
    d.PouzitZPredlohy = mpPoziceAVelikost | mpKomponenty;
    d.FormPosition = fpCenter;
    d.Moveable = false;
    d.FormSize = fsFullScreen;
    d.FormBackground = fbCenterBitmap;
    d.Color = RGB(10, 20, 30);
    d.BackgroundBitmap = smallPicture(TGraphicKind::Bitmap, qRgb(255, 0, 0));
    d.FormShape = fshpOctagon;
    d.Slope = 60000;
    d.ShowTitle = false;
    d.BackgroundGradient.SetGradientStyle(grdDiagonalSpread);
    d.BackgroundGradient.SetGradientSteps(200);
    d.BackgroundGradient.SetSpreadColor(clYellow);

    // Every Drzi flag is set, so each group of the kept look carries values of its own into the
    // record.
    auto& v = d.Vlastni;
    v.DrziGeometrii = true;
    v.Left = 1;
    v.Top = 2;
    v.Width = 300;
    v.Height = 200;
    v.FormPosition = fpRight;
    v.Moveable = false;
    v.FormSize = fsFullScreen;
    v.DrziTvar = true;
    v.FormShape = fshpEllipse;
    v.Slope = 7;
    v.ShowTitle = false;
    v.DrziFont = true;
    v.Font.Name = QStringLiteral("Courier New");
    v.Font.Style = fsItalic;
    v.DrziPozadi = true;
    v.FormBackground = fbTiledBitmap;
    v.Color = clBtnShadow;
    v.Gradient.SetBackgroundColor(clRed);
    v.Picture = smallPicture(TGraphicKind::Jpeg, qRgb(0, 0, 255));

    // The empty middle line checks that an empty comment line survives the record.
    d.Komentare = QStringList({QStringLiteral("Stránka vytvořena 1.2.2024 10:00:00."), QString(), QStringLiteral("konec")});
    d.Akce.Add(QStringLiteral("cyklf"), QStringLiteral("3"), 0);
    d.Akce.Add(QStringLiteral("body"), QString(), 1);
    d.Akce.Add(QStringLiteral("kcykl"), QString(), 0);
    return d;
}

// Holds what readPage found: the head fields, the entries, and the kinds of the component records
// in the order they came.
struct ReadPage {
    QString kind, name, password;
    bool protectedPage = false;
    TStrankaData data;
    QStringList components;
};

// Reads a page record as a page loader does: head, marker, then the entries.
ReadPage readPage(const QByteArray& bytes)
{
    ReadPage page;
    BytesReader in(bytes);
    page.kind = in.reader.ReadKomp();
    EXPECT_EQ(in.reader.ReadIdent(), QStringLiteral("jmn"));
    page.name = in.reader.ReadString();
    // Returns whether the page is protected and fills password from the marker.
    page.protectedPage = CtiZnackuHesla(in.reader, page.password);
    // The callback must read a component's entries up to and including its list end. Otherwise the
    // page reader would resume inside the component record.
    CtiPolozkyStranky(in.reader, page.data, [&page](TqxReader& r, const QString& kind) {
        page.components << kind;
        while (!r.EndOfList()) { // the test's components hold integer entries only
            r.ReadIdent();
            r.ReadInteger();
        }
        r.ReadListEnd();
    });
    // Nothing may remain after the page's list end.
    EXPECT_TRUE(in.AtEnd());
    return page;
}

} // namespace

TEST(PageRecord, ANewPageRoundTrips)
{
    fixtures::Page p;
    const ReadPage back = readPage(fixtures::PageRecord(p));
    EXPECT_EQ(back.kind, QStringLiteral("str"));
    EXPECT_EQ(back.name, QStringLiteral("Stranka1"));
    // An empty diff means every stored field of the page came back equal.
    EXPECT_EQ(fixtures::PageDataDiff(back.data, p.Data), "");
    EXPECT_EQ(back.data.Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(back.data.Font.Size, 10);
    EXPECT_TRUE(back.data.BackgroundBitmap.IsEmpty());
}

TEST(PageRecord, EveryValueRoundTripsWithBothPictures)
{
    fixtures::Page p;
    p.Name = QStringLiteral("Otazka_12");
    p.Data = fullPage();
    const ReadPage back = readPage(fixtures::PageRecord(p));
    EXPECT_EQ(back.name, QStringLiteral("Otazka_12"));
    EXPECT_EQ(fixtures::PageDataDiff(back.data, p.Data), "");
    EXPECT_EQ(back.data.BackgroundBitmap.Kind(), TGraphicKind::Bitmap);
    EXPECT_EQ(back.data.Vlastni.Picture.Kind(), TGraphicKind::Jpeg);
}

TEST(PageRecord, IdentsComeInTheWritersOrder)
{
    fixtures::Page p;
    p.Data = fullPage();
    p.Components.push_back([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("btn"));
        w.WriteListEnd();
    });
    // The entries follow the writer's fixed order. The page's own values come first, then the
    // kept-look group, then comments and actions, and component records come last; Idents reports
    // each of those as "komp:" plus its kind.
    const QStringList expected = QStringList{"komp:str", "jmn", "hlx", "hly", "sir", "vys", "txt", "pna", "pve", "pba",
                                             "pch",      "pst", "msp", "fps", "mov", "fsz", "fbk", "col", "bmp", "fsh",
                                             "fsl",      "sht", "gsp", "gbc", "ggs", "gbk", "pvl", "phx", "phy", "psr",
                                             "pvs",      "pfp", "pmv", "pfs", "ptv", "pfh", "pfl", "psh", "pps", "rna",
                                             "rve",      "rba", "rch", "rst", "ppz", "pfb", "pcl", "pjp", "psp", "pbc",
                                             "pgs",      "pbk", "kom", "akc", "komp:btn"};
    EXPECT_EQ(fixtures::Idents(fixtures::PageRecord(p)), expected);
}

TEST(PageRecord, PicturesAreWrittenOnlyWhenTheyHoldAGraphic)
{
    struct Case {
        TGraphicKind kind;
        const char* own;
        const char* kept;
    } cases[] = {
        {TGraphicKind::Bitmap, "bmp", "pbm"},
        {TGraphicKind::Jpeg, "jpg", "pjp"},
    };
    const QStringList pictureIdents = {"bmp", "wmf", "ico", "jpg", "gif", "pbm", "pwm", "pic", "pjp", "pgi"};
    fixtures::Page plain;
    // A default page has no picture, so none of the picture idents may appear.
    for (const QString& id : fixtures::Idents(fixtures::PageRecord(plain)))
        EXPECT_FALSE(pictureIdents.contains(id)) << id.toStdString();

    for (const auto& c : cases) {
        fixtures::Page p;
        p.Data.BackgroundBitmap = smallPicture(c.kind, qRgb(1, 2, 3));
        p.Data.Vlastni.Picture = smallPicture(c.kind, qRgb(4, 5, 6));
        const QStringList ids = fixtures::Idents(fixtures::PageRecord(p));
        // Each picture is written under exactly one ident for its kind: one for the background and
        // one for the kept look.
        EXPECT_EQ(ids.count(QLatin1String(c.own)), 1);
        EXPECT_EQ(ids.count(QLatin1String(c.kept)), 1);
        const ReadPage back = readPage(fixtures::PageRecord(p));
        EXPECT_TRUE(back.data.BackgroundBitmap == p.Data.BackgroundBitmap);
        EXPECT_TRUE(back.data.Vlastni.Picture == p.Data.Vlastni.Picture);
    }
}

TEST(PageRecord, PasswordMarker)
{
    fixtures::Page p;
    p.HasPassword = true;
    p.Password = QStringLiteral("0123456789abcdef0123456789abcdef:") + QString(64, u'e');
    ReadPage back = readPage(fixtures::PageRecord(p));
    EXPECT_TRUE(back.protectedPage);
    EXPECT_EQ(back.password, p.Password);

    // Without a password the reader reports the page unprotected and leaves password as a null
    // QString.
    p.HasPassword = false;
    back = readPage(fixtures::PageRecord(p));
    EXPECT_FALSE(back.protectedPage);
    EXPECT_EQ(back.password, QString());

    // The marker is a bare real: 549.0 and the text, or 41.0 alone.
    fixtures::Page withPassword;
    withPassword.HasPassword = true;
    withPassword.Password = QStringLiteral("tajne");
    BytesReader protectedHead(fixtures::PageRecord(withPassword));
    protectedHead.reader.ReadKomp();
    protectedHead.reader.ReadIdent();
    protectedHead.reader.ReadString();
    // A protected head holds a real-valued marker followed by the text.
    EXPECT_EQ(protectedHead.reader.ReadValue(), vaExtended);
    BytesReader openHead(fixtures::PageRecord({}));
    openHead.reader.ReadKomp();
    openHead.reader.ReadIdent();
    openHead.reader.ReadString();
    // Without a password the marker stands alone, and the first entry's ident comes straight after
    // it.
    EXPECT_EQ(openHead.reader.ReadFloat(), 41.0L);
    EXPECT_EQ(openHead.reader.NextValue(), vaIdent);
}

TEST(PageRecord, AMasterPagesRecordHasNoHeadAndReads)
{
    fixtures::Page p;
    p.Data = fullPage();
    const QByteArray bytes = fixtures::MasterPageRecord(p);
    // A master page's record begins at its first entry, with no kind, name or marker before it.
    EXPECT_EQ(fixtures::Idents(bytes).first(), QStringLiteral("hlx"));
    BytesReader in(bytes);
    TStrankaData back;
    // An empty callback works here because the record holds no component records.
    CtiPolozkyStranky(in.reader, back, {});
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(fixtures::PageDataDiff(back, p.Data), "");
}

TEST(PageRecord, EntriesMayComeInAnyOrderAndRepeat)
{
    const QByteArray bytes = fixtures::Write([](TqxWriter& w) {
        w.WriteIdent(QStringLiteral("txt"));
        w.WriteString(QStringLiteral("první"));
        w.WriteIdent(QStringLiteral("sir"));
        w.WriteInteger(100);
        w.WriteIdent(QStringLiteral("txt"));
        w.WriteString(QStringLiteral("druhý"));
        // Written after the other entries to show that position in the record does not matter.
        WriteMasterPageFlags(w, mpKomponenty);
        w.WriteListEnd();
    });
    BytesReader in(bytes);
    TStrankaData d;
    CtiPolozkyStranky(in.reader, d, {});
    // The second "txt" overwrites the first, so the last occurrence wins.
    EXPECT_EQ(d.Caption, QStringLiteral("druhý"));
    EXPECT_EQ(d.Width, 100);
    EXPECT_EQ(d.PouzitZPredlohy, mpKomponenty);
    // Absent entries keep the page's defaults.
    TStrankaData fresh;
    fresh.Caption = d.Caption;
    fresh.Width = d.Width;
    fresh.PouzitZPredlohy = d.PouzitZPredlohy;
    EXPECT_EQ(fixtures::PageDataDiff(d, fresh), "");
}

TEST(PageRecord, ComponentRecordsGoToTheirReaderInOrder)
{
    fixtures::Page p;
    for (const char* kind : {"lbl", "btn", "img"})
        p.Components.push_back([kind](TqxWriter& w) {
            w.WriteKomp(QLatin1String(kind));
            w.WriteIdent(QStringLiteral("hlx"));
            w.WriteInteger(5);
            w.WriteListEnd();
        });
    EXPECT_EQ(readPage(fixtures::PageRecord(p)).components, QStringList({"lbl", "btn", "img"}));
}

TEST(PageRecord, ReadErrors)
{
    // Wraps the test entries between a valid "hlx" entry and the record's list end, so that each
    // case isolates one bad entry.
    auto recordWith = [](const std::function<void(TqxWriter&)>& entries) {
        return fixtures::Write([&](TqxWriter& w) {
            w.WriteIdent(QStringLiteral("hlx"));
            w.WriteInteger(1);
            entries(w);
            w.WriteListEnd();
        });
    };
    auto readError = [](const QByteArray& bytes, bool withComponents) {
        return fixtures::ReadError(bytes, [withComponents](TqxReader& r) {
            TStrankaData d;
            TCteniKomponenty skip;
            if (withComponents)
                skip = [](TqxReader& reader, const QString&) { reader.ReadListEnd(); };
            CtiPolozkyStranky(r, d, skip);
        });
    };
    struct Case {
        const char* what;
        std::function<void(TqxWriter&)> entries;
        bool withComponents;
        QString message;
    } cases[] = {
        {"unknown ident",
         [](TqxWriter& w) { w.WriteIdent(QStringLiteral("xyz")); w.WriteInteger(3); }, false,
         Texty::sQxReadIdentError},
        {"unknown ident with a string value",
         [](TqxWriter& w) { w.WriteIdent(QStringLiteral("jmn")); w.WriteString(QStringLiteral("a")); }, false,
         Texty::sQxReadIdentError},
        {"integer entry holding a string",
         [](TqxWriter& w) { w.WriteIdent(QStringLiteral("sir")); w.WriteString(QStringLiteral("100")); }, false,
         Texty::sQxReadIntegerError},
        {"string entry holding an integer",
         [](TqxWriter& w) { w.WriteIdent(QStringLiteral("txt")); w.WriteInteger(7); }, false,
         Texty::sQxReadStringError},
        {"comment line holding an integer",
         [](TqxWriter& w) { w.WriteIdent(QStringLiteral("kom")); w.WriteInteger(7); w.WriteListEnd(); }, false,
         Texty::sQxReadStringError},
        {"font group value of the wrong kind",
         [](TqxWriter& w) { w.WriteIdent(QStringLiteral("rve")); w.WriteString(QStringLiteral("10")); }, false,
         Texty::sQxReadIntegerError},
        {"component record where no component can be made",
         [](TqxWriter& w) { w.WriteKomp(QStringLiteral("btn")); w.WriteListEnd(); }, false,
         Texty::sQxReadIdentError},
        {"component record with a reader", [](TqxWriter& w) { w.WriteKomp(QStringLiteral("btn")); w.WriteListEnd(); },
         true, QString()},
        {"record cut short", [](TqxWriter& w) { w.WriteIdent(QStringLiteral("vys")); }, false, Texty::sQxReadIntegerError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(recordWith(c.entries), c.withComponents), c.message) << c.what;

    // Data that ends inside the record.
    QByteArray cut = fixtures::PageRecord({});
    // Cutting the last three bytes ends the data inside the record. That gives the reader's
    // general read error, not a message about one entry.
    cut.chop(3);
    EXPECT_EQ(fixtures::ReadError(cut,
                                  [](TqxReader& r) {
                                      r.ReadKomp();
                                      r.ReadIdent();
                                      r.ReadString();
                                      QString password;
                                      CtiZnackuHesla(r, password);
                                      TStrankaData d;
                                      CtiPolozkyStranky(r, d, {});
                                  }),
              Texty::sQxReadError);
}

// A page that no program could show is refused by the reader, whoever reads it: one of more
// components than a page may hold (the toolkit paints them one nested call each, and the stack
// ran out), or one of no or negative width or height (its window is never mapped).
TEST(PageRecord, APageNoProgramCanShowIsARecordError)
{
    // The limit comes from MezeSouboru, so the cases follow it if it changes.
    constexpr int Mez = MezeSouboru::KomponentNaStrance;
    constexpr int nejmensi = std::numeric_limits<std::int32_t>::min();
    constexpr int nejvetsi = std::numeric_limits<std::int32_t>::max();
    const QString prilisMnoho = Format(Texty::sPrilisMnohoKomponent, {QString::number(Mez)});
    auto velikost = [](int sirka, int vyska) {
        return Format(Texty::sNezobrazitelnaVelikostStranky, {QString::number(sirka), QString::number(vyska)});
    };
    // The count limit stops at the first component record beyond Mez, so exactly Mez reach the
    // callback. A bad size is judged only once the entries are read: with -500 × -500 all three
    // components are handed over before the error.
    const struct {
        int komponent, sirka, vyska;
        QString chyba;
        int precteno; // component records handed to the page
    } cases[] = {
        {Mez, 434, 300, QString(), Mez},
        {Mez + 1, 434, 300, prilisMnoho, Mez},
        {30000, 434, 300, prilisMnoho, Mez},
        {60000, 434, 300, prilisMnoho, Mez},
        {0, 1, 1, QString(), 0},
        {0, nejvetsi, nejvetsi, QString(), 0}, // kept to a screen by the page, not refused
        {0, 0, 300, velikost(0, 300), 0},
        {0, -1, 300, velikost(-1, 300), 0},
        {0, nejmensi, 300, velikost(nejmensi, 300), 0},
        {0, 434, 0, velikost(434, 0), 0},
        {0, 434, -1, velikost(434, -1), 0},
        {0, 434, nejmensi, velikost(434, nejmensi), 0},
        {3, -500, -500, velikost(-500, -500), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.komponent << " components, " << c.sirka << " x " << c.vyska);
        // Width and height are written first, then the component records, then the list end.
        const QByteArray zaznam = fixtures::Write([&c](TqxWriter& w) {
            w.WriteIdent(QStringLiteral("sir"));
            w.WriteInteger(c.sirka);
            w.WriteIdent(QStringLiteral("vys"));
            w.WriteInteger(c.vyska);
            for (int i = 0; i < c.komponent; ++i) {
                w.WriteKomp(QStringLiteral("lbl"));
                w.WriteListEnd();
            }
            w.WriteListEnd();
        });
        int precteno = 0;
        // ReadError yields an empty text when reading succeeds, which matches the cases with no
        // error.
        EXPECT_EQ(fixtures::ReadError(zaznam,
                                      [&precteno](TqxReader& r) {
                                          TStrankaData d;
                                          CtiPolozkyStranky(r, d, [&precteno](TqxReader& reader, const QString&) {
                                              ++precteno;
                                              reader.ReadListEnd();
                                          });
                                      }),
                  c.chyba);
        EXPECT_EQ(precteno, c.precteno);
    }
}

// ---- The page form ----

namespace {

// A page class as the run-time and the design page build theirs on the shared reading.
class ReadingPage : public TbaseStranka {
public:
    // Records what the page saw while reading, so the tests can inspect the inherited reading
    // steps.
    QStringList components;
    bool readingSeen = false;
    int updateCountSeen = -1;
    int movabilityCalls = 0;

    void NastavPohyblivost(bool pohyblivy) override
    {
        ++movabilityCalls;
        TbaseStranka::NastavPohyblivost(pohyblivy);
    }
    void NactiStranku(TqxReader& reader) override
    {
        // Only a normal page's record carries a password marker; a master page's goes straight to
        // the entries.
        if (!JePredloha()) {
            QString password;
            CtiZnackuHesla(reader, password);
        }
        NactiPolozky(reader, [this](TqxReader& r, const QString& kind) {
            components << kind;
            // Captured while a component record is read, to show that the reading flag is set and
            // updates are held at that moment.
            readingSeen = Nacitani();
            updateCountSeen = UpdateCount();
            r.ReadListEnd();
        });
    }
};

void readInto(ReadingPage& page, const QByteArray& bytes, bool withHead)
{
    BytesReader in(bytes);
    if (withHead) {
        in.reader.ReadKomp();
        in.reader.ReadIdent();
        // Consumes the head the way a loader does and passes the name on, leaving the reader at
        // the password marker.
        page.SetName(in.reader.ReadString());
    }
    page.NactiStranku(in.reader);
    EXPECT_TRUE(in.AtEnd());
}

QByteArray pageBytes(const TbaseStranka& page, bool maHeslo = false, const QString& heslo = QString(),
                     const TZapisKomponent& komponenty = {})
{
    // ZapisZaznam writes the whole record. The password and the component writer are optional and
    // default to none.
    return fixtures::Write([&](TqxWriter& w) { page.ZapisZaznam(w, maHeslo, heslo, komponenty); });
}

} // namespace

TEST(TbaseStranka, ANewPagesDefaults)
{
    TbaseStranka page;
    // A new page is 434 × 300 with Arial 10, no master flags, and movable.
    EXPECT_EQ(page.width(), 434);
    EXPECT_EQ(page.height(), 300);
    EXPECT_EQ(page.Color(), clBtnFace);
    EXPECT_EQ(page.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(page.Font().Size, 10);
    EXPECT_EQ(page.Font().Style, 0);
    EXPECT_EQ(page.PouzitZPredlohy, 0);
    EXPECT_FALSE(page.JePredloha());
    EXPECT_TRUE(page.Pohyblivy());
    EXPECT_FALSE(page.Nacitani());
    EXPECT_EQ(page.Akce.Count(), 0);
    EXPECT_TRUE(page.Komentare.isEmpty());
    EXPECT_EQ(page.Body(), 0);
    // Body is also reachable through Qt's property system by its name, as the script table's
    // property names require.
    EXPECT_EQ(page.property("Body").toInt(), 0);

    // The kept look is the page's own, with no group held.
    const TStrankaData d = page.DataStranky();
    const TVlastniVzhled& v = page.Vlastni;
    EXPECT_FALSE(v.DrziGeometrii || v.DrziTvar || v.DrziFont || v.DrziPozadi);
    EXPECT_EQ(v.Width, d.Width);
    EXPECT_EQ(v.Height, d.Height);
    EXPECT_EQ(v.Slope, d.Slope);
    EXPECT_EQ(v.ShowTitle, d.ShowTitle);
    EXPECT_EQ(v.Font, d.Font);
    EXPECT_EQ(v.Color, d.Color);
    EXPECT_TRUE(v.Gradient.SameValues(d.BackgroundGradient));
}

TEST(TbaseStranka, MasterPageAndScriptProperties)
{
    TbaseStranka page;
    // Turning a page into a master page gives it the fixed name "_Predloha" and its own caption.
    page.NastavPredlohu(true);
    EXPECT_TRUE(page.JePredloha());
    EXPECT_EQ(page.Caption(), QStringLiteral("Předloha stránek"));
    EXPECT_EQ(page.Name(), QStringLiteral("_Predloha"));

    // The lists start filled so that the call must replace their contents rather than append.
    QStringList names{"x"}, props{"y"}, types{"z"};
    page.SeznamVlastnosti(names, props, types);
    EXPECT_EQ(names, QStringList{"body"});
    EXPECT_EQ(props, QStringList{"Body"});
    EXPECT_EQ(types, QStringList{"I"});
    // The table expressions use names the same property.
    SeznamVlastnostiKomponenty(&page, names, props, types);
    EXPECT_EQ(names, QStringList{"body"});
    EXPECT_EQ(props, QStringList{"Body"});
    EXPECT_EQ(types, QStringList{"I"});
    EXPECT_EQ(page.TabulkaVlastnosti().Najdi(u"BODY")->Vlastnost, QStringLiteral("Body"));
}

TEST(TbaseStranka, RecordRoundTripsThroughTheForm)
{
    TbaseStranka source;
    source.SetName(QStringLiteral("Otazka1"));
    source.NastavDataStranky(fullPage());
    // A password and one component record make the full normal shape of a record.
    const QByteArray bytes = pageBytes(source, true, QStringLiteral("heslo"), [](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("lbl"));
        w.WriteListEnd();
    });

    ReadingPage target;
    readInto(target, bytes, true);
    EXPECT_EQ(target.Name(), QStringLiteral("Otazka1"));
    EXPECT_EQ(fixtures::PageDataDiff(target.DataStranky(), source.DataStranky()), "");
    EXPECT_EQ(target.components, QStringList{"lbl"});
    // Components are made while the page reads, with its updates counted.
    EXPECT_TRUE(target.readingSeen);
    EXPECT_GT(target.updateCountSeen, 0);
    EXPECT_FALSE(target.Nacitani());
    EXPECT_EQ(target.UpdateCount(), 0);
    // "mov" goes through the page's movability operation.
    EXPECT_FALSE(target.Pohyblivy());
    EXPECT_GE(target.movabilityCalls, 1);
}

TEST(TbaseStranka, AMasterPagesRecordReadsWithoutHeadOrMarker)
{
    TbaseStranka master;
    master.NastavPredlohu(true);
    TStrankaData d = fullPage();
    d.Caption = master.Caption();
    master.NastavDataStranky(d);
    // A password is passed, yet a master page's record has no marker, so the record still begins
    // at "hlx".
    const QByteArray bytes = pageBytes(master, true, QStringLiteral("ignored"));
    EXPECT_EQ(fixtures::Idents(bytes).first(), QStringLiteral("hlx"));

    ReadingPage target;
    target.NastavPredlohu(true);
    readInto(target, bytes, false);
    EXPECT_EQ(fixtures::PageDataDiff(target.DataStranky(), master.DataStranky()), "");
}

TEST(TbaseStranka, AFailedReadRestoresTheReadingFlagAndTheUpdateCount)
{
    // Removing the last two bytes makes NactiStranku run out of data part way through.
    QByteArray bytes = pageBytes(TbaseStranka());
    bytes.chop(2);
    ReadingPage target;
    BytesReader in(bytes);
    // The head is skipped by hand because NactiStranku starts at the password marker.
    in.reader.ReadKomp();
    in.reader.ReadIdent();
    in.reader.ReadString();
    EXPECT_THROW(target.NactiStranku(in.reader), EqxReadError);
    // Even after the exception the reading flag and the update count are back to their resting
    // values.
    EXPECT_FALSE(target.Nacitani());
    EXPECT_EQ(target.UpdateCount(), 0);
}

TEST(TbaseStranka, PrevezmiFormatTakesTheFlaggedGroupsOnly)
{
    TbaseStranka master;
    master.NastavDataStranky(fullPage());
    const TStrankaData m = master.DataStranky();

    struct Case {
        std::uint8_t flags;
        bool geometry, shape, font, background;
    } cases[] = {
        {0, false, false, false, false},
        {mpKomponenty, false, false, false, false},
        {mpPoziceAVelikost, true, false, false, false},
        {mpTvar, false, true, false, false},
        {mpFont, false, false, true, false},
        {mpPozadi, false, false, false, true},
        {31, true, true, true, true},
    };
    for (const auto& c : cases) {
        TbaseStranka page;
        const TStrankaData before = page.DataStranky();
        // Each flag selects one group: geometry, shape, font or background. mpKomponenty alone
        // takes none of them, and 31 takes all four.
        page.PrevezmiFormat(master, c.flags);
        const TStrankaData after = page.DataStranky();
        const TStrankaData& g = c.geometry ? m : before;
        EXPECT_EQ(after.Left, g.Left) << int(c.flags);
        EXPECT_EQ(after.Top, g.Top) << int(c.flags);
        EXPECT_EQ(after.Width, g.Width) << int(c.flags);
        EXPECT_EQ(after.Height, g.Height) << int(c.flags);
        EXPECT_EQ(after.FormPosition, g.FormPosition) << int(c.flags);
        EXPECT_EQ(after.FormSize, g.FormSize) << int(c.flags);
        EXPECT_EQ(after.Moveable, g.Moveable) << int(c.flags);
        const TStrankaData& s = c.shape ? m : before;
        EXPECT_EQ(after.FormShape, s.FormShape) << int(c.flags);
        EXPECT_EQ(after.Slope, s.Slope) << int(c.flags);
        EXPECT_EQ(after.ShowTitle, s.ShowTitle) << int(c.flags);
        EXPECT_EQ(after.Font, (c.font ? m : before).Font) << int(c.flags);
        const TStrankaData& b = c.background ? m : before;
        EXPECT_EQ(after.FormBackground, b.FormBackground) << int(c.flags);
        EXPECT_EQ(after.Color, b.Color) << int(c.flags);
        EXPECT_TRUE(after.BackgroundGradient.SameValues(b.BackgroundGradient)) << int(c.flags);
        EXPECT_TRUE(after.BackgroundBitmap == b.BackgroundBitmap) << int(c.flags);
        // The master flags, the caption and the lists are never taken over.
        EXPECT_EQ(after.PouzitZPredlohy, before.PouzitZPredlohy);
        EXPECT_EQ(after.Caption, before.Caption);
        // The takeover must leave no update count raised.
        EXPECT_EQ(page.UpdateCount(), 0);
    }
}

TEST(TbaseStranka, StoredEnumerationNumbersOutsideTheirRangeDrawSafely)
{
    const QByteArray bytes = fixtures::Write([](TqxWriter& w) {
        for (const char* id : {"fps", "fsz", "fbk", "fsh"}) {
            w.WriteIdent(QLatin1String(id));
            w.WriteInteger(200);
        }
        w.WriteListEnd();
    });
    ReadingPage page;
    page.NastavPredlohu(true);
    // Read as a master page, so the bytes need no password marker.
    readInto(page, bytes, false);
    EXPECT_EQ(int(page.FormShape()), 200);
    page.ApplyFormPosition();
    page.ApplyFormSize();
    // Applying position and size with those values and grabbing the page must still produce an
    // image.
    EXPECT_FALSE(page.grab().isNull());
}
