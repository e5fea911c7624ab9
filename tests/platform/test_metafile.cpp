// Metafile pictures drawn from their records: colours, text, polygons and bitmaps inside both
// kinds; damaged or too costly files refused to the placeholder; drawings kept per size; the
// drawing asked of the helper without waiting for it, the placeholder drawn meanwhile.
#include "Metafile.h"
#include "MetafileHelper.h"
#include "Metafily.h"
#include "Picture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

QImage NakresliHned(const TPicture& p, QSize velikost)
{
    QImage obraz(velikost, QImage::Format_ARGB32);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    p.Draw(painter, QRect(QPoint(0, 0), velikost));
    return obraz;
}

// Drawn once the helper has answered: the first drawing asks for it.
QImage Nakresli(const TPicture& p, QSize velikost)
{
    NakresliHned(p, velikost);
    EXPECT_TRUE(WaitForMetafileDrawings());
    return NakresliHned(p, velikost);
}

// The image made of the bytes at that size, once the helper has answered.
QImage Obraz(const QByteArray& bytes, QSize velikost)
{
    MetafileImage(bytes, velikost);
    EXPECT_TRUE(WaitForMetafileDrawings());
    return MetafileImage(bytes, velikost);
}

// What the helper answers to one request.
QImage Odpoved(TMetafileHelper& helper, bool enhanced, const QByteArray& bytes, QSize velikost)
{
    QImage odpoved;
    bool prisla = false;
    QEventLoop smycka;
    helper.Draw(enhanced, bytes, velikost, [&](QImage obraz) {
        odpoved = std::move(obraz);
        prisla = true;
        smycka.quit();
    });
    EXPECT_FALSE(prisla) << "answered from the event loop, not inside the request";
    if (!prisla)
        smycka.exec();
    return odpoved;
}

bool MaTmavyBod(const QImage& obraz, QRect kde)
{
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            if (const QColor c = obraz.pixelColor(x, y); c.red() < 80 && c.green() < 80 && c.blue() < 80)
                return true;
    return false;
}

} // namespace

TEST(MetafileDrawing, ClipArtRecordsOfBothKindsAreDrawn)
{
    for (const TDruhMetafilu& d : DruhyMetafilu) {
        SCOPED_TRACE(d.nazev);
        TObsahMetafilu o;
        o.barva = Qt::red;
        o.text = o.mnohouhelnik = o.bitmapa = true;
        const TPicture p = Metafile(d.zapis(o));
        EXPECT_EQ(p.Width(), 100);
        EXPECT_EQ(p.Height(), 100);
        // Twice the own size: the drawing is stretched from the records, not from a small image.
        const QImage obraz = Nakresli(p, QSize(200, 200));
        EXPECT_EQ(obraz.pixelColor(180, 20), QColor(Qt::red)) << "the filled square";
        EXPECT_EQ(obraz.pixelColor(20, 20), QColor(Qt::blue)) << "the polygon";
        EXPECT_EQ(obraz.pixelColor(110, 110), QColor(Qt::red)) << "the bitmap's top left cell";
        EXPECT_EQ(obraz.pixelColor(190, 110), QColor(Qt::green)) << "the bitmap's top right cell";
        EXPECT_EQ(obraz.pixelColor(110, 190), QColor(Qt::blue)) << "the bitmap's bottom left cell";
        EXPECT_TRUE(MaTmavyBod(obraz, QRect(25, 90, 80, 35))) << "the text";
        EXPECT_FALSE(MaTmavyBod(obraz, QRect(120, 10, 70, 60))) << "nothing dark away from the text";
    }
}

