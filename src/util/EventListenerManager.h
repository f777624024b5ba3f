#pragma once

#include "runtime/events/EventDispatcher.h"

#include <optional>
#include <vector>

// Like the runtime's, this namespace is inline: every layer above uses these names.
namespace oru::inline util {

/// Remembers the listeners that one owner has added, so that it can remove them all at once.
/// It does not keep their targets alive.
class EventListenerManager {
public:
    /// Any way of naming a dispatcher.
    struct Target {
        Target(EventDispatcher* dispatcher) : dispatcher(dispatcher) {}
        Target(EventDispatcher& dispatcher) : dispatcher(&dispatcher) {}
        template <class T>
        Target(const std::shared_ptr<T>& dispatcher) : dispatcher(dispatcher.get())
        {}

        EventDispatcher* dispatcher;
    };

    bool hasEventListener(Target target, EventType type, const Listener& listener) const;
    /// A null target is ignored.
    void addEventListener(Target target, EventType type, const Listener& listener, ListenerOptions options = {});
    /// Removes, in both phases, the target's recorded listeners that match what is given. A null target throws.
    void removeEventListener(Target target, std::optional<EventType> type = {}, const Listener& listener = {});
    void clear();

private:
    struct Entry {
        Weak<EventDispatcher> target;
        EventType type;
        Listener listener;

        void detach() const;
    };

    std::vector<Entry> _entries;
};

}
