/*
 * One command that hands the school to the local store.
 */
#pragma once

#include "runtime/mvc/Command.h"

namespace oru::core {

/// Stores the school.
class SchoolCmd final : public Command {
public:
    void execute(const Notification& notification) override;
};

}
