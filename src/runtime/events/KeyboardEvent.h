#pragma once

#include "runtime/events/Event.h"

namespace oru::inline runtime {

/// The keys that the application tells apart.
enum class Key { Other, Enter, Next, Back };

/// A key went down or came up.
class KeyboardEvent : public Event {
public:
    static constexpr EventType KEY_DOWN = "keyDown";
    static constexpr EventType KEY_UP = "keyUp";

    KeyboardEvent(EventType type, Key key) : Event(type, false, true), key(key) {}

    Key key;
};

}
