#pragma once

#include <QJsonValue>
#include <QVariant>

namespace oru::core {

/// One version check: how it is to show itself, and what the server said.
struct AppUpdateVersionVo {
    void getResponse(const QJsonValue& reply)
    {
        latestVersion = reply["latestVersion"].toVariant().toString();
        versionDescription = reply["versionDescription"].toString();
        appURL = reply["appURL"].toString();
        forceUpgrade = reply["forceUpgrade"].toVariant().toBool();
    }

    QString latestVersion;
    QString versionDescription;
    QString appURL;
    bool hasUpdate = false;
    bool forceUpgrade = false;
    bool showSuccessPopup = true;
    bool lockScreenDuringUpdateCheck = true;
    bool showErrorPopup = true;
};

}
