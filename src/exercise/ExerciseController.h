#pragma once

#include "exercise/Controller.h"
#include "exercise/ILearningExerciseController.h"
#include "runtime/display/Clip.h"
#include "runtime/sound/Sound.h"

namespace oru::exercise {

/// The base of an exercise that dispatches its events on its view. Build it after the pack's skins have loaded:
/// the try-again clip and the feedback sounds come from them, and are null where none defines them.
class ExerciseController : public Controller, public ILearningExerciseController {
public:
    /// The code of the exercise that was initialised last.
    static inline QString eid;

    explicit ExerciseController(std::shared_ptr<Container> view);

    /// Subclasses call this first.
    void initialize(const ExerciseData& data) override;
    /// Subclasses call this last.
    void destroy() override;

    const std::shared_ptr<Container>& view() const final { return _view; }
    std::shared_ptr<ExerciseResult> results() override;
    const std::shared_ptr<IAppServiceProviderProxy>& sp() const final { return _sp; }
    void setSp(std::shared_ptr<IAppServiceProviderProxy> provider) final { _sp = std::move(provider); }
    int maxTries() const { return _maxTries; }

    void start_exercise() override {}
    QJsonValue check_answer() override { return {}; }
    void show_answer() override {}
    void finishTryAgain() override {}
    void showNextQuestion() override {}
    void startExercise() override {}
    QJsonValue checkAnswer() override { return {}; }
    void showAnswer() override {}

    /// Announces that a new question is shown.
    void setProcess(int count = 1);
    void showTryAgain();
    void setMonsterReaction(bool right);

    /// The explanation, or else the list of learning points, or else null.
    const QJsonValue& explainData() const { return _explainData; }
    bool hasExplain() const { return !_explainData.isNull(); }
    void showExplainPage();

protected:
    /// Counters for the subclass's own use.
    int current = 1;
    int total = 0;
    Millis _startTime{};
    std::shared_ptr<Sound> _soundRight;
    std::shared_ptr<Sound> _soundWrong;
    std::shared_ptr<Sound> _soundSwitch;
    std::shared_ptr<ExerciseResult> _results = std::make_shared<ExerciseResult>();

private:
    void removeTryAgain();
    void onTryAgainEnd();

    std::shared_ptr<Clip> _tryAgain;
    std::shared_ptr<IAppServiceProviderProxy> _sp;
    QString _type;
    QString _code;
    QJsonValue _explainData;
    int _maxTries = 1;
};

}
