/*
 * Tests reading and writing the test header, which holds a test's pages, password, variables and
 * grid of transition lines, in two file forms. In the PoStrankach form each page names its own
 * ".str" file. In the one-file ".tpt" form the page records come first, and an integer at the very
 * start gives the header's offset. headerFixtures builds three tests. masterReader stands in for
 * the page reader that the header calls for the master page, and it counts its calls. The
 * round-trip test reads what the test writer made, compares the result with testwriter::Header,
 * writes it back and requires identical bytes. The other tests pin the encoding of the offset, a
 * reordered header, and the errors that damaged headers give.
 */
#include "RecordFixtures.h"
#include "TestFixtures.h"
#include "Texty.h"
#include "b_utils.h"
#include "b_hlavicka.h"
#include "b_napis.h"
#include "b_tlacitko.h"
#include "qxFiler.h"

#include "QtPrinters.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tests of the shapes the header can take: with and without a master page (holding a label and
// a button), password, text variables, page names twice, an old P line with extra fields.
std::vector<std::pair<const char*, fixtures::Test>> headerFixtures()
{
    std::vector<std::pair<const char*, fixtures::Test>> out;

    fixtures::Test plain;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    plain.Pages = {uvod};
    // Transition lines are plain strings, and the round trip compares them as text only.
    plain.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,konec,0,0"),
                         QStringLiteral("2,0,E,,-1,-1")};
    out.emplace_back("plain", plain);

    fixtures::Test full;
    fixtures::Page master;
    master.Data.Caption = QStringLiteral("Předloha stránek");
    testwriter::Label label;
    label.Name = QStringLiteral("_Napis");
    label.Text = QStringLiteral("Body: [BODY]");
    master.Components.push_back(testwriter::LabelRecord(label));
    testwriter::Button button;
    button.Name = QStringLiteral("_Dale");
    button.Actions.Add(QStringLiteral("kon"), QStringLiteral("dale"), 0);
    master.Components.push_back(testwriter::ButtonRecord(button));
    full.Master = master;
    // dupe differs from b only in letter case; the round trip expects both pages to come back, in
    // order.
    fixtures::Page a, b, dupe;
    a.Name = QStringLiteral("Úvodní");
    a.HasPassword = true;
    a.Password = QStringLiteral("tajné");
    b.Name = QStringLiteral("dalsi");
    dupe.Name = QStringLiteral("DALSI");
    full.Pages = {a, b, dupe};
    full.HasPassword = true;
    // The password is kept as one string and compared verbatim after reading.
    full.Password = QStringLiteral("0123456789abcdef0123456789abcdef:heslo");
    // BODY is first; the round trip checks that the first variable read back is named BODY.
    full.Variables = {fixtures::Variable::Cislo(QStringLiteral("BODY"), 0),
                      fixtures::Variable::Textova(QStringLiteral("jméno"), QStringLiteral("Žluťoučký kůň")),
                      fixtures::Variable::Cislo(QStringLiteral("pocet"), 2.5L)};
    full.Columns = 12;
    full.Rows = 4;
    full.Transitions = {QStringLiteral("0,0,S,Úvodní,-1,-1"), QStringLiteral("0,1,M,_Predloha,-1,-1"),
                        QStringLiteral("1,1,K,dale,0,1"),       QStringLiteral("2,1,N,_Predloha,-1,-1"),
                        QStringLiteral("1,0,K,dalsi,0,0"),      QStringLiteral("2,0,P,skok,-1,-1,2,0,P,skok"),
                        QStringLiteral("3,0,K,x,2,0"),          QStringLiteral("4,0,E,,-1,-1")};
    out.emplace_back("master, password, text variables, duplicate page", full);

    fixtures::Test empty;
    // No pages and a zero grid; the round trip still expects a first variable named BODY here,
    // although none is given.
    empty.Columns = 0;
    empty.Rows = 0;
    out.emplace_back("no pages, no lines", empty);
    return out;
}

