#pragma once

#include "core/notifications/StartupNfts.h"
#include "core/proxy/NamedProxy.h"
#include "runtime/clock/Timer.h"
#include "runtime/db/Database.h"

#include <functional>

namespace oru::app {

/// Runs a start-up step that reads the database, again each second for as long as another program holds the file,
/// with a page that says what the start waits for; what follows the reads runs once, after they have succeeded.
class StartupWait final : public core::NamedProxy<StartupWait>, public core::StartupNfts {
public:
    static constexpr auto NAME = "StartupWait";
    static constexpr Millis RETRY = 1s;

    /// The one of this core, registered on first use.
    static StartupWait& in(Facade& core);

    /// `reads` may throw and must show nothing; `then` is run once they have gone through.
    void run(std::function<void()> reads, std::function<void()> then);

private:
    void attempt();
    void fail(const DatabaseError& error);

    std::function<void()> _reads;
    std::function<void()> _then;
    Timer _retry;
    bool _isWaiting = false;
};

}
