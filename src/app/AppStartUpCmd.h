#pragma once

#include "app/AppModulesRegCmd.h"
#include "app/AppStartupPreloadCmd.h"

namespace oru::app {

/// Maps the commands, then loads the start-up files.
class AppStartUpCmd final : public MacroCommand {
public:
    AppStartUpCmd()
    {
        addSubCommand<AppModulesRegCmd>();
        addSubCommand<AppStartupPreloadCmd>();
    }
};

}
