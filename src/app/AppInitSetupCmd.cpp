/*
 * Chooses the first page once the application is set up. One closure reads from the store whether
 * there is a school and at least one user; the other announces the start and then opens the main
 * page or the first-use setting. StartupWait is given both.
 */
#include "app/AppInitSetupCmd.h"

#include "app/StartupWait.h"
#include "core/notifications/InternalNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "shell/settings/FirstUseMediator.h"

namespace oru::app {

using namespace core;

void AppInitSetupCmd::execute(const Notification& notification)
{
    if (!notification.is(InternalNfts::APP_SETUP))
        throw IllegalStateError("AppInitSetupCmd cannot handle notification " + notification.name());
    Facade& core = facade();
    // Both closures share this flag, which therefore has to live on after execute returns.
    const auto isSetUp = std::make_shared<bool>(false);
    // Nothing is shown as started before the reads that choose the first page have gone through.
    const auto read = [&core, isSetUp] {
        LocalDbProxy& store = LocalDbProxy::of(core);
        *isSetUp = store.currentSchool() && store.numberOfUsers() > 0;
    };
    const auto start = [&core, isSetUp] {
        core.send(InternalNfts::APP_STARTUP_SUCCESS);
        if (*isSetUp)
            return core.send(InternalNfts::SHOW_ASSEMENT_MAIN_PAGE);
        // Registered before the notice below, so that there is a mediator to hear it.
        core.registerMediator(std::make_shared<shell::FirstUseMediator>());
        core.send(InternalNfts::SHOW_FIRST_USE_SETTING);
    };
    StartupWait::in(core).run(read, start);
}

}
