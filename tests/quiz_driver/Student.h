#pragma once

#include "exercise/ExerciseData.h"
#include "support/TestApp.h"

namespace oru::test {

/// Plays whatever quiz is on the screen by real taps, with any course and whoever hosts it.
class Student {
public:
    explicit Student(TestApp& app) : _app(app) {}

    /// Waits until an exercise has slid in and started.
    exercise::ExerciseData waitForExercise();
    /// Waits for an exercise, answers all its questions right or wrong, and waits until it has been taken away.
    void answer(bool right);
    /// Plays a whole pack, of which the first `rightAnswers` exercises are answered right.
    void playPack(int rightAnswers);

    /// The page of the running exercise; null when there is none.
    static std::shared_ptr<Container> page();

private:
    TestApp& _app;
};

/// An exercise to be answered on its page.
struct Task {
    TestApp& app;
    const exercise::ExerciseData& data;
    Container& page;
    bool right;
    bool isPractice;
};

/// One for each exercise type, listed in Student.cpp. It plays until the exercise has ended.
void answerMultipleChoice(const Task& task);
void answerWordMatching(const Task& task);
void answerPictureMatching(const Task& task);
void answerSentenceReordering(const Task& task);
void answerLetterRearranging(const Task& task);

}
