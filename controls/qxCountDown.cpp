/*
 * Runs and paints the countdown control. TCountdownSteps turns the time since a start moment into
 * the whole-step time to show, and into the wait before the next look. The widget keeps the shown
 * time in m_time and the start moment in m_start. Setters that change the time or the step call
 * rebase, so measuring starts again from the current time at the current moment. A single-shot
 * timer calls TimerTick, which updates m_time, schedules the next tick itself and fires the
 * events. Paint picks the gauge, digit or dial drawing by type.
 */
#include "qxCountDown.h"

#include "Utils_komp.h"

#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr long double kPi = 3.14159265358979323846L;

// Rounding to the nearest integer, halves to even.
int Rnd(long double v) { return static_cast<int>(std::nearbyint(v)); }

// Counts milliseconds from the first call, so only differences between two readings mean anything.
std::int64_t monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// Pads one digit to two, so 7 gives "07"; longer numbers keep all their digits.
QString twoDigits(std::int32_t v)
{
    QString s = QString::number(v);
    return s.size() == 1 ? QStringLiteral("0") + s : s;
}

void line(QPainter& p, int x1, int y1, int x2, int y2)
{
    // The end point is not drawn, as the platform's line drawing leaves it out.
    if (x1 == x2 && y1 == y2)
        return;
    const int dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0);
    const int dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
    // Horizontal and vertical lines stop one pixel short of the end, so (2,1)-(2,7) draws up to
    // (2,6). Diagonal lines are drawn whole.
    if (dx == 0 || dy == 0)
        p.drawLine(x1, y1, x2 - dx, y2 - dy);
    else
        p.drawLine(x1, y1, x2, y2);
}

// The pen and brush of one part of a dial.
void pen(QPainter& p, TColor colour, int width, QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver)
{
    QPen pen(ToQColor(colour));
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // The composition mode stays set on the painter for later drawing until something sets it
    // again.
    p.setCompositionMode(mode);
}

} // namespace

QString CountdownDigitsText(std::int32_t timeMs)
{
    // Integer division drops partial seconds: 65000 gives "01:05", 9000 gives "09" and 59999 gives
    // "59".
    const std::int32_t minutes = timeMs / 60000;
    const std::int32_t seconds = (timeMs / 1000) % 60;
    if (minutes < 1)
        return twoDigits(seconds);
    return twoDigits(minutes) + u':' + twoDigits(seconds);
}

// ---------------------------------------------------------------------------------------------

void TCountdownSteps::Start(std::int32_t time, std::int32_t slice, bool clock)
{
    m_base = time;
    // A step of at least 1 ms keeps the divisions in Step from dividing by zero.
    m_slice = std::max<std::int32_t>(slice, 1);
    m_clock = clock;
}

int TCountdownSteps::FirstInterval() const
{
    if (m_clock)
        return 1000;
    // A countdown shorter than one step waits its whole time, so base 500 with step 1000 waits
    // 500. Otherwise it waits one step, which is also the case when base is 0 or less.
    return m_base > 0 && m_base < m_slice ? m_base : m_slice;
}

TCountdownSteps::TKrok TCountdownSteps::Step(std::int64_t elapsed) const
{
    TKrok k;
    // A negative elapsed time, such as one from a replaced clock, counts as zero.
    elapsed = std::max<std::int64_t>(elapsed, 0);
    if (m_clock) {
        // A clock adds whole seconds elapsed to its base and waits until the next whole second.
        // For example, base 0 and elapsed 2300 give Time 2000 and a wait of 700.
        const std::int64_t steps = elapsed / 1000;
        k.Time = static_cast<std::int32_t>(std::min<std::int64_t>(m_base + steps * 1000, INT32_MAX));
        k.NextInterval = static_cast<int>((steps + 1) * 1000 - elapsed);
        return k;
    }
    if (m_base <= 0 || elapsed >= m_base) {
        k.Time = 0;
        k.Expired = true;
        return k;
    }
    // Base 20000, step 3000 and elapsed 7500 give 2 steps, Time 14000 and a wait of 1500 until
    // 9000. At elapsed 18500 the next step is capped at 20000, so the short last step ends exactly
    // at the base.
    const std::int64_t steps = elapsed / m_slice;
    k.Time = static_cast<std::int32_t>(m_base - steps * m_slice);
    const std::int64_t next = std::min<std::int64_t>((steps + 1) * m_slice, m_base);
    k.NextInterval = static_cast<int>(std::max<std::int64_t>(next - elapsed, 1));
    return k;
}

