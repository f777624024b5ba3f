/*
 * Keeps the position of a run as a level, a pack and an index into the pack's exercises. Starting
 * a run, changing level and choosing a pack each drop the collected results, so packScore covers
 * one pack only. After a new pack is chosen, the exercise list is still the previous one until
 * setQuizData replaces it.
 */
#include "quiz/proxy/QuizinfoProxy.h"

#include "exercise/PackValues.h"
#include "quiz/consts/ConfigConstants.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("QuizinfoProxy");

constexpr int TRIES_PER_QUESTION = 1;

}

void QuizinfoProxy::set_start_quiz_level(int level)
{
    ++_runNumber;
    _startLevel = level;
    _levelScores.clear();
    set_current_quiz_level(level);
}

void QuizinfoProxy::clear()
{
    // The level scores and the run number survive this; set_start_quiz_level is what renews them.
    _packResults.clear();
    _exerciseIndex = 0;
    _startLevel = _currentLevel = _resultLevel = NO_LEVEL;
}

void QuizinfoProxy::set_current_quiz_level(int level)
{
    _currentLevel = level;
    _packResults.clear();
}

std::optional<double> QuizinfoProxy::getLevelScore(int level) const
{
    const auto found = _levelScores.find(level);
    return found == _levelScores.end() ? std::nullopt : std::optional(found->second);
}

void QuizinfoProxy::set_current_pack_info(const QJsonObject& pack)
{
    _packInfo = pack;
    _packResults.clear();
    _exerciseIndex = 0;
}

QString QuizinfoProxy::packFile() const
{
    return ConfigConstants::EXERCISE_DATA_DIR_PATH + '/' + _packInfo["url"].toString();
}

bool QuizinfoProxy::hasNext() const
{
    const auto total = exercise_list().size();
    logger.debug("current ex index:{0} total:{1}", _exerciseIndex, total);
    // With three exercises this holds at index 0 and 1 but not at 2; an empty list gives 0 < -1,
    // which is false because the size is signed.
    return _exerciseIndex < total - 1;
}

std::optional<exercise::ExerciseData> QuizinfoProxy::current_exercise_data() const
{
    // An index past the end yields an undefined value, which the object check turns into nullopt.
    const QJsonValue source = exercise_list().at(_exerciseIndex);
    if (!source.isObject()) {
        logger.error("error on get exercise vo[{0}] in pack:{1}", _exerciseIndex, _packInfo);
        return std::nullopt;
    }
    return exercise::ExerciseData(source.toObject(), {}, TRIES_PER_QUESTION);
}

QString QuizinfoProxy::exercisePlace() const
{
    return packFile() + ", exercise " + exercise::asText(exercise_list().at(_exerciseIndex)["code"]);
}

double QuizinfoProxy::packScore() const
{
    const auto passed = std::ranges::count_if(_packResults, [](const auto& result) { return result.correct > 0; });
    return double(passed) / double(_packResults.size());
}

}
