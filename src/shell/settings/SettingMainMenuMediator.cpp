/*
 * Answers the request to show the settings with its own page, and from there opens the others. The
 * listener is set in the constructor and the buttons in onRegister(). Most entries simply push a
 * page, while the teacher page has to be filled before it is shown.
 */
#include "shell/settings/SettingMainMenuMediator.h"

#include "core/mobile/DeviceUtils.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/SettingNfts.h"
#include "core/notifications/TeacherManageNfts.h"
#include "shell/ViewUtils.h"
#include "shell/settings/AboutAppMediator.h"
#include "shell/settings/ResultSettingPageMediator.h"
#include "shell/settings/SchoolInfoMediator.h"
#include "shell/settings/TeacherManageMediator.h"

namespace oru::shell {

using namespace core;

SettingMainMenuMediator::SettingMainMenuMediator()
    : PageMediator(MEDIATOR_NAME, ViewUtils::createView("settingListView"))
{
    listen(InternalNfts::SHOW_APP_SETTING, {this, [this] { send(SettingNfts::SHOW_SETTING, page()); }});
}

void SettingMainMenuMediator::onRegister()
{
    // The panel switches the menu off as soon as a page is pushed, so a second entry cannot follow.
    onButton("school_info_item", {this, [this] { push<SchoolInfoMediator>(SettingNfts::TYPE_SETTING); }});
    onButton("teacher_setting_item", {this, &SettingMainMenuMediator::viewTeacherSetting});
    onButton("result_mode_item", {this, [this] { push<ResultSettingPageMediator>(); }});
    onButton("about_item", {this, [this] { push<AboutAppMediator>(); }});
    onButton("finish_btn", {this, [this] { send(SettingNfts::EXIT_SETTING, true); }});

    // The mark is set once, when the menu is registered. Where version checks are not allowed it
    // is taken out of the view for good, and the configuration is not asked.
    const auto mark = ViewUtils::getNewVersionIndicator(*_view);
    if (DeviceUtils::allowVersionCheck())
        mark->setVisible(store().appConfig()->hasNewVersion());
    else
        mark->removeFromParent();
}

void SettingMainMenuMediator::viewTeacherSetting()
{
    // The order matters: the page starts to listen for REFESH_VIEW in its constructor and does not
    // load the teachers in onRegister(), so it must be opened first, then refreshed, and only then
    // pushed.
    const SettingPage teachers = open<TeacherManageMediator>(facade());
    send(TeacherManageNfts::REFESH_VIEW);
    send(SettingNfts::PUSH_VIEW, teachers);
}

}
