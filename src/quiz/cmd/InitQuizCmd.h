#pragma once

#include "quiz/cmd/InitQuizPreloadCmd.h"
#include "quiz/cmd/SetupQuizDataCmd.h"

namespace oru::quiz {

/// Begins a pack of the current level.
class InitQuizCmd final : public MacroCommand {
public:
    InitQuizCmd()
    {
        addSubCommand<SetupQuizDataCmd>();
        addSubCommand<InitQuizPreloadCmd>();
    }
};

}
