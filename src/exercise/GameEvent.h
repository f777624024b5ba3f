#pragma once

#include "exercise/ExerciseResult.h"
#include "runtime/events/Event.h"

#include <variant>

namespace oru::exercise {

/// What an exercise tells its host.
class GameEvent : public Event {
public:
    using Data = std::variant<std::monostate, int, std::shared_ptr<ExerciseResult>, QString>;

    static constexpr EventType GAME_START = "GAME_START";
    /// Carries the result.
    static constexpr EventType GAME_END = "GAME_END";
    /// The exercise cannot go on and will never end. Carries the reason.
    static constexpr EventType GAME_FAILED = "GAME_FAILED";
    static constexpr EventType LEVEL_START = "LEVEL_START";
    /// These two carry a count.
    static constexpr EventType LEVEL_END = "LEVEL_END";
    static constexpr EventType CHECK_ANSWER = "CHECK_ANSWER";

    GameEvent(Data data, EventType type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), data(std::move(data))
    {}

    const std::shared_ptr<ExerciseResult>& result() const { return std::get<std::shared_ptr<ExerciseResult>>(data); }
    const QString& reason() const { return std::get<QString>(data); }
    int count() const { return std::get<int>(data); }

    Data data;
};

}
