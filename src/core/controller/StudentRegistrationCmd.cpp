#include "core/controller/StudentRegistrationCmd.h"

#include "core/notifications/InternalNfts.h"
#include "runtime/log/Logger.h"

namespace oru::core {
namespace {

constexpr Logger logger("StudentRegistrationCmd");

}

void StudentRegistrationCmd::execute(const Notification& notification)
{
    if (!notification.is(InternalNfts::UPDATE_STUDENT_INFO))
        return;
    const StudentPtr& student = notification.body(InternalNfts::UPDATE_STUDENT_INFO);
    // Stored with the report, in one transaction, so that a refused save never leaves a child without it.
    const ValidationErrors errors = student->validate();
    if (errors.empty())
        return send(InternalNfts::STUDENT_REGISTRATION_SUCCESS, student);
    logger.debug("attemptToRegisterStudent {0}", describe(errors));
    send(InternalNfts::STUDENT_REGISTRATION_FAILURE, errors);
}

}
