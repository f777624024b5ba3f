/*
 * Runs the quiz alone in a Qt host, without the main core. The log and the web store address are
 * set up before QuizApp is added to the stage.
 */
#include "core/constant/AppSettings.h"
#include "exercise/services/SystemService.h"
#include "quiz/QuizApp.h"
#include "quiz/StateMonitor.h"
#include "runtime/device/QtHost.h"
#include "runtime/display/Stage.h"
#include "runtime/log/DebugConsole.h"
#include "runtime/log/Logger.h"

namespace {

using namespace oru;

constexpr bool SHOWS_DEBUG_AIDS = false;

void populate(Stage& stage)
{
    Logger::traceToDebugOutput();
    const auto settings = core::AppSettings::read();
    exercise::SystemService::setWebStoreUrl(settings.webStoreURL);
    stage.addChild(std::make_shared<quiz::QuizApp>());
    if (SHOWS_DEBUG_AIDS) {
        stage.addChild(std::make_shared<quiz::StateMonitor>());
        // The console can start only after the settings have been read, as they hold its password.
        DebugConsole::start(stage, settings.consolePassword);
        DebugConsole::open();
    }
}

}

int main(int argc, char** argv)
{
    return QtHost::run(argc, argv, "英语水平测试", populate);
}
