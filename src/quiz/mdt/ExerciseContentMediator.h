/*
 * Declares the mediator of a single exercise, which is registered under the exercise's form and
 * holds its component and the timer that delays its result.
 */
#pragma once

#include "exercise/IExerciseComponent.h"
#include "runtime/clock/Timer.h"
#include "runtime/mvc/Mediator.h"

namespace oru::quiz {

/// Owns one running exercise: starts it, waits for its end and hands its result on.
class ExerciseContentMediator final : public Mediator {
public:
    // The two literals join without a separator, so the name ends in
    // "ExerciseContentMediatorSTART_EXERCISE".
    static constexpr Notice<> START_EXERCISE{"com.vexa.learnings.oru.quizapp.core.mdt.ExerciseContentMediator"
                                             "START_EXERCISE"};

    ExerciseContentMediator(const QString& showForm, std::shared_ptr<exercise::IExerciseComponent> component);

    const std::shared_ptr<Container>& view() const { return _exercise->view(); }

private:
    void onRegister() override;
    void onRemove() override;
    void start();
    void onGameEnd(const exercise::GameEvent& event);
    void fail(const QString& reason);

    std::shared_ptr<exercise::IExerciseComponent> _exercise;
    // Runs between the exercise's end and FINISH_EXERCISE; onRemove() stops it.
    Timer _pause;
};

}
