// The selector driven as the author drives it: mouse presses, drags and releases through QTest
// on a shown design page, with the geometry that results.
#include "JadroBezOkna.h"
#include "DesignFixtures.h"
#include "FakeEditorContext.h"
#include "MessageCatcher.h"
#include "d_IO.h"
#include "d_komponenty.h"
#include "d_selector.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <QTest>

namespace {

// A shown, active design page with a main window behind it.
struct Navrh {
    Navrh()
    {
        page.move(50, 50);
        page.show();
        QApplication::processEvents(); // the window system's activation lands now, not mid-test
        editor.AktivniStranka = &page;
        page.Jadro().Dokument().StrankaUlozena(page);
    }
    // Places a kind at the point as the palette and a click do.
    QWidget* poloz(const QString& zaklad, QPoint bod)
    {
        page.NastavVkladanouKomponentu(zaklad);
        QTest::mouseClick(page.Selector, Qt::LeftButton, {}, bod);
        return page.Selector->SelectedControl;
    }
    // Presses, moves in two steps (as a hand never jumps) and stays there: the band shows.
    void tahniBezPusteni(QPoint od, QPoint kam, Qt::KeyboardModifiers mod = {})
    {
        QTest::mousePress(page.Selector, Qt::LeftButton, mod, od);
        // The keys held go with every move, as they do under a hand.
        QTest::mouseEvent(QTest::MouseMove, page.Selector, Qt::NoButton, mod, (od + kam) / 2);
        QTest::mouseEvent(QTest::MouseMove, page.Selector, Qt::NoButton, mod, kam);
    }
    void tahni(QPoint od, QPoint kam, Qt::KeyboardModifiers mod = {})
    {
        tahniBezPusteni(od, kam, mod);
        QTest::mouseRelease(page.Selector, Qt::LeftButton, mod, kam);
    }
    FakeEditorContext editor;
    TdesignStranka page{editor};
};

QPoint stred(const QRect& r) { return r.center(); }

} // namespace

TEST(Selector, PlacesEveryKindOfThePalette)
{
    Navrh n;
    const std::pair<const char*, TDruhKomponenty> table[] = {
        {"Tlacitko", TDruhKomponenty::Tlacitko},   {"EditacniRadek", TDruhKomponenty::Edit},
        {"Napis", TDruhKomponenty::Napis},         {"Obrazek", TDruhKomponenty::Obrazek},
        {"Budik", TDruhKomponenty::Budik},         {"Kalkulacka", TDruhKomponenty::Kalkulacka},
        {"SlovniUloha", TDruhKomponenty::SlovniUloha}, {"Text", TDruhKomponenty::RTFText},
        {"Moznosti", TDruhKomponenty::Moznosti},   {"NahodneCislo", TDruhKomponenty::NahCislo},
    };
    for (const auto& [zaklad, druh] : table) {
        SCOPED_TRACE(zaklad);
        n.editor.Volani.clear();
        n.page.Jadro().Dokument().StrankaUlozena(n.page);
        QWidget* c = n.poloz(QLatin1String(zaklad), QPoint(13, 27));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(DruhKomponenty(c), druh);
        EXPECT_EQ(c->pos(), QPoint(13, 27)) << "placed where pressed, not snapped";
        EXPECT_EQ(c->objectName(), QLatin1String(zaklad) + u'1');
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(n.page.Selector->Mode(), smNic);
        EXPECT_EQ(n.page.children().last(), n.page.Selector) << "the overlay stays on top";
        EXPECT_TRUE(n.page.Zmenena());
        EXPECT_EQ(n.editor.Volani, QStringList{QStringLiteral("VratPaletuNaSipku")});
        EXPECT_EQ(n.editor.Informace[1], c->objectName());
        if (auto* b = qobject_cast<TdesignButton*>(c)) {
            EXPECT_EQ(b->CaptionNoSubst(), QStringLiteral("Tlacitko1"));
        }
        delete c;
        n.page.Selector->SelectControl(nullptr);
    }
    // The next click selects again.
    QTest::mouseClick(n.page.Selector, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(n.page.Selector->SelectedControl, nullptr);
}

TEST(Selector, FocusableKindsJoinTheTabOrderLast)
{
    Navrh n;
    auto* a = qobject_cast<TdesignButton*>(n.poloz(QStringLiteral("Tlacitko"), QPoint(10, 10)));
    n.poloz(QStringLiteral("Napis"), QPoint(10, 60));
    auto* e = qobject_cast<TdesignEdit*>(n.poloz(QStringLiteral("EditacniRadek"), QPoint(10, 100)));
    ASSERT_TRUE(a && e);
    EXPECT_EQ(a->Poradi, 1);
    EXPECT_EQ(e->Poradi, 2);
}

TEST(Selector, SelectsByClickAndRightClickNeverChangesIt)
{
    Navrh n;
    QWidget* a = n.poloz(QStringLiteral("Tlacitko"), QPoint(10, 10));
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(150, 10));
    QTest::mouseClick(n.page.Selector, Qt::LeftButton, {}, stred(a->geometry()));
    EXPECT_EQ(n.page.Selector->SelectedControl, a);
    QTest::mouseClick(n.page.Selector, Qt::RightButton, {}, stred(b->geometry()));
    EXPECT_EQ(n.page.Selector->SelectedControl, a);
    EXPECT_EQ(a->pos(), QPoint(10, 10));
    // A click on an empty spot keeps the selection (the page window takes the press).
    QTest::mouseClick(n.page.Selector, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(n.page.Selector->SelectedControl, a);
}

TEST(Selector, MovesWithSnappingTiesToTheEvenMultiple)
{
    struct Case {
        int dx;
        Qt::KeyboardModifiers mod;
        int left;
    };
    // The button starts at 10; released with its left at 24, 25, 35, 15, 45 (Ctrl: as released).
    for (const Case& c : {Case{14, {}, 20}, Case{15, {}, 20}, Case{25, {}, 40}, Case{5, {}, 20}, Case{35, {}, 40},
                          Case{-6, {}, 0}, Case{14, Qt::ControlModifier, 24}}) {
        SCOPED_TRACE(c.dx);
        Navrh n;
        QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(10, 10));
        n.page.Jadro().Dokument().StrankaUlozena(n.page);
        const QPoint od(20, 20);
        n.tahni(od, od + QPoint(c.dx, 0), c.mod);
        EXPECT_EQ(b->x(), c.left);
        EXPECT_EQ(b->y(), 10) << "the top was on the grid and stays there";
        EXPECT_EQ(b->size(), QSize(75, 25));
        EXPECT_EQ(n.page.Selector->SelectionRect().topLeft(), b->pos());
        EXPECT_EQ(n.page.Selector->Mode(), smNic);
        EXPECT_TRUE(n.page.Selector->Band().isNull());
        EXPECT_TRUE(n.page.Zmenena());
    }
}

