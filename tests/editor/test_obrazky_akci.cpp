// The pictures of the editor's commands: the standard commands show the installed icon theme's
// pictures whatever the desktop (the tests run offscreen, without one), the rest their own
// drawings, and the main window's tool buttons and menus carry them.
#include "OknoEditoru.h"

#include "MotivIkon.h"
#include "ObrazkyAkci.h"
#include "qxPopupMenu.h"
#include "qxToolButtonEx.h"

#include <QIcon>
#include <QImage>

#include <set>

namespace {

// Both sides of every comparison are brought to one format, so pictures from different sources
// compare by their pixels.
QImage Obraz(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// Counts the pixels with any alpha above 0.
int Neprusvitne(const QImage& i)
{
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            n += qAlpha(i.pixel(x, y)) > 0;
    return n;
}

// Maps each standard command picture to the icon-theme name it must load.
const struct {
    TObrazekAkce obrazek;
    const char* jmeno;
} kStandardni[] = {
    {obNovyTest, "document-new"},      {obOtevritTest, "document-open"},        {obUlozitTest, "document-save"},
    {obSpustit, "media-playback-start"}, {obZastavit, "media-playback-stop"}, {obVyjmout, "edit-cut"},
    {obKopirovat, "edit-copy"},        {obVlozit, "edit-paste"},                {obSmazat, "edit-delete"},
    {obPrechody, "go-jump"},           {obInfoPanel, "dialog-information"},     {obNastaveni, "preferences-system"},
    {obSablona, "x-office-document-template"},
};

} // namespace

TEST(ObrazkyAkci, TheStandardCommandsShowTheFixedThemesPicturesWithoutADesktop)
{
    // The fixed theme name is in use even with no desktop to choose one.
    EXPECT_EQ(QIcon::themeName(), QString::fromLatin1(JmenoMotivuIkon));
    for (const auto& s : kStandardni) {
        SCOPED_TRACE(s.jmeno);
        const QString jmeno = QString::fromLatin1(s.jmeno);
        ASSERT_TRUE(QIcon::hasThemeIcon(jmeno)) << "the icon theme is not installed (tools/setup installs it)";
        EXPECT_EQ(JmenoObrazkuAkce(s.obrazek), jmeno);
        // The command picture equals the theme's icon drawn at 20 pixels.
        EXPECT_EQ(Obraz(ObrazekAkce(s.obrazek)), Obraz(ObrazekMotivu(jmeno, 20)));
    }
    // The help takes the theme's help picture under whichever of the two names it has.
    const QString napoveda = JmenoObrazkuAkce(obNapoveda);
    // Either name is accepted, provided that the installed theme has it.
    EXPECT_TRUE(napoveda == QLatin1String("help-contents") || napoveda == QLatin1String("help-browser"));
    EXPECT_TRUE(QIcon::hasThemeIcon(napoveda));
}

TEST(ObrazkyAkci, EveryPictureHasTheSizeOfItsListIsVisibleAndIsItsOwn)
{
    // Raw pixel bytes of every picture seen so far; an insert that finds an equal entry marks a
    // duplicate.
    std::set<QByteArray> videne;
    const auto pridej = [&videne](const QImage& obraz, QSize velikost, const std::string& co) {
        EXPECT_EQ(obraz.size(), velikost) << co;
        // Something drawn, not a blank square and not a filled one.
        const int plocha = velikost.width() * velikost.height();
        const int n = Neprusvitne(obraz);
        // A 20×20 command picture needs more than 50 non-transparent pixels (400 / 8).
        EXPECT_GT(n, plocha / 8) << co;
        EXPECT_TRUE(videne.insert(QByteArray(reinterpret_cast<const char*>(obraz.constBits()), obraz.sizeInBytes())).second)
            << co << " looks like another picture";
    };
    for (int i = 0; i < PocetObrazkuAkci; ++i)
        pridej(Obraz(ObrazekAkce(TObrazekAkce(i))), QSize(20, 20), "command picture " + std::to_string(i));
    // Tag 8 is left out because its button has no picture, as checked below.
    for (int tag : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12})
        pridej(Obraz(ObrazekPalety(tag)), QSize(24, 24), "palette Tag " + std::to_string(tag));
    for (int uroven = 0; uroven < 3; ++uroven)
        pridej(Obraz(ObrazekUrovne(uroven)), QSize(14, 14), "level " + std::to_string(uroven));
    // Tag 8 places nothing: its button has no picture.
    EXPECT_EQ(Neprusvitne(Obraz(ObrazekPalety(8))), 0);
}

// The fixture takes Spust and the window's lifetime from OknoEditoru.
class ObrazkyOkna : public OknoEditoru {};

TEST_F(ObrazkyOkna, TheToolButtonsMenusAndPaletteCarryThePictures)
{
    TfrmMain& m = Spust();
    const struct {
        const char* tlacitko;
        TObrazekAkce obrazek;
    } tlacitka[] = {{"tbtnNahratTest", obOtevritTest}, {"tbtnRunTest", obSpustit}, {"tbtnStopTest", obZastavit},
                    {"tbtnSeznamStranek", obSeznamStranek}, {"tbtnNovaStranka", obNovaStranka}};
    for (const auto& t : tlacitka) {
        SCOPED_TRACE(t.tlacitko);
        auto* b = m.findChild<TqxToolButtonEx*>(QString::fromLatin1(t.tlacitko));
        ASSERT_NE(b, nullptr);
        // The tool button's icon, drawn at 20 pixels, equals the command picture.
        EXPECT_EQ(Obraz(b->icon().pixmap(20, 20)), Obraz(ObrazekAkce(t.obrazek)));
    }
    // A menu item shows its action's picture: the menus draw from ImageList_main.
    QAction* vyjmout = m.Akce(QStringLiteral("Action_Cut"));
    EXPECT_EQ(Obraz(vyjmout->icon().pixmap(20, 20)), Obraz(ObrazekAkce(obVyjmout)));
    for (int tag : {2, 5, 10}) {
        TqxToolButtonEx* b = m.PaletaTlacitko(tag);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Obraz(b->icon().pixmap(24, 24)), Obraz(ObrazekPalety(tag))) << tag;
        // Palette buttons are 35×30, larger than their 24-pixel pictures.
        EXPECT_EQ(b->size(), QSize(35, 30)) << tag;
    }
}

TEST_F(ObrazkyOkna, ThePagesPopUpMenuOffersTheEditCommandsWithTheirPictures)
{
    TfrmMain& m = Spust();
    TdesignStranka* stranka = m.Dokument().DesignovaStranka(0);
    ASSERT_NE(stranka, nullptr);
    // The menu is shown first, and then its edit submenu is read.
    stranka->ZobrazMenu(stranka->mapToGlobal(QPoint(20, 20)));
    QStringList polozky;
    for (QAction* a : stranka->Action_UpravySubMenu()->actions())
        polozky << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(polozky, QStringList({QStringLiteral("Action_Cut"), QStringLiteral("Action_Copy"),
                                    QStringLiteral("Action_Paste"), QStringLiteral("-"), QStringLiteral("Action_Delete")}));
    EXPECT_EQ(Obraz(stranka->Action_UpravySubMenu()->actions().first()->icon().pixmap(20, 20)), Obraz(ObrazekAkce(obVyjmout)));
    // The popup is closed so that it does not stay open when the window is torn down.
    stranka->PopupMenu_design()->close();
}
