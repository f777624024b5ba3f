#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/events/ErrorEvent.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/log/Logger.h"

namespace oru::inline runtime {

/// The part that all loaders share: on a later turn it reads a file, hands the bytes to a decoder, and has its
/// loader dispatch Event::COMPLETE, or an ErrorEvent when reading or decoding threw. Dropping it cancels the load.
class PendingLoad {
public:
    using Decoder = std::function<void(const QByteArray&)>;

    /// With a logger, each failure is also written there at error level, with its file: for pictures and sounds,
    /// which are left out when they fail, so that nothing else would say so.
    explicit PendingLoad(EventDispatcher& loader, std::optional<Logger> failures = std::nullopt)
        : _loader(loader), _failures(failures)
    {}

    void start(const QString& url, const Decoder& decode);
    /// For a load that has its bytes already: `work` may throw an Error, which is reported under `url`.
    void run(const QString& url, const std::function<void()>& work);
    void cancel() { _timer.stop(); }

private:
    EventDispatcher& _loader;
    std::optional<Logger> _failures;
    Timer _timer;
};

}
