#include "runtime/http/ReachabilityMonitor.h"

namespace oru::inline runtime {
namespace {

// A network that comes back is noticed within one deadline and one pause.
constexpr Millis PROBE_TIMEOUT = 8s;
constexpr Millis PROBE_DEADLINE = 10s;
constexpr Millis PAUSE_WHILE_DOWN = 5s;
constexpr Millis PAUSE_WHILE_UP = 30s;

}

void ReachabilityMonitor::start()
{
    stop();
    probe();
}

void ReachabilityMonitor::stop()
{
    _nextProbe.stop();
    _http.cancelAll();
}

void ReachabilityMonitor::probe()
{
    // Any whole answer shows that the network is there, an error page too.
    _http.send({.url = _url, .idleTimeout = PROBE_TIMEOUT, .deadline = PROBE_DEADLINE, .anyStatus = true},
               {this, &ReachabilityMonitor::onAnswer});
}

void ReachabilityMonitor::onAnswer(const HttpResult& result)
{
    const bool available = !result.transportError;
    _nextProbe.start(available ? PAUSE_WHILE_UP : PAUSE_WHILE_DOWN, {this, &ReachabilityMonitor::probe});
    if (std::exchange(_available, available) != available)
        dispatchEvent(Event(STATUS));
}

}
