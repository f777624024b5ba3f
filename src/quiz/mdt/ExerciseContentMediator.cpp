/*
 * Takes one exercise from its registration to its removal. START_EXERCISE, sent when the slide-in
 * ends, starts the component; GAME_END leads through a short pause to FINISH_EXERCISE, while
 * GAME_FAILED or an exception at the start leads to FAIL_QUIZ.
 */
#include "quiz/mdt/ExerciseContentMediator.h"

#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/log/Logger.h"
#include "runtime/tween/Tweener.h"

namespace oru::quiz {
namespace {

using exercise::GameEvent;

constexpr Logger logger("ExerciseContentMediator");

constexpr Millis PAUSE_AFTER_EXERCISE = 800ms;

}

ExerciseContentMediator::ExerciseContentMediator(const QString& showForm,
                                                 std::shared_ptr<exercise::IExerciseComponent> component)
    : Mediator(showForm), _exercise(std::move(component))
{
    listen(START_EXERCISE, {this, &ExerciseContentMediator::start});
}

void ExerciseContentMediator::onRegister()
{
    _exercise->addEventListener(GameEvent::GAME_END, {this, &ExerciseContentMediator::onGameEnd});
    _exercise->addEventListener(GameEvent::GAME_FAILED,
                                {this, [this](const GameEvent& event) { fail(event.reason()); }});
}

// The pause and the slide-in are cancelled first. Left alone, the pause could still send
// FINISH_EXERCISE for a run that is over, and the slide-in could send START_EXERCISE to the next
// exercise.
void ExerciseContentMediator::onRemove()
{
    _pause.stop();
    Tweener::remove(*view());
    view()->removeFromParent();
    try {
        _exercise->destroy();
    } catch (const std::exception&) {
        // The exception goes no further, so that whoever asked for the removal can carry on.
        logger.error("error on destroy exercise[{0}]", name());
    }
}

void ExerciseContentMediator::start()
{
    try {
        _exercise->start_exercise();
    } catch (const std::exception& error) {
        fail(toText(error));
    }
}

void ExerciseContentMediator::onGameEnd(const GameEvent& event)
{
    view()->setInputEnabled(false);
    // The result is copied into the handler, because it is needed 800 ms later, when the event may
    // be gone.
    _pause.start(PAUSE_AFTER_EXERCISE,
                 {this, [this, result = *event.result()] { send(ActionNtfs::FINISH_EXERCISE, result); }});
}

void ExerciseContentMediator::fail(const QString& reason)
{
    send(ActionNtfs::FAIL_QUIZ, proxy<QuizinfoProxy>(facade())->exercisePlace() + ": " + reason);
}

}
