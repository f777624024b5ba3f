#include "core/proxy/ResultConfigProxy.h"

#include "core/vo/TestResultVo.h"

namespace oru::core {

ResultConfigProxy::ResultConfigProxy(const QJsonValue& document)
    : _startLevels(document["startLevelConfig"]), _descriptions(document["assessmentResultDescription"])
{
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
