/*
 * Stands in for the machine: it answers the runtime's questions from the chosen Device and notes
 * quitting, sounds and position requests in public fields, where a test reads them back.
 */
#include "support/TestHost.h"

namespace oru::test {

DeviceFacts TestHost::facts() const
{
    // Both arrays are indexed by Device::Kind, so they must keep the order of that enum.
    constexpr const char* systems[] = {"Windows 10", "Linux 5.10.43", "iPhone OS 9.3 iPad3,4"};
    constexpr const char* makers[] = {"windows", "android", "ios"};
    return {.cpuArchitecture = _device.kind == Device::Desktop ? "x86_64" : "ARM",
            .os = os.isEmpty() ? systems[_device.kind] : os,
            .manufacturer = makers[_device.kind],
            .screenSize = _device.kind == Device::Desktop ? QSize(2560, 1440) : _device.size,
            .applicationVersion = applicationVersion,
            .runtimeVersion = qVersion()};
}

void TestHost::quit()
{
    hasQuit = true;
    dispatchEvent(Event(EXITING));
}

std::shared_ptr<PositionRequest> TestHost::requestPosition(Millis)
{
    auto request = _device.kind == Device::Desktop ? nullptr : std::make_shared<PositionRequest>();
    // Held weakly, so the request lives only as long as its asker keeps it.
    positionRequest = request;
    return request;
}

std::unique_ptr<Voice> TestHost::startVoice(const QString& name, const Pcm&)
{
    playedSounds.append(name);
    return nullptr;
}

}
