/*
 * Logs the request to exit and quits the host where AppCfgProxy reports a mobile device; elsewhere
 * the log entry is all that happens.
 */
#include "quiz/cmd/HandleAppExitCmd.h"

#include "quiz/proxy/AppCfgProxy.h"
#include "runtime/device/Host.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("HandleAppExitCmd");

}

void HandleAppExitCmd::execute(const Notification&)
{
    logger.debug("exit");
    if (AppCfgProxy::isMobileDevice())
        Host::current().quit();
}

}
