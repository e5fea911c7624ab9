// The options and edit-line models: their records read and written by the program's own
// reader and writer, and their script properties.
#include "RecordFixtures.h"
#include "UlozeneBajty.h"
#include "Texty.h"
#include "b_edit.h"
#include "b_moznosti.h"
#include "b_slovniuloha.h"
#include "b_stranka.h"
#include "qxVstup.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

using fixtures::BytesReader;

namespace {

// Builds a small picture in one colour through AssignImage, so a test can attach it to an item and
// compare it after reading.
TPicture obrazek(QRgb barva)
{
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(barva);
    TPicture p;
    p.AssignImage(image);
    return p;
}

TFont pismo(const char* jmeno, int velikost, TFontStyles styl)
{
    TFont f;
    f.Name = QString::fromUtf8(jmeno);
    f.Size = velikost;
    f.Style = styl;
    // The charset is set too, so that comparing fonts after reading also covers it.
    f.Charset = 238;
    return f;
}

// A group whose every stored value differs from a new group's.
void vyplnMoznosti(TbaseMoznosti& g)
{
    g.setObjectName(QStringLiteral("Moznosti3"));
    g.SetCaption(QStringLiteral("Která města jsou [x]?"));
    g.setGeometry(12, 34, 250, 140);
    g.NastavPoradi(4);
    g.SetBackgroundColor(RGB(1, 2, 3));
    g.SetViditelne(false);
    g.Nastaveni.VlastniProzrazeniOdpovedi = true;
    g.Nastaveni.VlastniTextProzrazeniOdpovediOK = QStringLiteral("Ano!");
    g.Nastaveni.VlastniTextProzrazeniOdpovediKO = QStringLiteral("Ne.");
    g.SetParentFont(false);
    g.SetFont(pismo("Times New Roman", 12, fsBold));
    g.SetCaptionFont(pismo("Arial", 9, fsItalic));
    // The items and the caption each get their own effects; the record stores them as two separate
    // sets of shadow and highlight entries.
    TTextEffects t;
    t.SetShadowDepth(2);
    t.SetShadowDirection(diDownRight);
    g.SetTextEffects(t);
    TTextEffects d;
    d.SetHighlightDepth(1);
    d.SetHighlightDirection(diUp);
    g.SetCaptionTextEffects(d);
    g.SetStyle(csTrafficLight);
    g.SetWordWrap(false);
    g.SetLayout(layRight);
    g.SetCaptionAlignment(taCenter);
    g.SetDrawBorder(false);
    g.SetDrawCaption(false);
    g.SetTransparent(true);
    g.SetRadioButtons(true);
    g.Nastaveni.RozsireneBodovani = true;
    g.SetColumns(2);
    g.SetCheckSize(17);
    g.Nastaveni.BodyZaSpravnou = 4;
    g.Nastaveni.BodyZaSpatnou = -2;
    g.Nastaveni.NahodnePoradiPolozek = true;
    g.Nastaveni.NahodnyVyberPolozek = true;
    g.Nastaveni.NahodneVybratPolozek = 2;
    g.Nastaveni.BarevneZvyraznovatSpravnouOdpoved = false;
    // One score per item, as text, in item order.
    g.BodyZaOdpovedi = {QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("0")};
    g.SetItems({QStringLiteral("Praha"), QStringLiteral("Brno"), QStringLiteral("Ostrava")});
    // Only item 1 gets a picture, so reading back must leave items 0 and 2 without one.
    g.NastavObrazekPolozky(1, obrazek(qRgb(200, 0, 0)));
}

template <class T>
QByteArray zaznam(const T& k)
{
    // Serves any component that has UlozKomponentu; the tag is included in the bytes.
    return fixtures::Write([&](TqxWriter& w) { k.UlozKomponentu(w); });
}

template <class T>
void precti(T& k, const QByteArray& bytes, const char* druh)
{
    // The caller names the expected tag. ASSERT_EQ stops before the body is read if the tag
    // differs, and AtEnd checks that nothing is left unread.
    BytesReader in(bytes);
    ASSERT_EQ(in.reader.ReadKomp(), QString::fromUtf8(druh));
    k.NactiKomponentu(in.reader);
    EXPECT_TRUE(in.AtEnd());
}

} // namespace

