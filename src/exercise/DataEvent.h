/*
 * Adds a payload to an event through std::any, and names the commands an exercise can send with
 * it. Sender and listener must agree on the payload's exact type, as nothing in the event states
 * it.
 */
#pragma once

#include "runtime/events/Event.h"

#include <any>

namespace oru::exercise {

/// An event with a payload of any kind.
class DataEvent : public Event {
public:
    static constexpr EventType GAME_DATA = "game_data";

    explicit DataEvent(EventType type, std::any data = {}, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), data(std::move(data))
    {}

    // Empty when the sender gives nothing. Reading it by value with std::any_cast throws
    // std::bad_any_cast when the type differs, even between int and long.
    std::any data;
};

using SimpleDataEvent = DataEvent;

/// A request from an exercise to its player.
class SimpleCommandEvent : public SimpleDataEvent {
public:
    // The same text as ExerciseConstants::EVENT_EXIT, so a change to one must be made to the
    // other.
    static constexpr EventType QUIT = "QuitExercise";
    static constexpr EventType CLOSE = "CLOSE";
    static constexpr EventType HELP = "HELP";
    static constexpr EventType REPORT_BUG = "REPORT_BUG";
    static constexpr EventType FORWARD = "FORWARD";
    static constexpr EventType PAGE_UPDATE = "PAGE_UPDATE";
    static constexpr EventType REQUEST = "RequestNew";
    static constexpr EventType REQUEST_SUCCESS = "REQUEST_SUCCESS";
    static constexpr EventType REQUEST_ERROR = "REQUEST_ERROR";
    static constexpr EventType REPORT_END = "REPORT_END";

    using DataEvent::DataEvent;
};

}
