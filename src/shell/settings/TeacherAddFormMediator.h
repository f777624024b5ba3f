#pragma once

#include "core/notifications/SettingNfts.h"
#include "shell/settings/PageMediator.h"

namespace oru::shell {

/// The form for a new teacher: at first use it ends the setup, in the settings it returns to the list.
class TeacherAddFormMediator final : public PageMediator {
public:
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.settings.TeacherAddFormMediator";

    explicit TeacherAddFormMediator(core::SettingNfts::Mode mode);

private:
    void onRegister() override;
    void save();
    void onSaved();

    const bool _isFirstUse;
    Input _name;
    Input _email;
    Input _phone;
    Input _code;
    Input _codeAgain;
};

}
