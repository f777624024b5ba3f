#pragma once

#include "exercise/ExerciseData.h"
#include "exercise/GameEvent.h"
#include "exercise/IController.h"
#include "runtime/display/Container.h"

namespace oru::exercise {

/// An exercise as the quiz sees it. It is held by shared_ptr, and once set up it dispatches at most one of
/// GameEvent::GAME_END and GameEvent::GAME_FAILED.
class IExerciseComponent : public virtual IController, public IInitialize<ExerciseData> {
public:
    /// True in practice mode, false in test mode.
    bool is_show_answer() const { return _isShowAnswer; }
    void set_is_show_answer(bool show) { _isShowAnswer = show; }

    virtual std::shared_ptr<ExerciseResult> results() = 0;
    virtual const std::shared_ptr<Container>& view() const = 0;

    /// Runs `initialize`. When that throws or calls `fail`, the reason is logged and the answer is false.
    [[nodiscard]] bool setup_exercise(const ExerciseData& data);
    /// Called once the view has slid in.
    virtual void start_exercise() = 0;
    virtual QJsonValue check_answer() = 0;
    virtual void show_answer() = 0;

    /// Why the exercise could not be set up or could not go on.
    const std::optional<QString>& failure() const { return _failure; }

protected:
    /// Dispatches GAME_END with the results, unless the exercise is already over.
    void endExercise();
    /// Logs the reason and dispatches GAME_FAILED, unless the exercise is already over. The host may destroy the
    /// exercise from inside this call, so return right after it.
    void fail(const QString& reason);
    bool isOver() const { return _hasEnded || _failure; }

private:
    QString _codeForLog;
    std::optional<QString> _failure;
    bool _isShowAnswer = false;
    bool _hasEnded = false;
};

}
