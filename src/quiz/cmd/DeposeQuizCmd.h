#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Ends the run, so that nothing it started is heard of again.
class DeposeQuizCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
