// The image, rich-text, calculator and random-number kinds while a test runs.
#include "BehTestu.h"
#include "KindFixtures.h"
#include "TestFixtures.h"
#include "VelkeObrazky.h"
#include "r_IO.h"
#include "r_kalkulacka.h"
#include "r_nahcislo.h"
#include "r_obrazek.h"
#include "r_rtftext.h"
#include "r_utils.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include "QtPrinters.h"
#include <gtest/gtest.h>

namespace {

// The shown text of a rich text as runs: "b:" before bold text, "|" between runs, " / "
// between paragraphs.
std::string Runs(QTextDocument& doc)
{
    QString out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // The separator goes only between blocks, so a text of one paragraph gives no " / " at
        // all.
        if (block != doc.begin())
            out += QLatin1String(" / ");
        bool first = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Runs are the block's fragments, each a stretch of one character format; "|" goes
            // between them, never before the first.
            if (!first)
                out += u'|';
            first = false;
            const QTextCharFormat f = it.fragment().charFormat();
            // Any weight at QFont::Bold or above counts as bold, and "i:" follows any "b:", so a
            // bold italic run reads "b:i:text".
            if (f.fontWeight() >= QFont::Bold)
                out += QLatin1String("b:");
            if (f.fontItalic())
                out += QLatin1String("i:");
            out += it.fragment().text();
        }
    }
    return out.toStdString();
}

// Puts the given page, renamed "uvod", into a new test as its only page, with the same three-entry
// transition list the button tests use.
fixtures::Test jednaStranka(fixtures::Page uvod)
{
    fixtures::Test t;
    uvod.Name = QStringLiteral("uvod");
    t.Pages.push_back(std::move(uvod));
    t.Transitions = {"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,E,,-1,-1"};
    return t;
}

} // namespace

// Writes one record of each of the four kinds into a single byte stream and reads them back in
// that order onto one page, checking each created component against the table below.
TEST(TrtImageTextKinds, CreatedByTheirTags)
{
    TSeznamPromennych promenne;
    TrtStranka page(promenne);
    fixtures::Image hidden;
    // The hidden image checks that the authored visibility survives the round trip; it is checked
    // only after show() below.
    hidden.Visible = false;
    fixtures::Calculator kalk;
    // The calculator's tab-order number 3 should come back from PoradiZaznamu; the other three
    // kinds are expected to give -1.
    kalk.TabOrder = 3;
    const QByteArray bytes = fixtures::Write([&](TqxWriter& w) {
        fixtures::ImageRecord(hidden)(w);
        fixtures::RichTextRecord(fixtures::RichText())(w);
        fixtures::CalculatorRecord(kalk)(w);
        fixtures::RandomNumberRecord(fixtures::RandomNumber())(w);
    });
    fixtures::BytesReader in(bytes);
    // Per kind: the record tag, the class name TridaKomponenty reports, the type name from
    // GetComponentTypeName, whether SdilenaPredlohou is expected true, and the expected
    // PoradiZaznamu.
    const struct {
        const char* tag;
        const char* klass;
        const char* typeName;
        bool lent;
        int tabOrder;
    } kinds[] = {
        {"img", "TrtImage", "Obrázek", true, -1},
        {"rtt", "TrtRTFText", "Text", true, -1},
        {"klk", "TrtKalkulacka", "Kalkulačka", false, 3},
        {"nhc", "TrtNahCislo", "Náhodné číslo", false, -1},
    };
    for (const auto& k : kinds) {
        // The test consumes the tag itself and hands it to the factory, which reads the rest of
        // the record from the same reader, so the next pass finds the next tag.
        ASSERT_EQ(in.reader.ReadKomp(), QString::fromLatin1(k.tag));
        TrtKomponenta* c = CreateComponentByTag(in.reader, QString::fromLatin1(k.tag), &page);
        ASSERT_NE(c, nullptr) << k.tag;
        EXPECT_EQ(c->Ovladac()->parentWidget(), &page);
        EXPECT_EQ(c->TridaKomponenty(), QString::fromLatin1(k.klass));
        EXPECT_EQ(GetComponentTypeName(c->TridaKomponenty()), QString::fromUtf8(k.typeName));
        EXPECT_EQ(c->SdilenaPredlohou(), k.lent) << k.tag;
        EXPECT_EQ(c->PoradiZaznamu(), k.tabOrder) << k.tag;
    }
    // Nothing is left over, so each factory read exactly its own record.
    EXPECT_TRUE(in.AtEnd());
    // Qt reports isVisible() false for every child of a window that is not shown, so the
    // visibility checks mean something only after this.
    page.show();
    // Komponenty() keeps creation order: 0 image, 1 rich text, 2 calculator, 3 random number.
    EXPECT_FALSE(page.Komponenty()[0]->Ovladac()->isVisible()) << "an image hidden in the test";
    // Even the hidden image has a script object.
    EXPECT_FALSE(page.Komponenty()[0]->Skript() == nullptr);
    EXPECT_TRUE(page.Komponenty()[1]->Ovladac()->isVisible());
    EXPECT_TRUE(page.Komponenty()[2]->Ovladac()->isVisible());
    EXPECT_FALSE(page.Komponenty()[3]->Ovladac()->isVisible()) << "a random number is never seen";
}