TEST(MetafileDrawing, DamagedOrTooCostlyFilesDrawThePlaceholder)
{
    TObsahMetafilu o;
    const QByteArray wmf = PlaceableWmf(o);
    const QByteArray emf = EnhancedMetafile(o);
    auto sRecordem = [](QByteArray b, qsizetype kde, quint32 velikost) {
        qToLittleEndian<quint32>(velikost, b.data() + kde);
        return b;
    };
    // Thousands of empty records between the header and the end: each one harmless, together too many.
    QByteArray mnoho = emf.left(108);
    for (int i = 0; i <= MaxMetafileRecords; ++i)
        mnoho += QByteArray::fromHex("46000000100000000000000000000000");
    mnoho += emf.right(20);
    // The 2x2 bitmap inside each kind, given other sides.
    TObsahMetafilu sBitmapou;
    sBitmapou.bitmapa = true;
    auto sBitmapouStran = [&](QByteArray b, qint32 sirka, qint32 vyska) {
        const qsizetype hlavicka = b.indexOf(QByteArray::fromHex("280000000200000002000000"));
        qToLittleEndian<qint32>(sirka, b.data() + hlavicka + 4);
        qToLittleEndian<qint32>(vyska, b.data() + hlavicka + 8);
        return b;
    };
    auto sHlavickou = [&](QByteArray b, quint32 velikost) {
        qToLittleEndian<quint32>(velikost, b.data() + b.indexOf(QByteArray::fromHex("280000000200000002000000")));
        return b;
    };
    auto sBarvami = [&](QByteArray b, quint32 barev) {
        const qsizetype hlavicka = b.indexOf(QByteArray::fromHex("280000000200000002000000"));
        qToLittleEndian<quint32>(barev, b.data() + hlavicka + 32);
        return b;
    };
    const struct {
        const char* nazev;
        QByteArray bytes;
        TMetafileCheck proc;
    } pripady[] = {
        {"wmf bitmap of 5e9 pixels", sBitmapouStran(PlaceableWmf(sBitmapou), 100000, 50000), TMetafileCheck::TooLarge},
        {"emf bitmap of 5e9 pixels, rows from the top", sBitmapouStran(EnhancedMetafile(sBitmapou), 100000, -50000),
         TMetafileCheck::TooLarge},
        {"emf bitmap a pixel too wide", sBitmapouStran(EnhancedMetafile(sBitmapou), 4097, 4096), TMetafileCheck::TooLarge},
        {"wmf bitmap of a colour table beyond 256", sBarvami(PlaceableWmf(sBitmapou), 0x6E616C62), TMetafileCheck::Damaged},
        {"emf bitmap of a colour table beyond 256", sBarvami(EnhancedMetafile(sBitmapou), 257), TMetafileCheck::Damaged},
        {"wmf bitmap header of no size", sHlavickou(PlaceableWmf(sBitmapou), 0), TMetafileCheck::Damaged},
        {"emf bitmap header past its record", sHlavickou(EnhancedMetafile(sBitmapou), 4000), TMetafileCheck::Damaged},
        {"wmf cut short", wmf.left(wmf.size() - 10), TMetafileCheck::Damaged},
        {"emf cut short", emf.left(emf.size() - 10), TMetafileCheck::Damaged},
        {"emf record of size 0", sRecordem(emf, 108 + 4, 0), TMetafileCheck::Damaged},
        {"emf record past the end", sRecordem(emf, 108 + 4, 0x7FFFFFF0), TMetafileCheck::Damaged},
        {"wmf record past the end", sRecordem(wmf, 40, 0x7FFFFFF0), TMetafileCheck::Damaged},
        {"wmf record of no words", sRecordem(wmf, 40, 0), TMetafileCheck::Damaged},
        {"wmf header's largest record beyond the file", sRecordem(wmf, 22 + 12, 0xCA000000), TMetafileCheck::Damaged},
        {"no placeable header", wmf.mid(22), TMetafileCheck::UnknownKind},
        {"too many records", mnoho, TMetafileCheck::TooLarge},
    };
    const QImage zastupce = Nakresli(Metafile(QByteArray(22, '\x7F')), QSize(100, 100));
    EXPECT_EQ(zastupce.pixelColor(0, 0), QColor(Qt::gray)) << "the placeholder's frame";
    for (const TDruhMetafilu& d : DruhyMetafilu) {
        SCOPED_TRACE(d.nazev);
        EXPECT_EQ(MetafileCheck(sBitmapouStran(d.zapis(sBitmapou), 4096, -4096)), TMetafileCheck::Ok)
            << "the largest bitmap taken";
    }
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(MetafileCheck(p.bytes), p.proc);
        EXPECT_EQ(Nakresli(Metafile(p.bytes), QSize(100, 100)), zastupce);
        EXPECT_TRUE(Metafile(p.bytes).Image().isNull());
    }
}

