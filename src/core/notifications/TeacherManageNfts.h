#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The notification of the teacher list.
struct TeacherManageNfts {
    static constexpr auto MEDIATOR_NAME = "TeacherListMediator";

    static constexpr Notice<> REFESH_VIEW{"TeacherListMediatorREFESH_VIEW"};
};

}
