/*
 * Holds what a listener needs to judge a stack change: the action and the view on either side of
 * it. Both views are shared pointers, so they stay alive at least as long as the event or a copy
 * of it.
 */
#pragma once

#include "runtime/display/Node.h"

namespace oru::touch {

enum class ViewNavigatorAction { NONE, PUSH, POP, POP_ALL, POP_TO_FIRST, REPLACE };

/// Announces a change of a navigator's stack, which a listener can cancel with preventDefault.
class ViewNavigatorEvent : public Event {
public:
    static constexpr EventType VIEW_CHANGING = "viewChanging";

    ViewNavigatorEvent(EventType type, ViewNavigatorAction action, std::shared_ptr<Node> oldView,
                       std::shared_ptr<Node> newView, bool bubbles = false, bool cancelable = true)
        : Event(type, bubbles, cancelable), action(action), oldView(std::move(oldView)), newView(std::move(newView))
    {}

    ViewNavigatorAction action;
    std::shared_ptr<Node> oldView;
    std::shared_ptr<Node> newView;
};

}
