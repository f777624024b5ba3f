/*
 * Locks the screen with a mask and an animation, and makes sure that the lock comes off again. The
 * usual way out is the unlock notification; a timer and two error signals are the others, and
 * these also send an alert. Whether the lock is on is read from the animation's parent, not from a
 * flag.
 */
#include "shell/LoadingMediator.h"

#include "core/notifications/AlertNfts.h"
#include "runtime/base/Guard.h"
#include "runtime/db/Database.h"
#include "runtime/log/Logger.h"
#include "shell/AppTips.h"
#include "shell/ViewUtils.h"

namespace oru::shell {

namespace {
constexpr Logger logger("LoadingMediator");
}

LoadingMediator::LoadingMediator(std::shared_ptr<Container> layer)
    : ViewMediator(NAME, std::move(layer)), _animation(ViewUtils::createView("loadingMC"))
{
    listen(TYPE_LOCK_SCREEN, {this, &LoadingMediator::showLoading});
    listen(TYPE_UNLOCK_SCREEN, {this, &LoadingMediator::hideLoading});
}

void LoadingMediator::onRegister()
{
    device().centerDisplayObject(*_animation);
    uncaughtErrors().add({this, &LoadingMediator::onUncaughtError});
    failedWork().add({this, &LoadingMediator::onFailedWork});
}

void LoadingMediator::onRemove()
{
    ViewMediator::onRemove();
    // Both signals live outside this mediator and hold callbacks bound to it, so they are taken
    // off by hand, as the timer is stopped below.
    uncaughtErrors().remove({this, &LoadingMediator::onUncaughtError});
    failedWork().remove({this, &LoadingMediator::onFailedWork});
    _patience.stop();
}

// The error has ended the work under the lock, and with it whatever would have taken the lock off.
void LoadingMediator::onUncaughtError()
{
    if (isLocked())
        giveUp();
}

void LoadingMediator::onFailedWork(const DeviceError& error)
{
    // Unlike onUncaughtError this does not ask for a lock, so failed work is reported even when
    // the screen was free.
    if (!dynamic_cast<const DatabaseBusyError*>(&error))
        return giveUp();
    hideLoading(false);
    send(core::AlertNfts::SHOW_ALERT,
         {.type = core::AlertNfts::TYPE_OK, .title = AppTips::TITLE_DATA_BUSY, .content = AppTips::ALERT_DATA_BUSY});
}

void LoadingMediator::showLoading()
{
    logger.debug("show loading");
    ViewUtils::dim(*_mask, device().screenBounds());
    _view->addChild(_mask);
    _view->addChild(_animation);
    _animation->play();
    // Every way of unlocking goes through hideLoading, which stops this timer, so it runs out only
    // under a lock that is still on after LONGEST_WAIT.
    _patience.start(LONGEST_WAIT, {this, [this] {
                                       logger.error("nothing took the lock off in time");
                                       giveUp();
                                   }});
}

void LoadingMediator::hideLoading(bool expectsLock)
{
    logger.debug("hide loading");
    // Callers that may find no lock pass false. A missing lock is only logged, and the steps below
    // still run.
    if (expectsLock && !_animation->parent())
        logger.error("loadingMC does not have a parent");
    _mask->removeFromParent();
    _animation->removeFromParent();
    _animation->stop();
    _patience.stop();
}

void LoadingMediator::giveUp()
{
    hideLoading(false);
    send(
        core::AlertNfts::SHOW_ALERT,
        {.type = core::AlertNfts::TYPE_OK, .title = AppTips::TITLE_LOAD_FAILED, .content = AppTips::ALERT_LOAD_FAILED});
}

}
