#pragma once

#include "core/vo/AppUpdateVersionVo.h"
#include "runtime/mvc/Command.h"

namespace oru::core {

/// Runs a version check and shows its outcome. Every check ends with CHECK_VERSION_DONE.
class VersioningCmd final : public Command {
public:
    void execute(const Notification& notification) override;

private:
    void offerUpdate(const AppUpdateVersionVo& check);
};

}
