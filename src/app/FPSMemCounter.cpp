#include "app/FPSMemCounter.h"

#include "runtime/clock/Clock.h"

#include <QFile>

namespace oru::app {
namespace {

// Linux and Android tell; elsewhere this gives 0.
double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

}

FPSMemCounter::FPSMemCounter()
{
    setMouseEnabled(false);
    setAutoSize(AutoSize::Left);
}

void FPSMemCounter::stageChanged()
{
    Clock& clock = Clock::instance();
    _lastUpdate = clock.now();
    _frames = 0;
    if (stage())
        clock.addFrameListener({this, &FPSMemCounter::countFrame});
    else
        clock.removeFrameListener({this, &FPSMemCounter::countFrame});
}

void FPSMemCounter::countFrame()
{
    ++_frames;
    const Millis now = Clock::instance().now();
    if (now - _lastUpdate < 1s)
        return;
    _lastUpdate = now;
    setHtmlText(QString("<b>FPS : </b>%1 fps<b> Memory : </b>%2Mb")
                    .arg(std::exchange(_frames, 0))
                    .arg(residentMegabytes(), 0, 'f', 2));
}

}