TEST(MetafileDrawing, DrawnOncePerSizeAndKept)
{
    ForgetMetafileDrawings();
    TObsahMetafilu o;
    const QByteArray bytes = EnhancedMetafile(o);
    const QImage prvni = Obraz(bytes, QSize(50, 50));
    ASSERT_FALSE(prvni.isNull());
    // The same bytes read again from a file are another buffer, but the same picture.
    const QByteArray znovu(bytes.constData(), bytes.size());
    EXPECT_EQ(MetafileImage(znovu, QSize(50, 50)).cacheKey(), prvni.cacheKey());
    const QImage vetsi = Obraz(bytes, QSize(80, 80));
    EXPECT_EQ(vetsi.size(), QSize(80, 80));
    EXPECT_EQ(MetafileImage(bytes, QSize(50, 50)).cacheKey(), prvni.cacheKey());
    o.barva = Qt::blue;
    EXPECT_EQ(Obraz(EnhancedMetafile(o), QSize(50, 50)).pixelColor(25, 25), QColor(Qt::blue))
        << "other bytes are another picture";
    // Beyond the bound on one drawing: drawn stretched from a drawing within it.
    const TPicture velky = Metafile(bytes);
    QImage platno(5000, 4000, QImage::Format_ARGB32_Premultiplied);
    for (int kolo = 0; kolo < 2; ++kolo) {
        platno.fill(Qt::white);
        QPainter p(&platno);
        velky.Draw(p, platno.rect());
        p.end();
        EXPECT_TRUE(WaitForMetafileDrawings());
    }
    EXPECT_EQ(platno.pixelColor(4900, 3900), QColor(Qt::red));
}

// The metafile libraries run in the helper program: whatever becomes of the helper, the program
// goes on, the picture draws its placeholder, and the next request starts a fresh helper.
TEST(MetafileHelper, DrawsInOneHelperKeptForEveryRequest)
{
    TMetafileHelper helper({QStringLiteral(QUILORA_BINARY_DIR "/bin/quilmeta")}, std::chrono::seconds(30));
    for (const TDruhMetafilu& d : DruhyMetafilu) {
        SCOPED_TRACE(d.nazev);
        TObsahMetafilu o;
        o.barva = d.barva;
        o.text = o.mnohouhelnik = o.bitmapa = true;
        // The same picture at two sizes, the second one drawn from the form kept in the helper.
        for (const QSize velikost : {QSize(30, 20), QSize(200, 200)}) {
            const QImage obraz = Odpoved(helper, d.zapis == EnhancedMetafile, d.zapis(o), velikost);
            EXPECT_EQ(obraz.size(), velikost);
            EXPECT_EQ(obraz.pixelColor(obraz.width() - 2, 1), d.barva) << "the square, in pixels of the size asked";
        }
    }
    EXPECT_EQ(helper.Starts(), 1);
    EXPECT_TRUE(Odpoved(helper, true, QByteArray(100, '\0'), QSize(10, 10)).isNull()) << "not a metafile: the library gives up";
    TObsahMetafilu o;
    EXPECT_TRUE(Odpoved(helper, false, PlaceableWmf(o), QSize(4097, 4096)).isNull()) << "a drawing beyond the bound";
    EXPECT_FALSE(Odpoved(helper, false, PlaceableWmf(o), QSize(10, 10)).isNull()) << "and the helper goes on";
    EXPECT_EQ(helper.Starts(), 1);
}

