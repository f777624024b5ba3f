#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Loads the configuration, the course and the frame, and announces that the quiz is ready.
class AppInitPreLoadCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
