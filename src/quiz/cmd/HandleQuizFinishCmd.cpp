/*
 * Builds a report from the run's start and result levels and the names of the result level's unit,
 * sends it through AppMediator and then deposes the run. The report is filled before anything is
 * sent, since a listener may start a new run and change these values.
 */
#include "quiz/cmd/HandleQuizFinishCmd.h"

#include "exercise/PackValues.h"
#include "quiz/mdt/AppMediator.h"
#include "quiz/proxy/QuizDatabaseProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/log/Logger.h"

namespace oru::quiz {
namespace {

constexpr Logger logger("HandleQuizFinishCmd");

}

void HandleQuizFinishCmd::execute(const Notification&)
{
    const auto run = proxy<QuizinfoProxy>(facade());
    const QJsonObject unit = proxy<QuizDatabaseProxy>(facade())->get_unit(run->result_level());
    const ReportVo report{.startLevel = run->start_quiz_level(),
                          .levelResult = run->result_level(),
                          .resultLevelName = exercise::asText(unit["cname"]),
                          .resultLevelCode = exercise::asText(unit["ename"])};
    // The last two texts go in with one arg() call, so a "%4" inside the code would stay plain
    // text.
    logger.info("quiz finish:\n{0}", QString("from level %1 to level %2, %3 %4")
                                         .arg(report.startLevel)
                                         .arg(report.levelResult)
                                         .arg(report.resultLevelCode, report.resultLevelName));

    // If 4 is kept here and 5 is found after the report, DEPOSE_QUIZ is not sent and the new run
    // stays.
    const int finished = run->runNumber();
    send(AppMediator::RETURN_QUIZ_RESULT, report);
    // The host may have begun the next run already.
    if (run->runNumber() == finished)
        send(ActionNtfs::DEPOSE_QUIZ);
}

}
