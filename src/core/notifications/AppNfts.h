#pragma once

#include "runtime/display/Node.h"
#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The notifications of the root mediator.
struct AppNfts {
    static constexpr auto MEDIATOR_NAME = "AppMediator";

    static constexpr int ASSESSMENT_MAIN_PAGE_INDEX = 0;
    static constexpr int REPORT_LIST_VIEW_INDEX = 1;
    static constexpr int SETTING_PAGE_INDEX = 2;

    /// One of the three indexes.
    static constexpr Notice<int> SWITCH_VIEW{"switch_view"};
    static constexpr Notice<std::shared_ptr<Node>> ADD_VIEW_TO_POP_LAYER{"ADD_VIEW_TO_MAIN"};
    static constexpr Notice<std::shared_ptr<Node>> REMOVE_VIEW_FROM_POP_LAYER{"REMOVE_VIEW_TO_MAIN"};
    static constexpr Notice<> INITIAL_SETUP{"AppMediatorINITIAL_SETUP"};
    static constexpr Notice<> INITIAL_SETUP_DONE{"AppMediatorINITIAL_SETUP_DONE"};
    static constexpr Notice<bool> MASK_VISIBILITY{"AppMediatorMASK_VISIBILITY"};
    static constexpr Notice<> LOCK_SCREEN{"lock_screen"};
    static constexpr Notice<> UNLOCK_SCREEN{"unlock_screen"};
};

/// What screens ask of the root mediator: retrieveMediator<IAppMediator>(AppNfts::MEDIATOR_NAME).
class IAppMediator {
public:
    virtual ~IAppMediator() = default;
    /// The part of the screen above the toolbar.
    virtual QRectF mainContentRect() const = 0;
};

}
