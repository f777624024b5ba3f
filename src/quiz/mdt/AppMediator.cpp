/*
 * Connects the app's events with the core's notifications in both directions, all of it set up in
 * the constructor. A start event goes in as STARTUP_QUIZ; the first exercise, the result and a
 * failure come back out through the app. The app's initQuizFlag is set at the start and cleared at
 * the first SHOW_EXERCISE, so later exercises of the run cause no QUIZ_SHOW.
 */
#include "quiz/mdt/AppMediator.h"

#include "quiz/QuizApp.h"
#include "quiz/QuizAppFacade.h"
#include "quiz/mdt/ExerciseMediator.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("AppMediator");

void announceFirstExercise(QuizApp& app)
{
    if (!app.initQuizFlag())
        return;
    // Cleared before the dispatch, because a listener may start another run, which sets the flag
    // again.
    app.setInitQuizFlag(false);
    app.dispatchEvent(OruEvent(OruEvent::QUIZ_SHOW));
}

// Only the local event is used after the dispatch, because the host may drop the app while it
// handles the result.
void announceResult(QuizApp& app, const ReportVo& report)
{
    OruEvent event(OruEvent::QUIZ_COMPLETE, report);
    app.dispatchEvent(event);
    logger.debug("dispatchEvent:[{0}]", event);
}

}

// The app owns these handlers, because its host may drop it in the middle of a notification.
AppMediator::AppMediator(QuizApp& app) : Mediator(QuizAppFacade::MDT_APP)
{
    listen(ActionNtfs::EXIT_CLICKED, {&app, [&app] { app.dispatchEvent(OruEvent(OruEvent::QUIZ_EXIT_MIDWAY)); }});
    listen(ActionNtfs::APP_INITIALIZED, {&app, [&app] { app.dispatchEvent(Event(ActionNtfs::APP_INITIALIZED.name)); }});
    listen(SETUP_EXERCISE_SKIN, {&app, &Container::addChild});
    listen(ExerciseMediator::SHOW_EXERCISE, {&app, [&app] { announceFirstExercise(app); }});
    listen(RETURN_QUIZ_RESULT, {&app, [&app](const ReportVo& report) { announceResult(app, report); }});
    listen(RETURN_QUIZ_FAILURE, {&app, &QuizApp::reportFailure});

    const auto start = [this, &app](const OruEvent& event) {
        app.setInitQuizFlag(true);
        // std::get throws when the event carries something other than a QJsonObject.
        send(ActionNtfs::STARTUP_QUIZ, std::get<QJsonObject>(event.data));
    };
    app.addEventListener(OruEvent::QUIZ_STARTUP, {this, start});
    app.addEventListener(OruEvent::QUIZ_DEPOSE, {this, [this] { send(ActionNtfs::DEPOSE_QUIZ); }});
}

}
