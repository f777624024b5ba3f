#include "quiz/cmd/HandleExerciseFinishCmd.h"

#include "quiz/proxy/QuizDatabaseProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("HandleExerciseFinishCmd");

/// A pack's score from the one to the other, both included, places the student at its level.
constexpr double LOWEST_FITTING_SCORE = 0.6;
constexpr double HIGHEST_FITTING_SCORE = 0.8;

/// Moves as the pack's score says. False when the run ends where it now stands: it stayed, or came back to a level.
bool moveToNewLevel(QuizinfoProxy& run, const QuizDatabaseProxy& course)
{
    const int level = run.current_quiz_level();
    const double score = run.packScore();
    logger.info("package finish current level:{0}, score:{1}", level, score);
    if (score < LOWEST_FITTING_SCORE && level > course.level_min())
        run.levelDown(score);
    else if (score > HIGHEST_FITTING_SCORE && level < course.level_max())
        run.levelUp(score);
    else
        return false;
    return !run.getLevelScore(run.current_quiz_level());
}

}

void HandleExerciseFinishCmd::execute(const Notification& notification)
{
    const auto& result = notification.body(ActionNtfs::FINISH_EXERCISE);
    const auto run = proxy<QuizinfoProxy>(facade());
    run->save_exercise_resault(result);
    facade().removeMediator(run->currentShowForm());
    logger.info("exercise finish:{0}", result.eid);

    if (run->hasNext()) {
        run->next();
        send(ActionNtfs::INIT_EXERCISE);
    } else if (moveToNewLevel(*run, *proxy<QuizDatabaseProxy>(facade()))) {
        send(ActionNtfs::INIT_QUIZ);
    } else {
        run->set_result_level(run->current_quiz_level());
        send(ActionNtfs::FINISH_QUIZ);
    }
}

}
