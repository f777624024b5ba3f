/*
 * Shows the result display modes as options with a check mark and stores the one that is tapped.
 * OPTIONS ties an option's name in the view to its mode, and both the tap handlers and
 * refreshView() run over it.
 */
#include "shell/settings/ResultSettingPageMediator.h"

#include "core/vo/AppConfigVo.h"
#include "runtime/display/Container.h"

namespace oru::shell {

namespace {
constexpr std::pair<const char*, int> OPTIONS[] = {
    {"mode_standard", core::AppConfigVo::RESULT_DISPLAY_MODE_DESCRIPTION},
    {"mode_code", core::AppConfigVo::RESULT_DISPLAY_MODE_CODE},
};
}

void ResultSettingPageMediator::onRegister()
{
    SubviewMediator::onRegister();
    _view->child("finish_btn")->setVisible(false);
    for (const auto& [option, mode] : OPTIONS)
        onTap(_view->child(option), {this, [this, chosen = mode] { saveSetting(chosen); }});
    refreshView();
}

void ResultSettingPageMediator::refreshView()
{
    const int stored = store().appConfig()->resultDisplayMode;
    for (const auto& [option, mode] : OPTIONS)
        _view->child<Container>(option)->child("check")->setVisible(mode == stored);
}

void ResultSettingPageMediator::saveSetting(int mode)
{
    const auto settings = store().appConfig();
    // std::exchange() returns the old mode, so a tap on the option already chosen writes nothing.
    if (std::exchange(settings->resultDisplayMode, mode) != mode && !store().updateAppConfig(*settings))
        showErrors({{"db", "保存失败，请重试"}});
    refreshView();
}

}