TEST(MetafileHelper, HelperThatFailsDrawsThePlaceholderAndIsStartedAfresh)
{
    const QString sh = QStringLiteral("/bin/sh");
    const struct {
        const char* nazev;
        QStringList prikaz;
        int spusteni; // after two requests
    } pripady[] = {
        {"missing", {QStringLiteral("/nonexistent/quilmeta")}, 0},
        {"ends at once", {sh, QStringLiteral("-c"), QStringLiteral("exit 0")}, 2},
        {"crashes on a request", {sh, QStringLiteral("-c"), QStringLiteral("head -c 4 >/dev/null; kill -SEGV $$")}, 2},
        {"never answers", {sh, QStringLiteral("-c"), QStringLiteral("exec sleep 600")}, 2},
        {"announces a document beyond the bound",
         {sh, QStringLiteral("-c"), QStringLiteral("head -c 4 >/dev/null; printf '\\377\\377\\377\\177'; exec sleep 600")}, 2},
        {"answers with what is not a drawing of the size asked", {QStringLiteral("/bin/cat")}, 2},
        {"gives a drawing beyond the size asked",
         {sh, QStringLiteral("-c"), QStringLiteral("head -c 4 >/dev/null; printf '\\000\\000\\001\\000'; exec sleep 600")}, 2},
    };
    TObsahMetafilu o;
    const TPicture obrazek = Metafile(PlaceableWmf(o));
    const QImage zastupce = Nakresli(Metafile(QByteArray(22, '\x7F')), QSize(100, 100));
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Short, so that the helper that never answers is given up soon.
        auto helper = std::make_shared<TMetafileHelper>(p.prikaz, std::chrono::milliseconds(500));
        SetMetafileConverter([helper](bool enhanced, const QByteArray& bytes, QSize velikost, TMetafileAnswer odpoved) {
            helper->Draw(enhanced, bytes, velikost, std::move(odpoved));
        });
        EXPECT_EQ(Nakresli(obrazek, QSize(100, 100)), zastupce);
        ForgetMetafileDrawings();
        EXPECT_EQ(Nakresli(obrazek, QSize(100, 100)), zastupce);
        EXPECT_EQ(helper->Starts(), p.spusteni);
    }
    SetMetafileConverter({});
    EXPECT_EQ(Nakresli(obrazek, QSize(100, 100)).pixelColor(50, 50), QColor(Qt::red)) << "the helper beside the program";
}

// Requests wait their turn while the helper draws one at a time: a waiting request holds the
// picture's own bytes, not a copy of them (pages visited faster than the helper draws each left a
// copy of their metafile behind until its turn came).
TEST(MetafileHelper, AWaitingRequestHoldsThePicturesBytesNotACopy)
{
    TMetafileHelper helper({QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("exec sleep 600")},
                           std::chrono::seconds(60));
    const QByteArray bytes = PolylineEmf(8, 16000);
    ASSERT_TRUE(bytes.isDetached());
    for (int i = 0; i < 3; ++i)
        helper.Draw(true, bytes, QSize(100, 100), [](QImage) {});
    QCoreApplication::processEvents(); // the first request taken up
    EXPECT_FALSE(bytes.isDetached()) << "the requests share the bytes";
}

namespace {

// A widget that paints a picture over its whole area and counts its paints and keys.
class TPlatnoObrazku : public QWidget {
public:
    explicit TPlatnoObrazku(const TPicture& obrazek) : m_obrazek(obrazek) { resize(120, 90); }
    int Kresleni = 0;
    int Klavesy = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        m_obrazek.Draw(p, rect());
        ++Kresleni;
    }
    void keyPressEvent(QKeyEvent*) override { ++Klavesy; }

public:
    void NastavObrazek(const TPicture& obrazek)
    {
        m_obrazek = obrazek;
        update();
    }

private:
    TPicture m_obrazek;
};

