/*
 * Compares version texts as numbers, so an equal remote version does not make this one outdated.
 */
#pragma once

#include "core/mobile/AppPackagingUtils.h"

namespace oru::core {

/// The installed version.
struct AppInfo {
    int versionNum() const { return AppPackagingUtils::getAndroidVersionNum(versionCode); }
    bool isVersionOutdated(const QString& remoteVersion) const
    {
        // 1.10.0 gives 1010000 and beats 1.2.3 with 1002003.
        return AppPackagingUtils::getAndroidVersionNum(remoteVersion) > versionNum();
    }

    QString versionCode;
};

}
