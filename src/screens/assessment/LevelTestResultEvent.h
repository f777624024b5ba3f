#pragma once

#include "runtime/events/Event.h"
#include "util/ReportVo.h"

#include <optional>

namespace oru::screens {

/// How a level test ended, as its view tells its mediator.
class LevelTestResultEvent final : public Event {
public:
    /// The data is the placement, with the age of the test.
    static constexpr EventType SUCCESS_TYPE = "success_type";
    static constexpr EventType QUIT_TYPE = "quit_type";
    /// The quiz could not load what the test needs; there is no data, and `failedPlace` names the file.
    static constexpr EventType FAILURE_TYPE = "failure_type";

    LevelTestResultEvent(std::optional<ReportVo> data, EventType type, QString failedPlace = {})
        : Event(type), data(std::move(data)), failedPlace(std::move(failedPlace))
    {}

    std::optional<ReportVo> data;
    QString failedPlace;
};

}
