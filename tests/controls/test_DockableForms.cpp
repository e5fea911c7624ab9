// Tool windows offscreen: docking into tab and side-by-side hosts, floating out and docking
// again with the windows' geometry checked; magnetic snapping, attaching and sticky groups with
// real window positions.
#include "MagneticDockableFormUnit.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<TMagneticDockableForm> Okno(const char* name, const QRect& bounds, TFormBehaviour behaviour)
{
    auto f = std::make_unique<TMagneticDockableForm>();
    f->setObjectName(QString::fromLatin1(name));
    f->setWindowTitle(QString::fromLatin1(name));
    f->SetFormBehaviour(behaviour);
    f->show();
    f->SetScreenBounds(bounds);
    return f;
}

void ZavriHosty()
{
    for (TDockHost* host : TDockHost::Instances())
        delete host;
}

class DockingTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Hosts are owned by the application: a test frees what it left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZavriHosty();
    }
};

TEST_F(DockingTest, ACentreDropMakesATabHostAtTheTargetsPlace)
{
    auto a = Okno("A", QRect(100, 100, 300, 200), fbhDocking);
    auto b = Okno("B", QRect(500, 100, 200, 150), fbhDocking);
    TDockHost* host = a->DockClient(b.get(), QPoint(150, 100));
    auto* tabs = qobject_cast<TTabDockHost*>(host);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Clients(), (QList<TDockableForm*>{a.get(), b.get()}));
    EXPECT_EQ(tabs->frameGeometry(), QRect(100, 100, 300, 200));
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->windowTitle(), QStringLiteral("A , B "));
    EXPECT_EQ(a->HostDockSite(), tabs);
    EXPECT_FALSE(b->isWindow());

    // A third window dropped on the host's page control is a third tab; one already there is
    // refused.
    auto c = Okno("C", QRect(0, 500, 120, 90), fbhDocking);
    EXPECT_TRUE(tabs->Accepts(c.get()));
    tabs->Dock(c.get());
    EXPECT_EQ(tabs->PageControl1()->count(), 3);
    EXPECT_FALSE(tabs->Accepts(b.get()));
    tabs->Dock(b.get());
    EXPECT_EQ(tabs->PageControl1()->count(), 3);
    EXPECT_EQ(tabs->windowTitle(), QStringLiteral("A , B , C "));
}

TEST_F(DockingTest, AnEdgeDropMakesASideBySideHostAndFloatingOutRestoresTheUndockedSize)
{
    auto a = Okno("A", QRect(100, 100, 300, 200), fbhDocking);
    auto b = Okno("B", QRect(500, 100, 200, 150), fbhDocking);
    auto* host = qobject_cast<TConjoinDockHost*>(a->DockClient(b.get(), QPoint(5, 100)));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->frameGeometry(), QRect(100, 100, 300, 200));
    // Dropped on the left: B stands left of A.
    EXPECT_EQ(host->Clients(), (QList<TDockableForm*>{b.get(), a.get()}));
    EXPECT_EQ(host->Splitter()->orientation(), Qt::Horizontal);
    EXPECT_FALSE(a->DockSite());
    EXPECT_FALSE(b->DockSite());
    EXPECT_EQ(b->UndockWidth(), 200);
    EXPECT_EQ(b->UndockHeight(), 150);

    // B floats where its client area is, at its undocked size; the host of one is closed and
    // A floats too.
    const QPoint bOnScreen = b->mapToGlobal(QPoint(0, 0));
    host->FloatClient(b.get());
    EXPECT_TRUE(b->isWindow());
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->DockSite());
    EXPECT_EQ(b->frameGeometry(), QRect(bOnScreen, QSize(200, 150)));
    QPointer<TDockHost> watch(host);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 20000)) << "the emptied host is freed";
    EXPECT_TRUE(a->isWindow());
    EXPECT_TRUE(a->Floating());
    EXPECT_EQ(a->frameGeometry().size(), QSize(300, 200));

    // Docked again, this time below; the host takes A's place.
    const QRect aBounds = a->frameGeometry();
    auto* again = qobject_cast<TConjoinDockHost*>(a->DockClient(b.get(), QPoint(150, 195)));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Splitter()->orientation(), Qt::Vertical);
    EXPECT_EQ(again->Clients(), (QList<TDockableForm*>{a.get(), b.get()}));
    EXPECT_EQ(again->frameGeometry(), aBounds);
}

