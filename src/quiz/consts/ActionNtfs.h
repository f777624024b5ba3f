#pragma once

#include "exercise/ExerciseResult.h"
#include "runtime/mvc/Notification.h"

#include <QJsonObject>

#define ORU_ACTION(suffix) "com.vexa.learnings.oru.quizapp.consts.ActionNtfs" suffix

namespace oru::quiz {

/// The notifications that carry the quiz from its start-up through a run.
struct ActionNtfs {
    static constexpr std::string_view NAME = ORU_ACTION("");

    static constexpr Notice<> APP_INITIALIZED{ORU_ACTION("ACTION_APP_INITIALIZED")};
    static constexpr Notice<QJsonObject> STARTUP_QUIZ{ORU_ACTION("ACTION_STARTUP_QUIZ")};
    static constexpr Notice<> INIT_QUIZ{ORU_ACTION("ACTION_INIT_QUIZ")};
    static constexpr Notice<> INIT_EXERCISE{ORU_ACTION("ACTION_INIT_EXERCISE")};
    static constexpr Notice<exercise::ExerciseResult> FINISH_EXERCISE{ORU_ACTION("ACTION_FINISH_EXERCISE")};
    static constexpr Notice<> FINISH_QUIZ{ORU_ACTION("ACTION_FINISH_QUIZ")};
    /// The start-up or the run cannot go on. The body names the file and the reason.
    static constexpr Notice<QString> FAIL_QUIZ{ORU_ACTION("ACTION_FAIL_QUIZ")};
    static constexpr Notice<> DEPOSE_QUIZ{ORU_ACTION("DEPOSE_QUIZ")};
    static constexpr Notice<> EXIT_APP{ORU_ACTION("EXIT_APP")};
    static constexpr Notice<> EXIT_CLICKED{ORU_ACTION("EXIT_CLICKED")};
};

}

#undef ORU_ACTION