// ---------------------------------------------------------------------------------------------

TqxCountDown::TqxCountDown(QWidget* parent) : QWidget(parent), m_now(monotonicMs)
{
    // Single-shot: each tick starts the timer again with the wait Step gives, not with a fixed
    // period.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { TimerTick(); });
    // Text effect changes repaint the control, except while Loading is set.
    m_textEffects.OnChange = [this](TTextEffects*) {
        if (!Loading)
            update();
    };
    resize(150, 30);
}

TqxCountDown::~TqxCountDown() { m_timer.stop(); }

void TqxCountDown::SetClock(std::function<std::int64_t()> now)
{
    m_now = std::move(now);
    rebase();
}

void TqxCountDown::rebase()
{
    // Measuring starts again from the time now shown. The timer restarts only if it was already
    // running, so a stopped control stays stopped.
    m_steps.Start(m_time, m_timeSlice, JeTypHodin(m_type));
    m_start = m_now();
    if (m_timer.isActive())
        m_timer.start(m_steps.FirstInterval());
}

void TqxCountDown::startTimer()
{
    m_steps.Start(m_time, m_timeSlice, JeTypHodin(m_type));
    m_start = m_now();
    // Unlike rebase, this always starts the timer.
    m_timer.start(m_steps.FirstInterval());
}

void TqxCountDown::SetCountdownType(TCountdownType type)
{
    if (type == m_type)
        return;
    m_type = type;
    // A clock starts from 0 with a one-second step. SetTimeSlice forces 1000 here because m_type
    // is already a clock.
    if (JeTypHodin(type)) {
        m_time = 0;
        SetTimeSlice(1000);
    } else {
        m_time = m_timeLimit;
    }
    rebase();
    update();
}

void TqxCountDown::SetTime(std::int32_t value)
{
    // Clamped into 0..limit, so a clock's time is capped at the limit too.
    m_time = std::max<std::int32_t>(std::min(value, m_timeLimit), 0);
    rebase();
    update();
}

void TqxCountDown::SetTimeLimit(std::int32_t value)
{
    // Stops the timer but leaves m_running as it was.
    m_timer.stop();
    m_timeLimit = value;
    if (!JeTypHodin(m_type))
        m_time = value;
    // The step may not be longer than the limit.
    if (value < m_timeSlice)
        m_timeSlice = value;
    update();
}

void TqxCountDown::SetTimeSlice(std::int32_t value)
{
    m_timeSlice = std::min(value, m_timeLimit);
    if (JeTypHodin(m_type))
        m_timeSlice = 1000;
    // The interval never drops below 1 ms, even when the limit makes the step 0.
    m_timer.setInterval(std::max<std::int32_t>(m_timeSlice, 1));
    rebase();
}

void TqxCountDown::SetRunning(bool value)
{
    m_running = value;
    // The wish is stored even in the designer, but the timer is not started there.
    if (m_designing)
        return;
    if (value)
        startTimer();
    else
        m_timer.stop();
    update();
}

void TqxCountDown::SetDesigning(bool value)
{
    m_designing = value;
    // Leaving the designer does not restart the timer; SetRunning does that.
    if (value)
        m_timer.stop();
}

void TqxCountDown::SetGaugeColor(TColor value)
{
    if (value == m_gaugeColor)
        return;
    m_gaugeColor = value;
    update();
}

void TqxCountDown::SetFrame(bool value)
{
    if (value == m_frame)
        return;
    m_frame = value;
    update();
}

void TqxCountDown::SetTransparent(bool value)
{
    if (value == m_transparent)
        return;
    m_transparent = value;
    update();
}