TEST_F(DockingTest, DropsOnlyOntoAWindowWithDockingEnabled)
{
    auto a = Okno("A", QRect(100, 100, 300, 200), fbhStandard);
    auto b = Okno("B", QRect(500, 100, 200, 150), fbhDocking);
    QRect preview;
    EXPECT_FALSE(a->FormDockOver(b.get(), QPoint(150, 100), &preview));
    a->SetFormBehaviour(fbhDocking);
    EXPECT_TRUE(a->FormDockOver(b.get(), QPoint(150, 100), &preview));
    // The centre fifth of the client area, on the screen.
    const int w = a->width() / 5, h = a->height() / 5;
    EXPECT_EQ(preview, QRect(a->mapToGlobal(QPoint(w, h)), QSize(3 * w, 3 * h)));
    QWidget plain;
    EXPECT_FALSE(a->FormDockOver(&plain, QPoint(150, 100), &preview));
    EXPECT_EQ(a->DockClient(&plain, QPoint(150, 100)), nullptr);
}

TEST_F(DockingTest, ClosingAHostOfFourFloatsAllFourAndFreesIt)
{
    auto a = Okno("A", QRect(100, 100, 300, 200), fbhDocking);
    auto b = Okno("B", QRect(500, 100, 200, 150), fbhDocking);
    auto c = Okno("C", QRect(500, 300, 200, 150), fbhDocking);
    auto d = Okno("D", QRect(500, 500, 200, 150), fbhDocking);
    auto* host = qobject_cast<TTabDockHost*>(a->DockClient(b.get(), QPoint(150, 100)));
    ASSERT_NE(host, nullptr);
    host->Dock(c.get());
    host->Dock(d.get());
    QPointer<TDockHost> watch(host);
    host->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 20000)) << "the closed host is freed";
    for (TDockableForm* f : {a.get(), b.get(), c.get(), d.get()}) {
        EXPECT_TRUE(f->isWindow()) << f->objectName().toStdString();
        EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
    }
    EXPECT_EQ(c->frameGeometry().size(), QSize(200, 150));
}

TEST_F(DockingTest, ClosingADockedWindowHidesItAndAHostLeftWithOneVisible)
{
    auto a = Okno("A", QRect(100, 100, 300, 200), fbhDocking);
    auto b = Okno("B", QRect(500, 100, 200, 150), fbhDocking);
    auto* host = qobject_cast<TConjoinDockHost*>(a->DockClient(b.get(), QPoint(295, 100)));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle(), QStringLiteral("A , B "));
    b->close();
    EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(host->windowTitle(), QStringLiteral("A "));
    // Still docked: it comes back inside its host.
    EXPECT_EQ(b->HostDockSite(), host);
}

