#pragma once

#include "runtime/mvc/Command.h"

namespace oru::app {

/// Opens the start page, and over it the first-use setup while there is no school or no teacher.
class AppInitSetupCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
