/*
 * Turns the end of a level test into EXIT_TEST: a completed test passes on the body of its notice,
 * and one that was quit sends std::nullopt instead.
 */
#include "core/controller/LevelCmd.h"

#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/InternalNfts.h"

namespace oru::core {

void LevelCmd::execute(const Notification& notification)
{
    if (notification.is(InternalNfts::LEVEL_TESTING_COMPLETED))
        send(AssessmentContainerNfts::EXIT_TEST, notification.body(InternalNfts::LEVEL_TESTING_COMPLETED));
    else if (notification.is(InternalNfts::LEVEL_TESTING_QUIT))
        send(AssessmentContainerNfts::EXIT_TEST, std::nullopt);
    else
        throw IllegalStateError(notification.name() + " notification is not supported");
}

}
