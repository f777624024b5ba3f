/*
 * Takes a new code typed twice and sends it off with the teacher. save() ends in onChanged(),
 * which shows the tip and goes back after a short delay, or in onRefused(), which shows the
 * errors. Codes that differ are refused here without sending anything.
 */
#include "shell/settings/SecurityCodeChangeMediator.h"

#include "core/notifications/InternalNfts.h"
#include "runtime/display/Button.h"
#include "shell/AppTips.h"
#include "shell/ViewUtils.h"
#include "util/CommonUtil.h"
#include "util/StringUtils.h"

namespace oru::shell {

using namespace core;

namespace {
// The task is added and killed by this name, so both places must use the same one.
constexpr auto RETURN_TASK = "securityCodeChangeDelay";
constexpr Millis RETURN_DELAY = 500ms;
}

SecurityCodeChangeMediator::SecurityCodeChangeMediator(UserPtr teacher)
    : SubviewMediator(NAME, ViewUtils::createView("securityCodeView")), _teacher(std::move(teacher)),
      _code(addCodeInput("security_code", AppTips::PROMPT_PASSWD_CHANGE)),
      _codeAgain(addCodeInput("security_code_again", AppTips::PROMPT_PASSWD_CHANGE_CONFIRM))
{}

void SecurityCodeChangeMediator::onRegister()
{
    SubviewMediator::onRegister();
    onButton("finish_btn", {this, &SecurityCodeChangeMediator::save});
    _view->child("tip")->setVisible(false);
}

void SecurityCodeChangeMediator::enable(bool enabled)
{
    SubviewMediator::enable(enabled);
    // After a tap on the back button, the delayed return would pop the page below as well.
    if (!enabled)
        CommonUtil::killTimerTask(RETURN_TASK);
}

void SecurityCodeChangeMediator::save()
{
    // Compared as typed, before trimming: "1234" and "1234 " count as different.
    if (_code->text() != _codeAgain->text())
        return onRefused({{"password", AppTips::ALERT_PASSWD_INPUT_DIFF}});
    _teacher->setPassword(StringUtils::trim(_code->text()));
    send(InternalNfts::TEACHER_CHANGE_PASSWORD, {.vo = _teacher,
                                                 .onComplete = {this, &SecurityCodeChangeMediator::onChanged},
                                                 .onError = {this, &SecurityCodeChangeMediator::onRefused}});
}

void SecurityCodeChangeMediator::onChanged()
{
    _view->child("tip")->setVisible(true);
    // The page stays up until the delay is over, and a second save must not start in that time.
    setInputsEditable(false);
    _view->child<Button>("finish_btn")->setEnabled(false);
    CommonUtil::addTimerTask(RETURN_TASK, RETURN_DELAY, {this, &SecurityCodeChangeMediator::goBack});
}

void SecurityCodeChangeMediator::onRefused(const ValidationErrors& errors)
{
    // Any error on the password empties both inputs, since the two must be typed again together.
    // Other errors leave them filled.
    if (std::ranges::count(errors, "password", &ValidationError::key) > 0) {
        _code->setText("");
        _codeAgain->setText("");
    }
    showErrors(errors);
}

}
