#include "core/proxy/ResultConfigProxy.h"

#include "core/vo/TestResultVo.h"
#include "runtime/base/Json.h"

namespace oru::core {
namespace {

using enum JsonKind;

// Sentences by level code and then by age.
constexpr JsonKey KEYS[] = {
    {"startLevelConfig", Object},
    {"startLevelConfig/low", WholeNumber},
    {"startLevelConfig/high", WholeNumber},
    {"assessmentResultDescription", Object},
    {"assessmentResultDescription/*", Object},
    {"assessmentResultDescription/*/*", Text},
};

}

ResultConfigProxy::ResultConfigProxy(const QJsonValue& document)
    : _startLevels(document["startLevelConfig"]), _descriptions(document["assessmentResultDescription"])
{
    checkKinds(document, KEYS);
    if (!_startLevels.isObject())
        throw Error("\"startLevelConfig\" is missing");
}

void ResultConfigProxy::onRegister()
{
    TestResultVo::START_LEVEL_LOW = _startLevels["low"].toInt();
    TestResultVo::START_LEVEL_HIGH = _startLevels["high"].toInt();
}

QString ResultConfigProxy::getResultDescription(const QString& levelCode, int age) const
{
    return _descriptions[levelCode][QString::number(age)].toString();
}

}
