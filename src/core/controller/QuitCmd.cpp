/*
 * Runs one quit callback at once on QUIT, or hands it to an OK/cancel alert on WANT_TO_QUIT, so
 * that both ways end the host alike. EXITING quits nothing: it adds one to the stored usage
 * counter.
 */
#include "core/controller/QuitCmd.h"

#include "core/notifications/AlertNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "runtime/device/Host.h"

namespace oru::core {

void QuitCmd::execute(const Notification& notification)
{
    const Callback<> quit(unowned, [] { Host::current().quit(); });
    if (notification.is(QUIT)) {
        quit();
    } else if (notification.is(WANT_TO_QUIT)) {
        send(AlertNfts::SHOW_ALERT,
             {.type = AlertNfts::TYPE_OK_CANCEL, .title = "退出", .content = "确认退出程序吗？", .onClose = quit});
    } else if (notification.is(EXITING)) {
        LocalDbProxy& store = LocalDbProxy::of(facade());
        const auto settings = store.appConfig();
        // VersioningCmd sets this counter to 1 when it marks a new version.
        ++settings->usageSinceUpgradeWarning;
        store.updateAppConfig(*settings);
    }
}

}