TEST(Selector, ClickWithoutMovingNeitherMovesNorSnaps)
{
    Navrh n;
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(13, 17));
    QTest::mouseClick(n.page.Selector, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(b->pos(), QPoint(13, 17));
}

TEST(Selector, ShowsTheRubberBandWhileDragging)
{
    Navrh n;
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(10, 10));
    QTest::mousePress(n.page.Selector, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(n.page.Selector, QPoint(52, 41));
    QRect band;
    band.setCoords(40, 30, 115, 55); // snapped: left 42 -> 40, top 31 -> 30
    EXPECT_EQ(n.page.Selector->Band(), band);
    EXPECT_EQ(b->pos(), QPoint(10, 10)) << "the component moves only on release";
    QTest::mouseRelease(n.page.Selector, Qt::LeftButton, {}, QPoint(52, 41));
    EXPECT_EQ(b->pos(), QPoint(40, 30));
    EXPECT_TRUE(n.page.Selector->Band().isNull());
}

TEST(Selector, ResizesByEveryHandle)
{
    // The button at (20, 20) 80 x 40; each handle dragged by (+13, +7) and snapped to 10.
    struct Case {
        std::uint8_t mode;
        QRect result;
    };
    const Case cases[] = {
        {smVpravoDole, QRect(20, 20, 90, 50)},      {smVlevoDole, QRect(30, 20, 70, 50)},
        {smDoleUprostred, QRect(20, 20, 80, 50)},   {smVpravoUprostred, QRect(20, 20, 90, 40)},
        {smVpravoNahore, QRect(20, 30, 90, 30)},    {smNahoreUprostred, QRect(20, 30, 80, 30)},
        {smVlevoNahore, QRect(30, 30, 70, 30)},     {smVlevoUprostred, QRect(30, 20, 70, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Navrh n;
        QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(20, 20));
        b->resize(80, 40);
        n.page.Selector->SelectControl(b);
        const QPoint handle = stred(n.page.Selector->HandleRect(c.mode));
        EXPECT_EQ(n.page.Selector->HandleAt(handle), c.mode);
        n.tahni(handle, handle + QPoint(13, 7));
        EXPECT_EQ(b->geometry(), c.result);
        EXPECT_EQ(n.page.Selector->SelectionRect().topLeft(), b->pos());
        EXPECT_TRUE(n.page.Zmenena());
    }
}

TEST(Selector, ClickOnAHandleSnapsThatEdge)
{
    Navrh n;
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(13, 17));
    b->resize(80, 40); // right 93, bottom 57
    n.page.Selector->SelectControl(b);
    const QPoint handle = stred(n.page.Selector->HandleRect(smVpravoDole));
    QTest::mouseClick(n.page.Selector, Qt::LeftButton, {}, handle);
    EXPECT_EQ(b->geometry(), QRect(13, 17, 77, 43)) << "right 93 -> 90, bottom 57 -> 60";
}

