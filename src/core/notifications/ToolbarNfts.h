#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The notifications of the toolbar.
struct ToolbarNfts {
    static constexpr auto MEDIATOR_NAME = "ToolbarMediator";

    enum Tab { ASSESSMENT_BUTTON, REPORT_BUTTON };

    static constexpr Notice<bool> VISIBLE{"ToolbarMediatorVISIBLE"};
    static constexpr Notice<bool> ENABLE{"ToolbarMediatorENABLE"};
    static constexpr Notice<Tab> HIGHLIGHT{"ToolbarMediatorHIGHLIGHT"};
};

/// What the root mediator asks of the toolbar's mediator.
class IToolbar {
public:
    virtual ~IToolbar() = default;
    /// The screen y of the toolbar's top edge.
    virtual double globalY() const = 0;
};

}
