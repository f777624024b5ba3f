#include "quiz/cmd/StartupQuizCmd.h"

#include "exercise/PackValues.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("StartupQuizCmd");

}

void StartupQuizCmd::execute(const Notification& notification)
{
    const int level = exercise::asInt(notification.body(ActionNtfs::STARTUP_QUIZ).value("startLevel"));
    logger.debug("start level:{0}", level);
    // A run that the host left standing must not mix with this one.
    send(ActionNtfs::DEPOSE_QUIZ);
    proxy<QuizinfoProxy>(facade())->set_start_quiz_level(level);
    send(ActionNtfs::INIT_QUIZ);
}

}
