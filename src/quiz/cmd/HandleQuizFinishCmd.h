#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Hands the placement to the host and ends the run.
class HandleQuizFinishCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
