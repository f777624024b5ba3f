#pragma once

#include "runtime/base/Object.h"

namespace oru::core {

class MobileNativeFuncProxy;

/// Tells what kind of device this is.
class DeviceUtils {
public:
    static bool isAndroid();
    static bool isIOS();
    static bool isMobile();
    static bool allowVersionCheck() { return !isIOS(); }

    /// The device proxy, for views that have no way to the facade; null while the application is not running.
    static inline std::weak_ptr<MobileNativeFuncProxy> mobileInfoProxy;
};

}
