/*
 * Edits a copy of the teacher and keeps _teacher as the reference for what is stored. restore()
 * serves twice: onRegister() uses it to fill the inputs, and onRefused() to put back the values
 * that were turned down. Success leads back to the page before.
 */
#include "shell/settings/TeacherInfoMediator.h"

#include "core/constant/FieldConstants.h"
#include "core/notifications/InternalNfts.h"
#include "runtime/text/TextField.h"
#include "shell/ViewUtils.h"
#include "shell/settings/SecurityCodeChangeMediator.h"

namespace oru::shell {

using namespace core;

TeacherInfoMediator::TeacherInfoMediator(UserPtr teacher)
    : SubviewMediator(MEDIATOR_NAME, ViewUtils::createView("userInfoView")), _teacher(std::move(teacher)),
      _name(addInput("teacher_name", {FieldConstants::NAME_MAX_LEN})),
      _email(addInput("email", {.maxChars = FieldConstants::EMAIL_MAX_LEN, .keyboard = SoftKeyboardType::Email})),
      _phone(addInput("phone", {.maxChars = FieldConstants::PHONE_MAX_LEN, .keyboard = SoftKeyboardType::Number}))
{}

void TeacherInfoMediator::onRegister()
{
    SubviewMediator::onRegister();
    onButton("finish_btn", {this, &TeacherInfoMediator::save});
    onButton("change_code_btn", {this, [this] { push<SecurityCodeChangeMediator>(_teacher); }});
    _view->child<TextField>("head_name")->setText(_teacher->name);
    // These are the keys that restore() knows, and the ones by which validation errors name a
    // field. A new input needs its key in both places.
    for (const char* key : {"name", "email", "cellPhone"})
        restore(key);
}

void TeacherInfoMediator::save()
{
    // Writing to _teacher itself would lose the values that restore() needs after a refusal.
    const UserPtr edited = _teacher->clone();
    edited->name = _name->text();
    edited->email = _email->text();
    edited->cellPhone = _phone->text();
    send(InternalNfts::TEACHER_UPDATE, {.vo = edited,
                                        .onComplete = {this, &TeacherInfoMediator::goBack},
                                        .onError = {this, &TeacherInfoMediator::onRefused}});
}

void TeacherInfoMediator::onRefused(const ValidationErrors& errors)
{
    // Just the inputs at fault are reset. With a single error on "email", the old address returns
    // while a newly typed name stays.
    for (const auto& error : errors)
        restore(error.key);
    showErrors(errors);
}

// A key that belongs to no input, such as "db", changes nothing; its message is still shown by
// onRefused().
void TeacherInfoMediator::restore(const QString& key)
{
    if (key == "name")
        _name->setText(_teacher->name);
    else if (key == "email")
        _email->setText(_teacher->email);
    else if (key == "cellPhone")
        _phone->setText(_teacher->cellPhone);
}

}
