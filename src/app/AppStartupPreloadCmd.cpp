/*
 * Drives start-up as a chain of notices and callbacks. APP_STARTUP loads the main configuration,
 * then a second batch with the skin and the other configurations, and then the data store is
 * opened through StartupWait. DB_SETUP_DONE leads to INITIAL_SETUP, INITIAL_SETUP_DONE to a
 * version check, and CHECK_VERSION_DONE to the rest of the splash time and APP_SETUP. What must
 * last between these steps is kept in Progress, a proxy of the core. A file that cannot be loaded
 * or used ends the chain with LOAD_FAILED.
 */
#include "app/AppStartupPreloadCmd.h"

#include "app/StartupWait.h"
#include "core/constant/AppAssets.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/proxy/ConfigProxy.h"
#include "core/proxy/LocalDbProxy.h"
#include "core/proxy/ResultConfigProxy.h"
#include "core/proxy/UiConfigProxy.h"
#include "exercise/loader/AssetType.h"
#include "exercise/loader/EmbedPakLibWorker.h"
#include "runtime/assets/AssetPreloader.h"
#include "runtime/clock/Clock.h"
#include "runtime/log/Logger.h"
#include "util/CommonUtil.h"

#include <QFileInfo>

namespace oru::app {

using namespace core;

namespace {

constexpr Logger logger("AppStartupPreloadCmd");

constexpr auto FINISH_TASK = "AppStartupPreloadCmd_finishSetup";

}

/// What outlives one notification. The core owns it, so that nothing is left over when the core goes.
class AppStartupPreloadCmd::Progress final : public NamedProxy<Progress> {
public:
    static constexpr auto NAME = "AppStartupProgress";

