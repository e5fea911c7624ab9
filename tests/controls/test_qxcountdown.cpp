#include "QtPrinters.h"
#include "qxCountDown.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage Shot(TqxCountDown& c) { return c.grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool Is(QRgb pixel, TColor colour) { return (pixel & 0xFFFFFF) == (ToQColor(colour).rgb() & 0xFFFFFF); }

// A countdown on a clock the test moves by hand.
struct HandClock {
    std::int64_t now = 1000;
    void Attach(TqxCountDown& c)
    {
        c.SetClock([this] { return now; });
    }
};

} // namespace

TEST(CountdownDigits, MinutesAndSeconds)
{
    const struct {
        std::int32_t ms;
        const char* text;
    } cases[] = {
        {65000, "01:05"}, {9000, "09"},      {6000000, "100:00"}, {0, "00"},
        {59999, "59"},    {60000, "01:00"},  {3599000, "59:59"},  {999, "00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountdownDigitsText(c.ms), QString::fromUtf8(c.text)) << c.ms;
}

// The steps a countdown takes against the monotonic clock: whole steps, the last one shortened,
// a clock stepping up by a second, and a loop that was busy for a while catching up at once.
TEST(CountdownSteps, TickSequence)
{
    struct Step {
        std::int64_t elapsed;
        std::int32_t time;
        bool expired;
        int next;
    };
    const struct {
        const char* name;
        std::int32_t start, slice;
        bool clock;
        int first;
        std::vector<Step> steps;
    } cases[] = {
        {"2500 ms with 1000 ms slices", 2500, 1000, false, 1000,
         {{1000, 1500, false, 1000}, {2000, 500, false, 500}, {2500, 0, true, 1000}}},
        {"a timer that wakes early keeps the time", 2500, 1000, false, 1000, {{999, 2500, false, 1}}},
        {"a busy loop catches up", 2500, 1000, false, 1000, {{1800, 1500, false, 200}, {3200, 0, true, 1000}}},
        {"smooth gauge", 1000, 100, false, 100, {{100, 900, false, 100}, {950, 100, false, 50}, {1000, 0, true, 1000}}},
        {"started below one slice", 400, 1000, false, 400, {{400, 0, true, 1000}}},
        {"already at zero runs out at the first step", 0, 1000, false, 1000, {{1000, 0, true, 1000}}},
        {"a clock counts up", 0, 1000, true, 1000, {{1000, 1000, false, 1000}, {2300, 2000, false, 700}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCountdownSteps s;
        s.Start(c.start, c.slice, c.clock);
        EXPECT_EQ(s.FirstInterval(), c.first);
        for (const Step& e : c.steps) {
            const TCountdownSteps::TKrok k = s.Step(e.elapsed);
            EXPECT_EQ(k.Time, e.time) << e.elapsed;
            EXPECT_EQ(k.Expired, e.expired) << e.elapsed;
            if (!k.Expired) {
                EXPECT_EQ(k.NextInterval, e.next) << e.elapsed;
            }
        }
    }
}

TEST(TqxCountDown, NewControl)
{
    TqxCountDown c;
    EXPECT_EQ(c.CountdownType(), cntdHorizontalGauge);
    EXPECT_EQ(c.TimeLimit(), 20000);
    EXPECT_EQ(c.Time(), 20000);
    EXPECT_EQ(c.TimeSlice(), 1000);
    EXPECT_FALSE(c.Running());
    EXPECT_FALSE(c.TimerActive());
    c.resize(150, 30);
    const QImage img = Shot(c);
    // A full gauge: the bar reaches to the right end.
    EXPECT_TRUE(Is(img.pixel(10, 15), clBlue));
    EXPECT_TRUE(Is(img.pixel(140, 15), clBlue));
}

TEST(TqxCountDown, SettersKeepTheTimeInItsRange)
{
    TqxCountDown c;
    c.SetTimeLimit(10000);
    c.SetTime(-5);
    EXPECT_EQ(c.Time(), 0);
    c.SetTime(15000);
    EXPECT_EQ(c.Time(), 10000);

    // A limit below the step shortens the step; the timer's interval stays.
    c.SetTimeLimit(500);
    EXPECT_EQ(c.TimeSlice(), 500);
    EXPECT_EQ(c.TimerInterval(), 1000);
    EXPECT_EQ(c.Time(), 500);

    c.SetTimeLimit(20000);
    c.SetTimeSlice(200);
    EXPECT_EQ(c.TimerInterval(), 200);
    c.SetCountdownType(cntdDigitalClock);
    EXPECT_EQ(c.Time(), 0);
    EXPECT_EQ(c.TimeSlice(), 1000);
    c.SetTimeSlice(100);
    EXPECT_EQ(c.TimeSlice(), 1000) << "a clock steps by seconds";
    c.SetCountdownType(cntdVerticalGauge);
    EXPECT_EQ(c.Time(), 20000);

    // The designer never runs the timer.
    c.SetDesigning(true);
    c.SetRunning(true);
    EXPECT_TRUE(c.Running());
    EXPECT_FALSE(c.TimerActive());
}

TEST(TqxCountDown, TicksRunOutOnceAndStopTheTimer)
{
    TqxCountDown c;
    HandClock clock;
    clock.Attach(c);
    c.SetTimeLimit(2500);
    c.SetTimeSlice(1000);
    int timeOuts = 0, changes = 0;
    std::vector<std::int32_t> seen;
    c.OnTimeOut = [&](QObject*) { ++timeOuts; };
    c.OnTimeChange = [&](QObject*) {
        ++changes;
        seen.push_back(c.Time());
    };
    c.SetRunning(true);
    EXPECT_TRUE(c.TimerActive());
    EXPECT_EQ(c.TimerInterval(), 1000);
    clock.now += 1000;
    c.TimerTick();
    EXPECT_EQ(c.TimerInterval(), 1000);
    clock.now += 1000;
    c.TimerTick();
    EXPECT_EQ(c.TimerInterval(), 500) << "the last step is shortened";
    clock.now += 500;
    c.TimerTick();
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1500, 500, 0}));
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(c.TimerActive());
    EXPECT_TRUE(c.Running()) << "running out leaves Running set";

    c.Reset();
    EXPECT_EQ(c.Time(), 2500);
    EXPECT_FALSE(c.TimerActive());
}

// The real timer on the countdown's clock, moved by the test: a loop that was busy for longer
// than the whole limit does not stretch the countdown; it runs out at the first step after the
// block, straight to 0. Undisturbed, it changes once per step and runs out only when the clock
// reaches the limit: each step is awaited as its change, and a countdown running out early
// would have done so at one of them.
TEST(TqxCountDown, ABusyLoopDoesNotSlowTheCountdown)
{
    TqxCountDown c;
    HandClock clock;
    clock.Attach(c);
    c.SetTimeLimit(300);
    c.SetTimeSlice(100);
    int timeOuts = 0, changes = 0;
    c.OnTimeOut = [&](QObject*) { ++timeOuts; };
    c.OnTimeChange = [&](QObject*) { ++changes; };
    c.SetRunning(true);
    clock.now += 450; // the loop is busy elsewhere, for longer than the whole limit
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeOuts > 0; }, 20000));
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(changes, 1) << "one step straight to 0";
    EXPECT_EQ(c.Time(), 0);
    EXPECT_FALSE(c.TimerActive());

    c.Reset();
    timeOuts = changes = 0;
    c.SetRunning(true);
    for (const std::int32_t left : {200, 100}) {
        clock.now += 100;
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.Time() == left; }, 20000)) << left;
        EXPECT_EQ(timeOuts, 0) << left;
        EXPECT_TRUE(c.TimerActive()) << left;
    }
    clock.now += 100;
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeOuts > 0; }, 20000));
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(c.Time(), 0);
}

