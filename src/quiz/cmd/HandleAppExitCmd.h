#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Quits the application on a tablet.
class HandleAppExitCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
