/*
 * Chooses the pack that InitQuizPreloadCmd loads next, and registers the two exercise commands
 * that DeposeQuizCmd removes.
 */
#include "quiz/cmd/SetupQuizDataCmd.h"

#include "quiz/cmd/HandleExerciseFinishCmd.h"
#include "quiz/cmd/StartupExerciseCmd.h"
#include "quiz/proxy/QuizDatabaseProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/base/Random.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("SetupQuizDataCmd");

}

void SetupQuizDataCmd::execute(const Notification&)
{
    const auto run = proxy<QuizinfoProxy>(facade());
    const QJsonArray packs = proxy<QuizDatabaseProxy>(facade())->get_packs_of_level(run->current_quiz_level());
    // With 3 packs, a fraction of 0.7 gives 2.1, cut to 2, and min() caps the index at 2. With no
    // packs the index is -1, at() yields an undefined value and the pack info becomes an empty
    // object, which InitQuizPreloadCmd turns into a failure.
    const auto index = std::min(packs.size() - 1, qsizetype(packs.size() * randomFraction()));
    logger.info("selected pack:{0}", index);
    run->set_current_pack_info(packs.at(index).toObject());
    facade().registerCommand<StartupExerciseCmd>(ActionNtfs::INIT_EXERCISE);
    facade().registerCommand<HandleExerciseFinishCmd>(ActionNtfs::FINISH_EXERCISE);
}

}
