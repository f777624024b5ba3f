/*
 * Opens the school or the teacher form as a page of the settings panel, with start choosing the
 * teacher form when a current school is already stored.
 */
#include "shell/settings/FirstUseMediator.h"

#include "core/notifications/InternalNfts.h"
#include "core/notifications/SettingNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "shell/settings/PageMediator.h"
#include "shell/settings/SchoolInfoMediator.h"
#include "shell/settings/TeacherAddFormMediator.h"

namespace oru::shell {

using namespace core;

FirstUseMediator::FirstUseMediator() : Mediator(NAME)
{
    listen(InternalNfts::SHOW_FIRST_USE_SETTING, {this, &FirstUseMediator::start});
    listen(SHOW_SCHOOL_SETTING, {this, &FirstUseMediator::show<SchoolInfoMediator>});
    listen(SHOW_TEACHER_SETTING, {this, &FirstUseMediator::show<TeacherAddFormMediator>});
    // SettingMediator closes a replaced panel by a direct call and not by this notice, so going
    // from the school form to the teacher form does not end this mediator.
    listen(SettingNfts::EXIT_SETTING, {this, [this] { facade().removeMediator(NAME); }});
}

void FirstUseMediator::start()
{
    send(LocalDbProxy::of(facade()).currentSchool() ? SHOW_TEACHER_SETTING : SHOW_SCHOOL_SETTING);
}

template <class Form>
void FirstUseMediator::show()
{
    send(SettingNfts::SHOW_SETTING, PageMediator::open<Form>(facade(), SettingNfts::TYPE_FIRST_USE));
}

}