// Requests held by the test until it answers them.
struct TDrzeneOdpovedi {
    struct TZadost {
        QSize velikost;
        TMetafileAnswer odpoved;
    };
    std::vector<TZadost> zadosti;
    TDrzeneOdpovedi()
    {
        SetMetafileConverter([this](bool, const QByteArray&, QSize velikost, TMetafileAnswer odpoved) {
            zadosti.push_back({velikost, std::move(odpoved)});
        });
    }
    ~TDrzeneOdpovedi() { SetMetafileConverter({}); }
};

} // namespace

// Painting never waits for the helper: the placeholder is painted, the drawing is asked for once
// per size however often the page is painted, and the widgets that painted without it are painted
// again when it comes; a drawing that does not come leaves the placeholder for good.
TEST(MetafileDrawing, PlaceholderPaintedMeanwhileAndTheWidgetsRepaintedWhenTheDrawingComes)
{
    TDrzeneOdpovedi drzene;
    TObsahMetafilu o;
    const TPicture obrazek = Metafile(EnhancedMetafile(o));
    const QImage zastupce = NakresliHned(Metafile(QByteArray(22, '\x7F')), QSize(120, 90));
    TPlatnoObrazku prvni(obrazek);
    TPlatnoObrazku druhy(obrazek);
    for (TPlatnoObrazku* w : {&prvni, &druhy})
        w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&druhy));
    EXPECT_EQ(prvni.grab().toImage().convertToFormat(QImage::Format_ARGB32), zastupce);
    ASSERT_EQ(drzene.zadosti.size(), 1u) << "one request for the two widgets of the same size";
    const qreal pomer = prvni.devicePixelRatioF();
    EXPECT_EQ(drzene.zadosti[0].velikost, (QSizeF(120, 90) * pomer).toSize());
    const int kresleni = prvni.Kresleni + druhy.Kresleni;
    QImage modry(drzene.zadosti[0].velikost, QImage::Format_ARGB32_Premultiplied);
    modry.fill(Qt::blue);
    drzene.zadosti[0].odpoved(modry);
    EXPECT_EQ(MetafileDrawingsAwaited(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prvni.Kresleni + druhy.Kresleni >= kresleni + 2; }, 30000));
    EXPECT_EQ(prvni.grab().toImage().pixelColor(60, 45), QColor(Qt::blue)) << "the drawing that came";

    // Another size: the drawing that came, stretched, until that one comes too; no drawing comes,
    // and the placeholder stays without another request.
    prvni.resize(60, 45);
    EXPECT_EQ(prvni.grab().toImage().pixelColor(30, 20), QColor(Qt::blue));
    ASSERT_EQ(drzene.zadosti.size(), 2u);
    drzene.zadosti[1].odpoved(QImage());
    EXPECT_EQ(prvni.grab().toImage().pixelColor(0, 0), QColor(Qt::gray)) << "the placeholder's frame";
    druhy.grab();
    EXPECT_EQ(drzene.zadosti.size(), 2u);
}

