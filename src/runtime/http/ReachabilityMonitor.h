#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/http/HttpClient.h"

namespace oru::inline runtime {

/// Keeps asking an address whether it answers at all, and reports the first finding and every change.
class ReachabilityMonitor final : public EventDispatcher {
public:
    static constexpr EventType STATUS = "status";

    explicit ReachabilityMonitor(QString url) : _url(std::move(url)) {}

    void start();
    void stop();
    /// False until the first report.
    bool available() const { return _available.value_or(false); }

private:
    void probe();
    void onAnswer(const HttpResult& result);

    QString _url;
    std::optional<bool> _available;
    HttpClient _http;
    Timer _nextProbe;
};

}