// A file that cannot be opened gives an empty array, which then fails the byte comparisons instead
// of throwing.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the master page's record as a page would: the entries and the two component kinds.
TCteniPredlohy masterReader(int& reads)
{
    // reads is captured by reference, so the caller's counter must outlive the returned reader;
    // each use below declares it first and checks it after the read.
    return [&reads](TqxReader& r) {
        ++reads;
        TStrankaData data;
        // CtiPolozkyStranky hands each component it meets to this callback. Each known kind is
        // read into a throwaway object so the reader moves past it; the values themselves are not
        // checked.
        CtiPolozkyStranky(r, data, [](TqxReader& rr, const QString& kind) {
            if (kind == u"lbl") {
                TbaseLabel l;
                l.NactiKomponentu(rr);
            } else if (kind == u"btn") {
                TbaseButton b;
                b.NactiKomponentu(rr);
            } else {
                // Any kind other than a label or a button fails, because the master fixture holds
                // only those two.
                FAIL() << kind.toStdString();
            }
        });
    };
}

} // namespace

// What the header reader reads, the header writer writes back byte for byte: over the ".tst"
// files the test writer makes and over whole ".tpt" files.
TEST(TestHeader, RoundTripsByteIdenticalInBothForms)
{
    for (const auto& [name, test] : headerFixtures()) {
        SCOPED_TRACE(name);
        // With a master page, the writer gets a callback that copies the fixture's master record
        // bytes unchanged. Without one, an empty TZapisPredlohy is passed.
        const TZapisPredlohy masterBytes =
            test.Master ? TZapisPredlohy([&](TqxWriter& w) {
                const QByteArray bytes = fixtures::MasterPageRecord(*test.Master);
                w.Write(bytes.constData(), bytes.size());
            })
                        : TZapisPredlohy();

        // The temporary folder is removed at the end of each iteration, together with the files
        // written into it.
        QTemporaryDir dir;
        const QByteArray tst = readFile(fixtures::WriteTst(test, dir.path(), QStringLiteral("test"), "str"));
        THlavickaTestu h;
        int reads = 0;
        {
            fixtures::BytesReader in(tst);
            // The master page is read through masterReader, so a header that has a master page
            // must call it exactly once.
            CtiHlavickuTestu(in.reader, TFormaSouboru::PoStrankach, h, masterReader(reads));
            EXPECT_TRUE(in.AtEnd());
        }
        EXPECT_EQ(reads, test.Master ? 1 : 0);
        EXPECT_EQ(h.MaPredlohu, test.Master.has_value());
        EXPECT_EQ(h.MaHeslo, test.HasPassword);
        EXPECT_EQ(h.Heslo, test.Password);
        ASSERT_EQ(h.Stranky.size(), test.Pages.size());
        for (size_t i = 0; i < h.Stranky.size(); ++i) {
            EXPECT_EQ(h.Stranky[i].Jmeno, test.Pages[i].Name);
            EXPECT_EQ(h.Stranky[i].Soubor, QStringLiteral("str\\") + test.Pages[i].Name + QStringLiteral(".str"));
            // In this form a page has no place in the header's own file, so Pozice is -1.
            EXPECT_EQ(h.Stranky[i].Pozice, -1);
        }
        EXPECT_EQ(h.PocetSloupcu, test.Columns);
        EXPECT_EQ(h.PocetRadku, test.Rows);
        EXPECT_EQ(h.Prechody, test.Transitions);
        EXPECT_EQ(h.Promenne.front().Jmeno, QStringLiteral("BODY"));
        THlavickaTestu expected = testwriter::Header(test);
        // The expected header takes the file names the reader produced, so the comparison of whole
        // structs checks everything else.
        for (size_t i = 0; i < expected.Stranky.size(); ++i)
            expected.Stranky[i].Soubor = h.Stranky[i].Soubor;
        EXPECT_EQ(h, expected);
        // Writing the header just read, with the same master bytes, must give the file's bytes
        // exactly.
        EXPECT_EQ(testwriter::Write([&](TqxWriter& w) { ZapisHlavickuTestu(w, TFormaSouboru::PoStrankach, h, masterBytes); }),
                  tst);

        // The one-file form: the same header behind the page records, each "sbr" with its offset.
        const QByteArray tpt = readFile(fixtures::WriteTpt(test, dir.path(), QStringLiteral("test")));
        THlavickaTestu p;
        reads = 0;
        {
            fixtures::BytesReader in(tpt);
            CtiJedenSoubor(in.reader, p, masterReader(reads));
            EXPECT_TRUE(in.AtEnd());
        }
        EXPECT_EQ(reads, test.Master ? 1 : 0);
        ASSERT_EQ(p.Stranky.size(), test.Pages.size());
        // Each Pozice is the byte offset of that page's record: seeking there must find a "str"
        // tag whose first entry, "jmn", holds the page's name.
        for (size_t i = 0; i < p.Stranky.size(); ++i) {
            fixtures::BytesReader at(tpt);
            at.reader.SetPosition(p.Stranky[i].Pozice);
            EXPECT_EQ(at.reader.ReadKomp(), QStringLiteral("str")) << i;
            EXPECT_EQ(at.reader.ReadIdent(), QStringLiteral("jmn"));
            EXPECT_EQ(at.reader.ReadString(), test.Pages[i].Name);
        }
        // ZapisJedenSoubor is given a copy. The check after it shows that the header it leaves
        // equals the one read, offsets included.
        THlavickaTestu rewritten = p;
        std::vector<TZapisStranky> pages;
        for (const auto& page : test.Pages)
            pages.push_back([&page](TqxWriter& w) {
                const QByteArray bytes = fixtures::PageRecord(page);
                w.Write(bytes.constData(), bytes.size());
            });
        QByteArray again;
        {
            // The buffer is opened for reading and writing because the one-file writer goes back
            // to the start to fill in the header's offset. Both the buffer and the writer are
            // destroyed before again is compared.
            QBuffer buffer(&again);
            buffer.open(QIODevice::ReadWrite);
            TqxWriter w(&buffer);
            ZapisJedenSoubor(w, rewritten, pages, masterBytes);
        }
        EXPECT_EQ(again, tpt);
        EXPECT_EQ(rewritten, p);
    }
}

