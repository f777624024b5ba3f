#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Ends a start-up or a run that cannot go on, and tells the host.
class HandleQuizFailCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
