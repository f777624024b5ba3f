#pragma once

#include "quiz/OruEvent.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Mediator.h"

namespace oru::quiz {

class QuizApp;

/// Turns the host's calls on the QuizApp into notifications, and the core's notifications into its events.
class AppMediator final : public Mediator {
public:
    static constexpr Notice<ReportVo> RETURN_QUIZ_RESULT{"AppMediator_RETURN_QUIZ_RESULT"};
    static constexpr Notice<QString> RETURN_QUIZ_FAILURE{"AppMediator_RETURN_QUIZ_FAILURE"};
    static constexpr Notice<std::shared_ptr<Container>> SETUP_EXERCISE_SKIN{"AppMediator_SETUP_EXERCISE_SKIN"};

    explicit AppMediator(QuizApp& app);
};

}
