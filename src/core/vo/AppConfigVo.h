#pragma once

#include "runtime/db/Record.h"

namespace oru::core {

/// The application's one row of stored settings.
struct AppConfigVo : Record {
    static constexpr int RESULT_DISPLAY_MODE_DESCRIPTION = 0;
    static constexpr int RESULT_DISPLAY_MODE_CODE = 1;

    static const RecordKind& kind();

    bool hasNewVersion() const { return usageSinceUpgradeWarning >= 1; }
    QString toString() const;

    int resultDisplayMode = RESULT_DISPLAY_MODE_DESCRIPTION;
    /// 0 until a newer version has been seen.
    int usageSinceUpgradeWarning = 0;
};

using AppConfigPtr = std::shared_ptr<AppConfigVo>;

}
