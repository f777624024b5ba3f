/*
 * Reads the settings in steps: parse the file, make sure it is an object, check the kinds in KEYS,
 * then copy the texts. No result is kept here, so each caller reads anew.
 */
#include "core/constant/AppSettings.h"

#include "core/constant/AppAssets.h"
#include "runtime/assets/AssetFile.h"
#include "runtime/base/Json.h"

namespace oru::core {
namespace {

constexpr JsonKey KEYS[] = {{"statusURL", JsonKind::Text},
                            {"homePage", JsonKind::Text},
                            {"analyticsKey", JsonKind::Text},
                            {"consolePassword", JsonKind::Text},
                            {"webStoreURL", JsonKind::Text}};

}

AppSettings AppSettings::read()
{
    const QJsonValue file = parseJson(readAsset(AppAssets::APP_SETTINGS_PATH));
    if (!file.isObject())
        throw Error("the settings are not a JSON object");
    // For a value that is not text, such as 5, toString gives an empty string and no error, so the
    // kinds are checked first.
    checkKinds(file, KEYS);
    return {.statusURL = file["statusURL"].toString(),
            .homePage = file["homePage"].toString(),
            .analyticsKey = file["analyticsKey"].toString(),
            .consolePassword = file["consolePassword"].toString(),
            .webStoreURL = file["webStoreURL"].toString()};
}

}
