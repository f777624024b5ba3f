#pragma once

#include "runtime/base/Callback.h"

namespace oru::inline runtime {

/// Calls back after a delay, on a later turn of the event loop. Dropping the timer cancels it.
class Timer : public Object {
public:
    ~Timer() override { stop(); }

    /// Calls once. Whatever the timer was waiting for is replaced.
    void start(Millis delay, const Callback<>& callback) { repeat(delay, callback, 1); }
    /// Calls `count` times, or until stopped when the count is 0.
    void repeat(Millis interval, const Callback<>& callback, int count = 0);
    void stop();

    /// Already false inside the last call.
    bool isRunning() const { return _running; }
    /// The calls made since the start, the present one included.
    int currentCount() const { return _calls; }

private:
    friend class Clock;

    void fire();

    Callback<> _callback;
    Millis _interval{};
    int _count = 0;
    int _calls = 0;
    bool _running = false;
};

}
