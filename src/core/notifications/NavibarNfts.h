#pragma once

#include "runtime/base/Callback.h"
#include "runtime/mvc/Notification.h"

#include <QString>

namespace oru::core {

/// What the navigation bar's back button is to do.
struct NaviRequest {
    Callback<> backAction;
};

/// The notifications of the navigation bar.
struct NavibarNfts {
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.NavibarMediator";

    static constexpr Notice<NaviRequest> SHOW_NAVI{"com.vexa.learning.oru.mediator.NavibarMediatorSHOW_NAVI"};
    static constexpr Notice<> HIDE_NAVI{"com.vexa.learning.oru.mediator.NavibarMediatorHIDE_NAVI"};
    static constexpr Notice<QString> UPDATE_TITLE{"com.vexa.learning.oru.mediator.NavibarMediatorUPDATE_TITLE"};
};

}
