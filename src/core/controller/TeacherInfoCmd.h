#pragma once

#include "runtime/mvc/Command.h"

namespace oru::core {

/// Creates, changes and deletes teachers.
class TeacherInfoCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
