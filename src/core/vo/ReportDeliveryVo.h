#pragma once

#include "core/vo/TestResultVo.h"

namespace oru::core {

/// Reports to be e-mailed to their teacher.
struct ReportDeliveryVo {
    TestResults testResults;
    /// Whether the parent gets a copy.
    bool doesCcStudent = false;
};

}
