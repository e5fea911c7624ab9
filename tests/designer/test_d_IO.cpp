// Design components from records and back: every kind and pages round-trip byte for byte.
#include "JadroBezOkna.h"
#include "FalesneDialogy.h"
#include <QDialog>
#include "DesignFixtures.h"
#include "KindFixtures.h"
#include "UlozeneBajty.h"
#include "d_IO.h"
#include "d_komponenty.h"
#include "d_selector.h"
#include "Akce.h"
#include "PopisStranky.h"
#include "v_budik.h"
#include "v_tlacitko.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QImage>

namespace {

// Builds a picture by loading a fixed byte table as the GIF kind, so one case carries a picture
// that arrives as stored bytes rather than one drawn by designfix::Obrazek; each call returns a
// fresh TPicture.
TPicture gif()
{
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0, 0, 0, '!', 0xf9, 4, 1, 0, 0, 0, 0,
        ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    TPicture p;
    p.LoadFromBytes(TGraphicKind::Gif, QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes));
    return p;
}


// One round-trip case: a name for the trace, a factory that builds the fixture page anew on each
// call, and whether the record is a master page, which picks both the fixture writer and how the
// design page is set up before reading.
struct RoundTrip {
    const char* name;
    std::function<fixtures::Page()> page;
    bool master = false;
};

// Pages whose records the designer must write back exactly as read. (Pages placed or sized
// automatically are placed again when read, as they are whenever shown, so these keep their own.)
std::vector<RoundTrip> roundTrips()
{
    // The cases are numbered by position when their records are compared with the stored ones
    // ("stranka-0", "stranka-1", …), so inserting a case here renames the snapshot of every case
    // after it.
    std::vector<RoundTrip> t;
    t.push_back({"new page", [] { return fixtures::Page(); }});
    t.push_back({"every kind", [] {
                     fixtures::Page p;
                     p.Components = designfix::KazdyDruh();
                     return p;
                 }});
    // One case per kind, eleven in all, each alone on a page named "Jedna"; the writer is captured
    // by value because the vector KazdyDruh returned lives only as long as this loop.
    for (const auto& one : designfix::KazdyDruh())
        t.push_back({"one kind", [one] {
                         fixtures::Page p;
                         p.Name = QStringLiteral("Jedna");
                         p.Components = {one};
                         return p;
                     }});
    // The fullest page: an editing-password marker, which Nacti hands to ZnackaHesla and Zapis
    // writes back, its own geometry, combined master-page flags, pictures of two kinds, a comment
    // list ending in an empty line, and three actions.
    t.push_back({"master-page options, actions, password, pictures", [] {
                     fixtures::Page p;
                     p.Name = QStringLiteral("Otazka_2");
                     p.HasPassword = true;
                     p.Password = QStringLiteral("sha256:abc$def");
                     auto& d = p.Data;
                     d.Left = 33;
                     d.Top = 44;
                     d.Width = 500;
                     d.Height = 350;
                     d.Caption = QStringLiteral("Otázka č. 2");
                     d.PouzitZPredlohy = mpPoziceAVelikost | mpKomponenty;
                     d.FormBackground = fbStretchBitmap;
                     d.BackgroundBitmap = gif();
                     d.FormShape = fshpRoundRect;
                     d.Slope = 40;
                     d.Vlastni.DrziPozadi = true;
                     d.Vlastni.Picture = designfix::Obrazek(TGraphicKind::Jpeg, qRgb(0, 0, 255));
                     d.Vlastni.DrziGeometrii = true;
                     d.Vlastni.Width = 420;
                     d.Komentare = {QStringLiteral("Stránka vytvořena 1.2.2024 10:00:00."), QString()};
                     d.Akce.Add(QStringLiteral("cyklf"), QStringLiteral("3"), 0);
                     d.Akce.Add(QStringLiteral("body"), QStringLiteral("1"), 1);
                     d.Akce.Add(QStringLiteral("kcykl"), QString(), 0);
                     p.Components = designfix::KazdyDruh();
                     return p;
                 }});
    // A flag byte with every bit set and enum values outside the known ones; the case passes only
    // if reading keeps each number as stored, since the written record must equal the read one.
    t.push_back({"stored numbers beyond the known ones", [] {
                     fixtures::Page p;
                     p.Data.PouzitZPredlohy = 0xFF;
                     p.Data.FormBackground = static_cast<TFormBackground>(77);
                     p.Data.FormShape = static_cast<TFormShape>(9);
                     p.Data.Vlastni.FormPosition = static_cast<TFormPosition>(200);
                     return p;
                 }});
    // The master case: its components carry names with a leading underscore, and with master set
    // Nacti reads no "str"/"jmn" head before the page's own data.
    t.push_back({"master page", [] {
                     fixtures::Page p;
                     fixtures::Label l;
                     l.Name = QStringLiteral("_Titulek");
                     l.Text = QStringLiteral("Test");
                     fixtures::Button b;
                     b.Name = QStringLiteral("_Konec");
                     b.Actions.Add(QStringLiteral("stop"), QString(), 0);
                     p.Components = {fixtures::LabelRecord(l), fixtures::ButtonRecord(b)};
                     return p;
                 },
                 true});
    return t;
}

} // namespace

