/*
 * Counts frames and, about once a second, rewrites its own text with the current figures.
 * stageChanged() ties the frame listener to being on a stage, so refresh() can rely on stage().
 * onFrame() resets the frame count only after refresh() has read it.
 */
#include "quiz/StateMonitor.h"

#include "runtime/clock/Clock.h"
#include "runtime/device/ProcessMemory.h"
#include "runtime/display/Stage.h"

#include <numeric>

namespace oru::quiz {
namespace {

constexpr size_t AVERAGED_SECONDS = 60;

// Counts the descendants but not the container itself: two children, one of them holding three
// leaves, give 2 + 3 = 5.
int countNodes(const Container& container)
{
    int count = container.numChildren();
    for (const auto& child : container.children()) {
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            count += countNodes(*inner);
    }
    return count;
}

}

StateMonitor::StateMonitor()
{
    setAutoSize(AutoSize::Left);
    setMouseEnabled(false);
}

void StateMonitor::stageChanged()
{
    if (!stage()) {
        Clock::instance().removeFrameListener({this, &StateMonitor::onFrame});
        return;
    }
    // Frames and time from before an absence would spoil the first reading, so both start anew;
    // _history is kept.
    _frames = 0;
    _secondStart = Clock::instance().now();
    Clock::instance().addFrameListener({this, &StateMonitor::onFrame});
}

void StateMonitor::onFrame()
{
    ++_frames;
    if (const Millis elapsed = Clock::instance().now() - _secondStart; elapsed >= 1s) {
        refresh(elapsed);
        _secondStart += elapsed;
        _frames = 0;
    }
}

void StateMonitor::refresh(Millis elapsed)
{
    _history.push_back(_frames);
    if (_history.size() > AVERAGED_SECONDS)
        _history.pop_front();
    // Whole-number division: 59 and 60 frames give 119 / 2 = 59. The entry pushed above keeps the
    // divisor from being zero.
    const auto average = std::reduce(_history.begin(), _history.end()) / std::ssize(_history);
    const auto memory = ProcessMemory::measure();
    // _frames is at least 1 here, because onFrame() raises it before it calls refresh().
    const QStringList lines = {
        QString("FPS: %1 / %2, average %3").arg(_frames).arg(Clock::instance().frameRate()).arg(average),
        QString("Frame: %1 ms").arg(elapsed.count() / _frames),
        QString("Memory: %1 MB, peak %2 MB").arg(memory.resident, 0, 'f', 3).arg(memory.peak, 0, 'f', 3),
        QString("Stage: %1x%2").arg(stage()->size().width()).arg(stage()->size().height()),
        QString("Objects: %1").arg(countNodes(*stage())),
    };
    setText(lines.join('\n'));
}

}
