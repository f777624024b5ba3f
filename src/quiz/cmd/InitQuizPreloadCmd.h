#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Loads the chosen pack, and then the skins of its exercises.
class InitQuizPreloadCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
