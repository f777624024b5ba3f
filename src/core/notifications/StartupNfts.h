#pragma once

#include "runtime/mvc/Notification.h"

#include <QString>

namespace oru::core {

/// What the loading of the start-up files announces.
struct StartupNfts {
    static constexpr Notice<> LOAD_MININUM_CONFIGS_DONE{"AppStartupPreloadCmdLOAD_MININUM_CONFIGS_DONE"};
    /// The name of the file without which start-up cannot go on.
    static constexpr Notice<QString> LOAD_FAILED{"AppStartupPreloadCmdLOAD_FAILED"};
};

}
