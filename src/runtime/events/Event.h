#pragma once

#include <QString>

#include <string_view>

namespace oru::inline runtime {

class EventDispatcher;

/// The name of a kind of event; always a constant.
using EventType = std::string_view;

/// Something that happened to a dispatcher. Subclasses add what their listeners need to know.
class Event {
public:
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";
    static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr EventType RESIZE = "resize";
    static constexpr EventType COMPLETE = "complete";
    static constexpr EventType CHANGE = "change";

    explicit Event(EventType type, bool bubbles = false, bool cancelable = false)
        : _type(type), _bubbles(bubbles), _cancelable(cancelable)
    {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    EventType type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    /// What the event happened to.
    EventDispatcher* target() const { return _target; }
    /// The dispatcher whose listener is being called.
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// Lets the current target's other listeners run, then ends the event.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }
    void preventDefault() { _prevented = _cancelable; }
    bool isDefaultPrevented() const { return _prevented; }

    virtual QString toString() const { return QString::fromUtf8(_type); }

private:
    friend class EventDispatcher;

    EventType _type;
    bool _bubbles;
    bool _cancelable;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    bool _prevented = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

}
