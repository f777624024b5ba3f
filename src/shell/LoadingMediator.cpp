#include "shell/LoadingMediator.h"

#include "runtime/log/Logger.h"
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

void LoadingMediator::showLoading()
{
    logger.debug("show loading");
    ViewUtils::dim(*_mask, device().screenBounds());
    _view->addChild(_mask);
    _view->addChild(_animation);
    _animation->play();
}

void LoadingMediator::hideLoading(bool expectsLock)
{
    logger.debug("hide loading");
    if (expectsLock && !_animation->parent())
        logger.error("loadingMC does not have a parent");
    _mask->removeFromParent();
    _animation->removeFromParent();
    _animation->stop();
}

}
