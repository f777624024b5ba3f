/*
 * Forwards to one shared EventListenerManager that the first add creates and destroy drops, after
 * which a later add starts a new one.
 */
#include "util/EventUtil.h"

namespace oru::inline util {
namespace {

std::optional<EventListenerManager>& registry()
{
    static auto& shared = *new std::optional<EventListenerManager>;
    return shared;
}

}

void EventUtil::addEventListener(Target target, EventType type, const Listener& listener, ListenerOptions options)
{
    if (!registry())
        registry().emplace();
    registry()->addEventListener(target, type, listener, options);
}

void EventUtil::removeEventListener(Target target, std::optional<EventType> type, const Listener& listener)
{
    // Without a registry nothing happens, and even a null target passes without the manager's
    // exception.
    if (registry())
        registry()->removeEventListener(target, type, listener);
}

bool EventUtil::hasEventListener(Target target, EventType type, const Listener& listener)
{
    return registry() && registry()->hasEventListener(target, type, listener);
}

void EventUtil::clear()
{
    if (registry())
        registry()->clear();
}

void EventUtil::destroy()
{
    // Resetting alone would forget the records but leave the listeners attached to their
    // dispatchers.
    clear();
    registry().reset();
}

}
