/*
 * Registers listeners with their dispatchers and records each one, so that they can later be found
 * by target, type or listener. Records hold their targets weakly, and each accepted add first
 * sweeps out those whose target or listener is gone. Removal detaches a match from its dispatcher
 * and drops the record in the same pass.
 */
#include "util/EventListenerManager.h"

#include "runtime/base/Error.h"

namespace oru::inline util {

void EventListenerManager::Entry::detach() const
{
    if (EventDispatcher* dispatcher = target.get()) {
        // The record does not say in which phase the listener was added, so both are tried.
        dispatcher->removeEventListener(type, listener, false);
        dispatcher->removeEventListener(type, listener, true);
    }
}

bool EventListenerManager::hasEventListener(Target target, EventType type, const Listener& listener) const
{
    return target.dispatcher && std::ranges::any_of(_entries, [&](const Entry& entry) {
               return entry.target.get() == target.dispatcher && entry.type == type && entry.listener == listener;
           });
}

void EventListenerManager::addEventListener(Target target, EventType type, const Listener& listener,
                                            ListenerOptions options)
{
    if (!target.dispatcher)
        return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.target || !entry.listener; });
    // A repeated add makes no second record but still reaches the dispatcher with its options.
    if (!hasEventListener(target, type, listener))
        _entries.push_back({target.dispatcher, type, listener});
    target.dispatcher->addEventListener(type, listener, options);
}

void EventListenerManager::removeEventListener(Target target, std::optional<EventType> type, const Listener& listener)
{
    if (!target.dispatcher)
        throw Error("传入的object不能为null！");
    // An empty listener stands for any listener. A missing type is replaced below by the entry's
    // own, which always matches.
    const bool anyListener = listener == Listener();
    // A fully named listener is detached even if it was never recorded here.
    if (type && !anyListener)
        Entry{target.dispatcher, *type, listener}.detach();
    std::erase_if(_entries, [&](const Entry& entry) {
        const bool matches = entry.target.get() == target.dispatcher && entry.type == type.value_or(entry.type) &&
                             (anyListener || entry.listener == listener);
        if (matches)
            entry.detach();
        return matches;
    });
}

void EventListenerManager::clear()
{
    for (const Entry& entry : std::exchange(_entries, {}))
        entry.detach();
}

}
