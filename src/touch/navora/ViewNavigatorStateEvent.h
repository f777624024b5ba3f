#pragma once

#include "touch/navora/ViewNavigatorEvent.h"

namespace oru::touch {

/// Says that a view starts to leave, or has arrived, in a horizontal slide.
class ViewNavigatorStateEvent : public Event {
public:
    static constexpr EventType VIEW_SHOW_DONE = "view_show_done";
    static constexpr EventType VIEW_HIDE_START = "view_hide_start";

    ViewNavigatorStateEvent(EventType type, ViewNavigatorAction action, std::shared_ptr<Node> view,
                            bool bubbles = false, bool cancelable = true)
        : Event(type, bubbles, cancelable), action(action), affectedViewView(std::move(view))
    {}

    ViewNavigatorAction action;
    std::shared_ptr<Node> affectedViewView;
};

}
