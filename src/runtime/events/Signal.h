#pragma once

#include "runtime/base/Callback.h"

#include <QVarLengthArray>

#include <algorithm>
#include <vector>

namespace oru::inline runtime {

/// A typed list of callbacks. A callback may add and remove others, or destroy the signal, while it is called:
/// those added wait for the next dispatch, and those removed are not called any more.
template <class... Args>
class Signal {
public:
    using Slot = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    /// Higher priorities are called first, equal ones in the order added. Adding twice is adding once.
    void add(const Slot& slot, int priority = 0) { insert({slot, priority, false}); }
    void addOnce(const Slot& slot) { insert({slot, 0, true}); }

    void remove(const Slot& slot)
    {
        std::erase_if(*_entries, [&](const Entry& entry) { return !entry.slot || entry.slot == slot; });
    }

    void removeAll() { _entries->clear(); }
    bool has(const Slot& slot) const { return find(*_entries, slot) != _entries->end(); }

    bool isEmpty() const
    {
        return std::ranges::none_of(*_entries, [](const Entry& entry) { return bool(entry.slot); });
    }

    void dispatch(Args... args)
    {
        visit([&](const Slot& slot) { slot(args...); });
    }

    /// Dispatches by handing each callback that is due to `call`.
    template <class Call>
    void visit(const Call& call)
    {
        const auto entries = _entries;
        const QVarLengthArray<Entry, 16> due(entries->begin(), entries->end());
        for (const Entry& entry : due) {
            const auto current = find(*entries, entry.slot);
            if (current == entries->end())
                continue;
            if (entry.once || !entry.slot)
                entries->erase(current);
            call(entry.slot);
        }
    }

private:
    struct Entry {
        Slot slot;
        int priority = 0;
        bool once = false;
    };

    static auto find(std::vector<Entry>& entries, const Slot& slot)
    {
        return std::ranges::find(entries, slot, &Entry::slot);
    }

    void insert(const Entry& added)
    {
        std::erase_if(*_entries, [](const Entry& entry) { return !entry.slot; });
        if (has(added.slot))
            return;
        const auto isLower = [&](const Entry& entry) { return entry.priority < added.priority; };
        _entries->insert(std::ranges::find_if(*_entries, isLower), added);
    }

    std::shared_ptr<std::vector<Entry>> _entries = std::make_shared<std::vector<Entry>>();
};

}
