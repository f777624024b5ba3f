#include "core/vo/TestResultVo.h"

#include "core/vo/AppConfigUtil.h"
#include "core/vo/JsonForm.h"
#include "runtime/base/Error.h"
#include "runtime/clock/Clock.h"

namespace oru::core {
namespace {

constexpr int HIGH_GROUP_FROM_LEVEL = 3;

QString dateText(const QDateTime& moment)
{
    return moment.toLocalTime().toString("yyyy/M/dd");
}

bool showsLevelCode()
{
    const auto settings = AppConfigUtil::appConfig();
    const int mode = settings ? settings->resultDisplayMode : AppConfigVo::RESULT_DISPLAY_MODE_DESCRIPTION;
    if (mode != AppConfigVo::RESULT_DISPLAY_MODE_CODE && mode != AppConfigVo::RESULT_DISPLAY_MODE_DESCRIPTION)
        throw Error(QString("mode not found: %1").arg(mode));
    return mode == AppConfigVo::RESULT_DISPLAY_MODE_CODE;
}

}

const RecordKind& TestResultVo::kind()
{
    static const auto kind =
        RecordKind::of<TestResultVo>("TestResultVo", "test_results",
                                     {
                                         Column::field("resultDesc", &TestResultVo::resultDesc),
                                         Column::field("emailed", &TestResultVo::emailed),
                                         Column::field("levelResult", &TestResultVo::levelResult),
                                         Column::field("startLevel", &TestResultVo::startLevel),
                                         Column::field("resultDisplayMode", &TestResultVo::resultDisplayMode),
                                         Column::field("reportTransferTimes", &TestResultVo::reportTransferTimes),
                                         Column::field("studentCName", &TestResultVo::studentCName),
                                         Column::field("uploaded", &TestResultVo::uploaded),
                                         Column::field("resultLevelName", &TestResultVo::resultLevelName),
                                         Column::field("resultLevelCode", &TestResultVo::resultLevelCode),
                                         Column::reference(&TestResultVo::student),
                                         Column::reference(&TestResultVo::user),
                                         Column::field("user_id_fk", &TestResultVo::user_id_fk),
                                         Column::field("createdAt", &TestResultVo::createdAt),
                                     });
    return kind;
}

QString TestResultVo::todayStr()
{
    return dateText(Clock::instance().date());
}

QString TestResultVo::userNameForDisplay() const
{
    return user && reportTransferTimes > 0 ? user->name + "(转)" : userName();
}

QString TestResultVo::startLevelStr() const
{
    return startLevel >= HIGH_GROUP_FROM_LEVEL ? "高年级组" : "低年级组";
}

QString TestResultVo::createdAtStr() const
{
    return dateText(createdAt);
}

QString TestResultVo::suggestedLevelDescription() const
{
    return showsLevelCode() ? "级别 " + resultLevelCode : "Pellumo - " + resultLevelName;
}

QString TestResultVo::suggestedLevelShortDescription() const
{
    return showsLevelCode() ? resultLevelCode : resultLevelName;
}

QJsonObject TestResultVo::getJsonObject() const
{
    return {
        {"id", id},
        {"resultDesc", resultDesc.isNull() ? QJsonValue() : resultDesc},
        {"emailed", emailed},
        {"levelResult", levelResult},
        {"startLevel", startLevel},
        {"resultDisplayMode", resultDisplayMode},
        {"reportTransferTimes", reportTransferTimes},
        {"studentCName", studentCName},
        {"uploaded", uploaded},
        {"resultLevelName", resultLevelName},
        {"resultLevelCode", resultLevelCode},
        {"student", jsonOrNull(student)},
        {"user", jsonOrNull(user)},
        {"user_id_fk", user_id_fk},
        {"createdAt", createdAt.isValid() ? createdAt.toUTC().toString(Qt::ISODateWithMs) : QJsonValue()},
        {"suggestedLevelShortDescription", suggestedLevelShortDescription()},
        {"suggestedLevelDescription", suggestedLevelDescription()},
        {"createdAtStr", createdAtStr()},
        {"startLevelStr", startLevelStr()},
    };
}

QString TestResultVo::toString() const
{
    return "TestResultVo " + writeJsonWithoutPasswords(getJsonObject());
}

}
