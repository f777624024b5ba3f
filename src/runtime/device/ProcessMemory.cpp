/*
 * Picks two memory figures out of the text that the kernel offers about the running process.
 */
#include "runtime/device/ProcessMemory.h"

#include <QFile>

namespace oru::inline runtime {

ProcessMemory ProcessMemory::measure()
{
    QFile file("/proc/self/status");
    const QString status = file.open(QIODevice::ReadOnly) ? file.readAll() : "";
    // "VmRSS: 20480 kB" gives 20; a name that is not found leaves an empty text, which converts to
    // 0.
    const auto figure = [&](const char* name) { return status.section(name, 1).section("kB", 0, 0).toDouble() / 1024; };
    return {.resident = figure("VmRSS:"), .peak = figure("VmHWM:")};
}

}