TEST(Selector, HandlesCannotPassTheOppositeEdge)
{
    Navrh n;
    n.editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.ZarovnavatKeMrizce = false; });
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(100, 100));
    b->resize(50, 30);
    n.page.Selector->SelectControl(b);
    // Bottom right dragged far up and left: the cursor stays at L + 1, T + 1.
    QPoint handle = stred(n.page.Selector->HandleRect(smVpravoDole));
    n.tahni(handle, QPoint(5, 5));
    EXPECT_EQ(b->geometry().topLeft(), QPoint(100, 100));
    EXPECT_GE(b->width(), 1);
    EXPECT_GE(b->height(), 1);
    EXPECT_LE(b->width(), 3);

    // Left middle dragged far right: the left edge stops at the right one.
    b->setGeometry(100, 100, 50, 30);
    n.page.Selector->SelectControl(b);
    handle = stred(n.page.Selector->HandleRect(smVlevoUprostred));
    n.tahni(handle, QPoint(400, handle.y()));
    EXPECT_LE(b->x(), 150);
    EXPECT_EQ(b->x() + b->width(), 150) << "the right edge stays";
}

// Every handle dragged far past the opposite edge and let go, with snapping to the grid (10) and
// with Ctrl held: the component keeps at least one pixel each way, with snapping the first grid
// line past the opposite edge, and the band shown before the release is what the release gives.
// Before, snapping put the edge back on the opposite one: a 75 x 25 button stored as 0 x 0 and
// vanished, and the top and bottom middle handles (and the right middle without snapping) gave
// 0 too.
TEST(Selector, EveryHandleKeepsTheComponentAtLeastOnePixelWithAndWithoutSnapping)
{
    struct Case {
        std::uint8_t mode;
        QRect snapped; // the button at (100, 100) 75 x 25: right 175, bottom 125
        QRect ctrl;
    };
    const Case cases[] = {
        {smVpravoDole, QRect(100, 100, 10, 10), QRect(100, 100, 1, 1)},
        {smVlevoDole, QRect(170, 100, 5, 10), QRect(174, 100, 1, 1)},
        {smDoleUprostred, QRect(100, 100, 75, 10), QRect(100, 100, 75, 1)},
        {smVpravoUprostred, QRect(100, 100, 10, 25), QRect(100, 100, 1, 25)},
        {smVpravoNahore, QRect(100, 120, 10, 5), QRect(100, 124, 1, 1)},
        {smNahoreUprostred, QRect(100, 120, 75, 5), QRect(100, 124, 75, 1)},
        {smVlevoNahore, QRect(170, 120, 5, 5), QRect(174, 124, 1, 1)},
        {smVlevoUprostred, QRect(170, 100, 5, 25), QRect(174, 100, 1, 25)},
    };
    for (const Case& c : cases)
        for (const Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << (mod ? " with Ctrl" : " snapped"));
            Navrh n;
            QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(100, 100));
            ASSERT_EQ(b->geometry(), QRect(100, 100, 75, 25));
            TSelector* s = n.page.Selector;
            // Pressed on the handle's own point (a corner or an edge's middle).
            const QPoint handle = s->HandleRect(c.mode).topLeft() + QPoint(TSelector::HandleRadius, TSelector::HandleRadius);
            ASSERT_EQ(s->HandleAt(handle), c.mode);
            // Far past the opposite edge, wherever the handle lies.
            const QPoint far(handle.x() < 137 ? n.page.width() - 5 : handle.x() > 137 ? 5 : handle.x(),
                             handle.y() < 112 ? n.page.height() - 5 : handle.y() > 112 ? 5 : handle.y());
            n.tahniBezPusteni(handle, far, mod);
            const QRect band = s->Band();
            QTest::mouseRelease(s, Qt::LeftButton, mod, far);
            const QRect expected = mod ? c.ctrl : c.snapped;
            EXPECT_EQ(b->geometry(), expected);
            EXPECT_GE(b->width(), 1);
            EXPECT_GE(b->height(), 1);
            EXPECT_EQ(band, QRect(QPoint(expected.left(), expected.top()),
                                  QPoint(expected.left() + expected.width(), expected.top() + expected.height())))
                << "the band shows what the release gives";
            EXPECT_EQ(s->SelectionRect().topLeft(), b->pos());
            EXPECT_EQ(s->Mode(), smNic);
        }
}

