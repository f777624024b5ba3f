/*
 * Keeps all waiting timers in one list sorted by due time and fires them from the front. In real
 * time a single-shot QTimer is armed for the first of them; once driven by hand, advance() moves
 * the time and fires them instead. Posted callbacks and frames run on Timers of the same list, so
 * they follow either mode.
 */
#include "runtime/clock/Clock.h"

#include "runtime/base/Guard.h"

#include <QTimer>

namespace oru::inline runtime {

Clock::Clock() = default;
Clock::~Clock() = default;

Clock& Clock::instance()
{
    static auto& clock = *new Clock;
    return clock;
}

Millis Clock::now() const
{
    return _handTime ? *_handTime : std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - _start);
}

QDateTime Clock::date() const
{
    return _handTime ? _handStartDate.addMSecs(_handTime->count()) : QDateTime::currentDateTime();
}

void Clock::post(const Callback<>& callback)
{
    _posted.push_back(callback);
    if (!_postTimer.isRunning())
        _postTimer.start(0ms, {this, &Clock::runPosted});
}

void Clock::runPosted()
{
    // The list is emptied first, so what a callback posts waits for the next run of the timer.
    for (const Callback<>& callback : std::exchange(_posted, {}))
        guarded(callback);
}

void Clock::addFrameListener(const Callback<>& listener)
{
    _frameListeners.add(listener);
    if (!isTicking())
        _frameTimer.start(timeToNextFrame(), {this, &Clock::tick});
}

void Clock::removeFrameListener(const Callback<>& listener)
{
    _frameListeners.remove(listener);
    if (_frameListeners.isEmpty())
        _frameTimer.stop();
}

// Frames lie on a fixed grid, so that the time spent in one does not slow the rate.
Millis Clock::timeToNextFrame() const
{
    const Millis time = now();
    // At 60 frames a second and 20 ms, the next frame is 2, due at 34 ms, so the wait is 14 ms.
    // Rounded down to 33 ms, the tick would find frame 2 still ahead and repeat it.
    const auto nextFrame = time.count() * _frameRate / 1000 + 1;
    return Millis((nextFrame * 1000 + _frameRate - 1) / _frameRate) - time;
}

void Clock::tick()
{
    // Booked before the listeners run, so that one which adds a listener finds the clock ticking
    // and does not start the timer again.
    _frameTimer.start(timeToNextFrame(), {this, &Clock::tick});
    _frameListeners.visit([](const Callback<>& listener) { guarded(listener); });
    if (_frameListeners.isEmpty())
        _frameTimer.stop();
}

void Clock::driveByHand(const QDateTime& date)
{
    _handTime = _handTime.value_or(0ms);
    // date() adds the hand time back, so it gives `date` now even if the clock has already been
    // advanced.
    _handStartDate = date.addMSecs(-_handTime->count());
    _systemTimer.reset();
}

void Clock::advance(Millis time)
{
    const Millis end = _handTime.value() + time;
    while (!_appointments.empty() && _appointments.front().due <= end) {
        // Each timer sees its own due time as now: advancing 30 ms fires a 10 ms repeat three
        // times. The max keeps time from running back when a callback itself advances the clock.
        _handTime = std::max(*_handTime, _appointments.front().due);
        fireFirst();
    }
    _handTime = std::max(*_handTime, end);
}

std::optional<Millis> Clock::timeToNextWork() const
{
    if (_appointments.empty())
        return std::nullopt;
    return std::max(_appointments.front().due - now(), 0ms);
}

void Clock::schedule(Timer& timer, Millis delay)
{
    unschedule(timer);
    const Millis due = now() + std::max(delay, 0ms);
    // Equal due times keep the order in which they were scheduled.
    _appointments.insert(std::ranges::upper_bound(_appointments, due, {}, &Appointment::due),
                         {due, _nextSerial++, &timer});
    armSystemTimer();
}

void Clock::unschedule(const Timer& timer)
{
    std::erase_if(_appointments, [&](const Appointment& appointment) { return appointment.timer == &timer; });
}

void Clock::fireFirst()
{
    // Timer::fire takes the appointment off the front, by stopping or rescheduling, before it
    // calls back; the loops that call this rely on it.
    guarded([this] { _appointments.front().timer->fire(); });
}

void Clock::runDueTimers()
{
    // What is scheduled meanwhile waits for the next turn, so that input and painting get theirs.
    const quint64 firstNew = _nextSerial;
    while (timeToNextWork() == 0ms && _appointments.front().serial < firstNew)
        fireFirst();
    armSystemTimer();
}

void Clock::armSystemTimer()
{
    const auto delay = timeToNextWork();
    if (_handTime || !delay)
        return;
    if (!_systemTimer) {
        _systemTimer = std::make_unique<QTimer>();
        _systemTimer->setSingleShot(true);
        _systemTimer->setTimerType(Qt::PreciseTimer);
        _systemTimer->callOnTimeout([this] { runDueTimers(); });
    }
    _systemTimer->start(*delay);
}

}
