#pragma once
// The countdown display of the pages: a windowless-looking control that counts time down from a
// limit (or up from zero, as a clock) and shows it as a gauge, digits or a dial. Its timer only
// says when to look again; the time itself is read from a monotonic clock, so an event loop
// that was busy for a while does not make the countdown run slow.
#include "Controls.h"
#include "Graphics.h"
#include "TextEffects.h"

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

enum TCountdownType : std::uint8_t {
    cntdVerticalGauge,
    cntdHorizontalGauge,
    cntdDigitalCountdown,
    cntdAnalogueCountDown,
    cntdVerticalGaugeDigital,
    cntdHorizontalGaugeDigital,
    cntdDigitalClock,
    cntdAnalogueClock,
};
inline constexpr int PocetTypuBudiku = 8;

// The two clock types count up from 0 and never run out.
inline bool JeTypHodin(TCountdownType type) { return type == cntdDigitalClock || type == cntdAnalogueClock; }

// The digits a time shows: the seconds alone under a minute ("09"), else minutes and seconds
// ("01:05"); minutes beyond 99 keep all their digits ("100:00").
QString CountdownDigitsText(std::int32_t timeMs);

// Where a running countdown stands after some time on the monotonic clock. Started with the
// time shown and the step, it gives for any elapsed time the time to show (whole steps only),
// whether the countdown has run out, and how long to wait before looking again. A countdown
// steps down by the step and its last step is shortened so that it runs out exactly at its
// time; a clock steps up by a second.
class TCountdownSteps {
public:
    struct TKrok {
        std::int32_t Time = 0;
        bool Expired = false;
        int NextInterval = 1000; // ms to the next step
    };

    void Start(std::int32_t time, std::int32_t slice, bool clock);
    TKrok Step(std::int64_t elapsedMs) const;
    // The wait before the first step.
    int FirstInterval() const;

private:
    std::int32_t m_base = 0;
    std::int32_t m_slice = 1000;
    bool m_clock = false;
};

class TqxCountDown : public QWidget {
    Q_OBJECT
public:
    explicit TqxCountDown(QWidget* parent = nullptr);
    ~TqxCountDown() override;

    TCountdownType CountdownType() const { return m_type; }
    void SetCountdownType(TCountdownType type);
    // Milliseconds: the start of a countdown; the time left (countdown) or elapsed (clock); the
    // step and timer interval.
    std::int32_t TimeLimit() const { return m_timeLimit; }
    void SetTimeLimit(std::int32_t value);
    std::int32_t Time() const { return m_time; }
    void SetTime(std::int32_t value);
    std::int32_t TimeSlice() const { return m_timeSlice; }
    void SetTimeSlice(std::int32_t value);
    // The timer wanted on; a countdown that runs out stops its timer but stays Running.
    bool Running() const { return m_running; }
    void SetRunning(bool value);
    // Whether the timer is on now.
    bool TimerActive() const { return m_timer.isActive(); }
    int TimerInterval() const { return m_timer.interval(); }

    TColor GaugeColor() const { return m_gaugeColor; }
    void SetGaugeColor(TColor value);
    bool Frame() const { return m_frame; }
    void SetFrame(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value) { m_parentFont = value; }
    TTextEffects& TextEffects() { return m_textEffects; }
    const TTextEffects& TextEffects() const { return m_textEffects; }
    void SetTextEffects(const TTextEffects& value);

    // The time back to its start (0 for a clock, the limit otherwise) and the timer off;
    // Running keeps its value.
    void Reset();

    // In the designer the timer never runs, whatever Running says.
    bool Designing() const { return m_designing; }
    void SetDesigning(bool value);
    // While true (a page is being read) changes of the text effects do not repaint.
    bool Loading = false;

    // Fired when a countdown runs out, and after every step.
    TNotifyEvent OnTimeOut;
    TNotifyEvent OnTimeChange;

    // The monotonic clock in milliseconds the steps are measured on; tests put their own.
    void SetClock(std::function<std::int64_t()> now);

    // One step: called by the timer. Kinds that act when the time is up extend it.
    virtual void TimerTick();

    virtual void Paint(QPainter& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startTimer();
    void rebase();
    void paintHorizontalGauge(QPainter& p);
    void paintVerticalGauge(QPainter& p);
    void paintDigits(QPainter& p);
    void paintAnalogueClock(QPainter& p);
    void paintAnalogueCountdown(QPainter& p);
    void paintDial(QPainter& p, int cx, int cy, int r);
    void paintFrame(QPainter& p);

    QTimer m_timer;
    TCountdownType m_type = cntdHorizontalGauge;
    std::int32_t m_timeLimit = 20000;
    std::int32_t m_time = 20000;
    std::int32_t m_timeSlice = 1000;
    bool m_running = false;
    TColor m_gaugeColor = clBlue;
    bool m_frame = true;
    bool m_transparent = false;
    TColor m_color = clBtnFace;
    TFont m_font;
    bool m_parentFont = true;
    TTextEffects m_textEffects;
    bool m_designing = false;

    std::function<std::int64_t()> m_now;
    std::int64_t m_start = 0;
    TCountdownSteps m_steps;
};