// A rich text with expressions on a page with the other three kinds, run as a pupil runs it.
TEST(TrtImageTextKinds, PlayOnAPage)
{
    fixtures::Page uvod;
    fixtures::RichText text;
    text.Name = QStringLiteral("Text1");
    text.Width = 300;
    // Covers a bold and an italic expression, an escaped bracket, a number with two decimals, RTF
    // markup inside the brackets, and a bracket left open across a paragraph break.
    text.Rtf = fixtures::RtfLines(QStringLiteral(
        "M\\'e1te {\\b [BODY]} bod\\'f9, {\\i [jmeno]}.\\par \\\\[neni] [BODY:2] [\\b BODY\\b0 ]\\par [x\\par ]"));
    uvod.Components.push_back(fixtures::RichTextRecord(text));
    fixtures::RichText plain;
    plain.Name = QStringLiteral("Text2");
    plain.Top = 80;
    // A text with no brackets, so it should report no expressions.
    plain.Rtf = fixtures::RtfLines(QStringLiteral("Bez v\\'fdrazu"));
    uvod.Components.push_back(fixtures::RichTextRecord(plain));
    fixtures::Image obrazek;
    obrazek.Name = QStringLiteral("Obrazek");
    obrazek.Style = VerticalSpread;
    uvod.Components.push_back(fixtures::ImageRecord(obrazek));
    fixtures::Calculator kalk;
    kalk.Name = QStringLiteral("Kalk");
    uvod.Components.push_back(fixtures::CalculatorRecord(kalk));
    fixtures::RandomNumber kostka;
    kostka.Name = QStringLiteral("Kostka");
    // With Min 1 and Max 7 the check below expects a whole number from 1 to 6.
    kostka.Min = 1;
    kostka.Max = 7;
    uvod.Components.push_back(fixtures::RandomNumberRecord(kostka));
    fixtures::Button pridej;
    pridej.Name = QStringLiteral("Pridej");
    pridej.Top = 200;
    // Each click adds one point; the third step checks the texts after that change.
    pridej.Actions.Add(QStringLiteral("prir"), QStringLiteral("BODY:=BODY+1"), 0);
    uvod.Components.push_back(fixtures::ButtonRecord(pridej));
    // The page's own list: the first step, run before any click, already expects its results.
    uvod.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("Kalk.vysledek:=6*7"), 0);
    uvod.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("Obrazek.pocetkroku:=40"), 0);
    // Two reads of the same random number; the first step expects them to be equal.
    uvod.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("hod:=Kostka.cislo"), 0);
    uvod.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("hod2:=Kostka.cislo"), 0);
    fixtures::Test t = jednaStranka(uvod);
    // A value full of RTF markup and a line break: it must show as it is.
    t.Variables.push_back(fixtures::Variable::Textova(QStringLiteral("jmeno"), QStringLiteral("}{\\b0 Eva\\par\r\nNová")));
    t.Variables.push_back(fixtures::Variable::Cislo(QStringLiteral("hod"), 0));
    t.Variables.push_back(fixtures::Variable::Cislo(QStringLiteral("hod2"), 0));

    QTemporaryDir dir;
    BehTestu beh;
    // Looks a rich text up by name in the running test; each step calls it afresh rather than
    // holding a pointer.
    auto rich = [&](const char* name) { return beh.Komponenta<TrtRTFText>(QString::fromLatin1(name)); };
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")),
              {
                  [&] {
                      ASSERT_NE(rich("Text1"), nullptr);
                      // BODY is 0, so [BODY] shows 0 and [BODY:2] shows 0,00; \[neni] loses its
                      // backslash and stays literal, the markup inside [\b BODY\b0 ] is dropped,
                      // and "[x" with its "]" on the next paragraph stays as typed. The jmeno
                      // value shows verbatim, its CR LF turned into U+2028.
                      EXPECT_EQ(Runs(rich("Text1")->VratRichEdit()),
                                "Máte |b:0| bodů, |i:}{\\b0 Eva\\par\u2028Nová|. / [neni] 0,00 0 / [x / ]");
                      // Three \par give four blocks; the line break in jmeno stays inside its
                      // block as U+2028, so the count is still 4.
                      EXPECT_EQ(rich("Text1")->VratRichEdit().blockCount(), 4) << "a value never starts a paragraph";
                      // the authored text is untouched
                      EXPECT_EQ(rich("Text1")->PlainText(),
                                QStringLiteral("Máte [BODY] bodů, [jmeno].\r\n\\[neni] [BODY:2] [BODY]\r\n[x\r\n]"));
                      // Showing the substituted values does not count as an edit.
                      EXPECT_FALSE(rich("Text1")->Text().Edited());
                      EXPECT_EQ(Runs(rich("Text2")->VratRichEdit()), "Bez výrazu");
                      EXPECT_FALSE(rich("Text2")->MaVyrazy());

                      auto* k = beh.Komponenta<TrtKalkulacka>(QStringLiteral("Kalk"));
                      ASSERT_NE(k, nullptr);
                      // 6*7 from the page's list, shown with two decimals and a decimal comma.
                      EXPECT_EQ(k->DisplayText(), QStringLiteral("42,00"));
                      EXPECT_TRUE(k->isVisible());
                      auto* img = beh.Komponenta<TrtImage>(QStringLiteral("Obrazek"));
                      ASSERT_NE(img, nullptr);
                      // Set to 40 by the page's list.
                      EXPECT_EQ(img->GradientSteps(), 40);
                      const Extended hod = beh.Cislo(QStringLiteral("hod"));
                      EXPECT_TRUE(hod >= 1 && hod <= 6 && hod == std::trunc(hod)) << static_cast<double>(hod);
                      EXPECT_EQ(beh.Cislo(QStringLiteral("hod2")), hod) << "drawn once after creation";
                      EXPECT_FALSE(beh.Komponenta<TrtNahCislo>(QStringLiteral("Kostka"))->isVisible());
                  },
                  [&] { beh.Klikni("Pridej"); },
                  [&] {
                      // After one click BODY is 1: the bold run reads 1, [BODY:2] reads 1,00 and
                      // the bare bracket 1.
                      EXPECT_EQ(Runs(rich("Text1")->VratRichEdit()),
                                "Máte |b:1| bodů, |i:}{\\b0 Eva\\par\u2028Nová|. / [neni] 1,00 1 / [x / ]");
                  },
              });
    // Neither the value full of markup nor the unmatched brackets may produce any message.
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

