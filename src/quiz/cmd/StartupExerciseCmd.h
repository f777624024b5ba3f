#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Builds the current exercise and has it shown.
class StartupExerciseCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
