/*
 * Keeps listeners in one signal per event type and phase, and walks an event from the root down to
 * its target and back up. The path is collected first, then each dispatcher on it is looked up
 * again just before delivery.
 */
#include "runtime/events/EventDispatcher.h"

namespace oru::inline runtime {

void EventDispatcher::addEventListener(EventType type, const Listener& listener, ListenerOptions options)
{
    _listeners[{type, options.useCapture}].add(listener, options.priority);
}

// The phase is part of the key, so a capturing listener is found only when `useCapture` is true
// here as well.
void EventDispatcher::removeEventListener(EventType type, const Listener& listener, bool useCapture)
{
    if (const auto found = _listeners.find({type, useCapture}); found != _listeners.end())
        found->second.remove(listener);
}

bool EventDispatcher::hasEventListener(EventType type) const
{
    // Removing listeners leaves an empty signal in the map, so finding the key alone proves
    // nothing.
    return std::ranges::any_of(_listeners,
                               [&](const auto& entry) { return entry.first.first == type && !entry.second.isEmpty(); });
}

bool EventDispatcher::willTrigger(EventType type) const
{
    return hasEventListener(type) || (eventParent() && eventParent()->willTrigger(type));
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // The way is fixed before the first handler can change the tree.
    QVarLengthArray<Weak<EventDispatcher>, 24> way;
    QVarLengthArray<std::shared_ptr<Object>, 24> alive;
    for (EventDispatcher* step = this; step; step = step->eventParent()) {
        way.append(step);
        alive.append(step->keepAlive());
    }

    event._target = this;
    event._stopped = event._stoppedAtOnce = false;
    // Index 0 is the target. For a path of three, capture visits 2 and 1, then a bubbling event
    // visits 0, 1, 2 and any other only 0. A capturing listener on the target itself is therefore
    // not called.
    for (qsizetype i = way.size() - 1; i > 0; --i)
        deliver(way[i], event, true);
    for (qsizetype i = 0; i < (event.bubbles() ? way.size() : 1); ++i)
        deliver(way[i], event, false);
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(const Weak<EventDispatcher>& receiver, Event& event, bool capturing)
{
    EventDispatcher* dispatcher = receiver.get();
    if (!dispatcher || event._stopped)
        return;
    const auto found = dispatcher->_listeners.find({event.type(), capturing});
    if (found == dispatcher->_listeners.end())
        return;
    found->second.visit([&](const Listener& listener) {
        // Set anew for each listener, because an earlier one may have dispatched this same event
        // elsewhere.
        event._currentTarget = dispatcher;
        if (!event._stoppedAtOnce)
            listener(event);
    });
}

}