// Only the author's drag of a window by its frame docks it. A window shown, or moved by the
// window manager or a program, with the pointer resting in the middle of another (where a drop
// would make tabs) stays floating once every drop that could have been waiting is due.
TEST_F(DockingTest, AWindowShownOrMovedWithoutADragStaysFloating)
{
    struct Case {
        const char* name;
        bool shown; // shown there (the window manager places it); else moved there while shown
    } cases[] = {{"shown with the pointer over the other", true}, {"moved with no button held", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = Okno("A", QRect(100, 100, 300, 200), fbhDocking);
        auto b = Okno("B", QRect(500, 300, 200, 150), fbhDocking);
        QCursor::setPos(a->mapToGlobal(QPoint(a->width() / 2, a->height() / 2)));
        if (c.shown) {
            b->hide();
            b->show();
        }
        b->move(180, 150);
        // Every drop waits 300 ms after the last move.
        QTest::qWait(1000);
        EXPECT_TRUE(b->Floating());
        EXPECT_TRUE(a->Floating());
        EXPECT_TRUE(TDockHost::Instances().isEmpty());
    }
}

// The host of a drop takes the place of the window dropped onto and grows to what the forms
// need; at the screen's edge it grows into the screen, never past the edge of its work area.
TEST_F(DockingTest, TheHostOfADropGrowsIntoTheScreenNotPastItsEdge)
{
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QPoint bod; // in A's client area
    } cases[] = {{"centre", {130, 100}}, {"left", {5, 100}}, {"top", {130, 5}}, {"right", {255, 100}},
                 {"bottom", {130, 195}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A at the top right corner of the work area; B needs more room than A has.
        auto a = Okno("A", QRect(plocha.right() - 259, plocha.top(), 260, 200), fbhDocking);
        auto b = Okno("B", QRect(100, 300, 200, 150), fbhDocking);
        b->setMinimumSize(420, 240);
        TDockHost* host = a->DockClient(b.get(), c.bod);
        ASSERT_NE(host, nullptr);
        const QRect ram = host->frameGeometry();
        EXPECT_TRUE(plocha.contains(ram)) << ram.x() << "," << ram.y() << " " << ram.width() << "x" << ram.height();
        EXPECT_GE(ram.width(), 420);
        EXPECT_GE(ram.height(), 240);
        // Against the edge it stood at.
        EXPECT_EQ(ram.right(), plocha.right());
        EXPECT_EQ(ram.top(), plocha.top());
        EXPECT_GE(b->width(), 420);
        EXPECT_GE(b->height(), 240);
        // The forms docked in the host go with it.
        static_cast<void>(a.release());
        static_cast<void>(b.release());
        delete host;
    }
}

// ---- magnetic ----

TEST(MagneticForm, SnapsToAnotherWindowWhenMovedNearItAndAttaches)
{
    auto a = Okno("A", QRect(300, 300, 200, 100), fbhMagnetic);
    auto b = Okno("B", QRect(300, 600, 100, 50), fbhMagnetic);
    for (auto* f : {a.get(), b.get()})
        f->ScreenAttract.Active = false;
    // The user drags B so that its top edge comes 10 pixels below A's bottom edge.
    b->move(320, 410);
    EXPECT_EQ(b->pos(), QPoint(320, 400));
    EXPECT_TRUE(b->IsAttached(a.get()));
    EXPECT_TRUE(a->IsAttached(b.get()));
    // 11 pixels: no snap, and the windows part.
    b->move(320, 411);
    EXPECT_EQ(b->pos(), QPoint(320, 411));
    EXPECT_FALSE(b->IsAttached(a.get()));
    EXPECT_FALSE(a->IsAttached(b.get()));
}

TEST(MagneticForm, StandardWindowsDoNotSnap)
{
    auto a = Okno("A", QRect(300, 300, 200, 100), fbhStandard);
    auto b = Okno("B", QRect(300, 600, 100, 50), fbhStandard);
    b->ScreenAttract.Active = true;
    b->move(5, 410);
    EXPECT_EQ(b->pos(), QPoint(5, 410));
    EXPECT_FALSE(b->IsAttached(a.get()));
}

TEST(MagneticForm, ThreeStickyWindowsInARingMoveTogetherByTheDragDelta)
{
    // A left of B, C below both: each touches the other two.
    auto a = Okno("A", QRect(100, 100, 100, 100), fbhMagnetic);
    auto b = Okno("B", QRect(200, 100, 100, 100), fbhMagnetic);
    auto c = Okno("C", QRect(100, 200, 200, 100), fbhMagnetic);
    for (auto* f : {a.get(), b.get(), c.get()}) {
        f->ScreenAttract.Active = false;
        f->AttachTouching();
        f->SetSticky(true);
    }
    ASSERT_TRUE(a->IsAttached(b.get()) && a->IsAttached(c.get()) && b->IsAttached(c.get()));

    int bMoves = 0, cMoves = 0;
    struct Counter : QObject {
        int& n;
        Counter(int& n) : n(n) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Move)
                ++n;
            return false;
        }
    } countB(bMoves), countC(cMoves);
    b->installEventFilter(&countB);
    c->installEventFilter(&countC);

    a->move(a->x() + 37, a->y() - 23);
    EXPECT_EQ(a->pos(), QPoint(137, 77));
    EXPECT_EQ(b->pos(), QPoint(237, 77));
    EXPECT_EQ(c->pos(), QPoint(137, 177));
    EXPECT_EQ(bMoves, 1);
    EXPECT_EQ(cMoves, 1);
    EXPECT_TRUE(a->MoveOrigin().isEmpty() && b->MoveOrigin().isEmpty() && c->MoveOrigin().isEmpty());
    EXPECT_EQ(a->MoveDepth() + b->MoveDepth() + c->MoveDepth(), 0);
    // The group stays together.
    EXPECT_TRUE(a->IsAttached(b.get()) && a->IsAttached(c.get()) && b->IsAttached(c.get()));
}

