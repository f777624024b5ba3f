/*
 * Guards the life of an exercise: setup turns exceptions into a stored failure, and ending or
 * failing is announced once. Both outcomes go through isOver, so whichever comes first silences
 * the other.
 */
#include "exercise/IExerciseComponent.h"

#include "runtime/log/Logger.h"

namespace oru::exercise {
namespace {

constexpr Logger logger("Exercise");

}

bool IExerciseComponent::setup_exercise(const ExerciseData& data)
{
    // Stored before `initialize`, since `fail` may be called from inside it and logs this code.
    _codeForLog = data.code;
    try {
        initialize(data);
    } catch (const std::exception& error) {
        _failure = toText(error);
    }
    // Tested after the try block because `fail` records its reason without throwing.
    if (_failure) {
        logger.error("error in init exercise id[{0}]", data.code);
        logger.debug("detail error info:{0}", *_failure);
    }
    return !_failure;
}

void IExerciseComponent::endExercise()
{
    if (isOver())
        return;
    // Set before the dispatch, so a listener that calls back into endExercise or `fail` finds the
    // exercise over.
    _hasEnded = true;
    dispatchEvent(GameEvent(results(), GameEvent::GAME_END, true));
}

void IExerciseComponent::fail(const QString& reason)
{
    if (isOver())
        return;
    _failure = reason;
    logger.error("exercise id[{0}] cannot go on: {1}", _codeForLog, reason);
    dispatchEvent(GameEvent(reason, GameEvent::GAME_FAILED, true));
}

}
