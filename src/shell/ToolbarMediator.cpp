/*
 * Places the tab bar along the bottom of the screen and keeps its buttons, report badge and
 * version indicator up to date. The constructor subscribes to the notices; onRegister then wires
 * the taps, positions the bar and makes the mask that setEnabled shows. Taps go out again as
 * launch notices, and the test and report tabs are highlighted before theirs is sent.
 */
#include "shell/ToolbarMediator.h"

#include "core/mobile/DeviceUtils.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LaunchNfts.h"
#include "core/notifications/ReportNfts.h"
#include "core/vo/AppConfigUtil.h"
#include "runtime/db/Database.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Node.h"
#include "runtime/log/Logger.h"
#include "runtime/text/TextField.h"
#include "shell/ViewUtils.h"

namespace oru::shell {

using namespace core;

namespace {
constexpr Logger logger("ToolbarMediator");
/// How much of the bar lies below the screen, in design pixels.
constexpr double TOOLBAR_Y_OFFSET = 5;
}

ToolbarMediator::ToolbarMediator(std::shared_ptr<Container> view)
    : ViewMediator(MEDIATOR_NAME, std::move(view)), _buttons(_view->child<Container>("buttonContainer"))
{
    // Whatever the toolbar hears, it also looks at the new-version flag again.
    const auto handle = [this]<class Body>(Notice<Body> notice,
                                           const std::type_identity_t<Callback<const Body&>>& handler) {
        // type_identity_t keeps the handler out of deduction, so Body comes from the notice alone
        // and a braced handler can convert. The listener holds a copy of the handler, as the
        // reference ends with this call.
        listen(notice, {this, [this, handler](const Body& body) {
                            handler(body);
                            updateNewVersionIndicator();
                        }});
    };
    handle(VISIBLE, {_view.get(), &Node::setVisible});
    handle(ENABLE, {this, &ToolbarMediator::setEnabled});
    handle(HIGHLIGHT, {this, &ToolbarMediator::hightlightButton});
    handle(InternalNfts::CHECK_VERSION_HAS_UPDATE, {});
    handle(InternalNfts::REPORT_DELIVERY_SUCCESS, {this, &ToolbarMediator::checkUnsentReportCount});
    handle(ReportNfts::SAVE_REPORT_SUCCESS, {this, &ToolbarMediator::checkUnsentReportCount});
}

void ToolbarMediator::onRegister()
{
    onTap(_buttons->child("settingButtonCover"), {this, [this] { send(LaunchNfts::LAUNCH_SETTING); }});
    onTap(_buttons->child("testButtonCover"), {this, [this] { launch(ASSESSMENT_BUTTON, LaunchNfts::LAUNCH_TEST); }});
    onTap(_buttons->child("reportButtonCover"), {this, [this] { launch(REPORT_BUTTON, LaunchNfts::LAUNCH_REPORT); }});
    _buttons->child("newVersionIndicator")->setVisible(false);
    checkUnsentReportCount();
    rePosition();
    // Comes after rePosition, which scales the background, so that the bounds taken for the mask
    // are those of the bar as shown.
    _mask = ViewUtils::createNewMask(_view->localBounds());
}

void ToolbarMediator::rePosition()
{
    const QPointF corner = _view->parent()->globalToLocal(device().screenBounds().bottomRight());
    // With the corner at y 640 and a bar 60 high, y becomes 585, so the bar ends at 645, 5 past
    // the edge.
    _view->setY(corner.y() - _view->height() + TOOLBAR_Y_OFFSET);
    _buttons->setX(corner.x() - _buttons->width());
    _view->child("background")->setScaleX(2 * device().scaleX());
}

// Needs the mask, so it may be called only after onRegister.
void ToolbarMediator::setEnabled(bool enabled)
{
    _view->setInputEnabled(enabled);
    if (enabled)
        _mask->removeFromParent();
    else
        _view->addChild(_mask);
}

void ToolbarMediator::hightlightButton(Tab tab)
{
    // toogleClip takes true for the normal look, hence the "!=": the chosen tab goes to frame 2,
    // and a tab that is neither of the two leaves both on frame 1.
    ViewUtils::toogleClip(*_buttons->child<Clip>("testButton"), tab != ASSESSMENT_BUTTON);
    ViewUtils::toogleClip(*_buttons->child<Clip>("reportButton"), tab != REPORT_BUTTON);
}

void ToolbarMediator::launch(Tab tab, Notice<> notice)
{
    hightlightButton(tab);
    send(notice);
}

void ToolbarMediator::checkUnsentReportCount()
{
    int count = 0;
    try {
        count = store().numberOfReportsNotSent();
    } catch (const DatabaseBusyError& error) {
        // The badge is a hint, and what it counts has been stored or sent: it is counted again next time.
        logger.warn("cannot count the unsent reports: {0}", error);
        return;
    }
    const auto badge = _buttons->child<Clip>("unreadReportCount");
    badge->setVisible(count > 0);
    badge->child<TextField>("count")->setText(QString::number(count));
    // A count of 9 still uses frame 1, and from 10 on it is frame 2; at 0 the badge is hidden.
    badge->gotoAndStop(count < 10 ? 1 : 2);
}

void ToolbarMediator::updateNewVersionIndicator()
{
    // Without settings, or where version checks are not allowed, the indicator keeps its state,
    // which is hidden after onRegister.
    if (const auto settings = AppConfigUtil::appConfig(); settings && DeviceUtils::allowVersionCheck())
        ViewUtils::getNewVersionIndicator(*_buttons)->setVisible(settings->hasNewVersion());
}

}
