#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The notifications of the start-level page.
struct LevelSelectionNfts {
    static constexpr auto MEDIATOR_NAME = "LevelSelectionMediator";

    /// The page is entered again: its buttons take taps and the navigation bar shows.
    static constexpr Notice<> ACTIVE{"LevelSelectionMediatorACTIVE"};
};

}