TEST(TbaseMoznosti, NewGroupTakesThePagesFont)
{
    TbaseStranka page;
    page.SetFont(pismo("Arial", 12, 0));
    // A group made on a page takes the page's font for both its items and its caption.
    TbaseMoznosti g(&page);
    EXPECT_EQ(g.Font(), page.Font());
    EXPECT_EQ(g.CaptionFont(), page.Font());
    EXPECT_FALSE(g.RadioButtons());
    EXPECT_FALSE(g.Prozrazeno());
    EXPECT_TRUE(g.ParentFont());
    EXPECT_TRUE(g.Nastaveni.BarevneZvyraznovatSpravnouOdpoved);
    // Without a parent page, the font falls back to Arial at size 10.
    TbaseMoznosti bezStranky;
    EXPECT_EQ(bezStranky.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(bezStranky.Font().Size, 10);
}

TEST(TbaseMoznosti, RecordRoundTripsEveryValue)
{
    TbaseMoznosti a;
    vyplnMoznosti(a);
    const QByteArray bytes = zaznam(a);
    EXPECT_TRUE(fixtures::JakoUlozene("moz-kazda-hodnota", bytes));
    TbaseMoznosti b;
    precti(b, bytes, "moz");
    EXPECT_EQ(b.objectName(), a.objectName());
    EXPECT_EQ(b.Caption(), a.Caption());
    EXPECT_EQ(b.geometry(), QRect(12, 34, 250, 140));
    EXPECT_EQ(b.Poradi, 4);
    EXPECT_EQ(b.BackgroundColor(), RGB(1, 2, 3));
    EXPECT_FALSE(b.GetViditelne());
    // Nastaveni compares as a whole through operator==, so the scores, the random selection and
    // the own reveal texts are all checked together.
    EXPECT_TRUE(b.Nastaveni == a.Nastaveni);
    EXPECT_FALSE(b.ParentFont());
    EXPECT_EQ(b.Font(), a.Font());
    EXPECT_EQ(b.CaptionFont(), a.CaptionFont());
    EXPECT_TRUE(b.TextEffects().SameValues(a.TextEffects()));
    EXPECT_TRUE(b.CaptionTextEffects().SameValues(a.CaptionTextEffects()));
    EXPECT_EQ(b.Style(), csTrafficLight);
    EXPECT_FALSE(b.WordWrap());
    EXPECT_EQ(b.Layout(), layRight);
    EXPECT_EQ(b.CaptionAlignment(), taCenter);
    EXPECT_FALSE(b.DrawBorder());
    EXPECT_FALSE(b.DrawCaption());
    EXPECT_TRUE(b.Transparent());
    EXPECT_TRUE(b.RadioButtons());
    EXPECT_EQ(b.Columns(), 2);
    EXPECT_EQ(b.CheckSize(), 17);
    EXPECT_EQ(b.Items(), a.Items());
    EXPECT_EQ(b.BodyZaOdpovedi, a.BodyZaOdpovedi);
    // One item button is rebuilt per item on reading, and each takes the group's style, font and
    // transparency.
    ASSERT_EQ(b.ItemButtons().size(), 3u);
    EXPECT_TRUE(b.ObrazekPolozky(0).IsEmpty());
    EXPECT_EQ(b.ObrazekPolozky(1), a.ObrazekPolozky(1));
    EXPECT_EQ(b.ItemButtons()[2]->Style(), csTrafficLight);
    EXPECT_EQ(b.ItemButtons()[2]->Font(), a.Font());
    EXPECT_TRUE(b.ItemButtons()[2]->Transparent());
    // Writing the group read back gives the same bytes, so a second save loses and reorders
    // nothing.
    EXPECT_EQ(zaznam(b), bytes);
}

TEST(TbaseMoznosti, RecordIdentsInTheWritersOrder)
{
    TbaseMoznosti a;
    vyplnMoznosti(a);
    // After "pol" each item writes one ident: pc0 when it has no picture, or pc1 followed by bmp
    // with the picture. Here that is Praha pc0, Brno pc1 bmp, Ostrava pc0.
    QStringList expected = {"komp:moz", "jmn", "txt", "hlx", "hly", "sir", "vys", "tob", "col", "vid", "vpo", "vpt",
                            "vpc",      "paf", "pna", "pve", "pba", "pch", "pst", "dna", "dve", "dba", "dch", "dst",
                            "tsc",      "tss", "tsp", "thc", "ths", "thp", "dsc", "dss", "dsp", "dhc", "dhs", "dhp",
                            "stl",      "wdw", "lay", "cal", "brd", "cpt", "pru", "rad", "roz", "clm", "cks", "bok",
                            "bko",      "npp", "nvp", "pnv", "bzs", "pol", "pc0", "pc1", "bmp", "pc0"};
    EXPECT_EQ(fixtures::Idents(zaznam(a)), expected);
    // Without own texts they are not written.
    a.Nastaveni.VlastniProzrazeniOdpovedi = false;
    expected.removeAll(QStringLiteral("vpt"));
    expected.removeAll(QStringLiteral("vpc"));
    EXPECT_EQ(fixtures::Idents(zaznam(a)), expected);
}

TEST(TbaseMoznosti, ItemPictureIdentsAreOptionalOnReading)
{
    // Items under "pol" are pairs of text and score. The first pair has no picture ident, the
    // second has pc1 and a picture, and the third has pc7, which reads as no picture.
    const QByteArray bytes = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("moz"));
        w.WriteIdent(QStringLiteral("pol"));
        w.WriteString(QStringLiteral("bez identu"));
        w.WriteString(QStringLiteral("1"));
        w.WriteString(QStringLiteral("s obrázkem"));
        w.WriteString(QStringLiteral("0"));
        w.WriteIdent(QStringLiteral("pc1"));
        w.WritePicture(obrazek(qRgb(0, 0, 255)));
        w.WriteString(QStringLiteral("jiný ident"));
        w.WriteString(QStringLiteral("0"));
        w.WriteIdent(QStringLiteral("pc7"));
        w.WriteListEnd();
        w.WriteListEnd();
    });
    TbaseMoznosti g;
    // The group starts with one item and one score; reading replaces both lists rather than adding
    // to them.
    g.SetItems({QStringLiteral("stará")});
    g.BodyZaOdpovedi = {QStringLiteral("1")};
    precti(g, bytes, "moz");
    EXPECT_EQ(g.Items(), (QStringList{"bez identu", "s obrázkem", "jiný ident"}));
    EXPECT_EQ(g.BodyZaOdpovedi, (QStringList{"1", "0", "0"}));
    EXPECT_TRUE(g.ObrazekPolozky(0).IsEmpty());
    EXPECT_FALSE(g.ObrazekPolozky(1).IsEmpty());
    EXPECT_TRUE(g.ObrazekPolozky(2).IsEmpty());
    // The item text joins every item with CR LF, including one after the last item.
    EXPECT_EQ(g.GetItemsTextNoSubst(), QStringLiteral("bez identu\r\ns obrázkem\r\njiný ident\r\n"));
}

