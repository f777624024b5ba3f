/*
 * Declares three notices without a payload for one report's view, each name starting with the
 * mediator's name, which keeps it distinct from other mediators' notices.
 */
#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The notifications of the view of one report.
struct ReportSingleViewNfts {
    static constexpr auto MEDIATOR_NAME = "ReportSingleViewMediator";

    static constexpr Notice<> EXIT_REPORT_VIEW{"ReportSingleViewMediatorEXIT_REPORT_VIEW"};
    static constexpr Notice<> GO_BACK{"ReportSingleViewMediatorGO_BACK"};
    static constexpr Notice<> SHOW_REPORT_SEND_OPTION_POPUP{"ReportSingleViewMediatorSHOW_REPORT_SEND_OPTION_POPUP"};
};

}
