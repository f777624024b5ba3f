/*
 * Handles both ends of a version check. CHECK_VERSION locks the screen if asked and starts the
 * remote request; the answer comes back as another notification to the same command, which unlocks
 * the screen, shows the outcome and announces the end. The flags in the body steer both passes, so
 * the answer has to carry those of the request.
 */
#include "core/controller/VersioningCmd.h"

#include "core/notifications/AlertNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LoadingNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "core/proxy/RemoteDataProxy.h"
#include "runtime/device/Host.h"
#include "runtime/log/Logger.h"

#include <QUrl>

namespace oru::core {
namespace {

constexpr Logger logger("VersioningCmd");

}

void VersioningCmd::execute(const Notification& notification)
{
    const AppUpdateVersionVo& check = notification.body(InternalNfts::CHECK_VERSION);
    if (notification.is(InternalNfts::CHECK_VERSION)) {
        if (check.lockScreenDuringUpdateCheck)
            send(LoadingNfts::TYPE_LOCK_SCREEN);
        return RemoteDataProxy::of(facade()).checkNewAppVersion(check);
    }

    // Only answers get this far. The lock goes before an alert is sent, and `true` asks for an
    // error in the log if the screen was not locked.
    if (check.lockScreenDuringUpdateCheck)
        send(LoadingNfts::TYPE_UNLOCK_SCREEN, true);
    if (notification.is(InternalNfts::CHECK_VERSION_FAILURE)) {
        if (check.showErrorPopup)
            send(AlertNfts::SHOW_ALERT, {.title = "版本更新检测", .content = "未检测到正确的网络连接！"});
    } else if (check.hasUpdate) {
        // Called even when no popup is wanted, since the mark and the announcement are still
        // needed.
        offerUpdate(check);
    } else if (check.showSuccessPopup) {
        send(AlertNfts::SHOW_ALERT, {.content = "您已经是最新版本了!"});
    }
    send(InternalNfts::CHECK_VERSION_DONE);
}

void VersioningCmd::offerUpdate(const AppUpdateVersionVo& check)
{
    LocalDbProxy& store = LocalDbProxy::of(facade());
    try {
        // A version that is already marked keeps its counter, so a repeated check does not undo
        // what QuitCmd has added since.
        if (const auto settings = store.appConfig(); settings && !settings->hasNewVersion()) {
            settings->usageSinceUpgradeWarning = 1;
            store.updateAppConfig(*settings);
        }
    } catch (const DatabaseError& error) {
        // The offer and the end of the check, which the start-up waits for, do not depend on the mark.
        logger.error("cannot mark the new version: {0}", error);
    }
    if (check.showSuccessPopup) {
        // The URL is copied into the callback, which may run after `check` is gone.
        send(AlertNfts::SHOW_ALERT,
             {.type = AlertNfts::TYPE_OK_CANCEL_CUSTOMIZABLE,
              .title = "应用有更新",
              .content = check.versionDescription.isEmpty() ? "下载更新?" : check.versionDescription,
              .onClose = {unowned, [url = QUrl(check.appURL)] { Host::current().openInBrowser(url); }},
              .okBtnText = "立即更新",
              .cancelBtnText = "下次再说"});
    }
    // Sent whether or not the popup was shown, and before execute sends CHECK_VERSION_DONE.
    send(InternalNfts::CHECK_VERSION_HAS_UPDATE);
}

}
