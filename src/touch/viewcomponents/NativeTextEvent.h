#pragma once

#include "runtime/events/Event.h"

namespace oru::touch {

/// What a NativeText says of its edits.
class NativeTextEvent : public Event {
public:
    /// An edit ended with another text than it began with.
    static constexpr EventType CHANGE_COMPLETED = "CHANGE_COMPLETED";
    /// The return key ended an edit that left the text as it was; a field that acts on Return acts again.
    static constexpr EventType ENTERED_UNCHANGED = "ENTERED_UNCHANGED";
    static constexpr EventType NEXT = "NEXT";

    using Event::Event;
};

}
