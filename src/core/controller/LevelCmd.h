#pragma once

#include "runtime/mvc/Command.h"

namespace oru::core {

/// Tells the assessment tab how a level test ended.
class LevelCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
