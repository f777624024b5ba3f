#pragma once

#include "core/notifications/LevelTestNfts.h"
#include "quiz/QuizApp.h"
#include "runtime/display/Container.h"
#include "util/EventListenerManager.h"

namespace oru::screens {

/// Holds the one quiz and the test's close button, and tells by a LevelTestResultEvent how each test ended.
class LevelTestView final : public Container {
public:
    ~LevelTestView() override;

    /// Becomes the topmost child.
    void setQuitButton(std::shared_ptr<Node> button);
    /// Starts a test: at once when the quiz is ready, else as soon as it is.
    void show(const core::LevelTestInput& input);
    void deposeQuiz();

    /// Null before the first test, and after a quiz that could not get ready.
    const std::shared_ptr<quiz::QuizApp>& quiz() const { return _quiz; }

private:
    void createQuiz();
    /// False when the run could not start, which has been reported.
    bool startRun();
    void dropQuiz();
    void reveal(bool shown);

    void onReady();
    void onShow();
    void onComplete(const quiz::OruEvent& event);
    /// What the developers' switch makes of a test.
    void completeAtOnce();
    void onExitMidway();
    void onFailed(const quiz::OruEvent& event);

    std::shared_ptr<Node> _quitButton;
    std::shared_ptr<quiz::QuizApp> _quiz;
    core::LevelTestInput _input;
    EventListenerManager _listeners;
};

}
