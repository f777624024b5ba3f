/*
 * Logs errors that reached the event loop, then passes them to listeners through two program-wide
 * signals.
 */
#include "runtime/base/Guard.h"

#include "runtime/log/Logger.h"

namespace oru::inline runtime {

Signal<const QString&>& uncaughtErrors()
{
    static auto& signal = *new Signal<const QString&>;
    return signal;
}

Signal<const DeviceError&>& failedWork()
{
    static auto& signal = *new Signal<const DeviceError&>;
    return signal;
}

void reportFailure(const DeviceError& error)
{
    Logger("EventLoop").error("the work was given up: {0}", error);
    failedWork().dispatch(error);
}

void reportUncaught(const std::exception& error)
{
    // Logging comes first, so the record exists even if a listener throws.
    Logger("EventLoop").error("uncaught error: {0}", error);
    uncaughtErrors().dispatch(toText(error));
}

}