TEST(TbaseMoznosti, ScriptPropertiesInTheirOrder)
{
    TbaseMoznosti g;
    g.setObjectName(QStringLiteral("Moznosti1"));
    QStringList skript, vlastnosti, typy;
    SeznamVlastnostiKomponenty(&g, skript, vlastnosti, typy);
    EXPECT_EQ(skript, (QStringList{"body", "nadpis", "povolene", "prozrazene", "sirka", "viditelne", "vyska", "x", "y"}));
    EXPECT_EQ(typy, (QStringList{"I", "S", "B", "B", "I", "B", "I", "I", "I"}));
    EXPECT_FALSE(JeVlastnostZapisovatelna(g, u"body"));
    // Property names match regardless of case, so "NADPIS" sets nadpis.
    NastavVlastnost(g, u"NADPIS", QStringLiteral("Nová otázka"));
    EXPECT_EQ(g.Caption(), QStringLiteral("Nová otázka"));
    NastavVlastnost(g, u"povolene", QStringLiteral("N"));
    EXPECT_EQ(VlastnostJakoText(g, u"povolene"), QStringLiteral("N"));
    // A lower-case "a" also sets a flag to true.
    NastavVlastnost(g, u"prozrazene", QStringLiteral("a"));
    EXPECT_TRUE(g.Prozrazeno());
    // A name that is not in the list, such as text for this group, throws EqxPropertyError instead
    // of being ignored.
    EXPECT_THROW(NastavVlastnost(g, u"text", QStringLiteral("x")), EqxPropertyError);
}

// ---------------------------------------------------------------------------------------------