TEST(DesignRecords, ReadAndWrittenBackByteForByte)
{
    // One editor core serves every page the loop creates, both generations included.
    TJadroBezOkna editor;
    int cislo = 0;
    for (const RoundTrip& c : roundTrips()) {
        SCOPED_TRACE(c.name);
        const fixtures::Page p = c.page();
        // Master and ordinary page records come from different fixture writers.
        const QByteArray bytes = c.master ? fixtures::MasterPageRecord(p) : fixtures::PageRecord(p);
        // The fixtures' records come out as they were stored before the writers were rewritten.
        EXPECT_TRUE(fixtures::JakoUlozene(("stranka-" + std::to_string(cislo++)).c_str(), bytes));
        TdesignStranka page{editor};
        // Must precede Nacti, which decides by JePredloha whether the record starts with a head.
        page.NastavPredlohu(c.master);
        // Receives the password marker so that Zapis can write it back; without it the password
        // case would lose the marker and the bytes would differ.
        designfix::ZnackaHesla heslo;
        designfix::Nacti(page, bytes, &heslo);
        // Reading a record must not leave the page marked as changed.
        EXPECT_FALSE(page.Zmenena());
        // On a mismatch, the idents of the expected record are printed, joined by spaces, to help
        // find where the two diverge.
        EXPECT_EQ(designfix::Zapis(page, heslo), bytes) << fixtures::Idents(bytes).join(u' ').toStdString();

        // A second generation is the same again (nothing drifts through a save).
        TdesignStranka again{editor};
        again.NastavPredlohu(c.master);
        designfix::ZnackaHesla znovu;
        // Reads the page's own output, not the fixture bytes, so a value that shifts slightly on
        // each save shows up here.
        designfix::Nacti(again, designfix::Zapis(page, heslo), &znovu);
        EXPECT_EQ(designfix::Zapis(again, znovu), bytes);
    }
}

