/*
 * Counts frames while it is on the stage and rewrites its text about once a second; off the stage
 * it has no frame listener.
 */
#include "app/FPSMemCounter.h"

#include "runtime/clock/Clock.h"
#include "runtime/device/ProcessMemory.h"

namespace oru::app {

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
    // The count is shown as it stands, not divided by the time: 60 frames in 1.02 s read as 60
    // fps.
    if (now - _lastUpdate < 1s)
        return;
    _lastUpdate = now;
    setHtmlText(QString("<b>FPS : </b>%1 fps<b> Memory : </b>%2Mb")
                    .arg(std::exchange(_frames, 0))
                    .arg(ProcessMemory::measure().resident, 0, 'f', 2));
}

}
