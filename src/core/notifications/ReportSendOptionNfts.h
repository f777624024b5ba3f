#pragma once

#include "core/vo/TestResultVo.h"
#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The report for which the send options open.
struct SendOptionRequest {
    TestResultPtr testResultVo;
    /// False for the report of the test that has just ended.
    bool reportListMode = true;
};

/// The notification of the send options.
struct ReportSendOptionNfts {
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.reports.ReportSendOptionSelectionMediator";

    /// Its type is the asking mediator's name.
    static constexpr Notice<SendOptionRequest> SHOW{
        "com.vexa.learning.oru.mediator.reports.ReportSendOptionSelectionMediator SHOW"};
};

}
