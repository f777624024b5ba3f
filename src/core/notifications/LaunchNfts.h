#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// What the toolbar's buttons ask of ToolbarCmd.
struct LaunchNfts {
    static constexpr Notice<> LAUNCH_SETTING{"LAUNCH_SETTING"};
    static constexpr Notice<> LAUNCH_TEST{"LAUNCH_TEST"};
    static constexpr Notice<> LAUNCH_REPORT{"LAUNCH_REPORT"};
};

}
