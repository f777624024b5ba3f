#pragma once

#include "core/vo/TestResultVo.h"
#include "runtime/mvc/Notification.h"

namespace oru::core {

/// ReportCmd's request to store a result, and its answers.
struct ReportNfts {
    static constexpr Notice<TestResultPtr> SAVE_REPORT{"ReportCmdSAVEE_REPORT"};
    /// The result as it was read back.
    static constexpr Notice<TestResultPtr> SAVE_REPORT_SUCCESS{"ReportCmdSAVE_REPORT_SUCCESS"};
    /// What refused it, as a form shows it.
    static constexpr Notice<ValidationErrors> SAVE_REPORT_FAILURE{"ReportCmdSAVE_REPORT_FAILURE"};
};

}
