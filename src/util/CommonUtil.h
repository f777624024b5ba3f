#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/display/Node.h"

namespace oru::inline util {

/// Display teardown, named one-shot tasks and delayed calls.
class CommonUtil {
public:
    /// Rewinds clips, unloads pictures, destroys what can be destroyed and takes the whole tree apart.
    static void unLoad(std::shared_ptr<Node> target, bool removeSelf = true);

    /// Runs the task once after the delay. Names are global: a pending task of the same name is cancelled.
    static void addTimerTask(const QString& name, Millis delay, const Callback<>& task);
    /// Cancels the named task, or without a name every named task.
    static void killTimerTask(const QString& name = {});

    /// Calls the handler once after the delay, whether or not the caller keeps the timer.
    static std::shared_ptr<Timer> callLater(Millis delay, const Callback<>& handler);
    static void killAllLaterTask();
};

}
