/*
 * Wires the notifications that are needed before a run exists to their commands, and keeps a weak
 * reference to the core for instence(). The commands that belong to a run are registered later, by
 * SetupQuizDataCmd and InitQuizPreloadCmd.
 */
#include "quiz/QuizAppFacade.h"

#include "quiz/cmd/HandleAppExitCmd.h"
#include "quiz/cmd/HandleQuizFailCmd.h"
#include "quiz/cmd/HandleQuizFinishCmd.h"
#include "quiz/cmd/InitAppCmd.h"
#include "quiz/cmd/InitQuizCmd.h"
#include "quiz/cmd/StartupQuizCmd.h"
#include "quiz/mdt/AppMediator.h"
#include "quiz/proxy/AssetsProxy.h"

namespace oru::quiz {
namespace {

Weak<QuizAppFacade> living;

}

QuizAppFacade* QuizAppFacade::instence()
{
    return living.get();
}

QuizAppFacade::QuizAppFacade() : Facade("com.vexa.learnings.oru.quizapp.core.ExerciseAppFacade")
{
    living = this;
    registerProxy(std::make_shared<AssetsProxy>());
    registerCommand<InitAppCmd>(CMD_INIT_APP);
    registerCommand<HandleAppExitCmd>(ActionNtfs::EXIT_APP);
    registerCommand<StartupQuizCmd>(ActionNtfs::STARTUP_QUIZ);
    registerCommand<InitQuizCmd>(ActionNtfs::INIT_QUIZ);
    registerCommand<HandleQuizFinishCmd>(ActionNtfs::FINISH_QUIZ);
    registerCommand<HandleQuizFailCmd>(ActionNtfs::FAIL_QUIZ);
}

void QuizAppFacade::startup(QuizApp& view)
{
    // The mediator comes first, so that it hears APP_INITIALIZED or a failure and can pass it to
    // the host.
    registerMediator(std::make_shared<AppMediator>(view));
    send(CMD_INIT_APP);
}

}
