#include "touch/navora/ViewNoneTransition.h"

#include "runtime/tween/Tweener.h"
#include "touch/navora/ViewNavigator.h"

namespace oru::touch {

void ViewNoneTransition::play(const std::shared_ptr<Node>& hideView, const std::shared_ptr<Node>& showView,
                              ViewNavigatorAction)
{
    const auto navigator = _navigator.lock();
    if (!navigator)
        return;
    if (hideView)
        navigator->removeChild(*hideView);
    if (!showView)
        return;
    // A view caught in a slide must neither stay half way nor be removed at its end.
    if (Tweener::isTweening(*showView)) {
        Tweener::remove(*showView);
        showView->setY(0);
    }
    showView->setX(0);
    navigator->addChild(showView);
}

}
