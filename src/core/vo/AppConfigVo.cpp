#include "core/vo/AppConfigVo.h"

namespace oru::core {

const RecordKind& AppConfigVo::kind()
{
    static const auto kind = RecordKind::of<AppConfigVo>(
        "AppConfigVo", "AppConfig",
        {
            Column::field("resultDisplayMode", &AppConfigVo::resultDisplayMode),
            Column::field("usageSinceUpgradeWarning", &AppConfigVo::usageSinceUpgradeWarning),
        });
    return kind;
}

QString AppConfigVo::toString() const
{
    return QString("AppConfigVo id %1, resultDisplayMode %2, usageSinceUpgradeWarning %3")
        .arg(id)
        .arg(resultDisplayMode)
        .arg(usageSinceUpgradeWarning);
}

}
