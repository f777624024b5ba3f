#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/events/Signal.h"

#include <QDateTime>

#include <optional>

class QTimer;

namespace oru::inline runtime {

/// The one source of time for frames, timers, tweens, sound ends and the date.
// It is never destroyed, so that timers in static objects may still reach it; the private destructor says so.
class Clock final : public Object { // NOLINT(cppcoreguidelines-virtual-class-destructor)
public:
    static Clock& instance();

    /// The time since the program started.
    Millis now() const;
    /// The local date and time.
    QDateTime date() const;

    /// Calls back on a later turn of the event loop, unless the callback's owner has gone by then.
    void post(const Callback<>& callback);

    /// Frames tick only while something listens for them.
    void addFrameListener(const Callback<>& listener);
    void removeFrameListener(const Callback<>& listener);
    bool isTicking() const { return _frameTimer.isRunning(); }
    int frameRate() const { return _frameRate; }
    void setFrameRate(int framesPerSecond) { _frameRate = std::max(framesPerSecond, 1); }

    /// Stops real time at the given date: from here on only `advance` moves the clock.
    void driveByHand(const QDateTime& date);
    /// Moves a hand-driven clock on, running everything that falls due on the way.
    void advance(Millis time);
    /// How long until the next timer or frame, when one is waiting.
    std::optional<Millis> timeToNextWork() const;
    Millis timeToNextFrame() const;

private:
    friend class Timer;

    struct Appointment {
        Millis due;
        quint64 serial;
        Timer* timer;
    };

    Clock();
    ~Clock() override;

    void schedule(Timer& timer, Millis delay);
    void unschedule(const Timer& timer);
    void fireFirst();
    void runDueTimers();
    void armSystemTimer();
    void runPosted();
    void tick();

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::optional<Millis> _handTime;
    QDateTime _handStartDate;
    std::unique_ptr<QTimer> _systemTimer;
    std::vector<Appointment> _appointments; // soonest first
    quint64 _nextSerial = 0;

    std::vector<Callback<>> _posted;
    Timer _postTimer;
    Signal<> _frameListeners;
    Timer _frameTimer;
    int _frameRate = 60;
};

}