void TqxCountDown::SetColor(TColor value)
{
    if (value == m_color)
        return;
    m_color = value;
    update();
}

void TqxCountDown::SetFont(const TFont& font)
{
    m_font = font;
    update();
}

void TqxCountDown::SetTextEffects(const TTextEffects& value)
{
    m_textEffects.Assign(value);
    update();
}

void TqxCountDown::Reset()
{
    m_time = JeTypHodin(m_type) ? 0 : m_timeLimit;
    m_timer.stop();
    update();
}

void TqxCountDown::TimerTick()
{
    // The elapsed time is measured from the last rebase or start, so a late tick still lands on
    // the right step.
    const TCountdownSteps::TKrok k = m_steps.Step(m_now() - m_start);
    if (!k.Expired && k.Time == m_time) {
        // Woken before the step was due: look again when it is.
        m_timer.start(k.NextInterval);
        return;
    }
    m_time = k.Time;
    // On running out, OnTimeOut fires before OnTimeChange, and the timer stays off.
    if (k.Expired) {
        m_timer.stop();
        if (OnTimeOut)
            OnTimeOut(this);
    } else {
        m_timer.start(k.NextInterval);
    }
    if (OnTimeChange)
        OnTimeChange(this);
    update();
}

// ---------------------------------------------------------------------------------------------
// Painting

void TqxCountDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

void TqxCountDown::Paint(QPainter& p)
{
    // A transparent control leaves whatever is beneath it.
    if (!m_transparent)
        p.fillRect(rect(), ToQColor(m_color));
    // Combined types draw the gauge first and the digits over it. The frame is drawn last, over
    // everything.
    switch (m_type) {
    case cntdVerticalGauge: paintVerticalGauge(p); break;
    case cntdHorizontalGauge: paintHorizontalGauge(p); break;
    case cntdDigitalCountdown:
    case cntdDigitalClock: paintDigits(p); break;
    case cntdAnalogueCountDown: paintAnalogueCountdown(p); break;
    case cntdVerticalGaugeDigital:
        paintVerticalGauge(p);
        paintDigits(p);
        break;
    case cntdHorizontalGaugeDigital:
        paintHorizontalGauge(p);
        paintDigits(p);
        break;
    case cntdAnalogueClock: paintAnalogueClock(p); break;
    }
    if (m_frame)
        paintFrame(p);
}

void TqxCountDown::paintFrame(QPainter& p)
{
    // Earlier drawing may leave another composition mode or antialiasing set. The frame is two
    // nested rings, the inner one 1 px in.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing, false);
    Frame3D(p, rect(), clBtnShadow, clWindowFrame);
    Frame3D(p, rect().adjusted(1, 1, -1, -1), clBtnHighlight, clBtnShadow);
}

namespace {

// A scale tick of length n: a shadow line and a highlight line beside it, from one edge inwards.
void tick(QPainter& p, bool horizontal, int at, int edge, int inward, int n)
{
    // Two adjacent lines, shadow at the position and highlight one pixel on. An inward value of 1
    // runs down or right from the edge, and -1 runs up or left. "horizontal" means a vertical tick
    // along a horizontal gauge.
    for (int k = 0; k < 2; ++k) {
        p.setPen(ToQColor(k == 0 ? clBtnShadow : clBtnHighlight));
        const int pos = at + k;
        if (horizontal)
            line(p, pos, edge, pos, edge + inward * n);
        else
            line(p, edge, pos, edge + inward * n, pos);
    }
}

} // namespace