// The metafile of many long lines (a few MB, an SVG form of many times that) that the programs
// once parsed and drew in their own thread for half a minute: the widget paints and takes a key
// while the helper still draws, and what the helper ends with (the drawing, or nothing within its
// limits) is painted then.
TEST(MetafileDrawing, CostlyMetafilePaintsAndTakesKeysWhileTheHelperDraws)
{
    const TPicture obrazek = Metafile(PolylineEmf());
    ASSERT_EQ(MetafileCheck(obrazek.Bytes()), TMetafileCheck::Ok);
    TPlatnoObrazku platno(obrazek);
    platno.resize(400, 400);
    platno.show();
    QCoreApplication::postEvent(&platno, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    // Spun until the key and a paint are through, or the helper has answered.
    while ((platno.Klavesy == 0 || platno.Kresleni == 0) && (platno.Kresleni == 0 || MetafileDrawingsAwaited() > 0))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(platno.Klavesy, 1);
    EXPECT_GE(platno.Kresleni, 1);
    EXPECT_EQ(MetafileDrawingsAwaited(), 1) << "the key and the paint came before the drawing";
    EXPECT_EQ(platno.grab().toImage().pixelColor(0, 0), QColor(Qt::gray)) << "the placeholder meanwhile";
    ASSERT_TRUE(WaitForMetafileDrawings());
    const int kresleni = platno.Kresleni;
    EXPECT_TRUE(QTest::qWaitFor([&] { return platno.Kresleni > kresleni; }, 30000));
    EXPECT_EQ(MetafileDrawingsAwaited(), 0) << "what came is painted without asking again";
}

namespace {

// Draws at once, answering from the event loop with a drawing of the size asked, and counts what
// it is asked.
struct TOchotnyKreslic {
    int zadosti = 0;
    TOchotnyKreslic()
    {
        SetMetafileConverter([this](bool, const QByteArray&, QSize velikost, TMetafileAnswer odpoved) {
            ++zadosti;
            QTimer::singleShot(0, [velikost, odpoved = std::move(odpoved)] {
                QImage obraz(velikost, QImage::Format_ARGB32_Premultiplied);
                obraz.fill(Qt::blue);
                odpoved(obraz);
            });
        });
    }
    ~TOchotnyKreslic() { SetMetafileConverter({}); }
};

} // namespace

// Pages visited one after another, each with a metafile of its own: what the kept drawings hold
// stays within the bound besides what is shown and what was used last, whether the pages' metafiles
// are small and drawn large or large and drawn small. A drawing a shown widget painted stays (a
// repaint paints it without asking again) however many others come after it; once its widget is
// hidden or gone, it is let go of like the rest.
TEST(MetafileDrawing, KeptDrawingsStayWithinTheirBytesBesidesWhatIsShown)
{
    const QByteArray velky = PolylineEmf();
    const struct {
        const char* nazev;
        std::function<QByteArray(int)> metafil;
        QSize velikost;
    } pripady[] = {
        {"small metafiles drawn at 1000 x 1000",
         [](int i) {
             TObsahMetafilu o;
             o.barva = QColor::fromRgb(QRgb(0xFF000000u | quint32(i)));
             return EnhancedMetafile(o);
         },
         QSize(1000, 1000)},
        {"metafiles of 3.8 MB drawn at 50 x 50", [&](int i) { return PolylineEmf(60, 16000, 400, quint32(i)); }, QSize(50, 50)},
    };
    enum TKonec { Skryt, Zrusen };
    for (const auto& p : pripady) {
        for (const TKonec konec : {Skryt, Zrusen}) {
            SCOPED_TRACE(std::string(p.nazev) + (konec == Skryt ? ", the widget hidden" : ", the widget gone"));
            ForgetMetafileDrawings();
            TOchotnyKreslic kreslic;
            TObsahMetafilu o;
            o.barva = Qt::darkCyan;
            const TPicture ukazany = Metafile(EnhancedMetafile(o));
            auto platno = std::make_unique<TPlatnoObrazku>(ukazany);
            platno->show();
            platno->grab();
            ASSERT_TRUE(WaitForMetafileDrawings());
            ASSERT_EQ(platno->grab().toImage().pixelColor(60, 45), QColor(Qt::blue));
            qint64 ukazanyBajtu = MetafileDrawingsKeptBytes();

            int cislo = 0;
            auto dalsiStranky = [&](int kolik) {
                for (int i = 0; i < kolik; ++i) {
                    const QByteArray bytes = p.metafil(++cislo);
                    ASSERT_FALSE(Obraz(bytes, p.velikost).isNull());
                    const qint64 posledni = bytes.size() + qint64(p.velikost.width()) * p.velikost.height() * 4;
                    ASSERT_LE(MetafileDrawingsKeptBytes(), MaxKeptMetafileBytes + ukazanyBajtu + posledni) << "page " << cislo;
                    ASSERT_GE(MetafileDrawingsKeptBytes(), ukazanyBajtu + posledni);
                    const int zadosti = kreslic.zadosti;
                    EXPECT_FALSE(MetafileImage(bytes, p.velikost).isNull()) << "the one used last is kept";
                    EXPECT_EQ(kreslic.zadosti, zadosti);
                }
            };
            // More pages than the kept drawings ever counted, and more bytes than their bound.
            dalsiStranky(40);
            const int zadosti = kreslic.zadosti;
            EXPECT_EQ(platno->grab().toImage().pixelColor(60, 45), QColor(Qt::blue)) << "the shown drawing, painted at once";
            EXPECT_EQ(kreslic.zadosti, zadosti) << "and not asked for again";

            if (konec == Skryt)
                platno->hide();
            else
                platno.reset();
            ukazanyBajtu = 0;
            dalsiStranky(40);
            if (konec == Skryt) {
                platno->show();
                platno->grab();
                EXPECT_EQ(kreslic.zadosti, zadosti + 40 + 1) << "the hidden widget's drawing was let go of";
            }
        }
    }
}

// A shown widget that paints one metafile after another (a picture changed on the page shown):
// what it painted before, it shows no more, and that is let go of within the bound.
TEST(MetafileDrawing, AShownWidgetThatPaintsAnotherMetafileLetsTheFormerGo)
{
    ForgetMetafileDrawings();
    TOchotnyKreslic kreslic;
    TPlatnoObrazku platno{TPicture()};
    platno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&platno));
    qint64 posledni = 0;
    for (int i = 1; i <= 40; ++i) {
        const QByteArray bytes = PolylineEmf(60, 16000, 400, quint32(i));
        platno.NastavObrazek(Metafile(bytes));
        ASSERT_TRUE(QTest::qWaitFor([&] { return MetafileDrawingsAwaited() == 0 && kreslic.zadosti == i; }, 30000))
            << "picture " << i;
        ASSERT_TRUE(QTest::qWaitFor([&] { return platno.grab().toImage().pixelColor(60, 45) == QColor(Qt::blue); }, 30000))
            << "picture " << i;
        posledni = bytes.size() + qint64(platno.width()) * platno.height() * 4;
        ASSERT_LE(MetafileDrawingsKeptBytes(), MaxKeptMetafileBytes + posledni) << "picture " << i;
    }
    const int zadosti = kreslic.zadosti;
    platno.repaint();
    EXPECT_EQ(platno.grab().toImage().pixelColor(60, 45), QColor(Qt::blue)) << "the picture shown stays drawn";
    EXPECT_EQ(kreslic.zadosti, zadosti);
}