TEST(MagneticForm, TheMenuItemTogglesStickyAndItsCheckMark)
{
    auto a = Okno("A", QRect(100, 100, 100, 100), fbhStandard);
    EXPECT_FALSE(a->MenuItemInserted());
    a->SetFormBehaviour(fbhMagnetic);
    ASSERT_TRUE(a->MenuItemInserted());
    const QList<QAction*> items = a->SystemMenu()->actions();
    ASSERT_GE(items.size(), 7);
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[6]->text(), QStringLiteral("Přilepit sousední okna"));

    QSignalSpy spy(a.get(), &TMagneticDockableForm::StateChanged);
    items[6]->trigger();
    EXPECT_TRUE(a->Sticky());
    EXPECT_TRUE(items[6]->isChecked());
    items[6]->trigger();
    EXPECT_FALSE(a->Sticky());
    EXPECT_FALSE(items[6]->isChecked());
    EXPECT_EQ(spy.count(), 2);

    a->SetFormBehaviour(fbhDocking);
    EXPECT_FALSE(a->MenuItemInserted());
    EXPECT_EQ(a->SystemMenu()->actions().size(), items.size() - 2);
}

TEST(MagneticForm, BehaviourSwitchesTheAttractions)
{
    auto a = Okno("A", QRect(100, 100, 100, 100), fbhMagnetic);
    EXPECT_TRUE(a->FormAttract.Active);
    EXPECT_FALSE(a->DockingEnabled());
    a->SetFormBehaviour(fbhDocking);
    EXPECT_FALSE(a->FormAttract.Active);
    EXPECT_FALSE(a->ScreenAttract.Active);
    EXPECT_TRUE(a->DockingEnabled());
    a->ScreenAttract.Active = true;
    a->SetFormBehaviour(fbhMagnetic);
    EXPECT_TRUE(a->ScreenAttract.Active); // magnetic leaves screen snapping as it is
}

TEST(MagneticForm, ADestroyedWindowLeavesItsGroup)
{
    auto a = Okno("A", QRect(100, 100, 100, 100), fbhMagnetic);
    auto b = Okno("B", QRect(200, 100, 100, 100), fbhMagnetic);
    a->AttachTouching();
    ASSERT_TRUE(b->IsAttached(a.get()));
    a.reset();
    EXPECT_FALSE(b->HasAttached());
    EXPECT_TRUE(b->AttachedForms().isEmpty());
}

} // namespace