TEST(TrtImageTextKinds, BadExpressionInARichTextIsReportedAndDropped)
{
    fixtures::Page uvod;
    fixtures::RichText text;
    // "[neznama+]" is not a valid expression, and it is the whole of its bold group.
    text.Rtf = fixtures::RtfLines(QStringLiteral("A{\\b [neznama+]}B [BODY]"));
    uvod.Components.push_back(fixtures::RichTextRecord(text));
    QTemporaryDir dir;
    BehTestu beh;
    // With StopOnError off, the run goes on after the error, and the report is collected in
    // Zpravy.
    beh.Launcher.StopOnError = false;
    beh.Spust(fixtures::WriteTpt(jednaStranka(uvod), dir.path(), QStringLiteral("test")),
              {
                  [&] { beh.Stranka()->ObnovTexty(); },
                  [&] {
                      auto* t = beh.Komponenta<TrtRTFText>(QStringLiteral("Text1"));
                      ASSERT_NE(t, nullptr);
                      // The bad expression is dropped together with its bold run, leaving "A" and
                      // "B 0" as one plain fragment, with BODY at 0.
                      EXPECT_EQ(Runs(t->VratRichEdit()), "AB 0");
                  },
              });
    ASSERT_EQ(beh.Zpravy.size(), 1) << beh.Zpravy.join(u'|').toStdString();
    EXPECT_TRUE(beh.Zpravy[0].startsWith(QStringLiteral("V textu komponenty 'Text1' je nekorektní zápis výrazu!")))
        << beh.Zpravy[0].toStdString();
}

