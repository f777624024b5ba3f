#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The notifications of the loading lock.
struct LoadingNfts {
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.LoadingMediator";

    static constexpr Notice<> TYPE_LOCK_SCREEN{"com.vexa.learning.oru.mediator.LoadingMediatorTYPE_LOCK_SCREEN"};
    /// Whether to log an error when the screen is not locked.
    static constexpr Notice<bool> TYPE_UNLOCK_SCREEN{
        "com.vexa.learning.oru.mediator.LoadingMediatorTYPE_UNLOCK_SCREEN"};
};

}
