/*
 * Logs the reason, ends the run and passes the reason on to AppMediator.
 */
#include "quiz/cmd/HandleQuizFailCmd.h"

#include "quiz/consts/ActionNtfs.h"
#include "quiz/mdt/AppMediator.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("HandleQuizFailCmd");

}

void HandleQuizFailCmd::execute(const Notification& notification)
{
    const QString& reason = notification.body(ActionNtfs::FAIL_QUIZ);
    logger.error("quiz failed: {0}", reason);
    // This comes first, so that a run the host starts on hearing of the failure is not deposed
    // with the failed one.
    send(ActionNtfs::DEPOSE_QUIZ);
    send(AppMediator::RETURN_QUIZ_FAILURE, reason);
}

}
