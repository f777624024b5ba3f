/*
 * Slides the old view out and the new one in by one navigator width, both in the same direction.
 * The hide event goes out before anything moves, while the show event is handed to slideIn() as a
 * callback.
 */
#include "touch/navora/ViewSlideTransition.h"

#include "touch/navora/ViewNavigator.h"
#include "touch/navora/ViewNavigatorStateEvent.h"

namespace oru::touch {

void ViewSlideTransition::play(const std::shared_ptr<Node>& hideView, const std::shared_ptr<Node>& showView,
                               ViewNavigatorAction action)
{
    using StateEvent = ViewNavigatorStateEvent;
    const auto navigator = _navigator.lock();
    if (!navigator)
        return;
    // At width 320 an unreversed push gives 320, so the old view heads for -320; a pop gives -320.
    const double entry = navigator->width() * ((action == ViewNavigatorAction::PUSH) != _reversed ? 1 : -1);
    if (hideView) {
        navigator->dispatchEvent(StateEvent(StateEvent::VIEW_HIDE_START, action, hideView));
        slideOut(*hideView, Qt::Horizontal, -entry);
    }
    if (showView) {
        const auto announce = [owner = navigator.get(), view = showView.get(), action] {
            owner->dispatchEvent(StateEvent(StateEvent::VIEW_SHOW_DONE, action, shared(view)));
        };
        slideIn(showView, Qt::Horizontal, entry, {navigator.get(), announce});
    }
}

}