// The one-file form reserves nine bytes for the header's offset and overwrites only the first.
TEST(TestHeader, OneFileOffsetTakesTheSmallestFormOverTheReservedRoom)
{
    fixtures::Test t = headerFixtures().front().second;
    const QByteArray tpt = testwriter::PackedTest(t);
    ASSERT_GT(tpt.size(), 9);
    // The first byte is the tag of the integer's type, which comes before the offset's bytes.
    EXPECT_EQ(std::uint8_t(tpt[0]), vaInt8 + 1); // two bytes of offset
    // 2147483648 in eight bytes was 00 00 00 80 00 00 00 00; the offset took the first two.
    EXPECT_EQ(tpt.mid(3, 6), QByteArray::fromHex("008000000000"));
    fixtures::BytesReader in(tpt);
    // The offset read is where the header starts: the file's size minus the header's own length.
    const std::int64_t offset = CtiPoziciHlavicky(in.reader);
    EXPECT_EQ(offset, tpt.size() - testwriter::Write([&](TqxWriter& w) {
                                       THlavickaTestu h = testwriter::Header(t);
                                       // The first page starts right after the nine reserved
                                       // bytes, so setting its Pozice to 9 makes this header as
                                       // long as the one inside the file.
                                       h.Stranky[0].Pozice = 9;
                                       ZapisHlavickuTestu(w, TFormaSouboru::JedenSoubor, h);
                                   }).size());
}

