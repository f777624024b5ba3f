#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// Where a test starts, and for whom.
struct LevelTestInput {
    int startLevel = 0;
    int studentAge = 0;
};

/// The notifications of the level test.
struct LevelTestNfts {
    static constexpr auto MEDIATOR_NAME = "LevelTestMediator";

    static constexpr Notice<LevelTestInput> START_QUIZ{"LevelTestMediatorSTART_QUIZ"};
    static constexpr Notice<> DEPOSE_QUIZ{"LevelTestMediatorDEPOSE_QUIZ"};

    /// The close button's distance from the upper right corner, in design pixels.
    static constexpr double MARGIN_TOP = 25;
    static constexpr double MARGIN_RIGHT = 45;
};

}