namespace {

void vyplnEdit(TbaseEdit& e, TEditType typ)
{
    e.setObjectName(QStringLiteral("Odpoved"));
    e.setGeometry(20, 30, 140, 26);
    e.NastavPoradi(2);
    e.SetColor(RGB(250, 250, 200));
    e.SetFocusColor(RGB(200, 250, 250));
    e.SetHighlightFocus(true);
    e.SetAlignment(taRightJustify);
    e.SetEditStyle(edsRaisedFrame);
    e.SetViditelne(false);
    e.SetEditType(typ);
    TNastaveniEditu& n = e.Nastaveni;
    n.BodyZaSpravnou = 3;
    n.BodyZaSpatnou = -1;
    n.BarevneZvyraznovatSpravnouOdpoved = false;
    n.VlastniProzrazeniOdpovedi = true;
    n.VlastniTextProzrazeniOdpovediOK = QStringLiteral("Dobře [x]");
    n.VlastniTextProzrazeniOdpovediKO = QStringLiteral("Špatně");
    e.ParentFont = false;
    e.SetFont(pismo("Courier New", 11, fsBold | fsItalic));
    // Answers may hold bracketed references; they are stored as text.
    n.SpravnaOdpovedCislaCela = {QStringLiteral("[x+1]"), QStringLiteral("7")};
    n.JakJeSpravnaOdpovedRealneCislo = soInterval;
    n.SpravnaOdpovedCisloRealne = QStringLiteral("2,5");
    n.Tolerance = 10;
    n.RozmeziOd = QStringLiteral("1");
    n.RozmeziDo = QStringLiteral("[y]");
    n.RozlisovatMalaVelka = true;
    n.PouzivatZastupneZnaky = true;
    n.JakJeSpravnaOdpovedRetezec = sorKlicovaSlova;
    n.SpravnaOdpovedRetezec = {QStringLiteral("Praha")};
    n.KlicovaSlovaPovinna = {QStringLiteral("pes"), QStringLiteral("kočk*")};
    n.KlicovaSlovaZakazana = {QStringLiteral("myš")};
    n.KlicovaSlovaIgnorovana = {QStringLiteral("a")};
    n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova = true;
    n.VsechnaPovinnaKlicovaSlova = false;
    n.PovinnaSlovaVPoradi = true;
}

} // namespace

