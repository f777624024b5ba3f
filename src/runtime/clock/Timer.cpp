/*
 * Counts a timer's calls and books each next one with the Clock, which calls fire() when it is
 * due.
 */
#include "runtime/clock/Timer.h"

#include "runtime/clock/Clock.h"

namespace oru::inline runtime {

void Timer::repeat(Millis interval, const Callback<>& callback, int count)
{
    _callback = callback;
    _interval = interval;
    _count = count;
    _calls = 0;
    _running = true;
    Clock::instance().schedule(*this, interval);
}

void Timer::stop()
{
    if (std::exchange(_running, false))
        Clock::instance().unschedule(*this);
    _callback = {};
}

void Timer::fire()
{
    // The call may restart or destroy this timer, so it comes last.
    const Callback<> callback = _callback;
    // Calls count from 1, so a count of 0 is not met. The 1ms floor lets Clock::advance get past a
    // repeat with no interval.
    if (++_calls == _count || !callback)
        stop();
    else
        Clock::instance().schedule(*this, std::max(_interval, 1ms));
    callback();
}

}
