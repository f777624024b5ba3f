/*
 * Works out the kind of device from the host's facts and keeps the answers until that host is
 * gone. The three public queries read the same cached record.
 */
#include "core/mobile/DeviceUtils.h"

#include "runtime/device/Host.h"
#include "runtime/log/Logger.h"

namespace oru::core {
namespace {

constexpr Logger logger("DeviceUtils");

// The answers for one host. The flags come from different facts, so isMobile does not follow from
// the other two.
struct Platform {
    Weak<Host> host;
    bool isAndroid = false;
    bool isIOS = false;
    bool isMobile = false;
};

bool endsInAppleModel(const QString& os)
{
    // For a text ending in " iPad4,1" the last word is "iPad4,1" and the model "ipad4", which
    // passes. Without a comma in the last word the answer is false.
    const QString lastWord = os.section(' ', -1);
    const QString model = lastWord.section(',', 0, 0).toLower();
    return lastWord.contains(',') && (model.contains("ipad") || model.contains("iphone") || model.contains("ipod"));
}

const Platform& platform()
{
    static Platform known;
    // Null before the first query and after the host has gone; the facts are then read afresh.
    if (!known.host) {
        const DeviceFacts facts = Host::current().facts();
        known = {.host = &Host::current(),
                 .isAndroid = facts.manufacturer.contains("android", Qt::CaseInsensitive),
                 .isIOS = endsInAppleModel(facts.os),
                 .isMobile = facts.cpuArchitecture == "ARM"};
        logger.info("cpu architecture: {0}, is mobile? {1}", facts.cpuArchitecture, known.isMobile);
    }
    return known;
}

}

bool DeviceUtils::isAndroid()
{
    return platform().isAndroid;
}

bool DeviceUtils::isIOS()
{
    return platform().isIOS;
}

bool DeviceUtils::isMobile()
{
    return platform().isMobile;
}

}