TEST(TbaseEdit, RecordOfEachTypeRoundTripsItsValues)
{
    // Each answer type adds its own idents after the common ones: ten for text answers, one for
    // whole numbers and five for real numbers.
    const struct {
        TEditType typ;
        QStringList vlastni;
    } pripady[] = {
        {etString, {"rmv", "zsz", "jsr", "sor", "ksp", "ksz", "ksi", "kig", "kvs", "kpo"}},
        {etInteger, {"cel"}},
        {etReal, {"jsv", "spr", "tol", "rmo", "rmd"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(int(p.typ));
        TbaseEdit a;
        vyplnEdit(a, p.typ);
        const QByteArray bytes = zaznam(a);
        EXPECT_TRUE(fixtures::JakoUlozene(("edt-typ-" + std::to_string(int(p.typ))).c_str(), bytes));
        const QStringList spolecne = {"komp:edt", "jmn", "hlx", "hly", "sir", "vys", "tob", "col", "hcl",
                                      "hfc",      "ali", "eds", "vid", "edt", "bok", "bko", "bzs", "vpo",
                                      "vpt",      "vpc", "paf", "pna", "pve", "pba", "pch", "pst"};
        EXPECT_EQ(fixtures::Idents(bytes), spolecne + p.vlastni);

        TbaseEdit b;
        precti(b, bytes, "edt");
        EXPECT_EQ(b.objectName(), QStringLiteral("Odpoved"));
        EXPECT_EQ(b.geometry(), QRect(20, 30, 140, 26));
        EXPECT_EQ(b.Poradi, 2);
        EXPECT_EQ(b.Color(), RGB(250, 250, 200));
        EXPECT_EQ(b.FocusColor(), RGB(200, 250, 250));
        EXPECT_TRUE(b.HighlightFocus());
        EXPECT_EQ(b.Alignment(), taRightJustify);
        EXPECT_EQ(b.EditStyle(), edsRaisedFrame);
        EXPECT_FALSE(b.GetViditelne());
        EXPECT_EQ(b.EditType(), p.typ);
        EXPECT_FALSE(b.ParentFont);
        EXPECT_EQ(b.Font(), a.Font());
        // Only the answer type's own settings are stored; the others keep a new line's values.
        TNastaveniEditu cekane = a.Nastaveni;
        const TNastaveniEditu nove;
        // The settings of the two other types fall back to a new line's values.
        if (p.typ != etInteger)
            cekane.SpravnaOdpovedCislaCela = nove.SpravnaOdpovedCislaCela;
        if (p.typ != etReal) {
            cekane.JakJeSpravnaOdpovedRealneCislo = nove.JakJeSpravnaOdpovedRealneCislo;
            cekane.SpravnaOdpovedCisloRealne = nove.SpravnaOdpovedCisloRealne;
            cekane.Tolerance = nove.Tolerance;
            cekane.RozmeziOd = nove.RozmeziOd;
            cekane.RozmeziDo = nove.RozmeziDo;
        }
        // A numeric type does not store the text-answer settings either. The expectation therefore
        // restarts from a new line and copies back only the number settings and the shared scoring
        // and reveal settings.
        if (p.typ != etString) {
            TNastaveniEditu s = cekane;
            cekane = nove;
            cekane.SpravnaOdpovedCislaCela = s.SpravnaOdpovedCislaCela;
            cekane.JakJeSpravnaOdpovedRealneCislo = s.JakJeSpravnaOdpovedRealneCislo;
            cekane.SpravnaOdpovedCisloRealne = s.SpravnaOdpovedCisloRealne;
            cekane.Tolerance = s.Tolerance;
            cekane.RozmeziOd = s.RozmeziOd;
            cekane.RozmeziDo = s.RozmeziDo;
            cekane.BodyZaSpravnou = s.BodyZaSpravnou;
            cekane.BodyZaSpatnou = s.BodyZaSpatnou;
            cekane.BarevneZvyraznovatSpravnouOdpoved = s.BarevneZvyraznovatSpravnouOdpoved;
            cekane.VlastniProzrazeniOdpovedi = s.VlastniProzrazeniOdpovedi;
            cekane.VlastniTextProzrazeniOdpovediOK = s.VlastniTextProzrazeniOdpovediOK;
            cekane.VlastniTextProzrazeniOdpovediKO = s.VlastniTextProzrazeniOdpovediKO;
        }
        EXPECT_TRUE(b.Nastaveni == cekane);
        // Saving the line read back gives the same bytes again.
        EXPECT_EQ(zaznam(b), bytes);
    }
}

TEST(TbaseEdit, ReadingErrorsAndDamagedValues)
{
    // A list tag replaces its list; an answer type out of range reads as text.
    const QByteArray bytes = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("edt"));
        w.WriteIdent(QStringLiteral("edt"));
        // 9 is not one of the answer types, and it reads back as etString.
        w.WriteInteger(9);
        w.WriteIdent(QStringLiteral("sor"));
        w.WriteString(QStringLiteral("A"));
        w.WriteListEnd();
        // The second "sor" list replaces the first, so only "B" remains.
        w.WriteIdent(QStringLiteral("sor"));
        w.WriteString(QStringLiteral("B"));
        w.WriteListEnd();
        w.WriteListEnd();
    });
    TbaseEdit e;
    precti(e, bytes, "edt");
    EXPECT_EQ(e.EditType(), etString);
    EXPECT_EQ(e.Nastaveni.SpravnaOdpovedRetezec, QStringList{"B"});

    const QByteArray unknown = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("edt"));
        w.WriteIdent(QStringLiteral("xyz"));
        w.WriteInteger(1);
        w.WriteListEnd();
    });
    const QByteArray wrongKind = fixtures::Write([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("edt"));
        w.WriteIdent(QStringLiteral("spr"));
        w.WriteInteger(1);
        w.WriteListEnd();
    });
    // read consumes the tag itself, unlike precti, because ReadError hands over a bare reader.
    auto read = [](TqxReader& r) {
        r.ReadKomp();
        TbaseEdit x;
        x.NactiKomponentu(r);
    };
    EXPECT_EQ(fixtures::ReadError(unknown, read), Texty::sQxReadIdentError);
    // "spr" is a known ident but holds text, so an integer there gives a string read error rather
    // than an ident error.
    EXPECT_EQ(fixtures::ReadError(wrongKind, read), Texty::sQxReadStringError);
    TbaseEdit a;
    vyplnEdit(a, etString);
    // The first 40 bytes cut the record off among its entries; any error message will do.
    EXPECT_FALSE(fixtures::ReadError(zaznam(a).left(40), read).isEmpty());
}

