#pragma once

#include "shell/settings/PageMediator.h"

namespace oru::shell {

/// The first page of the settings, which leads to the other four.
class SettingMainMenuMediator final : public PageMediator {
public:
    static constexpr auto MEDIATOR_NAME = "SettingMainMenuMediator";

    SettingMainMenuMediator();

private:
    void onRegister() override;
    void viewTeacherSetting();
};

}