TEST(DesignRecords, ComponentsComeBackAsTheirDesignClasses)
{
    fixtures::Page p;
    p.Components = designfix::KazdyDruh();
    TJadroBezOkna jadro;
    TdesignStranka page{jadro};
    designfix::Nacti(page, fixtures::PageRecord(p));

    // Collects the tag of each child widget of a known kind, in child order, skipping every child
    // whose kind is Zadny.
    QStringList kinds;
    for (QObject* o : page.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && DruhKomponenty(w) != TDruhKomponenty::Zadny)
            kinds << TagDruhu(DruhKomponenty(w));
    // Eleven tags in the order KazdyDruh wrote them: the windowless kinds first, then the windowed
    // ones; both images come back as "img".
    EXPECT_EQ(kinds, QStringList({"lbl", "img", "img", "rtt", "bud", "nhc", "btn", "klk", "edt", "moz", "slv"}));
    EXPECT_TRUE(qobject_cast<TdesignButton*>(page.findChild<QWidget*>(QStringLiteral("Dalsi"))));
    // The selector goes back on top of what was read.
    EXPECT_EQ(page.children().last(), page.Selector);

    // Hidden in the test, yet shown on the design page.
    auto* dalsi = page.findChild<TdesignButton*>(QStringLiteral("Dalsi"));
    // Dalsi was written with Visible false: GetViditelne reports that stored value while the
    // widget itself stays shown for the author.
    EXPECT_FALSE(dalsi->GetViditelne());
    EXPECT_FALSE(dalsi->isHidden());
    EXPECT_FALSE(ViditelnaVTestu(dalsi));
    // The random-number component was written with its default visibility, so it counts as visible
    // in the test.
    EXPECT_TRUE(ViditelnaVTestu(page.findChild<TdesignNahCislo*>()));
    EXPECT_TRUE(ViditelnaVTestu(page.Selector)) << "a control that is no component counts as visible";
}

TEST(DesignRecords, PageWritesOneRecordPerComponentAndNoneForTheSelector)
{
    fixtures::Page p;
    p.Components = designfix::KazdyDruh();
    TJadroBezOkna jadro;
    TdesignStranka page{jadro};
    designfix::Nacti(page, fixtures::PageRecord(p));
    // Parented to the page, so the page's writer meets it among its children.
    QWidget plain(&page); // a child that is no component writes nothing either
    plain.setObjectName(QStringLiteral("cizi"));

    const QStringList idents = fixtures::Idents(designfix::Zapis(page));
    // One "komp:str" for the page plus one per component of KazdyDruh; the selector and the plain
    // child add none.
    EXPECT_EQ(idents.filter(QStringLiteral("komp:")).size(), 1 + 11);
    EXPECT_EQ(idents.first(), QStringLiteral("komp:str"));
    EXPECT_EQ(fixtures::Write([&](TqxWriter& w) { WriteDesignComponent(w, page.Selector); }), QByteArray());
    EXPECT_EQ(fixtures::Write([&](TqxWriter& w) { WriteDesignComponent(w, &plain); }), QByteArray());
}

TEST(DesignRecords, FactoryByTag)
{
    QWidget parent;
    // Each index from zero up to PocetDruhuKomponent is cast to a kind, so every kind gets a
    // record written and read back.
    for (int i = 0; i < PocetDruhuKomponent; ++i) {
        const auto druh = static_cast<TDruhKomponenty>(i);
        SCOPED_TRACE(TagDruhu(druh).toStdString());
        // A record of the kind as the kind itself writes it.
        QWidget* vzor = VytvorDesignKomponentu(druh, &parent);
        vzor->setObjectName(QStringLiteral("Vzor"));
        // A position and size other than the defaults, so geometry is part of the compared bytes.
        vzor->setGeometry(3, 4, 50, 40);
        // A label that sizes itself stores the size it measures, and measures again when read.
        if (auto* napis = qobject_cast<TqxLabel*>(vzor))
            napis->AdjustBounds();
        const QByteArray bytes = fixtures::Write([&](TqxWriter& w) { WriteDesignComponent(w, vzor); });

        fixtures::BytesReader in(bytes);
        const QString tag = in.reader.ReadKomp();
        EXPECT_EQ(tag, TagDruhu(druh));
        QWidget* c = nullptr;
        // The tag has already been read; the creator reads the rest of the record, parents the new
        // widget to &parent and returns it in c.
        ASSERT_TRUE(CreateDesignComponentByTag(in.reader, tag, c, &parent));
        // The creator must consume the whole record it was given, no more and no less.
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(DruhKomponenty(c), druh);
        EXPECT_EQ(c->parentWidget(), &parent);
        EXPECT_EQ(c->objectName(), QStringLiteral("Vzor"));
        EXPECT_EQ(fixtures::Write([&](TqxWriter& w) { WriteDesignComponent(w, c); }), bytes);
        // The base name of a kind maps back to that same kind.
        EXPECT_EQ(DruhPodleZakladnihoJmena(ZakladniJmenoDruhu(druh)), druh);
    }

    // Tags compare exactly; an unknown one creates nothing and leaves the caller's value.
    for (const char* tag : {"BTN", "xyz", "", "str"}) {
        // An empty reader: these tags have no record behind them.
        fixtures::BytesReader in{QByteArray()};
        // c starts on a known pointer so the test can see that a failed call leaves it untouched.
        QWidget* c = &parent;
        EXPECT_FALSE(CreateDesignComponentByTag(in.reader, QLatin1String(tag), c, &parent)) << tag;
        EXPECT_EQ(c, &parent);
    }
}

