#pragma once

namespace oru::core {

/// The start-up files: their paths in the application folder and their keys in the asset registry.
struct AppAssets {
    static constexpr auto SKIN_LIB = "com.vexa.learning.oru.constant.AppAssets.SKIN_LIB";
    static constexpr auto SKIN_PATH = "/oruskin.pak";
    static constexpr auto APP_CFG_LIB = "com.vexa.learning.oru.constant.AppAssets.APP_CFG_LIB";
    static constexpr auto APP_CFG_PATH = "oru-config.txt";
    static constexpr auto APP_UI_CFG_LIB = "com.vexa.learning.oru.constant.AppAssets.APP_UI_CFG_LIB";
    static constexpr auto APP_UI_CFG_PATH = "oru-ui-config.txt";
    static constexpr auto APP_RESULT_CFG_LIB = "com.vexa.learning.oru.constant.AppAssets.APP_RESULT_CFG_LIB";
    static constexpr auto APP_RESULT_CFG_PATH = "oru-result-config.txt";
    static constexpr auto APP_SETTINGS_PATH = "oru-settings.txt";
};

}
