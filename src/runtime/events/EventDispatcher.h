#pragma once

#include "runtime/base/Callback.h"
#include "runtime/events/Event.h"
#include "runtime/events/Signal.h"

#include <map>

namespace oru::inline runtime {

/// An event handler with a weak owner. It may take the event as Event&, as the subclass that is sent, or not at all.
using Listener = Callback<Event&>;

struct ListenerOptions {
    /// Hear the events of descendants on their way down, in place of the target and bubbling phases.
    bool useCapture = false;
    int priority = 0;
};

/// A source of events. On the display tree an event captures down, reaches its target and bubbles up.
class EventDispatcher : public Object {
public:
    virtual void addEventListener(EventType type, const Listener& listener, ListenerOptions options = {});
    virtual void removeEventListener(EventType type, const Listener& listener, bool useCapture = false);
    virtual bool hasEventListener(EventType type) const;
    /// Whether this dispatcher or one of its ancestors listens for the type.
    virtual bool willTrigger(EventType type) const;

    /// False when a listener prevented the default. Everything on the way stays alive until it returns.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    static void deliver(const Weak<EventDispatcher>& receiver, Event& event, bool capturing);

    std::map<std::pair<EventType, bool>, Signal<Event&>> _listeners;
};

}
