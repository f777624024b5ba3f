#pragma once

#include "runtime/mvc/Notification.h"
#include "util/ReportVo.h"

#include <optional>

namespace oru::core {

/// The notifications of the assessment tab.
struct AssessmentContainerNfts {
    static constexpr auto MEDIATOR_NAME = "AssessmentContainerMediator";

    static constexpr Notice<> START_PAGE{"AssessmentContainerMediatorSTART_PAGE"};
    static constexpr Notice<> BACK_NOTIFICATION{"AssessmentContainerMediatorBACK"};
    /// Nothing when the test was given up.
    static constexpr Notice<std::optional<ReportVo>> EXIT_TEST{"AssessmentContainerMediatorEXIT_TEST"};
    static constexpr Notice<> STUDENT_REGISTRATION{"AssessmentContainerMediatorSTUDENT_REGISTRATION"};
};

}
