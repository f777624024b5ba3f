/*
 * Preloads two configuration files, two sounds and the frame's skin, then builds from them what a
 * run needs. onLoaded() registers the proxies and creates the frame's mediator; an Error in either
 * step becomes one FAIL_QUIZ and ends the start-up there. Otherwise APP_INITIALIZED goes out, the
 * mediator is registered and its frame is handed to AppMediator.
 */
#include "quiz/cmd/AppInitPreLoadCmd.h"

#include "exercise/ExerciseConstants.h"
#include "quiz/consts/ConfigConstants.h"
#include "quiz/mdt/AppMediator.h"
#include "quiz/mdt/ExerciseMediator.h"
#include "quiz/proxy/AppCfgProxy.h"
#include "quiz/proxy/AssetsProxy.h"
#include "quiz/proxy/QuizDatabaseProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/log/Logger.h"
#include "runtime/skins/ClassSpace.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("AppInitPreLoadCmd");

constexpr auto CONFIG_KEY = "quizapp.cfg";
constexpr auto COURSE_KEY = "db.cfg";
const QString APP_SKIN_FILE = ConfigConstants::EXERCISE_SKIN_PATH + "/appskin.pak";

// The AppCfgProxy constructor throws when the skin size is unusable, and then the proxies after it
// stay unregistered. toObject() turns anything but a JSON object into an empty one.
void registerProxies(Facade& core)
{
    const QJsonValue config = AssetRegistry::instance().json(CONFIG_KEY);
    const QJsonValue course = AssetRegistry::instance().json(COURSE_KEY);
    core.registerProxy(std::make_shared<AppCfgProxy>(config.toObject()));
    core.registerProxy(std::make_shared<QuizDatabaseProxy>(course));
    logger.info("{0}: {1}", CONFIG_KEY, config);
    logger.info("{0}: {1}", COURSE_KEY, course);
    core.registerProxy(std::make_shared<QuizinfoProxy>());
}

std::shared_ptr<ExerciseMediator> makeFrameMediator()
{
    try {
        return std::make_shared<ExerciseMediator>(ClassSpace::instance().create<Container>("exercise_ui"));
    } catch (const Error& error) {
        // The path goes in front because the body of FAIL_QUIZ has to name the file.
        throw Error(APP_SKIN_FILE + ": " + error.message());
    }
}

void onLoaded(Facade& core)
{
    std::shared_ptr<ExerciseMediator> frameMediator;
    try {
        registerProxies(core);
        frameMediator = makeFrameMediator();
    } catch (const Error& error) {
        core.send(ActionNtfs::FAIL_QUIZ, error.message());
        return;
    }
    // The proxies exist by now, so a listener that starts a run on this notification finds them.
    core.send(ActionNtfs::APP_INITIALIZED);
    core.registerMediator(frameMediator);
    core.send(AppMediator::SETUP_EXERCISE_SKIN, frameMediator->frame());
}

}

void AppInitPreLoadCmd::execute(const Notification&)
{
    using exercise::ExerciseResources;
    const QString sounds = ConfigConstants::RESOURCE_SOUND_DIR_PATH;
    Facade* core = &facade();
    // The keys are the ones under which registerProxies() and ExerciseMediator look the assets up
    // later.
    proxy<AssetsProxy>(*core)->preload(
        {{ConfigConstants::CONFIG_FILE, CONFIG_KEY, "json"},
         {ConfigConstants::COURSE_FILE, COURSE_KEY, "json"},
         {.source = sounds + "/page.mp3", .key = ExerciseMediator::PAGE_SOUND, .isOptional = true},
         {.source = sounds + "/s_btn.mp3", .key = ExerciseResources::TOUCH_SOUND, .isOptional = true},
         {APP_SKIN_FILE, ExerciseResources::APP_SKIN}},
        {core, [core] { onLoaded(*core); }});
}

}
