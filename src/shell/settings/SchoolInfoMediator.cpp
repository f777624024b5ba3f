/*
 * Runs one form in two settings: the mode given to the constructor picks the view, the buttons
 * that are wired, the notification sent on saving and the step that follows. In the settings
 * onRegister() fills the inputs from a copy of the stored school; at first use they start without
 * stored values. saveInfo() moves the texts into _school and sends it off, and toNextStep() runs
 * once that has succeeded.
 */
#include "shell/settings/SchoolInfoMediator.h"

#include "core/notifications/InternalNfts.h"
#include "shell/AppTips.h"
#include "shell/ViewUtils.h"
#include "shell/settings/TeacherAddFormMediator.h"

namespace oru::shell {

using namespace core;

SchoolInfoMediator::SchoolInfoMediator(SettingNfts::Mode mode)
    : PageMediator(MEDIATOR_NAME,
                   ViewUtils::createView(mode == SettingNfts::TYPE_FIRST_USE ? "firstUseSchoolInfoSettingView"
                                                                             : "schoolInfoSettingView")),
      _isFirstUse(mode == SettingNfts::TYPE_FIRST_USE),
      _name(addInput("school_name", {SchoolVo::NAME_MAX_LENGTH, AppTips::PROMPT_SCHOOL_NAME})),
      _address(addInput("school_address", {SchoolVo::ADDRESS_MAX_LENGTH, AppTips::PROMPT_ADDRESS})),
      _phone(addInput("school_phone", {SchoolVo::PHONE_MAX_LENGTH, AppTips::PROMPT_PHONE, SoftKeyboardType::Phone}))
{}

void SchoolInfoMediator::onRegister()
{
    onButton("finish_btn", {this, &SchoolInfoMediator::saveInfo});
    if (_isFirstUse)
        return;
    onButton("back_btn", {this, &SchoolInfoMediator::goBack});
    // A copy: the store's own record goes out with every report, and must hold only what was saved.
    if (const auto stored = store().realodAndGetcurrentSchool())
        _school = *stored;
    _name->setText(_school.name);
    _address->setText(_school.address);
    _phone->setText(_school.phone);
}

void SchoolInfoMediator::saveInfo()
{
    // Only these three fields are overwritten, so whatever else the loaded record holds goes back
    // as it was.
    _school.name = _name->text();
    _school.address = _address->text();
    _school.phone = _phone->text();
    // The receiver gets its own copy, so typing on after a refusal cannot change what was sent.
    send(_isFirstUse ? InternalNfts::SCHOOL_ADD : InternalNfts::SCHOOL_UPDATE,
         {.vo = std::make_shared<SchoolVo>(_school),
          .onComplete = {this, &SchoolInfoMediator::toNextStep},
          .onError = {this, &SchoolInfoMediator::showErrors}});
}

void SchoolInfoMediator::toNextStep()
{
    if (_isFirstUse)
        push<TeacherAddFormMediator>(SettingNfts::TYPE_FIRST_USE);
    else
        goBack();
}

}
