#pragma once

#include "runtime/mvc/Command.h"

namespace oru::core {

/// Checks a student's details before the student is stored with the report, and announces whether they pass.
class StudentRegistrationCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