void TqxCountDown::paintHorizontalGauge(QPainter& p)
{
    const int W = width(), H = height();
    // The bar length is time divided by limit, scaled to W-4. With a limit of 0 or less, the time
    // is used directly. For example, W 154, limit 20000 and time 10000 give 75, so the bar is
    // filled from x 3 to 74.
    const long double len = m_timeLimit <= 0 ? static_cast<long double>(m_time) * (W - 4)
                                             : static_cast<long double>(m_time) / m_timeLimit * (W - 4);
    const int L = static_cast<std::uint16_t>(Rnd(len));
    // Bars shorter than 3 px are not drawn.
    if (L >= 3)
        p.fillRect(QRect(QPoint(3, 3), QPoint(L - 1, H - 4)), ToQColor(m_gaugeColor));
    const int lengths[4] = {6, 4, 6, 4};
    for (int i = 0; i < 4; ++i) {
        // Ticks sit at quarters, long ones at 0 and the half. With W 154, rounding halves to even
        // gives x 2, 40, 77 and 114; the final long tick is at W-4.
        const int x = Rnd(static_cast<long double>(i) * (W - 4) / 4) + 2;
        tick(p, true, x, 1, 1, lengths[i]);
        tick(p, true, x, H - 1, -1, lengths[i]);
    }
    tick(p, true, W - 4, 1, 1, 6);
    tick(p, true, W - 4, H - 1, -1, 6);
}

void TqxCountDown::paintVerticalGauge(QPainter& p)
{
    const int W = width(), H = height();
    const long double divisor = m_timeLimit <= 0 ? 1.0L : static_cast<long double>(m_timeLimit);
    // The bar fills from the bottom up to Y. For example, H 104, limit 20000 and time 5000 give
    // 25, so Y is 78. An empty gauge gives Y = H-1, and the test below then skips the fill.
    const int Y = static_cast<std::uint16_t>(H - Rnd(static_cast<long double>(m_time) / divisor * (H - 4)) - 1);
    if (H - 3 >= Y)
        p.fillRect(QRect(QPoint(3, Y), QPoint(W - 4, H - 4)), ToQColor(m_gaugeColor));
    const int lengths[4] = {6, 4, 6, 4};
    for (int i = 0; i < 4; ++i) {
        const int y = Rnd(static_cast<long double>(i) * (H - 4) / 4) + 2;
        tick(p, false, y, 1, 1, lengths[i]);
        tick(p, false, y, W - 1, -1, lengths[i]);
    }
    tick(p, false, H - 4, 1, 1, 6);
    tick(p, false, H - 4, W - 1, -1, 6);
}

void TqxCountDown::paintDigits(QPainter& p)
{
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(m_font.ToQFont());
    QRect result;
    DrawTextEffects(p, CountdownDigitsText(m_time), rect(), DT_CENTER | DT_VCENTER | DT_SINGLELINE, m_font,
                    m_textEffects, false, result);
}

void TqxCountDown::paintDial(QPainter& p, int cx, int cy, int r)
{
    const int W = width(), H = height();
    pen(p, clBlack, 1);
    p.setBrush(QColor(Qt::black));
    // Dot radius grows with the dial: r 50 gives 3. Each dot is kept inside the widget with a 1-px
    // margin.
    const int f = r / 25 + 1;
    for (int i = 0; i < 12; ++i) {
        // The angle goes up in steps of 30 degrees, so the twelve dots land on the twelve hour
        // positions.
        const long double theta = (i + 9) * 2 * kPi / 12;
        int x = cx - Rnd(r * std::cos(theta));
        int y = cy - Rnd(r * std::sin(theta));
        if (x + f + 1 > W)
            x = W - f - 1;
        if (x - f - 1 < 0)
            x = f + 1;
        if (y + f + 1 > H)
            y = H - f - 1;
        if (y - f - 1 < 0)
            y = f + 1;
        p.drawEllipse(QRect(QPoint(x - f, y - f), QPoint(x + f - 1, y + f - 1)));
    }
}

