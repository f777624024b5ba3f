#pragma once

#include "core/notifications/SettingNfts.h"
#include "core/vo/SchoolVo.h"
#include "shell/settings/PageMediator.h"

namespace oru::shell {

/// The school's form: at first use it leads on to the first teacher, in the settings back to the menu.
class SchoolInfoMediator final : public PageMediator {
public:
    static constexpr auto MEDIATOR_NAME = "SchoolInfoMediator";

    explicit SchoolInfoMediator(core::SettingNfts::Mode mode);

private:
    void onRegister() override;
    void saveInfo();
    void toNextStep();

    const bool _isFirstUse;
    core::SchoolVo _school;
    Input _name;
    Input _address;
    Input _phone;
};

}