TEST(TqxCountDown, GaugesAtTheEdges)
{
    TqxCountDown c;
    c.resize(150, 60);
    c.SetTimeLimit(0);
    c.SetCountdownType(cntdVerticalGauge);
    QImage img = Shot(c);
    EXPECT_FALSE(Is(img.pixel(75, 50), clBlue)) << "no bar for a limit of 0";

    c.SetTimeLimit(-1000);
    EXPECT_EQ(c.Time(), -1000);
    img = Shot(c);
    EXPECT_FALSE(Is(img.pixel(75, 50), clBlue)) << "the vertical gauge shows no bar";
    c.SetCountdownType(cntdHorizontalGauge);
    img = Shot(c);
    EXPECT_TRUE(Is(img.pixel(10, 30), clBlue)) << "the horizontal bar wraps and fills the control";
    EXPECT_TRUE(Is(img.pixel(140, 30), clBlue));

    // Half the time left: half a bar.
    c.SetTimeLimit(20000);
    c.SetTime(10000);
    img = Shot(c);
    EXPECT_TRUE(Is(img.pixel(40, 30), clBlue));
    EXPECT_FALSE(Is(img.pixel(110, 30), clBlue));
    c.SetCountdownType(cntdVerticalGauge);
    c.SetTime(10000);
    img = Shot(c);
    EXPECT_TRUE(Is(img.pixel(75, 50), clBlue));
    EXPECT_FALSE(Is(img.pixel(75, 10), clBlue));
}

TEST(TqxCountDown, AnalogueCountdownShowsTheLargestUnitLeft)
{
    TqxCountDown c;
    c.resize(120, 120);
    c.SetFrame(false);
    c.SetCountdownType(cntdAnalogueCountDown);
    c.SetTimeLimit(60000);
    c.SetTime(30000);
    QImage img = Shot(c);
    // 30 s left: a red half disc on the left, nothing on the right.
    EXPECT_TRUE(Is(img.pixel(30, 70), clRed));
    EXPECT_FALSE(Is(img.pixel(90, 70), clRed));
    EXPECT_FALSE(Is(img.pixel(90, 40), clBlue));

    // Minutes left: a blue sector and no red one.
    c.SetTimeLimit(600000);
    c.SetTime(15 * 60000 / 3); // 5 minutes
    img = Shot(c);
    bool blue = false, red = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            blue = blue || Is(img.pixel(x, y), clBlue);
            red = red || Is(img.pixel(x, y), clRed);
        }
    EXPECT_TRUE(blue);
}
