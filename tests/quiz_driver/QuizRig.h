#pragma once

#include "exercise/ExerciseResult.h"
#include "quiz/QuizApp.h"
#include "quiz_driver/Student.h"
#include "quiz_driver/TestCourse.h"

namespace oru::test {

/// A window that hosts nothing but a quiz, and notes what the quiz tells it. Write the course first, then `start`.
class QuizRig : public TestApp {
public:
    explicit QuizRig(Device on = DESKTOP);

    TestCourse course{home};
    Student student{*this};
    std::shared_ptr<quiz::QuizApp> quiz;

    /// The types of the quiz's events, in order.
    QStringList events;
    std::vector<ReportVo> reports;
    QStringList failures;
    /// The result of every exercise that has ended.
    std::vector<exercise::ExerciseResult> results;

    /// Makes a new quiz, which is not ready yet.
    void create();
    /// Makes a new quiz and lets it load its files.
    void open();
    /// Starts a run, after opening the quiz if there is none. No time passes in the run.
    void start(int level = 0);
    /// Writes a course of this one exercise, and waits until it has started.
    void show(const QJsonObject& exercise);

private:
    void note(const quiz::OruEvent& event);

    std::shared_ptr<Container> _holder = std::make_shared<Container>();
};

}
