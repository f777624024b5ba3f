#include "app/AppInitSetupCmd.h"

#include "core/notifications/InternalNfts.h"
#include "core/proxy/LocalDbProxy.h"

namespace oru::app {

using namespace core;

void AppInitSetupCmd::execute(const Notification& notification)
{
    if (!notification.is(InternalNfts::APP_SETUP))
        throw IllegalStateError("AppInitSetupCmd cannot handle notification " + notification.name());
    send(InternalNfts::APP_STARTUP_SUCCESS);

    LocalDbProxy& store = LocalDbProxy::of(facade());
    if (store.currentSchool() && store.numberOfUsers() > 0)
        return send(InternalNfts::SHOW_ASSEMENT_MAIN_PAGE);
    send(InternalNfts::SHOW_FIRST_USE_SETTING);
}

}