TEST(Selector, CursorsFollowTheHandlesOnlyWithASelection)
{
    Navrh n;
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(40, 40));
    n.page.Selector->SelectControl(nullptr);
    for (std::uint8_t m = smVpravoDole; m <= smVlevoUprostred; ++m) {
        QTest::mouseMove(n.page.Selector, QPoint(40, 40));
        EXPECT_EQ(n.page.Selector->cursor().shape(), Qt::ArrowCursor);
    }
    n.page.Selector->SelectControl(b);
    const std::pair<std::uint8_t, Qt::CursorShape> cursors[] = {
        {smVpravoDole, Qt::SizeFDiagCursor},   {smVlevoNahore, Qt::SizeFDiagCursor},
        {smVlevoDole, Qt::SizeBDiagCursor},    {smVpravoNahore, Qt::SizeBDiagCursor},
        {smDoleUprostred, Qt::SizeVerCursor},  {smNahoreUprostred, Qt::SizeVerCursor},
        {smVlevoUprostred, Qt::SizeHorCursor}, {smVpravoUprostred, Qt::SizeHorCursor},
    };
    for (const auto& [mode, shape] : cursors) {
        QTest::mouseMove(n.page.Selector, stred(n.page.Selector->HandleRect(mode)));
        EXPECT_EQ(n.page.Selector->cursor().shape(), shape) << int(mode);
    }
    QTest::mouseMove(n.page.Selector, QPoint(300, 250));
    EXPECT_EQ(n.page.Selector->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(n.editor.Informace[2], QStringLiteral("300"));
    EXPECT_EQ(n.editor.Informace[3], QStringLiteral("250"));
}

TEST(Selector, MovesOverAPageThatIsNotActiveChangeNothing)
{
    Navrh n;
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(40, 40));
    TJadroBezOkna jadro;
    TdesignStranka other{jadro};
    n.editor.AktivniStranka = &other;
    n.editor.Informace[2] = QStringLiteral("x");
    QTest::mouseMove(n.page.Selector, stred(n.page.Selector->HandleRect(smVpravoDole)));
    EXPECT_EQ(n.editor.Informace[2], QStringLiteral("x"));
    EXPECT_EQ(n.page.Selector->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(n.page.Selector->SelectedControl, b);
}

TEST(Selector, ResizedLabelStopsSizingItselfAndAutoSizedImageKeepsItsSize)
{
    Navrh n;
    auto* l = qobject_cast<TdesignLabel*>(n.poloz(QStringLiteral("Napis"), QPoint(20, 20)));
    ASSERT_TRUE(l);
    l->SetAutoSize(true);
    n.page.Selector->SelectControl(l);
    QPoint handle = stred(n.page.Selector->HandleRect(smVpravoDole));
    n.tahni(handle, QPoint(200, 120));
    EXPECT_FALSE(l->AutoSize());
    EXPECT_EQ(l->geometry().bottomRight() + QPoint(1, 1), QPoint(200, 120));

    auto* i = qobject_cast<TdesignImage*>(n.poloz(QStringLiteral("Obrazek"), QPoint(200, 150)));
    ASSERT_TRUE(i);
    i->SetAutoSize(true);
    const QSize size = i->size();
    n.page.Selector->SelectControl(i);
    handle = stred(n.page.Selector->HandleRect(smVpravoDole));
    n.tahni(handle, handle + QPoint(-40, -30));
    EXPECT_EQ(i->size(), size);
}

TEST(Selector, DoubleClicksOpenTheDialogs)
{
    Navrh n;
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(40, 40));
    n.page.Jadro().Dokument().StrankaUlozena(n.page);
    // Each dialog is closed with Storno as soon as it shows; its caption tells which one it was.
    QStringList dialogy;
    FalesneDialogy falesne;
    falesne.Odpovez<QDialog>([&dialogy](QDialog& d) {
        dialogy << d.windowTitle();
        d.reject();
    });
    // Inside the selection: the component's dialog; Storno changes nothing.
    QTest::mouseDClick(n.page.Selector, Qt::LeftButton, {}, stred(b->geometry()));
    EXPECT_EQ(b->pos(), QPoint(40, 40));
    EXPECT_EQ(n.page.UpdateCount(), 0);
    // On an empty spot: the page's dialog, then an ordinary press there.
    QTest::mouseDClick(n.page.Selector, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(dialogy, (QStringList{QStringLiteral("Komponenta TLAČÍTKO"), QStringLiteral("STRÁNKA")}));
    EXPECT_EQ(n.page.Selector->SelectedControl, b);
    EXPECT_FALSE(n.page.OtevrenyDialog);
    EXPECT_EQ(n.page.UpdateCount(), 0);
}