TEST(TrtImageTextKinds, DamagedRichTextFailsThePageLoad)
{
    fixtures::Page uvod;
    fixtures::RichText text;
    // The record is written by hand so that its rtf property can hold RTF with an unclosed group.
    uvod.Components.push_back([](TqxWriter& w) {
        w.WriteKomp(QStringLiteral("rtt"));
        w.WriteIdent(QStringLiteral("rtf"));
        w.WriteStrings({QStringLiteral("{\\rtf1 {\\b unclosed")});
        w.WriteListEnd();
    });
    QTemporaryDir dir;
    BehTestu beh;
    // The start page fails to load: the run does not start, and says why.
    try {
        beh.Spust(fixtures::WriteTpt(jednaStranka(uvod), dir.path(), QStringLiteral("test")), {}, false);
        // Reached only if Spust returns without throwing.
        ADD_FAILURE() << "the damaged page loaded";
    } catch (const Exception& e) {
        // The exception carries both the page-level message and the reader's own error.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Při nahrávání stránky 'uvod' ze souboru došlo k chybě!")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("qxRead rtf error!"))) << e.Message().toStdString();
    }
}

// A calculator showing "Chyba" has no result: a script that reads it fails that one action with
// the conversion's message, and the run goes on; a text that shows it reports the bad expression.
TEST(TrtImageTextKinds, ACalculatorInErrorFailsTheActionThatReadsIt)
{
    fixtures::Page uvod;
    fixtures::Calculator kalk;
    kalk.Name = QStringLiteral("Kalk");
    uvod.Components.push_back(fixtures::CalculatorRecord(kalk));
    fixtures::Button cti;
    cti.Name = QStringLiteral("Cti");
    cti.Top = 200;
    // The read of Kalk.vysledek comes first; y:=1 shows whether the list goes on after that read
    // fails.
    cti.Actions = fixtures::Actions({{"prir", "x:=Kalk.vysledek"}, {"prir", "y:=1"}});
    uvod.Components.push_back(fixtures::ButtonRecord(cti));
    fixtures::Label napis;
    napis.Name = QStringLiteral("Vysledek");
    napis.Left = 150;
    // A label that reads the same result, so each refresh of the page's texts reports the error.
    napis.Text = QStringLiteral("Výsledek: [Kalk.vysledek]");
    uvod.Components.push_back(fixtures::LabelRecord(napis));
    fixtures::Test t = jednaStranka(uvod);
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("x"), 5), fixtures::Variable::Cislo(QStringLiteral("y"), 0)};

    QTemporaryDir dir;
    BehTestu beh;
    beh.Launcher.StopOnError = false;
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")),
              {[&] {
                   // A fresh calculator reads as 0.
                   EXPECT_EQ(beh.Text(QStringLiteral("Vysledek")), QStringLiteral("Výsledek: 0"));
                   auto* k = beh.Komponenta<TrtKalkulacka>(QStringLiteral("Kalk"));
                   ASSERT_NE(k, nullptr);
                   // The keys are fed one at a time; dividing 8 by 0 leaves "Chyba" on the
                   // display.
                   for (char16_t c : std::u16string_view(u"8/0=")) {
                       QChar key(c);
                       k->KeyPress(key);
                   }
                   ASSERT_EQ(k->DisplayText(), QStringLiteral("Chyba"));
               },
               [&] { beh.Klikni(QStringLiteral("Cti")); },
               [&] {
                   EXPECT_EQ(beh.Cislo(QStringLiteral("x")), 5) << "the failed read writes nothing";
                   EXPECT_EQ(beh.Cislo(QStringLiteral("y")), 1) << "the next action runs";
               }});
    // The action's error, then the label's report at each refresh of the page's texts.
    ASSERT_GE(beh.Zpravy.size(), 2) << beh.Zpravy.join(u'|').toStdString();
    EXPECT_TRUE(beh.Zpravy[0].startsWith(QStringLiteral("Chyba v akcích komponenty"))) << beh.Zpravy[0].toStdString();
    // Every message, the action's and the label's, quotes the same conversion error.
    for (const QString& zprava : beh.Zpravy) {
        EXPECT_TRUE(zprava.contains(QStringLiteral("'Chyba' není platné reálné číslo."))) << zprava.toStdString();
        // The loop binds each element by reference, so comparing addresses skips the first
        // message, which is the action's.
        if (&zprava != &beh.Zpravy[0]) {
            EXPECT_TRUE(zprava.startsWith(QStringLiteral("V textu komponenty 'Vysledek' je nekorektní zápis výrazu!")))
                << zprava.toStdString();
        }
    }
}

