#pragma once

#include "runtime/events/Event.h"

namespace oru::touch {

/// What a NativeText says of its edits.
class NativeTextEvent : public Event {
public:
    /// An edit ended with another text than it began with.
    static constexpr EventType CHANGE_COMPLETED = "CHANGE_COMPLETED";
    static constexpr EventType NEXT = "NEXT";

    using Event::Event;
};

}
