// Values from a damaged file or a careless test are kept to what a screen can show: page and
// component bounds, font sizes and picture sizes, so that painting never asks for gigabytes.
#include "Graphics.h"
#include "MessageCatcher.h"
#include "MezeSouboru.h"
#include "NezobrazitelneStranky.h"
#include "Picture.h"
#include "TestFixtures.h"
#include "TestLauncherUnit.h"
#include "b_promenne.h"
#include "r_stranka.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include "b_hlavicka.h"
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {
constexpr int Max = std::numeric_limits<std::int32_t>::max();
constexpr int Min = std::numeric_limits<std::int32_t>::min();
} // namespace

TEST(ScreenLimits, HugeOrNegativeBoundsAndFontsFromAFileAreKeptToAScreen)
{
    const struct {
        int left, top, width, height, fontSize;
    } cases[] = {
        {Max, Max, Max, Max, Max},
        {Min, Min, Min, Min, Min},
        {-20000, 50000, 1 << 20, -5, -(1 << 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QTemporaryDir dir;
        fixtures::Test t;
        fixtures::Page p;
        p.Name = QStringLiteral("uvod");
        p.Data.Left = c.left;
        p.Data.Top = c.top;
        // A page of no or a negative size is refused, not kept (HostileFiles below).
        p.Data.Width = std::max(c.width, 1);
        p.Data.Height = std::max(c.height, 1);
        p.Data.Font.Size = c.fontSize;
        // The button's record is written from a widget, whose rectangle cannot hold the
        // integers' edges; a quarter of the range is as far beyond a screen.
        auto quarter = [](int v) { return std::clamp(v, -(1 << 29), 1 << 29); };
        testwriter::Button b;
        b.Left = quarter(c.left);
        b.Top = quarter(c.top);
        b.Width = quarter(c.width);
        b.Height = quarter(c.height);
        b.Font.Size = c.fontSize;
        p.Components.push_back(testwriter::ButtonRecord(b));
        t.Pages = {p};
        t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1")};
        TTestLauncher launcher;
        launcher.LoadTest(fixtures::WriteTpt(t, dir.path(), QStringLiteral("meze")));
        TrtStranka* page = launcher.NactiStrankuTestu(QStringLiteral("uvod")); // the launcher frees it
        ASSERT_NE(page, nullptr);
        for (QWidget* w : {static_cast<QWidget*>(page), page->findChild<QWidget*>(QStringLiteral("Tlacitko1"))}) {
            ASSERT_NE(w, nullptr);
            EXPECT_LE(w->width(), MaxScreenExtent);
            EXPECT_LE(w->height(), MaxScreenExtent);
            EXPECT_LE(std::abs(w->x()), MaxScreenExtent);
            EXPECT_LE(std::abs(w->y()), MaxScreenExtent);
            EXPECT_LE(w->font().pixelSize(), MaxFontPixels);
        }
        launcher.Reset();
    }
}

TEST(ScreenLimits, FontHeightsNeverOverflow)
{
    const struct {
        int size, pixels;
    } cases[] = {{8, 11}, {10, 13}, {-12, 12}, {Max, MaxFontPixels}, {Min, MaxFontPixels}, {-(MaxFontPixels + 1), MaxFontPixels}};
    for (const auto& c : cases) {
        TFont f;
        f.Size = c.size;
        EXPECT_EQ(f.PixelHeight(), c.pixels) << c.size;
    }
}

TEST(ScreenLimits, MetafileBoundsAtTheIntegersEdgesGiveASizeAScreenShows)
{
    QByteArray emf(88, '\0');
    qToLittleEndian<quint32>(1, emf.data()); // EMR_HEADER
    qToLittleEndian<qint32>(Min, emf.data() + 8);
    qToLittleEndian<qint32>(Min, emf.data() + 12);
    qToLittleEndian<qint32>(Max, emf.data() + 16);
    qToLittleEndian<qint32>(Max, emf.data() + 20);
    TPicture p;
    p.LoadFromBytes(TGraphicKind::Metafile, emf);
    EXPECT_EQ(p.Width(), MaxScreenExtent);
    EXPECT_EQ(p.Height(), MaxScreenExtent);
    qToLittleEndian<qint32>(Max, emf.data() + 8);
    qToLittleEndian<qint32>(Min, emf.data() + 16);
    p.LoadFromBytes(TGraphicKind::Metafile, emf);
    EXPECT_EQ(p.Width(), 0);
}

TEST(HostileFiles, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("roura.tst"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("slozka.tpt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : {fifo, folder}) {
        TTestLauncher launcher;
        EXPECT_THROW(launcher.LoadTest(name), EStreamError) << name.toStdString();
    }
    // A test whose page file names a FIFO: the page is refused when the run reaches it.
    fixtures::Test t;
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    t.Pages = {p};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1")};
    TTestLauncher launcher;
    launcher.LoadTest(fixtures::WriteTst(t, dir.path(), QStringLiteral("test"), QStringLiteral("stranky")));
    const QString page = dir.filePath(QStringLiteral("stranky/uvod.str"));
    ASSERT_TRUE(QFile::remove(page));
    ASSERT_EQ(::mkfifo(QFile::encodeName(page).constData(), 0600), 0);
    try {
        launcher.NactiStrankuTestu(QStringLiteral("uvod"));
        FAIL() << "a FIFO must be refused";
    } catch (const EStreamError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Nejde o obyčejný soubor."))) << e.Message().toStdString();
    }
}

TEST(HostileFiles, PageOffsetsOutsideTheFileAreReadErrors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("posunuty.tpt"));
    {
        THlavickaTestu h;
        h.Stranky = {{QStringLiteral("pred"), QString(), -5}, {QStringLiteral("za"), QString(), std::int64_t(1) << 40}};
        h.PocetSloupcu = 2;
        h.PocetRadku = 1;
        h.Prechody = {QStringLiteral("0,0,S,pred,-1,-1"), QStringLiteral("1,0,S,za,-1,-1")};
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        TqxWriter w(&f);
        w.WriteInteger(2147483648LL);
        const std::int64_t header = w.GetPosition();
        ZapisHlavickuTestu(w, TFormaSouboru::JedenSoubor, h);
        w.FlushBuffer();
        w.SetPosition(0);
        w.WriteInteger(header);
        w.FlushBuffer();
    }
    TTestLauncher launcher;
    launcher.LoadTest(path);
    for (const char* name : {"pred", "za"}) {
        try {
            launcher.NactiStrankuTestu(QString::fromUtf8(name));
            FAIL() << name;
        } catch (const EqxReadError& e) {
            // The page and its file in front, the reader's own reason last.
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Chyba: qxRead error!"))) << e.Message().toStdString();
        }
    }
}

// A page that the player could not show (too many components to paint, no or a negative width or
// height) is its page's load error, which names the page, its file and the reader's reason, in
// both file forms; a master page of the same kind fails the test's load. A test whose master page
// and first page hold as many components as a page may hold loads whole.
TEST(HostileFiles, APageNoProgramCanShowIsItsPagesLoadError)
{
    for (const auto& c : fixtures::NezobrazitelneStranky()) {
        for (const bool tpt : {false, true}) {
            SCOPED_TRACE(c.co.toStdString() + (tpt ? " .tpt" : " .tst"));
            QTemporaryDir dir;
            const QString test = fixtures::TestSeStrankou(c.stranka, dir.path(), tpt);
            const QString soubor = tpt ? test : dir.filePath(QStringLiteral("uvod.str"));
            TTestLauncher launcher;
            launcher.LoadTest(test);
            try {
                launcher.NactiStrankuTestu(QStringLiteral("uvod"));
                ADD_FAILURE() << "the page was read";
            } catch (const EqxReadError& e) {
                EXPECT_EQ(e.Message(), Format(Texty::sChybaNahravaniStranky, {QStringLiteral("uvod")}) + u'\r' +
                                           Format(Texty::sSouborADuvod, {soubor, c.duvod}));
            }
            launcher.Reset();

            fixtures::Test sPredlohou;
            sPredlohou.Master = c.stranka;
            sPredlohou.Pages = {fixtures::Page()};
            sPredlohou.Transitions = {QStringLiteral("0,0,S,Stranka1,-1,-1")};
            const QString druhy = tpt ? fixtures::WriteTpt(sPredlohou, dir.path(), QStringLiteral("predloha"))
                                      : fixtures::WriteTst(sPredlohou, dir.path(), QStringLiteral("predloha"));
            try {
                launcher.LoadTest(druhy);
                ADD_FAILURE() << "the master page was read";
            } catch (const EqxReadError& e) {
                EXPECT_TRUE(e.Message().endsWith(c.duvod)) << e.Message().toStdString();
            }
            EXPECT_FALSE(launcher.TestNahran());
        }
    }
}

// The refusal of a file beyond its bound gives the file's size as it is, to a tenth of a megabyte
// with the Czech decimal comma, rounded up so that a file beyond a bound never reads as at it.
TEST(FileBounds, TheRefusalGivesTheSizeToATenthOfAMegabyteRoundedUp)
{
    constexpr qint64 MB = MezeSouboru::MB;
    const struct {
        qint64 bajtu;
        const char* text;
    } pripady[] = {
        {1'330'011, "1,3"},
        {MB, "1"},
        {MB + 1, "1,1"},
        {2 * MB, "2"},
        {MB + MB / 2, "1,5"},
        {MB + MB / 2 + 1, "1,6"},
        {MB - 1, "1"},
        {1, "0,1"},
        {0, "0"},
        {512 * MB + 1, "512,1"},
        {(std::numeric_limits<qint64>::max() / MB) * MB, "8796093022207"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.bajtu);
        EXPECT_EQ(MezeSouboru::VelikostVMB(p.bajtu), QString::fromLatin1(p.text));
    }

    // The whole message, as the player gives it for its list.
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("quilrun.ini"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(1'330'011));
    EXPECT_EQ(MezeSouboru::Prekrocena(f, MB, QStringLiteral("quilrun.ini")),
              QStringLiteral("Soubor 'quilrun.ini' je příliš velký (1,3 MB), nelze ho načíst. Největší přípustná "
                             "velikost je 1 MB."));
}
