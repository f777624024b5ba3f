#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Begins a run at the level that the host asked for.
class StartupQuizCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
