/*
 * Names the report tab's mediator and its two notices: a restart without a body, and a request
 * that carries the result to show in detail.
 */
#pragma once

#include "core/vo/TestResultVo.h"
#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The notifications of the report tab.
struct ReportContainerNfts {
    static constexpr auto MEDIATOR_NAME = "ReportContainerMediator";

    static constexpr Notice<> RESTART{"ReportContainerMediatorRESTART"};
    static constexpr Notice<TestResultPtr> VIEW_REPORT_DETAILS{"ReportContainerMediator_VIEW_REPORT_DETAILS"};
};

}
