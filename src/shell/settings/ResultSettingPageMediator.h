#pragma once

#include "shell/ViewUtils.h"
#include "shell/settings/SubviewMediator.h"

namespace oru::shell {

/// Chooses whether reports show a level's name or its code. A choice is stored at once.
class ResultSettingPageMediator final : public SubviewMediator {
public:
    static constexpr auto MEDIATOR_NAME = "ResultSettingPageMediator";

    ResultSettingPageMediator() : SubviewMediator(MEDIATOR_NAME, ViewUtils::createView("resultDisplaySettingView")) {}

private:
    void onRegister() override;
    void refreshView();
    void saveSetting(int mode);
};

}
