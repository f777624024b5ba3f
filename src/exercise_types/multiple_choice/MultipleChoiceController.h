#pragma once

#include "exercise/ExerciseController.h"
#include "exercise_types/common/TapGuard.h"
#include "exercise_types/multiple_choice/SelectController.h"
#include "exercise_types/multiple_choice/StemController.h"

namespace oru::exercise_types {

/// Asks its questions one after another, each a stem and a group of options of which the student taps one.
class MultipleChoiceController final : public exercise::ExerciseController {
public:
    explicit MultipleChoiceController(std::shared_ptr<Container> view);

    /// Throws when the page is incomplete, or when a question cannot be answered right.
    void initialize(const exercise::ExerciseData& data) override;
    void start_exercise() override;
    /// Records the question that was answered, then shows the next or ends the exercise.
    void showNextQuestion() override;
    void showAnswer() override { _select->showAnswer(); }
    std::shared_ptr<exercise::ExerciseResult> results() override;
    void destroy() override;

private:
    void initlizeQuestion(const QString& module);
    void checkQuestions() const;
    void initButton();
    void onExericeFinish();
    void gradeAnswer(Event& answer);
    void checkOptionAnswerNextQuestion(Event& answer);
    void checkOptionAnswer(Event& answer);
    void reveal();

    std::optional<multiple_choice::SelectController> _select;
    std::optional<multiple_choice::StemController> _stem;
    QJsonArray _questions;
    int _shownCount = 0;
    int _correctCount = 0;
    bool _isCorrect = false;
    int _tryTimes = 1;
    std::shared_ptr<Node> _nextBtn;
    /// Null unless the module has one and there is something to explain.
    std::shared_ptr<Node> _explainBtn;
    std::shared_ptr<Sound> _touchSound;
    EventListenerManager _listeners;
    TapGuard _guard{*_view};
};

}
