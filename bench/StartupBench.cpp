#include "Figure.h"
#include "app_driver/AppDriver.h"
#include "core/notifications/InternalNfts.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace oru::bench {
namespace {

/// The median time from putting the application on the stage until its start page is up, on a first start: the
/// database is copied, the skin and the files are read and the shell is built. No splash time is waited out.
double measureStartup(test::Device device)
{
    std::array<double, 7> times{};
    for (double& time : times) {
        test::AppDriver app(device);
        app.configure("loadingTime", "0");
        const auto& setups = app.hear(core::InternalNfts::APP_SETUP);
        const auto start = std::chrono::steady_clock::now();
        app.launch();
        app.waitUntil([&] { return setups.count() > 0; });
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

const Figure desktop("startup_desktop_ms", [] { return measureStartup(test::DESKTOP); });
const Figure tablet("startup_tablet_ms", [] { return measureStartup(test::TABLET); });

}
}