namespace {

void hand(QPainter& p, int cx, int cy, long double theta, int tail, int length)
{
    // Screen y grows downwards, so angles turn clockwise. The angle 270 degrees points up, which
    // is why the callers add 45 minutes or 9 hours. The tail reaches back past the centre.
    p.drawLine(cx - Rnd(tail * std::cos(theta)), cy - Rnd(tail * std::sin(theta)), cx + Rnd(length * std::cos(theta)),
               cy + Rnd(length * std::sin(theta)));
}

// The sector of radius R from twelve o'clock counter-clockwise to the radial at the angle.
void sector(QPainter& p, int cx, int cy, int R, long double theta)
{
    // The end of the radial in screen coordinates. The painter measures angles in sixteenths of a
    // degree.
    const int ex = Rnd(R * std::cos(theta));
    const int ey = Rnd(R * std::sin(theta));
    // Screen angles run clockwise; the painter's run counter-clockwise from three o'clock.
    long double end = std::atan2(static_cast<long double>(-ey), static_cast<long double>(ex)) * 180 / kPi;
    long double span = std::fmod(end - 90 + 720, 360);
    // A radial exactly at twelve gives a full disk, not nothing.
    if (span == 0)
        span = 360;
    p.drawPie(QRect(cx - R, cy - R, 2 * R, 2 * R), 90 * 16, Rnd(span * 16));
}

} // namespace

void TqxCountDown::paintAnalogueClock(QPainter& p)
{
    const int s = (m_time / 1000) % 60;
    const int m = (m_time / 1000 / 60) % 60;
    // Hours are not wrapped to 12, because the angle wraps by itself.
    const int h = m_time / 3600000;
    const int cx = width() / 2, cy = height() / 2;
    // The dial keeps 8 px inside half the smaller side.
    const int r = std::min(cx, cy) - 8;
    p.setRenderHint(QPainter::Antialiasing, false);
    paintDial(p, cx, cy, r);
    p.setBrush(Qt::NoBrush);
    // The second hand mixes with the pixels under it, so it shows over the dots and the other
    // hands. The mode is set back to normal at the end.
    pen(p, clRed, 1, QPainter::RasterOp_NotSourceXorDestination);
    hand(p, cx, cy, (s + 45) * 2 * kPi / 60, r * 30 / 100, r);
    pen(p, clBlue, 2);
    hand(p, cx, cy, (m + 45) * 2 * kPi / 60, 0, r * 90 / 100);
    pen(p, clBlack, 2);
    hand(p, cx, cy, (h + 9 + m / 60.0L) * 2 * kPi / 12, 0, r * 70 / 100);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TqxCountDown::paintAnalogueCountdown(QPainter& p)
{
    // Negated, so that the hands run backwards as the time runs down.
    const int s = -((m_time / 1000) % 60);
    // For example, 90000 ms gives s -30, m -1 and h 0. The minute angle is then 264 degrees, so
    // the sector is a 6-degree wedge for the one minute left.
    const int m = -((m_time / 1000 / 60) % 60);
    const int h = -(m_time / 1000 / 60 / 60);
    const int cx = width() / 2, cy = height() / 2;
    const int r = std::min(cx, cy) - 8;
    p.setRenderHint(QPainter::Antialiasing, false);
    paintDial(p, cx, cy, r);
    const long double hourAngle = (h + 9 + m / 60.0L) * 2 * kPi / 12;
    const long double minuteAngle = (m + 45) * 2 * kPi / 60;
    const long double secondAngle = (s + 45) * 2 * kPi / 60;
    // The largest unit of the time left that is not zero shows as a sector.
    if (h != 0) {
        // The hour sector is only outlined, while the minute and second sectors are filled. All
        // three hands are then drawn over the sector.
        p.setBrush(Qt::NoBrush);
        pen(p, clBlack, 2);
        sector(p, cx, cy, r * 70 / 100, hourAngle);
    } else if (m != 0) {
        pen(p, clBlue, 2);
        p.setBrush(ToQColor(clBlue));
        sector(p, cx, cy, r * 90 / 100, minuteAngle);
    } else if (s != 0) {
        pen(p, clRed, 1);
        p.setBrush(ToQColor(clRed));
        sector(p, cx, cy, r, secondAngle);
    }
    p.setBrush(Qt::NoBrush);
    pen(p, clBlack, 2);
    hand(p, cx, cy, hourAngle, 0, r * 70 / 100);
    pen(p, clBlue, 2);
    hand(p, cx, cy, minuteAngle, 0, r * 90 / 100);
    pen(p, clRed, 1);
    hand(p, cx, cy, secondAngle, r * 30 / 100, r);
}
