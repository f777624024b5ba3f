/*
 * Runs tests on one quiz that is created when first needed and kept for later tests. A new quiz
 * starts its run once it reports that it is initialized; a kept one is started straight from show.
 * The quiz's own events are turned into LevelTestResultEvents for the listener outside. The input
 * of the latest show is stored, because the start and the final report both need it later. A
 * developers' switch bypasses the quiz and reports a fixed placement.
 */
#include "screens/assessment/LevelTestView.h"

#include "core/constant/AppAssets.h"
#include "core/constant/DebugUtils.h"
#include "runtime/clock/Clock.h"
#include "runtime/log/Logger.h"
#include "screens/assessment/LevelTestResultEvent.h"

namespace oru::screens {

using quiz::OruEvent;

namespace {
constexpr Logger logger("LevelTestView");
}

LevelTestView::~LevelTestView()
{
    // The handlers point at this view, while quiz() hands out shared ownership, so the quiz may
    // outlive the view.
    _listeners.clear();
}

void LevelTestView::setQuitButton(std::shared_ptr<Node> button)
{
    _quitButton = std::move(button);
    addChild(_quitButton);
}

void LevelTestView::show(const core::LevelTestInput& input)
{
    _input = input;
    reveal(false);
    if (core::DebugUtils::doesSkipAssessmentExercise) {
        // On the next turn, as a quiz would: the view is being put on the screen.
        Clock::instance().post({this, &LevelTestView::completeAtOnce});
        return;
    }
    // Read before createQuiz fills the pointer. It is also true after dropQuiz, so a test that
    // follows a failed startup gets a new quiz.
    const bool isFirst = !_quiz;
    if (isFirst)
        createQuiz();
    // Placed before a start, which may report a broken course before it returns.
    addChildAt(_quiz, 0);
    _quiz->setVisible(false);
    if (!isFirst)
        startRun();
}

bool LevelTestView::startRun()
{
    // The start levels are the result configuration's, so a level that the course lacks is that file's fault.
    if (!_quiz->hasLevel(_input.startLevel)) {
        logger.error("start level {0} is not in the course", _input.startLevel);
        dispatchEvent(LevelTestResultEvent(std::nullopt, LevelTestResultEvent::FAILURE_TYPE,
                                           core::AppAssets::APP_RESULT_CFG_PATH));
        return false;
    }
    _quiz->startQuiz({{"startLevel", _input.startLevel}});
    return true;
}

void LevelTestView::deposeQuiz()
{
    if (_quiz)
        _quiz->deposeQuiz();
}

void LevelTestView::createQuiz()
{
    _quiz = std::make_shared<quiz::QuizApp>();
    _listeners.addEventListener(_quiz, OruEvent::ORU_INITIALIZED, {this, &LevelTestView::onReady});
    _listeners.addEventListener(_quiz, OruEvent::QUIZ_SHOW, {this, &LevelTestView::onShow});
    _listeners.addEventListener(_quiz, OruEvent::QUIZ_EXIT_MIDWAY, {this, &LevelTestView::onExitMidway});
    _listeners.addEventListener(_quiz, OruEvent::QUIZ_COMPLETE, {this, &LevelTestView::onComplete});
    _listeners.addEventListener(_quiz, OruEvent::QUIZ_FAILED, {this, &LevelTestView::onFailed});
}

void LevelTestView::dropQuiz()
{
    _listeners.removeEventListener(_quiz);
    removeChild(*_quiz);
    _quiz = nullptr;
}

void LevelTestView::reveal(bool shown)
{
    if (_quiz)
        _quiz->setVisible(shown);
    if (_quitButton)
        _quitButton->setVisible(shown);
}

void LevelTestView::onReady()
{
    logger.debug("startup quiz");
    // A refused start level has already sent its failure event, so the view stays hidden then.
    if (startRun())
        reveal(true);
}

void LevelTestView::onShow()
{
    logger.debug("quiz show");
    reveal(true);
}

void LevelTestView::onComplete(const OruEvent& event)
{
    logger.debug("LevelTestView finish");
    ReportVo report = std::get<ReportVo>(event.data);
    // The quiz is given just the start level, so the age is added here: an input with age 9 yields
    // a report with age 9.
    report.studentAge = _input.studentAge;
    dispatchEvent(LevelTestResultEvent(report, LevelTestResultEvent::SUCCESS_TYPE));
}

void LevelTestView::completeAtOnce()
{
    // Start level and age come from the input, the rest is fixed: level 2 and age 8 give a report
    // with 2, 8 and levelResult 4.
    const ReportVo report{.startLevel = _input.startLevel,
                          .levelResult = 4,
                          .resultLevelName = "Level4",
                          .resultLevelCode = "E4HGI5",
                          .message = "this is a message",
                          .studentAge = _input.studentAge};
    dispatchEvent(LevelTestResultEvent(report, LevelTestResultEvent::SUCCESS_TYPE));
}

void LevelTestView::onExitMidway()
{
    logger.debug("LevelTestView quit");
    dispatchEvent(LevelTestResultEvent(std::nullopt, LevelTestResultEvent::QUIT_TYPE));
}

void LevelTestView::onFailed(const OruEvent& event)
{
    const QString& reason = std::get<QString>(event.data);
    logger.info("LevelTestView failed: {0}", reason);
    // A quiz that never got ready is gone for good; the next test makes a new one.
    if (!_quiz->isReady())
        dropQuiz();
    reveal(false);
    dispatchEvent(
        LevelTestResultEvent(std::nullopt, LevelTestResultEvent::FAILURE_TYPE, OruEvent::failedPlace(reason)));
}

}
