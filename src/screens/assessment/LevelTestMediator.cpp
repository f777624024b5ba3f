/*
 * Passes test input to the view, turns the view's result events into application notices, and puts
 * a question in front of the close button. A test ends here by a confirmed quit, a success with
 * its report, or a failure. The last two can arrive while the question is still open, so a flag
 * remembers that it was asked, and both handlers close it before they announce the end.
 */
#include "screens/assessment/LevelTestMediator.h"

#include "core/notifications/AlertNfts.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
#include "runtime/display/Button.h"
#include "runtime/skins/ClassSpace.h"
#include "screens/assessment/LevelTestResultEvent.h"
#include "shell/AppTips.h"

namespace oru::screens {

using namespace core;

LevelTestMediator::LevelTestMediator(std::shared_ptr<LevelTestView> view)
    : ViewMediator(MEDIATOR_NAME, view), _testView(std::move(view))
{
    listen(START_QUIZ, {this, &LevelTestMediator::start});
    listen(DEPOSE_QUIZ, {this, [this] { _testView->deposeQuiz(); }});
}

void LevelTestMediator::onRegister()
{
    const auto button = ClassSpace::instance().create<Button>("btn_close");
    button->setName("btn_close");
    _eventManager.addEventListener(_testView, LevelTestResultEvent::SUCCESS_TYPE,
                                   {this, &LevelTestMediator::onSuccess});
    _eventManager.addEventListener(_testView, LevelTestResultEvent::FAILURE_TYPE,
                                   {this, &LevelTestMediator::onFailure});
    onTap(button, {this, &LevelTestMediator::askToQuit});
    device().placeObjToUpperRight(*button, MARGIN_TOP, MARGIN_RIGHT);
    _testView->setInputEnabled(true);
    _testView->setQuitButton(button);
}

void LevelTestMediator::start(const LevelTestInput& input)
{
    // Cancel in the previous test may have left this set; a stale flag would send a needless
    // DROP_VIEW when this test ends.
    _isQuitAsked = false;
    _testView->show(input);
}

void LevelTestMediator::askToQuit()
{
    _isQuitAsked = true;
    send(AlertNfts::SHOW_ALERT, {.type = AlertNfts::TYPE_OK_CANCEL,
                                 .title = "退出",
                                 .content = "确认退出测试吗？",
                                 .onClose = {this, &LevelTestMediator::confirmQuit}});
}

void LevelTestMediator::confirmQuit()
{
    _isQuitAsked = false;
    send(AlertNfts::DROP_VIEW);
    send(InternalNfts::LEVEL_TESTING_QUIT);
}

void LevelTestMediator::onSuccess(const LevelTestResultEvent& event)
{
    // The quiz plays on under the question; an OK after the end would throw the result away.
    closeQuitQuestion();
    send(AppNfts::REMOVE_VIEW_FROM_POP_LAYER, _testView);
    // Dereferencing relies on the view putting data into its success events, as both of its
    // success paths do.
    send(InternalNfts::LEVEL_TESTING_COMPLETED, *event.data);
}

void LevelTestMediator::onFailure(const LevelTestResultEvent& event)
{
    // Goes before the alert below, since a DROP_VIEW sent after it could close the failure message
    // instead of the question.
    closeQuitQuestion();
    send(InternalNfts::LEVEL_TESTING_QUIT);
    // The file tells a school what to install again.
    send(AlertNfts::SHOW_ALERT, {.title = shell::AppTips::TITLE_LOAD_FAILED,
                                 .content = QString(shell::AppTips::ALERT_LOAD_FAILED) + "\n" + event.failedPlace});
}

void LevelTestMediator::closeQuitQuestion()
{
    // Cancel closes the question without telling anyone, so the flag may outlive it; dropping no box is harmless.
    if (std::exchange(_isQuitAsked, false))
        send(AlertNfts::DROP_VIEW);
}

}
