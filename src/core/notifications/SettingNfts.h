#pragma once

#include "runtime/display/Container.h"
#include "runtime/mvc/Notification.h"

namespace oru::core {

/// A page for the slide-up panel, whose mediator the sender has registered.
struct SettingPage {
    std::shared_ptr<Container> view;
    QString mediatorName;
};

/// The notifications of the slide-up panel.
struct SettingNfts {
    static constexpr auto MEDIATOR_NAME = "SettingMediator";

    /// Where a form is shown.
    enum Mode { TYPE_FIRST_USE = 1, TYPE_SETTING = 2 };

    static constexpr Notice<SettingPage> SHOW_SETTING{"SettingMediatorSHOW_SETTING"};
    static constexpr Notice<SettingPage> PUSH_VIEW{"SettingMediatorPUSH_VIEW"};
    static constexpr Notice<> POP_VIEW{"SettingMediatorPOP_VIEW"};
    /// True lets the panel slide away; false closes it at once.
    static constexpr Notice<bool> EXIT_SETTING{"SettingMediatorEXIT_SETTING"};
};

}