TEST(Selector, DraggingAnEmptySpotMovesThePageWindow)
{
    Navrh n;
    const QPoint start = n.page.pos();
    // The hand moves on the screen; the window follows it, so each point is local to where the
    // window is by then.
    const QPoint od = n.page.Selector->mapToGlobal(QPoint(300, 200));
    QTest::mousePress(n.page.Selector, Qt::LeftButton, {}, QPoint(300, 200));
    for (const QPoint krok : {QPoint(10, 5), QPoint(30, 15)})
        QTest::mouseMove(n.page.Selector, n.page.Selector->mapFromGlobal(od + krok));
    QTest::mouseRelease(n.page.Selector, Qt::LeftButton, {}, n.page.Selector->mapFromGlobal(od + QPoint(30, 15)));
    EXPECT_EQ(n.page.pos(), start + QPoint(30, 15));
    EXPECT_TRUE(n.page.Zmenena()) << "an accepted page move changes the page";
}

TEST(Selector, AlignFrontAndBack)
{
    Navrh n;
    QWidget* a = n.poloz(QStringLiteral("Tlacitko"), QPoint(14, 26));
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(30, 30));
    n.page.Selector->SelectControl(a);
    n.page.Selector->AlignSelectedToGrid();
    EXPECT_EQ(a->pos(), QPoint(10, 30));
    EXPECT_EQ(n.page.Selector->SelectionRect().topLeft(), QPoint(10, 30));
    EXPECT_EQ(n.page.KomponentaVBode(QPoint(35, 35)), b);
    n.page.Selector->BringSelectedToFront();
    EXPECT_EQ(n.page.KomponentaVBode(QPoint(35, 35)), a);
    EXPECT_EQ(n.page.children().last(), n.page.Selector);
    n.page.Selector->SendSelectedToBack();
    EXPECT_EQ(n.page.KomponentaVBode(QPoint(35, 35)), b);
}

TEST(Selector, HiddenComponentsCarryTheMarkerWhileMarkingIsOn)
{
    Navrh n;
    n.editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.MrizkaZobrazena = false; });
    auto* b = qobject_cast<TdesignButton*>(n.poloz(QStringLiteral("Tlacitko"), QPoint(40, 40)));
    n.page.Selector->SelectControl(nullptr);
    b->SetViditelne(false);
    auto pixel = [&] { return n.page.grab().toImage().pixelColor(b->x() + 9, b->y() + 9); };
    const QColor without = pixel();
    n.editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.OznacovatSchovaneKomponenty = true; });
    const QColor with = pixel();
    EXPECT_NE(with, without);
    b->SetViditelne(true);
    EXPECT_EQ(pixel(), without);
}

TEST(Selector, SnapRounding)
{
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {0.5, 0}};
    for (const auto& [v, r] : cases)
        EXPECT_EQ(TSelector::Nearest(v), r) << v;

    // A grid of no size snaps, aligns and draws nothing, and is never divided by.
    Navrh n;
    n.editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.VelikostMrizky = 0; });
    n.editor.UpravNastaveniNavrhu([&](TNastaveniNavrhu& n) { n.MrizkaZobrazena = true; });
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(10, 10));
    n.tahni(QPoint(20, 20), QPoint(33, 21));
    EXPECT_EQ(b->pos(), QPoint(23, 11));
    n.page.Selector->AlignSelectedToGrid();
    EXPECT_EQ(b->pos(), QPoint(23, 11));
    EXPECT_NE(n.page.grab().toImage().pixelColor(0, 0), ToQColor(n.editor.NastaveniNavrhu().BarvaMrizky)) << "no grid dots";
}

TEST(Selector, AComponentFreedElsewhereIsNoLongerSelected)
{
    Navrh n;
    QWidget* b = n.poloz(QStringLiteral("Tlacitko"), QPoint(40, 40));
    delete b;
    EXPECT_EQ(n.page.Selector->SelectedControl, nullptr);
    // Pressing, dragging and painting go on without it.
    n.tahni(QPoint(45, 45), QPoint(80, 80));
    n.page.grab();
    EXPECT_EQ(n.page.Selector->HandleAt(QPoint(40, 40)), smNic);
}