TEST(TbaseEdit, ScriptPropertiesInTheirOrder)
{
    QWidget page;
    // Made with a parent, so the page owns it and deletes it.
    auto* e = new TbaseEdit(&page);
    e->setObjectName(QStringLiteral("Edit1"));
    QStringList skript, vlastnosti, typy;
    SeznamVlastnostiKomponenty(e, skript, vlastnosti, typy);
    EXPECT_EQ(skript, (QStringList{"body", "povolene", "prozrazene", "sirka", "text", "viditelne", "vyska", "x", "y"}));
    EXPECT_EQ(typy, (QStringList{"I", "B", "B", "I", "S", "B", "I", "I", "I"}));
    // Text containing [BODY] is stored as given; the reference is not replaced on setting or on
    // reading.
    NastavVlastnost(*e, u"text", QStringLiteral("[BODY] zůstává"));
    EXPECT_EQ(e->text(), QStringLiteral("[BODY] zůstává"));
    EXPECT_EQ(VlastnostJakoText(*e, u"TEXT"), QStringLiteral("[BODY] zůstává"));
    NastavVlastnost(*e, u"povolene", QStringLiteral("N"));
    EXPECT_FALSE(e->isEnabled());
    NastavVlastnost(*e, u"x", QStringLiteral("40"));
    EXPECT_EQ(e->x(), 40);
    // A new line's body is 0.
    EXPECT_EQ(VlastnostJakoCeleCislo(*e, u"body"), 0);
    // nadpis is a property of the options group, not of the edit line.
    EXPECT_THROW(NastavVlastnost(*e, u"nadpis", QStringLiteral("x")), EqxPropertyError);
}

// The tab-order number of an options group, an edit line or a word problem takes effect among its siblings at
// once, as a button's does: the designer's tab-order dialog sets it this way.
TEST(FocusableKinds, NastavPoradiAppliesTheTabOrder)
{
    // Each kind supplies a constructor and a NastavPoradi call, so one loop checks all three
    // kinds.
    const struct {
        const char* druh;
        std::function<QWidget*(QWidget*)> vytvor;
        std::function<void(QWidget*, std::int16_t)> nastav;
    } druhy[] = {
        {"options", [](QWidget* p) { return new TbaseMoznosti(p); },
         [](QWidget* w, std::int16_t n) { static_cast<TbaseMoznosti*>(w)->NastavPoradi(n); }},
        {"edit line", [](QWidget* p) { return new TbaseEdit(p); },
         [](QWidget* w, std::int16_t n) { static_cast<TbaseEdit*>(w)->NastavPoradi(n); }},
        {"word problem", [](QWidget* p) { return new TbaseSlovniUloha(p); },
         [](QWidget* w, std::int16_t n) { static_cast<TbaseSlovniUloha*>(w)->NastavPoradi(n); }},
    };
    for (const auto& d : druhy) {
        SCOPED_TRACE(d.druh);
        QWidget parent;
        // The two edit lines made first hold tab positions 0 and 1, so the third widget starts at
        // 2.
        QWidget* a = new TbaseEdit(&parent);
        QWidget* b = new TbaseEdit(&parent);
        QWidget* c = d.vytvor(&parent);
        ASSERT_EQ(TabOrderOf(c), 2);
        d.nastav(c, 0);
        EXPECT_EQ(TabOrderOf(c), 0);
        EXPECT_EQ(TabOrderOf(a), 1);
        EXPECT_EQ(TabOrderOf(b), 2);
        // Moving c to 1 sends a back to 0, while b stays at 2.
        d.nastav(c, 1);
        EXPECT_EQ(TabOrderOf(a), 0);
        EXPECT_EQ(TabOrderOf(c), 1);
        EXPECT_EQ(static_cast<TbaseEdit*>(b)->Poradi, 0) << "the siblings' own numbers stay";
        // 7 is beyond the three siblings; it is clamped to the last position, 2.
        d.nastav(c, 7);
        EXPECT_EQ(TabOrderOf(c), 2) << "a number beyond the last puts it last";
    }
}
