/*
 * Moves both views by one navigator height in the same direction, without state events.
 */
#include "touch/navora/ViewSlideUpDownTransition.h"

#include "touch/navora/ViewNavigator.h"

namespace oru::touch {

void ViewSlideUpDownTransition::play(const std::shared_ptr<Node>& hideView, const std::shared_ptr<Node>& showView,
                                     ViewNavigatorAction action)
{
    const auto navigator = _navigator.lock();
    if (!navigator)
        return;
    // At height 480 a push with _slideUpFirst gives 480 and sends the old view to -480; a pop
    // swaps the signs.
    const double entry = navigator->height() * ((action == ViewNavigatorAction::PUSH) == _slideUpFirst ? 1 : -1);
    if (hideView)
        slideOut(*hideView, Qt::Vertical, -entry);
    if (showView)
        slideIn(showView, Qt::Vertical, entry);
}

}
