#pragma once

#include "runtime/mvc/Command.h"

namespace oru::core {

/// Stores a student, and announces whether that worked.
class StudentRegistrationCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