    std::shared_ptr<AssetPreloader> preloader;
    Millis secondBatchStart{};
    /// The command whose callback is due.
    std::shared_ptr<Command> waiting;
};

void AppStartupPreloadCmd::execute(const Notification& notification)
{
    if (notification.is(InternalNfts::APP_STARTUP)) {
        loadMinimumConfigs();
    } else if (notification.is(LocalDataNfts::DB_SETUP_DONE)) {
        send(AppNfts::INITIAL_SETUP);
    } else if (notification.is(AppNfts::INITIAL_SETUP_DONE)) {
        // All three flags are off, so the check at start-up asks for no pop-up and no locked
        // screen.
        send(InternalNfts::CHECK_VERSION,
             {.showSuccessPopup = false, .lockScreenDuringUpdateCheck = false, .showErrorPopup = false});
    } else if (notification.is(InternalNfts::CHECK_VERSION_DONE)) {
        waitOutSplash();
    }
}

AppStartupPreloadCmd::Progress& AppStartupPreloadCmd::progress()
{
    // Registered on first use, so whichever command object takes up a step finds the same state.
    if (!facade().hasProxy(Progress::NAME))
        facade().registerProxy(std::make_shared<Progress>());
    return Progress::of(facade());
}

void AppStartupPreloadCmd::load(std::initializer_list<Asset> batch, const Listener& onComplete, const Listener& onError)
{
    const auto preloader = std::make_shared<AssetPreloader>();
    for (const Asset& asset : batch)
        preloader->add(asset);
    preloader->addEventListener(Event::COMPLETE, onComplete);
    preloader->addEventListener(ErrorEvent::IO_ERROR, onError);
    preloader->start();
    // Progress holds the preloader and this command past the return of execute, until a later
    // batch or wait replaces them.
    progress().preloader = preloader;
    progress().waiting = shared(this);
}

void AppStartupPreloadCmd::loadMinimumConfigs()
{
    AssetPreloader::registerWorker(exercise::AssetType::TYPE_EMBED_PAK,
                                   [] { return std::make_shared<exercise::EmbedPakLibWorker>(); });
    const auto onError = [this](const ErrorEvent& error) {
        logger.error("onLoadMinimumConfigsLoadError {0}", error);
        fail({QFileInfo(error.url).fileName()});
    };
    load({{AppAssets::APP_CFG_PATH, AppAssets::APP_CFG_LIB, "json"}},
         {this, &AppStartupPreloadCmd::onMinimumConfigsLoaded}, {this, onError});
}

void AppStartupPreloadCmd::onMinimumConfigsLoaded()
{
    // The splash time and the database paths come from ConfigProxy, so start-up cannot go on
    // without it.
    if (!registerConfig<ConfigProxy>(AppAssets::APP_CFG_LIB, AppAssets::APP_CFG_PATH))
        return;
    send(LOAD_MININUM_CONFIGS_DONE);

    // The clock starts after the first file, so the time spent on the main configuration does not
    // count towards the splash time.
    progress().secondBatchStart = Clock::instance().now();
    const auto onError = [this](const ErrorEvent& error) {
        logger.error("loading error on app start up: {0}", error);
        fail({QFileInfo(error.url).fileName()});
    };
    load({{AppAssets::SKIN_PATH, AppAssets::SKIN_LIB},
          {AppAssets::APP_CFG_PATH, AppAssets::APP_CFG_LIB, "json"},
          {AppAssets::APP_UI_CFG_PATH, AppAssets::APP_UI_CFG_LIB, "json"},
          {AppAssets::APP_RESULT_CFG_PATH, AppAssets::APP_RESULT_CFG_LIB, "json"}},
         {this, &AppStartupPreloadCmd::onAssetsLoaded}, {this, onError});
}

void AppStartupPreloadCmd::onAssetsLoaded()
{
    // The && stops at the first bad file, so at most one failure is reported, and the store is
    // opened only with both configurations in place.
    if (registerConfig<ResultConfigProxy>(AppAssets::APP_RESULT_CFG_LIB, AppAssets::APP_RESULT_CFG_PATH) &&
        registerConfig<UiConfigProxy>(AppAssets::APP_UI_CFG_LIB, AppAssets::APP_UI_CFG_PATH))
        openStore();
}

// Opening again after a busy spell replaces the store, which has announced nothing yet.
void AppStartupPreloadCmd::openStore()
{
    Facade& core = facade();
    // The two steps capture the core and not this command, since a retry comes after this call has
    // returned.
    StartupWait::in(core).run([&core] { core.registerProxy(LocalDataProxyFactory::create()); },
                              [&core] { LocalDbProxy::of(core).announce(); });
}

template <class ProxyType>
bool AppStartupPreloadCmd::registerConfig(const QString& key, const QString& file)
{
    // A file may load and still be unusable. Its error is reported here, and false tells the
    // caller to stop.
    try {
        facade().registerProxy(std::make_shared<ProxyType>(AssetRegistry::instance().json(key)));
        return true;
    } catch (const Error& error) {
        logger.error("{0}: {1}", file, error);
        fail(LoadFailure::ofFile(QFileInfo(file).fileName(), error));
        return false;
    }
}

void AppStartupPreloadCmd::waitOutSplash()
{
    // Rounding down keeps the splash from ending early. With a loading time of 5 s, 3.7 s count as
    // 3 and leave 2 s, so it lasts 5.7 s; at 5.2 s nothing remains and set-up goes on at once.
    const auto elapsed =
        std::chrono::floor<std::chrono::seconds>(Clock::instance().now() - progress().secondBatchStart);
    const auto remaining = ConfigProxy::of(facade()).loadingTime() - elapsed;
    if (remaining <= 0s)
        return finishSetup();
    progress().waiting = shared(this);
    CommonUtil::addTimerTask(FINISH_TASK, remaining, {this, &AppStartupPreloadCmd::finishSetup});
}

void AppStartupPreloadCmd::finishSetup()
{
    // Later checks, from the About page, must not set the application up again.
    facade().removeCommand(InternalNfts::CHECK_VERSION_DONE);
    send(InternalNfts::APP_SETUP);
}

void AppStartupPreloadCmd::fail(const LoadFailure& failure)
{
    // Neither a version check that ends late nor a running splash timer may lead to APP_SETUP
    // after a failure.
    facade().removeCommand(InternalNfts::CHECK_VERSION_DONE);
    CommonUtil::killTimerTask(FINISH_TASK);
    send(LOAD_FAILED, failure);
}

}
