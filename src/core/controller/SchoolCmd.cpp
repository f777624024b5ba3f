/*
 * Hands the school of a SCHOOL_UPDATE request to the local store and answers through the request's
 * own callbacks rather than by notification: onComplete without errors, onError with them.
 */
#include "core/controller/SchoolCmd.h"

#include "core/notifications/InternalNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "runtime/log/Logger.h"

namespace oru::core {
namespace {

constexpr Logger logger("SchoolCmd");

}

void SchoolCmd::execute(const Notification& notification)
{
    const SchoolRequest& request = notification.body(InternalNfts::SCHOOL_UPDATE);
    const ValidationErrors errors = LocalDbProxy::of(facade()).updateSchool(request.vo);
    if (errors.empty())
        return request.onComplete();
    request.onError(errors);
    logger.debug("attemptToRegisterSchool {0}", describe(errors));
}

}
