/*
 * Switches the main view to the settings page on SHOW_SETTING, and passes the config carried by
 * SAVE_SETTING to the local store. Other notifications are ignored.
 */
#include "core/controller/SettingCmd.h"

#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/proxy/LocalDbProxy.h"

namespace oru::core {

void SettingCmd::execute(const Notification& notification)
{
    if (notification.is(InternalNfts::SHOW_SETTING))
        send(AppNfts::SWITCH_VIEW, AppNfts::SETTING_PAGE_INDEX);
    else if (notification.is(InternalNfts::SAVE_SETTING))
        LocalDbProxy::of(facade()).updateAppConfig(notification.body(InternalNfts::SAVE_SETTING));
}

}