namespace {

// Runs the event loop until the condition holds or a generous time is up (a busy machine is slow,
// never wrong); whether it holds.
bool Dockej(const std::function<bool()>& podminka, int ms = 30000)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (!podminka() && hodiny.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return podminka();
}

} // namespace

// Pages left faster than the helper draws (a quick pupil): a request whose picture no shown widget
// paints any more is dropped before it is sent, with its bytes, and the one being drawn is
// abandoned (the helper ends and the next request starts it afresh); a page shown again asks again
// and gets its drawing. Requests once waited their turn whoever still wanted them, each holding
// its metafile, so that 200 pages left behind them held 200 metafiles.
TEST(MetafileHelper, RequestsOfPagesLeftAreDroppedWithTheirBytesAndAskedAgainWhenShown)
{
    ForgetMetafileDrawings();
    // The costly picture takes the helper far longer than the test looks: it is being drawn
    // while the others wait their turn. A drop comes within moments; one not seen within
    // `PredKoncem` is none, even on a busy machine, and the helper's own end on the costly
    // picture (at 10 s of its CPU) cannot pass for one.
    constexpr int PredKoncem = 5000;
    auto helper = std::make_shared<TMetafileHelper>(QStringList{QStringLiteral(QUILORA_BINARY_DIR "/bin/quilmeta")},
                                                    std::chrono::seconds(120));
    int zadosti = 0;
    SetMetafileConverter([helper, &zadosti](bool enhanced, const QByteArray& bytes, QSize velikost, TMetafileAnswer odpoved) {
        ++zadosti;
        helper->Draw(enhanced, bytes, velikost, std::move(odpoved));
    });
    const auto ukaz = [](QWidget& w) {
        w.show();
        w.grab();
    };
    TPlatnoObrazku drahy(Metafile(PolylineEmf()));
    ukaz(drahy);
    ASSERT_TRUE(Dockej([&] { return helper->Starts() == 1; })) << "the costly picture taken up";

    TObsahMetafilu o;
    o.barva = Qt::green;
    QByteArray opustena = EnhancedMetafile(o);
    auto opusteny = std::make_unique<TPlatnoObrazku>(Metafile(opustena));
    o.barva = Qt::darkCyan;
    TPlatnoObrazku skryty(Metafile(EnhancedMetafile(o)));
    ukaz(*opusteny);
    ukaz(skryty);
    QCoreApplication::processEvents();
    ASSERT_EQ(MetafileDrawingsAwaited(), 3) << "wanted while shown";
    ASSERT_FALSE(opustena.isDetached());

    opusteny.reset();
    skryty.hide();
    EXPECT_TRUE(Dockej([] { return MetafileDrawingsAwaited() == 1; }, PredKoncem)) << "the two waiting dropped";
    EXPECT_TRUE(opustena.isDetached()) << "the bytes of the page gone let go of";
    EXPECT_EQ(helper->Starts(), 1) << "the drawing still wanted goes on";

    drahy.hide();
    EXPECT_TRUE(Dockej([] { return MetafileDrawingsAwaited() == 0; }, PredKoncem)) << "the drawing under way abandoned";

    ukaz(skryty);
    EXPECT_EQ(MetafileDrawingsAwaited(), 1) << "shown again, asked again";
    EXPECT_TRUE(Dockej([&] { return skryty.grab().toImage().pixelColor(60, 45) == QColor(Qt::darkCyan); }))
        << "and drawn";
    EXPECT_EQ(helper->Starts(), 2) << "by a fresh helper";

    // Abandoned is not refused: shown again, the costly picture is asked for again.
    ukaz(drahy);
    EXPECT_EQ(MetafileDrawingsAwaited(), 1);
    QCoreApplication::processEvents(); // and taken up

    // A shown widget that paints another picture no longer wants the former one.
    o.barva = Qt::magenta;
    TPlatnoObrazku zmeneny(Metafile(EnhancedMetafile(o)));
    ukaz(zmeneny);
    EXPECT_EQ(MetafileDrawingsAwaited(), 2);
    const int predtim = zadosti;
    o.barva = Qt::darkYellow;
    zmeneny.NastavObrazek(Metafile(EnhancedMetafile(o)));
    EXPECT_TRUE(Dockej([&] { return zadosti == predtim + 1 && MetafileDrawingsAwaited() == 2; }, PredKoncem))
        << "the new picture asked, the former dropped";
    drahy.hide();
    EXPECT_TRUE(Dockej([&] { return zmeneny.grab().toImage().pixelColor(60, 45) == QColor(Qt::darkYellow); }));
    EXPECT_EQ(MetafileDrawingsAwaited(), 0);
    EXPECT_EQ(helper->Starts(), 3);
    SetMetafileConverter({});
}
