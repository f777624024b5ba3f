#pragma once

#include "runtime/mvc/Command.h"

namespace oru::core {

/// Opens the settings, and stores them.
class SettingCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
