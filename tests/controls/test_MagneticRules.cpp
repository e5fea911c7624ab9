// The window-less rules of the tool windows: drop zones, the nearest neighbour of each edge,
// snapping while moving and attaching after a move.
#include "MagneticRules.h"

#include <gtest/gtest.h>

namespace {

struct ZoneCase {
    QPoint bod;
    TDockZone zone;
};

TEST(DockZoneAt, ZonesOfA200By100ClientArea)
{
    // w = 40, h = 20; the zones are half-open and tested left, top, right, bottom, centre.
    const ZoneCase cases[] = {
        {{0, 0}, dzLeft},      {{39, 99}, dzLeft},    {{40, 0}, dzTop},       {{159, 19}, dzTop},
        {{160, 0}, dzRight},   {{199, 99}, dzRight},  {{199, 0}, dzRight},    {{40, 80}, dzBottom},
        {{159, 99}, dzBottom}, {{40, 20}, dzCenter},  {{159, 79}, dzCenter},  {{100, 50}, dzCenter},
        {{200, 50}, dzZadna},  {{-1, 50}, dzZadna},   {{100, 100}, dzZadna},
    };
    for (const ZoneCase& c : cases)
        EXPECT_EQ(DockZoneAt(c.bod, 200, 100).Zone, c.zone) << c.bod.x() << "," << c.bod.y();
}

TEST(DockZoneAt, PreviewIsTheHalfOrTheCentreTheDropWouldTake)
{
    EXPECT_EQ(DockZoneAt({5, 50}, 201, 101).Preview, QRect(0, 0, 100, 101));
    EXPECT_EQ(DockZoneAt({100, 5}, 201, 101).Preview, QRect(0, 0, 201, 50));
    EXPECT_EQ(DockZoneAt({195, 50}, 201, 101).Preview, QRect(100, 0, 101, 101));
    EXPECT_EQ(DockZoneAt({100, 95}, 201, 101).Preview, QRect(0, 50, 201, 51));
    EXPECT_EQ(DockZoneAt({100, 50}, 201, 101).Preview, QRect(40, 20, 120, 60));
    EXPECT_TRUE(DockZoneAt({300, 50}, 201, 101).Preview.isEmpty());
}

TEST(DockZoneAt, TheFifthColumnIsNeverLeftAndTheLastColumnAlwaysRight)
{
    for (int W : {5, 9, 10, 123, 640})
        for (int y = 0; y < 100; ++y) {
            EXPECT_NE(DockZoneAt({W / 5, y}, W, 100).Zone, dzLeft) << W << " " << y;
            EXPECT_EQ(DockZoneAt({W - 1, y}, W, 100).Zone, dzRight) << W << " " << y;
        }
}

// ---- neighbours and snapping ----

TOkraje Okno(int x, int y, int w, int h) { return TOkraje::Z(QRect(x, y, w, h)); }

struct SnapCase {
    const char* name;
    TOkraje proposed;
    TOkraje expected;
};

TEST(PrichytPriPosunu, SnapsToTheNearestEdgeWithinTheGripDistance)
{
    // One neighbour at 300,300 of 200 x 100; the moving window is 100 x 50.
    const std::vector<TKandidat> others{{QRect(300, 300, 200, 100)}};
    const TFormAttract forms;
    TScreenAttract screen;
    screen.Active = false;
    const SnapCase cases[] = {
        {"top 10 below the bottom edge snaps", Okno(320, 410, 100, 50), Okno(320, 400, 100, 50)},
        {"top 11 below does not", Okno(320, 411, 100, 50), Okno(320, 411, 100, 50)},
        {"top 10 above the bottom edge snaps too", Okno(320, 390, 100, 50), Okno(320, 400, 100, 50)},
        {"bottom 7 above the top edge", Okno(320, 243, 100, 50), Okno(320, 250, 100, 50)},
        {"right edge 4 right of the left edge", Okno(204, 320, 100, 50), Okno(200, 320, 100, 50)},
        {"left edge 9 left of the right edge", Okno(491, 320, 100, 50), Okno(500, 320, 100, 50)},
        {"25 of horizontal overlap is enough", Okno(475, 405, 100, 50), Okno(475, 400, 100, 50)},
        {"24 of horizontal overlap is not", Okno(476, 405, 100, 50), Okno(476, 405, 100, 50)},
        {"overlap at the left side", Okno(225, 405, 100, 50), Okno(225, 400, 100, 50)},
        {"too little overlap at the left side", Okno(224, 405, 100, 50), Okno(224, 405, 100, 50)},
        {"diagonally beyond the corner nothing snaps", Okno(505, 405, 100, 50), Okno(505, 405, 100, 50)},
    };
    for (const SnapCase& c : cases) {
        const auto sousede = NajdiSousedy(c.proposed, others, forms.DeadZone);
        EXPECT_EQ(PrichytPriPosunu(c.proposed, sousede, others, forms, screen, QSize(1024, 768)), c.expected)
            << c.name;
    }
}

TEST(PrichytPriPosunu, ScreenEdgesOnlyWithBothAttractionsOn)
{
    const std::vector<TKandidat> none;
    const std::array<TSoused, 4> noNeighbours{};
    const QSize obrazovka(1024, 768);
    const TOkraje nearTopLeft = Okno(8, -10, 100, 50);
    const TOkraje nearBottomRight = Okno(1024 - 100 + 10, 768 - 50 - 9, 100, 50);

    TFormAttract forms;
    TScreenAttract screen;
    EXPECT_EQ(PrichytPriPosunu(nearTopLeft, noNeighbours, none, forms, screen, obrazovka), Okno(0, 0, 100, 50));
    EXPECT_EQ(PrichytPriPosunu(nearBottomRight, noNeighbours, none, forms, screen, obrazovka),
              Okno(924, 718, 100, 50));
    EXPECT_EQ(PrichytPriPosunu(Okno(11, 11, 100, 50), noNeighbours, none, forms, screen, obrazovka),
              Okno(11, 11, 100, 50));

    screen.BorderLeft = false;
    EXPECT_EQ(PrichytPriPosunu(nearTopLeft, noNeighbours, none, forms, screen, obrazovka), Okno(8, 0, 100, 50));

    // Magnetic with screen attraction off, or screen attraction on without the magnetic
    // behaviour: no screen edge snaps.
    screen = {};
    screen.Active = false;
    EXPECT_EQ(PrichytPriPosunu(nearTopLeft, noNeighbours, none, forms, screen, obrazovka), nearTopLeft);
    screen.Active = true;
    forms.Active = false;
    EXPECT_EQ(PrichytPriPosunu(nearTopLeft, noNeighbours, none, forms, screen, obrazovka), nearTopLeft);
}

TEST(PrichytPriPosunu, AWindowSnapOverridesTheScreenSnapOnTheSameAxis)
{
    // A neighbour whose bottom edge lies at 15: the top edge snaps to the screen (0), then to
    // the neighbour (15) found on the proposed rectangle.
    const std::vector<TKandidat> others{{QRect(0, -85, 300, 100)}};
    const TFormAttract forms;
    const TScreenAttract screen;
    const TOkraje R = Okno(50, 6, 100, 50);
    const auto sousede = NajdiSousedy(R, others, forms.DeadZone);
    EXPECT_EQ(PrichytPriPosunu(R, sousede, others, forms, screen, QSize(1024, 768)), Okno(50, 15, 100, 50));
}

TEST(NajdiSousedy, KeepsTheFirstOfEquallyNearCandidatesAndTakesAStrictlyNearerOne)
{
    const TOkraje R = Okno(100, 100, 100, 100);
    const std::vector<TKandidat> kandidati{
        {QRect(100, 0, 100, 95)},  // bottom at 95: 5 above R's top
        {QRect(120, 0, 100, 95)},  // the same distance: the first stays
        {QRect(205, 100, 50, 50)}, // left edge 5 right of R's right edge
        {QRect(203, 120, 50, 50)}, // strictly nearer: replaces it
    };
    const auto s = NajdiSousedy(R, kandidati, 25);
    EXPECT_EQ(s[hrTop].Index, 0);
    EXPECT_EQ(s[hrTop].Vzdalenost, 5);
    EXPECT_EQ(s[hrRight].Index, 3);
    EXPECT_EQ(s[hrRight].Vzdalenost, 3);
    // Every candidate overlapping on an axis is some edge's candidate, however far.
    EXPECT_EQ(s[hrBottom].Index, 0);
    EXPECT_EQ(s[hrLeft].Index, 3);
    EXPECT_EQ(s[hrLeft].Vzdalenost, 153);
}

TEST(DotykajiciSe, AttachesWithinOnePixelOnly)
{
    const TOkraje R = Okno(100, 100, 100, 100);
    struct Case {
        QRect other;
        bool attached;
    } cases[] = {
        {QRect(100, 0, 100, 100), true},   // touching above
        {QRect(100, 0, 100, 99), true},    // 1 pixel apart
        {QRect(100, 0, 100, 98), false},   // 2 pixels apart
        {QRect(201, 100, 50, 50), true},   // 1 pixel right
        {QRect(202, 100, 50, 50), false},  // 2 pixels right
        {QRect(100, 200, 100, 100), true}, // touching below
    };
    for (const Case& c : cases) {
        const std::vector<TKandidat> kandidati{{c.other}};
        TFormAttract forms;
        const auto sousede = NajdiSousedy(R, kandidati, forms.DeadZone);
        EXPECT_EQ(!DotykajiciSe(sousede, forms).empty(), c.attached) << c.other.x() << "," << c.other.y();
        forms.Active = false;
        EXPECT_TRUE(DotykajiciSe(sousede, forms).empty());
    }
}

// ---- dock hosts ----

// A host takes the frame of the window it replaces, grows to what its forms need and is moved
// back onto the work area where that leaves it past an edge.
TEST(MistoDockHostu, TakesTheTargetsPlaceGrowsToTheNeedAndStaysOnTheWorkArea)
{
    const QRect plocha(0, 0, 1280, 1024);
    struct Case {
        const char* name;
        QRect misto;
        QSize potreba;
        QRect plocha;
        QRect cekane;
    } cases[] = {
        {"fits where it stands", QRect(100, 100, 300, 200), QSize(200, 100), plocha, QRect(100, 100, 300, 200)},
        {"grows right and down in place", QRect(100, 100, 260, 200), QSize(464, 175), plocha, QRect(100, 100, 464, 200)},
        // The page list at the top right corner, the test check dropped in its middle.
        {"grown past the right edge", QRect(1020, 20, 260, 175), QSize(464, 175), plocha, QRect(816, 20, 464, 175)},
        {"grown past the bottom edge", QRect(10, 900, 300, 100), QSize(300, 220), plocha, QRect(10, 804, 300, 220)},
        {"title bar above the screen", QRect(500, -30, 300, 200), QSize(0, 0), plocha, QRect(500, 0, 300, 200)},
        {"left of the screen", QRect(-50, 300, 300, 200), QSize(0, 0), plocha, QRect(0, 300, 300, 200)},
        {"below a panel at the top of the screen", QRect(200, 10, 300, 200), QSize(0, 0), QRect(0, 30, 1280, 994),
         QRect(200, 30, 300, 200)},
        {"a work area that does not start at the corner", QRect(1900, 700, 300, 200), QSize(400, 0),
         QRect(1280, 0, 800, 600), QRect(1680, 400, 400, 200)},
        {"needs more than the work area", QRect(600, 500, 300, 200), QSize(1500, 1100), plocha, plocha},
        {"larger than the work area itself", QRect(-10, -10, 1400, 1100), QSize(0, 0), plocha, plocha},
        {"no screen known: grows in place", QRect(1020, 20, 260, 175), QSize(464, 175), QRect(), QRect(1020, 20, 464, 175)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MistoDockHostu(c.misto, c.potreba, c.plocha), c.cekane) << c.name;
}

// Whatever window is replaced, wherever on the screen, and whatever the forms need: the host's
// frame lies inside the work area and holds what the forms need wherever the work area does.
TEST(MistoDockHostu, TheFrameIsInsideTheWorkAreaWhereverTheTargetStands)
{
    const QRect plocha(0, 0, 1024, 768);
    for (int x = -300; x <= 1100; x += 50)
        for (int y = -100; y <= 800; y += 50)
            for (const QSize potreba : {QSize(0, 0), QSize(464, 175), QSize(582, 175), QSize(900, 300), QSize(1100, 800)}) {
                const QRect misto(x, y, 260, 200);
                const QRect r = MistoDockHostu(misto, potreba, plocha);
                ASSERT_TRUE(plocha.contains(r)) << x << "," << y << " " << potreba.width() << "x" << potreba.height();
                ASSERT_EQ(r.size(), misto.size().expandedTo(potreba).boundedTo(plocha.size()));
                if (plocha.contains(QRect(misto.topLeft(), r.size()))) {
                    ASSERT_EQ(r.topLeft(), misto.topLeft()) << "moved while it fits where it stands";
                }
            }
}

} // namespace