TEST(DesignRecords, UnknownComponentRecordFailsTheReadAndLeaksNothing)
{
    fixtures::Page p;
    // A valid label followed by a record with the tag "xyz", which no kind owns.
    p.Components = {fixtures::LabelRecord(fixtures::Label()), [](TqxWriter& w) {
                        w.WriteKomp(QStringLiteral("xyz"));
                        w.WriteIdent(QStringLiteral("jmn"));
                        w.WriteString(QStringLiteral("Cizi"));
                        w.WriteListEnd();
                    }};
    TJadroBezOkna jadro;
    TdesignStranka page{jadro};
    // Reads the head by hand, then the page, and returns the text of the error the read raised.
    const QString chyba = fixtures::ReadError(fixtures::PageRecord(p), [&](TqxReader& r) {
        r.ReadKomp();
        r.ReadIdent();
        page.SetName(r.ReadString());
        page.NactiStranku(r);
    });
    EXPECT_FALSE(chyba.isEmpty());
    // What was read before the failure belongs to the page and goes with it.
    EXPECT_NE(page.findChild<TdesignLabel*>(), nullptr);
    // Even after the failure, the page's update count is back to zero and it no longer reports
    // itself as loading.
    EXPECT_EQ(page.UpdateCount(), 0);
    EXPECT_FALSE(page.Nacitani());
}

TEST(DesignClasses, LabelTakesItsNameOnceWhenFirstShownEmpty)
{
    struct Case {
        const char* name;
        QString text;
        QString shown;
    };
    // An empty label shows its object name once it first appears; one with text keeps it.
    for (const Case& c : {Case{"empty", QString(), QStringLiteral("Napis7")},
                          Case{"with text", QStringLiteral("Ahoj"), QStringLiteral("Ahoj")}}) {
        SCOPED_TRACE(c.name);
        QWidget page;
        auto* l = new TdesignLabel(&page);
        l->setObjectName(QStringLiteral("Napis7"));
        l->SetCaptionNoSubst(c.text);
        EXPECT_EQ(l->CaptionNoSubst(), c.text) << "nothing happens before the label appears";
        page.show();
        EXPECT_EQ(l->CaptionNoSubst(), c.shown);

        // Emptied after it appeared: stays empty, also when shown again.
        l->SetCaptionNoSubst(QString());
        page.hide();
        page.show();
        EXPECT_EQ(l->CaptionNoSubst(), QString());
    }

    // Read from a record with an empty text, it takes its name when the page is shown.
    fixtures::Page p;
    fixtures::Label bez;
    bez.Name = QStringLiteral("Napis3");
    p.Components = {fixtures::LabelRecord(bez)};
    TJadroBezOkna jadro;
    TdesignStranka page{jadro};
    // A label read from a record with an empty text stays empty until the page is shown.
    designfix::Nacti(page, fixtures::PageRecord(p));
    auto* l = page.findChild<TdesignLabel*>();
    EXPECT_EQ(l->CaptionNoSubst(), QString());
    page.show();
    EXPECT_EQ(l->CaptionNoSubst(), QStringLiteral("Napis3"));
}

