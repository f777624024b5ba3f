#pragma once

#include "runtime/mvc/Command.h"

namespace oru::app {

/// Maps the notifications to their commands, and registers the server proxy.
class AppModulesRegCmd final : public Command {
public:
    void execute(const Notification& notification) override;

private:
    template <class CommandType>
    void map(auto... notices)
    {
        (facade().registerCommand<CommandType>(notices), ...);
    }
};

}
