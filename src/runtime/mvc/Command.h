#pragma once

#include "runtime/mvc/Notifier.h"

namespace oru::inline runtime {

/// Work that is made anew for each notification it is mapped to, and dropped when `execute` returns.
class Command : public Notifier {
public:
    virtual void execute(const Notification& notification) = 0;
};

/// Runs a new instance of each of its sub-commands in order, with the same notification.
class MacroCommand : public Command {
public:
    void execute(const Notification& notification) final
    {
        for (const auto create : _subCommands) {
            const auto command = create();
            command->_facade = _facade;
            command->execute(notification);
        }
    }

protected:
    template <class CommandType>
    void addSubCommand()
    {
        _subCommands.push_back([]() -> std::shared_ptr<Command> { return std::make_shared<CommandType>(); });
    }

private:
    std::vector<std::shared_ptr<Command> (*)()> _subCommands;
};

}
