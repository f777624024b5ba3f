#pragma once

#include "core/notifications/QuitNfts.h"
#include "runtime/mvc/Command.h"

namespace oru::core {

/// Ends the application, at once or after asking.
class QuitCmd final : public Command, public QuitNfts {
public:
    void execute(const Notification& notification) override;
};

}
