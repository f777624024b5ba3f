/*
 * Builds a new teacher from the form and sends it off to be created. The mode decides which view
 * is used, whether there is a way back, and where onSaved() leads. A refusal, whether found here
 * or reported by the receiver, leaves the page open with the errors shown.
 */
#include "shell/settings/TeacherAddFormMediator.h"

#include "core/constant/FieldConstants.h"
#include "core/notifications/InternalNfts.h"
#include "core/vo/UserVo.h"
#include "shell/AppTips.h"
#include "shell/ViewUtils.h"
#include "util/StringUtils.h"

namespace oru::shell {

using namespace core;

// Both views must hold inputs with the names used below, as the same calls serve either mode.
TeacherAddFormMediator::TeacherAddFormMediator(SettingNfts::Mode mode)
    : PageMediator(NAME,
                   ViewUtils::createView(mode == SettingNfts::TYPE_FIRST_USE ? "firstUseUserAddView" : "addUserView")),
      _isFirstUse(mode == SettingNfts::TYPE_FIRST_USE),
      _name(addInput("teacher_name", {FieldConstants::NAME_MAX_LEN, AppTips::PROMPT_NAME})),
      _email(addInput("email", {FieldConstants::EMAIL_MAX_LEN, AppTips::PROMPT_EMAIL, SoftKeyboardType::Email})),
      _phone(addInput("phone", {FieldConstants::PHONE_MAX_LEN, AppTips::PROMPT_CELLPHONE, SoftKeyboardType::Number})),
      _code(addCodeInput("security_code", AppTips::PROMPT_PASSWD)),
      _codeAgain(addCodeInput("security_code_again", AppTips::PROMPT_PASSWD_CONFIRM))
{}

void TeacherAddFormMediator::onRegister()
{
    onButton("finish_btn", {this, &TeacherAddFormMediator::save});
    // At first use there is no earlier page to return to from here by a button, so none is wired.
    if (!_isFirstUse)
        onButton("back_btn", {this, &TeacherAddFormMediator::goBack});
}

void TeacherAddFormMediator::save()
{
    // Checked before a teacher is built, so nothing is sent while the two codes differ.
    if (_code->text() != _codeAgain->text())
        return showErrors({{"password", AppTips::ALERT_PASSWD_INPUT_DIFF}});
    // A new object for each try: after a refusal the next save starts from the inputs alone.
    const auto teacher = std::make_shared<UserVo>();
    teacher->name = _name->text();
    teacher->email = _email->text();
    teacher->cellPhone = _phone->text();
    teacher->setPassword(StringUtils::trim(_code->text()));
    send(InternalNfts::TEACHER_CREATE, {.vo = teacher,
                                        .onComplete = {this, &TeacherAddFormMediator::onSaved},
                                        .onError = {this, &TeacherAddFormMediator::showErrors}});
}

void TeacherAddFormMediator::onSaved()
{
    if (_isFirstUse)
        send(SettingNfts::EXIT_SETTING, true);
    else
        goBack();
}

}
