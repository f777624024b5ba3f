#pragma once

#include "runtime/base/Error.h"
#include "runtime/events/Signal.h"

#include <QString>

#include <exception>

namespace oru::inline runtime {

/// Announces the message of each programming fault that reached the event loop.
Signal<const QString&>& uncaughtErrors();
/// Announces each failure of the device that ended a piece of work there.
Signal<const DeviceError&>& failedWork();

void reportUncaught(const std::exception& error);
void reportFailure(const DeviceError& error);

/// Runs one piece of work for the event loop: an error ends the work and is logged, and the loop goes on.
template <class Work>
void guarded(const Work& work)
{
    try {
        work();
    } catch (const DeviceError& error) {
        reportFailure(error);
    } catch (const std::exception& error) {
        reportUncaught(error);
    }
}

}