// Covers 2 sizes, plain and progressive JPEG, 4 positions and 2 drawing paths: 32 cases, each on a
// fresh page.
TEST(TrtImageTextKinds, APhotoAboveThePartialDecodeSizeShowsInItsFrameOnThePlayersPage)
{
    using namespace velkeobrazky;
    const QSize ramec(200, 150);
    for (const QSize vel : {QSize(1200, 900), QSize(2400, 1800)})
        for (bool progresivni : {false, true}) {
            const TPicture foto = VzorJpeg(vel, progresivni);
            for (const QPoint misto : {QPoint(0, 0), QPoint(10, 10), QPoint(40, 160), QPoint(400, 300)})
                for (Cesta cesta : {Cesta::Grab, Cesta::Obrazovka}) {
                    SCOPED_TRACE(testing::Message() << vel.width() << " x " << vel.height() << (progresivni ? " progressive" : "")
                                                    << " at (" << misto.x() << "," << misto.y() << ") " << NazevCesty(cesta));
                    // The nested scope ends the writer and the buffer before the bytes are read
                    // back.
                    QByteArray zaznam;
                    {
                        QBuffer out(&zaznam);
                        out.open(QIODevice::WriteOnly);
                        TqxWriter w(&out);
                        ImageRecord(QStringLiteral("foto"), QStringLiteral("jpg"), vaJPEG, foto.Bytes(), ramec.width(),
                                    ramec.height(), -1, true, misto)(w);
                    }
                    TSeznamPromennych promenne;
                    TrtStranka page(promenne);
                    // The farthest position, (400,300), plus the 200 x 150 frame ends at
                    // (600,450), inside the 640 x 480 page.
                    page.resize(640, 480);
                    QBuffer in(&zaznam);
                    in.open(QIODevice::ReadOnly);
                    TqxReader r(&in);
                    const QString druh = r.ReadKomp();
                    ASSERT_NE(CreateComponentByTag(r, druh, &page), nullptr);
                    // The page is drawn by the chosen path, and the frame's rectangle at the
                    // image's place is compared with a frame-sized rectangle at the origin.
                    OcekavejVzor(Porovnej(Nakresli(page, cesta), QRect(misto, ramec), Do(QRect(QPoint(0, 0), ramec))));
                }
        }
}
