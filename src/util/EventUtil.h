#pragma once

#include "util/EventListenerManager.h"

namespace oru::inline util {

/// The one listener registry that everybody shares. CommonUtil::unLoad clears a node's entries in it.
class EventUtil {
public:
    using Target = EventListenerManager::Target;

    static void addEventListener(Target target, EventType type, const Listener& listener, ListenerOptions options = {});
    static void removeEventListener(Target target, std::optional<EventType> type = {}, const Listener& listener = {});
    static bool hasEventListener(Target target, EventType type, const Listener& listener);
    static void clear();
    static void destroy();
};

}
