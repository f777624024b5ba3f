#include "core/constant/AppSettings.h"

#include "core/constant/AppAssets.h"
#include "runtime/assets/AssetFile.h"
#include "runtime/base/Json.h"

namespace oru::core {

AppSettings AppSettings::read()
{
    const QJsonValue file = parseJson(readAsset(AppAssets::APP_SETTINGS_PATH));
    if (!file.isObject())
        throw Error("the settings are not a JSON object");
    return {.statusURL = file["statusURL"].toString(),
            .homePage = file["homePage"].toString(),
            .analyticsKey = file["analyticsKey"].toString(),
            .consolePassword = file["consolePassword"].toString(),
            .webStoreURL = file["webStoreURL"].toString()};
}

}
