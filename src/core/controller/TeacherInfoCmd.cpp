/*
 * Picks the store operation by notification, collects its errors in one place and answers through
 * the request's callbacks. A success also asks the teacher views to refresh, before onComplete
 * runs.
 */
#include "core/controller/TeacherInfoCmd.h"

#include "core/notifications/InternalNfts.h"
#include "core/notifications/TeacherManageNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "runtime/log/Logger.h"

namespace oru::core {
namespace {

constexpr Logger logger("TeacherInfoCmd");

}

void TeacherInfoCmd::execute(const Notification& notification)
{
    // The teacher notices share one body type, so it can be read before the kind is known.
    const TeacherRequest& request = notification.body(InternalNfts::TEACHER_CREATE);
    LocalDbProxy& store = LocalDbProxy::of(facade());
    ValidationErrors errors;
    QString complaint;
    if (notification.is(InternalNfts::TEACHER_CREATE)) {
        errors = store.createUser(*request.vo);
    } else if (notification.is(InternalNfts::TEACHER_UPDATE)) {
        errors = store.updateUserInfoExceptPassword(request.vo);
        complaint = "error on update user info {0}";
    } else if (notification.is(InternalNfts::TEACHER_CHANGE_PASSWORD)) {
        errors = store.changePassword(*request.vo);
        complaint = "error on change passwd {0}";
    } else {
        // Whatever is not matched above is treated as a deletion. Without a receiver, an empty
        // UserVo is passed.
        errors = store.deleteUser(*request.vo, request.to ? *request.to : UserVo());
    }

    if (errors.empty()) {
        send(TeacherManageNfts::REFESH_VIEW);
        return request.onComplete();
    }
    request.onError(errors);
    // Empty after a creation or deletion, whose errors go to onError alone.
    if (!complaint.isEmpty())
        logger.info(complaint, describe(errors));
}

}
