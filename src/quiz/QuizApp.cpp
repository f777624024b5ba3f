/*
 * Connects a host to the quiz core: it starts the core on construction, waits for its initialized
 * event, and turns starts, ends and failures into OruEvents on itself. `_isReady` separates a quiz
 * still starting up from one that can play, and `_core` becomes null once released.
 */
#include "quiz/QuizApp.h"

#include "quiz/QuizAppFacade.h"
#include "quiz/proxy/AppCfgProxy.h"
#include "quiz/proxy/QuizDatabaseProxy.h"
#include "runtime/base/Guard.h"
#include "runtime/clock/Clock.h"
#include "runtime/device/Host.h"
#include "runtime/display/Stage.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("QuizApp");

}

QuizApp::QuizApp() : _core(std::make_shared<QuizAppFacade>())
{
    // Registered before `startup`, so that the event is caught even if it comes during that call.
    addEventListener(ActionNtfs::APP_INITIALIZED.name, {this, &QuizApp::onInitialized});
    _core->startup(*this);
}

QuizApp::~QuizApp()
{
    guarded([this] { releaseCore(); });
}

bool QuizApp::isRunAlone() const
{
    // Without the first test, a quiz that is on no stage and has no parent would compare null with
    // null and count as running alone.
    return stage() && parent() == stage();
}

void QuizApp::startQuiz(const QJsonObject& start)
{
    if (!_isReady)
        throw Error("app is initializing!!!");
    adjustApp2Screen();
    dispatchEvent(OruEvent(OruEvent::QUIZ_STARTUP, start));
}

bool QuizApp::hasLevel(int level) const
{
    // `_isReady` stays true after the core is released, so both are tested.
    if (!_isReady || !_core)
        return false;
    const auto course = proxy<QuizDatabaseProxy>(*_core);
    return level >= course->level_min() && level <= course->level_max();
}

void QuizApp::deposeQuiz()
{
    dispatchEvent(OruEvent(OruEvent::QUIZ_DEPOSE));
}

void QuizApp::adjustApp2Screen()
{
    if (!_isReady || !_core)
        return;
    const auto config = proxy<AppCfgProxy>(*_core);
    logger.info("app size:{0}x{1}", width(), height());
    logger.info("app skin size:{0}x{1}", config->skinWidth(), config->skinHeight());
    if (!stage()) {
        logger.info("no stage");
        return;
    }
    const QSize screen = Host::current().facts().screenSize;
    logger.info("stage size:{0}x{1}", stage()->size().width(), stage()->size().height());
    logger.info("screen size:{0}x{1}", screen.width(), screen.height());
    config->getScreenInfo(screen);
    logger.info("app scale:{0}", config->appScale());
}

void QuizApp::depose()
{
    if (_core)
        _core->send(ActionNtfs::EXIT_APP);
    releaseCore();
}

void QuizApp::onInitialized()
{
    logger.info("app initialized");
    removeEventListener(ActionNtfs::APP_INITIALIZED.name, {this, &QuizApp::onInitialized});
    // Set before the calls below: until then `adjustApp2Screen` returns at once and `startQuiz`
    // throws.
    _isReady = true;
    adjustApp2Screen();
    if (isRunAlone())
        startQuiz({{"startLevel", proxy<AppCfgProxy>(*_core)->mocklevel()}});
    dispatchEvent(OruEvent(OruEvent::ORU_INITIALIZED));
}

void QuizApp::reportFailure(const QString& reason)
{
    // Once ready, the failure concerns a run, so the core is kept for the next one.
    if (_isReady) {
        dispatchEvent(OruEvent(OruEvent::QUIZ_FAILED, reason));
        return;
    }
    // The host may answer by making a new quiz, so the core must have returned and be gone by then.
    const auto giveUp = [this, reason] {
        releaseCore();
        dispatchEvent(OruEvent(OruEvent::QUIZ_FAILED, reason));
    };
    Clock::instance().post({this, giveUp});
}

void QuizApp::releaseCore()
{
    // `_core` is emptied before the send, so a repeated call, such as the destructor after
    // `depose`, sends nothing. The local pointer keeps the core alive until the send returns.
    if (const auto core = std::exchange(_core, nullptr))
        core->send(ActionNtfs::DEPOSE_QUIZ);
}

}
