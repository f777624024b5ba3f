/*
 * Does all its work in the constructor: on iOS it hands over the key, with the channel if there is
 * one, and then starts the session on iOS or Android.
 */
#pragma once

#include "core/mobile/ClicktrakLib.h"
#include "core/mobile/DeviceUtils.h"

namespace oru::core {

/// Starts the analytics session on a tablet.
class UMAnalyticsRunner {
public:
    explicit UMAnalyticsRunner(const QString& appKey, const std::optional<QString>& channel = {})
    {
        if (DeviceUtils::isIOS() && channel)
            ClicktrakLib::instance().startWithAppkeyAndChannelId(appKey, *channel);
        else if (DeviceUtils::isIOS())
            ClicktrakLib::instance().startWithAppkey(appKey);
        // Comes last, so that the key is in place before the session starts.
        if (DeviceUtils::isIOS() || DeviceUtils::isAndroid())
            ClicktrakLib::instance().startSession();
    }
};

}
