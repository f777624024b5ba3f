#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Stores an exercise's result, then goes on to the next exercise, to another level or to the placement.
class HandleExerciseFinishCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
