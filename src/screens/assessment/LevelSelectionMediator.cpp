/*
 * Turns a tap on one of two buttons into the start level of a test. Registration finds the buttons
 * and hooks them up; the ACTIVE notice then sets up the navigation bar and unlocks them. Both ways
 * out, going back and choosing a level, hide the bar before they tell the rest of the program.
 */
#include "screens/assessment/LevelSelectionMediator.h"

#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/NavibarNfts.h"
#include "core/vo/TestResultVo.h"

namespace oru::screens {

using namespace core;

LevelSelectionMediator::LevelSelectionMediator(std::shared_ptr<Container> view)
    : ViewMediator(MEDIATOR_NAME, std::move(view))
{
    listen(ACTIVE, {this, &LevelSelectionMediator::activate});
}

void LevelSelectionMediator::onRegister()
{
    _low = shell::ViewUtils::getButtonById(*_view, "lowLevel");
    _high = shell::ViewUtils::getButtonById(*_view, "highLevel");
    for (const auto& button : {_low, _high})
        onTap(button, {this, &LevelSelectionMediator::choose});
}

// Has to run at each showing, since choose leaves the buttons disabled and both exits hide the
// bar.
void LevelSelectionMediator::activate()
{
    send(NavibarNfts::SHOW_NAVI, {.backAction = {this, &LevelSelectionMediator::goBack}});
    send(NavibarNfts::UPDATE_TITLE, "新的测试");
    enableButtons(true);
}

void LevelSelectionMediator::goBack()
{
    send(NavibarNfts::HIDE_NAVI);
    send(AssessmentContainerNfts::BACK_NOTIFICATION);
}

void LevelSelectionMediator::choose(const Event& event)
{
    // One test at a time: a second tap before the test shows would start another.
    enableButtons(false);
    // Compares object identity; a tap that is not on the high button counts as low.
    const bool isHigh = event.currentTarget() == _high.get();
    const int startLevel = isHigh ? TestResultVo::START_LEVEL_HIGH : TestResultVo::START_LEVEL_LOW;
    send(NavibarNfts::HIDE_NAVI);
    send(InternalNfts::SHOW_ASSESSMENT_PAGE, startLevel);
}

void LevelSelectionMediator::enableButtons(bool enabled)
{
    for (const auto& button : {_low, _high})
        button->setInputEnabled(enabled);
}

}