// Sections in another order read the same; what the header does not hold fails as a read error.
TEST(TestHeader, SectionOrderAndDamagedHeaders)
{
    // Builds a header: a leading float, then the sections, then a closing list end.
    auto header = [](const std::function<void(TqxWriter&)>& body) {
        return testwriter::Write([&](TqxWriter& w) {
            w.WriteFloat(41.0L);
            body(w);
            w.WriteListEnd();
        });
    };
    // A section is a component tag, then its entries, then a list end.
    auto section = [](TqxWriter& w, const char* name, const std::function<void()>& fill) {
        w.WriteKomp(QString::fromLatin1(name));
        fill();
        w.WriteListEnd();
    };
    const QByteArray reordered = header([&](TqxWriter& w) {
        // The grid's columns and rows come first, then the transition lines: 3 by 2 with one line.
        section(w, "pre", [&] {
            w.WriteInteger(3);
            w.WriteInteger(2);
            w.WriteString(QStringLiteral("0,0,S,a,-1,-1"));
        });
        // pr2 holds a text variable, its name and then its value, as TextovaPromenna("t", "x")
        // below confirms.
        section(w, "prm", [&] {
            w.WriteIdent(QStringLiteral("pr2"));
            w.WriteString(QStringLiteral("t"));
            w.WriteString(QStringLiteral("x"));
        });
        // sbr holds one page, its name and then its file.
        section(w, "str", [&] {
            w.WriteIdent(QStringLiteral("sbr"));
            w.WriteString(QStringLiteral("a"));
            w.WriteString(QStringLiteral("a.str"));
        });
    });
    THlavickaTestu h;
    fixtures::BytesReader in(reordered);
    // No master reader is given, which is fine here because the header has no master section.
    CtiHlavickuTestu(in.reader, TFormaSouboru::PoStrankach, h);
    EXPECT_EQ(h.PocetSloupcu, 3);
    EXPECT_EQ(h.Prechody, QStringList{QStringLiteral("0,0,S,a,-1,-1")});
    ASSERT_EQ(h.Promenne.size(), 1u);
    EXPECT_EQ(h.Promenne[0], TPromennaHlavicky::TextovaPromenna(QStringLiteral("t"), QStringLiteral("x")));
    ASSERT_EQ(h.Stranky.size(), 1u);
    EXPECT_EQ(h.Stranky[0].Soubor, QStringLiteral("a.str"));

    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const std::vector<Case> cases = {
        {"unknown section", header([&](TqxWriter& w) { section(w, "xyz", [] {}); }), Texty::sQxReadKompError},
        {"master page without a reader", header([&](TqxWriter& w) { section(w, "msl", [] {}); }),
         Texty::sQxReadKompError},
        {"unknown variable entry",
         header([&](TqxWriter& w) {
             section(w, "prm", [&] {
                 w.WriteIdent(QStringLiteral("pr3"));
                 w.WriteString(QStringLiteral("x"));
             });
         }),
         Texty::sQxReadIdentError},
        {"unknown page entry",
         header([&](TqxWriter& w) {
             section(w, "str", [&] {
                 w.WriteIdent(QStringLiteral("sbx"));
                 w.WriteString(QStringLiteral("x"));
             });
         }),
         Texty::sQxReadIdentError},
        {"grid too large",
         header([&](TqxWriter& w) {
             section(w, "pre", [&] {
                 w.WriteInteger(100000);
                 w.WriteInteger(2);
             });
         }),
         Format(Texty::sMrizkaPrechoduPrilisVelka, {"100000", "2", "10000", "10000", "1000000"})},
        {"negative grid",
         header([&](TqxWriter& w) {
             section(w, "pre", [&] {
                 w.WriteInteger(-1);
                 w.WriteInteger(2);
             });
         }),
         Format(Texty::sMrizkaPrechoduPrilisVelka, {"-1", "2", "10000", "10000", "1000000"})},
        {"cut short", header([&](TqxWriter& w) { w.WriteKomp(QStringLiteral("str")); }).chopped(1),
         Texty::sQxReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fixtures::ReadError(c.bytes,
                                      [](TqxReader& r) {
                                          THlavickaTestu x;
                                          CtiHlavickuTestu(r, TFormaSouboru::PoStrankach, x);
                                      }),
                  c.message);
    }
    // A header offset beyond the file's end.
    const QByteArray beyond = testwriter::Write([](TqxWriter& w) { w.WriteInteger(1000); });
    EXPECT_EQ(fixtures::ReadError(beyond, [](TqxReader& r) { CtiPoziciHlavicky(r); }), Texty::sQxReadError);
}
