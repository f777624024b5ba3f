#pragma once

#include "core/notifications/LaunchNfts.h"
#include "runtime/mvc/Command.h"

namespace oru::core {

/// Turns the toolbar's buttons into switches of the main view.
class ToolbarCmd final : public Command, public LaunchNfts {
public:
    void execute(const Notification& notification) override;
};

}
