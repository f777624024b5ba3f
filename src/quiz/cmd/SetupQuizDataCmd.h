#pragma once

#include "runtime/mvc/Command.h"

namespace oru::quiz {

/// Picks one of the current level's packs at random.
class SetupQuizDataCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
