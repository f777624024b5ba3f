#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/events/ErrorEvent.h"
#include "runtime/events/EventDispatcher.h"

namespace oru::inline runtime {

/// The part that all loaders share: on a later turn it reads a file, hands the bytes to a decoder, and has its
/// loader dispatch Event::COMPLETE, or an ErrorEvent when reading or decoding threw. Dropping it cancels the load.
class PendingLoad {
public:
    using Decoder = std::function<void(const QByteArray&)>;

    explicit PendingLoad(EventDispatcher& loader) : _loader(loader) {}

    void start(const QString& url, const Decoder& decode);
    /// For a load that has its bytes already: `work` may throw an Error, which is reported under `url`.
    void run(const QString& url, const std::function<void()>& work);
    void cancel() { _timer.stop(); }

private:
    EventDispatcher& _loader;
    Timer _timer;
};

}
