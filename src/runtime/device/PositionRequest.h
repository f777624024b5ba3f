#pragma once

#include "runtime/events/EventDispatcher.h"

namespace oru::inline runtime {

/// A position fix, in degrees.
class PositionEvent : public Event {
public:
    static constexpr EventType UPDATE = "update";

    PositionEvent(double latitude, double longitude) : Event(UPDATE), latitude(latitude), longitude(longitude) {}

    double latitude;
    double longitude;
};

/// Dispatches PositionEvents for as long as it is held.
class PositionRequest : public EventDispatcher {
public:
    /// `muted` has changed.
    static constexpr EventType STATUS = "status";

    /// Whether the user has turned positions off.
    bool muted() const { return _muted; }

    void setMuted(bool muted)
    {
        if (std::exchange(_muted, muted) != muted)
            dispatchEvent(Event(STATUS));
    }

private:
    bool _muted = false;
};

}
