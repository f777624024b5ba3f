#pragma once

#include "runtime/events/Event.h"
#include "util/ReportVo.h"

#include <QJsonObject>

#include <variant>

namespace oru::quiz {

/// What passes between a QuizApp and its host. It is dispatched on the QuizApp.
class OruEvent : public Event {
public:
    using Data = std::variant<std::monostate, QJsonObject, ReportVo, QString>;

    /// The quiz is ready for `startQuiz`.
    static constexpr EventType ORU_INITIALIZED = "ORU_INITIALIZED";
    /// The placement is decided; the data is the ReportVo.
    static constexpr EventType QUIZ_COMPLETE = "ORU_QUIZ_COMPLETE";
    static constexpr EventType QUIZ_EXIT_MIDWAY = "ORU_QUIZ_EXIT_MIDWAY";
    static constexpr EventType QUIZ_DEPOSE = "QUIZ_DEPOSE";
    /// The data is the start object.
    static constexpr EventType QUIZ_STARTUP = "QUIZ_STARTUP";
    /// The first exercise of a run is about to slide in.
    static constexpr EventType QUIZ_SHOW = "QUIZ_SHOW";
    /// The quiz cannot get ready, or a run could not go on and has been ended; the data is the reason, as logged: the
    /// place, then ": " and what is wrong there.
    static constexpr EventType QUIZ_FAILED = "ORU_QUIZ_FAILED";

    /// The place that a reason of QUIZ_FAILED names: a file of the application folder, perhaps with its exercise.
    static QString failedPlace(const QString& reason) { return reason.section(": ", 0, 0).section('?', 0, 0); }

    explicit OruEvent(EventType type, Data data = {}, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), data(std::move(data))
    {}

    Data data;
};

}