TEST(DesignClasses, ImageWithoutPictureShowsADottedFrame)
{
    QWidget page;
    page.resize(60, 60);
    auto* image = new TdesignImage(&page);
    image->setGeometry(10, 10, 30, 20);
    // A white background, so any black pixel on the top row comes from the frame.
    image->SetBackgroundStyle(SingleColor);
    image->SetBackgroundColor(clWhite);
    const QImage shot = image->grab().toImage();
    // Black dots along the edges, the inside left as painted by the image.
    int dots = 0;
    // Counts black pixels along the 30-pixel top edge: a solid line would give 30 and no frame 0,
    // so 10 to 20 means a dotted one.
    for (int x = 0; x < 30; ++x)
        dots += shot.pixelColor(x, 0) == Qt::black;
    EXPECT_GE(dots, 10);
    EXPECT_LE(dots, 20) << "dotted, not solid";
    // A pixel inside the image keeps the background colour.
    EXPECT_EQ(shot.pixelColor(15, 10), QColor(Qt::white));
}

TEST(DesignClasses, DialogsOfKindsWithoutOneChangeNothing)
{
    TJadroBezOkna editor;
    TdesignStranka page{editor};
    page.NastavVkladanouKomponentu(QStringLiteral("Napis"));
    // Places a label by clicking the selector at 30,30 while "Napis" is the component to insert.
    page.Selector->MouseDown(mbLeft, ssLeft, 30, 30);
    // Marks the page saved, so Zmenena afterwards reflects only what the dialog did.
    page.Jadro().Dokument().StrankaUlozena(page);
    // The label's dialog is closed with Storno.
    FalesneDialogy dialogy;
    // The next QDialog to open is closed with Rejected; Zodpovezeno counts the dialogs answered,
    // here exactly one.
    dialogy.Zavri<QDialog>(QDialog::Rejected);
    page.VlastnostiKomponenty();
    EXPECT_EQ(dialogy.Zodpovezeno, 1);
    EXPECT_FALSE(page.Zmenena()) << "a dialog that did not end with OK leaves the page unchanged";
}

// The button's and the countdown's action lists are edited with the page they lie on: the
// action dialogs offer that page's components.
TEST(DesignClasses, ButtonAndCountdownDialogsEditTheirActionsWithTheirPage)
{
    TJadroBezOkna jadro;
    TdesignStranka page{jadro};
    page.SetName(QStringLiteral("Otazka"));
    auto* tlacitko = new TdesignButton(&page);
    tlacitko->setObjectName(QStringLiteral("Dalsi"));
    auto* budik = new TdesignBudik(&page);
    budik->setObjectName(QStringLiteral("Budik1"));
    auto* napis = new TdesignLabel(&page);
    napis->setObjectName(QStringLiteral("Napis1"));

    // Finds the action editor child "AkceEditor" and returns the page description it edits, or
    // nullptr when the dialog has none.
    auto strankaEditoru = [](QDialog& dlg) -> const TPopisStranky* {
        auto* editor = dlg.findChild<TAkceEditor*>(QStringLiteral("AkceEditor"));
        return editor ? editor->Stranka : nullptr;
    };
    auto jmena = [](const TPopisStranky& s) {
        QStringList j;
        for (const TPopisKomponenty& k : s.Komponenty)
            j << k.Jmeno;
        return j;
    };
    Tv_tlacitko_dlg dlgTlacitka;
    dlgTlacitka.NactiVlastnosti(tlacitko);
    Tv_budik_dlg dlgBudiku;
    dlgBudiku.NactiVlastnosti(budik);
    // Both dialogs must describe the page they lie on: its name, and among its components the
    // label, which neither dialog is editing.
    for (QDialog* dlg : {static_cast<QDialog*>(&dlgTlacitka), static_cast<QDialog*>(&dlgBudiku)}) {
        SCOPED_TRACE(dlg->metaObject()->className());
        const TPopisStranky* s = strankaEditoru(*dlg);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Jmeno, QStringLiteral("Otazka"));
        EXPECT_TRUE(jmena(*s).contains(QStringLiteral("Napis1"))) << jmena(*s).join(u' ').toStdString();
    }
}
