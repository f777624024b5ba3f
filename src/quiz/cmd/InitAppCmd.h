#pragma once

#include "quiz/cmd/AppInitPreLoadCmd.h"

namespace oru::quiz {

/// Gets the quiz ready.
class InitAppCmd final : public MacroCommand {
public:
    InitAppCmd() { addSubCommand<AppInitPreLoadCmd>(); }
};

}
