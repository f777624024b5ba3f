#include "exercise_types/common/TapGuard.h"

#include "runtime/clock/Clock.h"

namespace oru::exercise_types {

TapGuard::TapGuard(Container& page) : _page(page)
{
    page.addEventListener(MouseEvent::MOUSE_DOWN, {this, &TapGuard::onPress}, {.useCapture = true});
    page.addEventListener(MouseEvent::MOUSE_UP, {this, &TapGuard::onRelease}, {.useCapture = true});
    page.addEventListener(MouseEvent::CLICK, {this, &TapGuard::onClick}, {.useCapture = true});
}

void TapGuard::onPress(MouseEvent& event)
{
    const Millis now = Clock::instance().now();
    const bool isRepeat = now < _repeatsUntil && _repeatArea.contains(_page.globalToLocal(event.stagePos));
    if (isRepeat)
        _repeatsUntil = now + DOUBLE_TAP_TIME;
    _isIgnoring = isRepeat || !_isOpen;
    if (_isIgnoring)
        event.stopImmediatePropagation();
}

void TapGuard::onRelease(MouseEvent& event)
{
    // Tiles drop, and looks change, on the release.
    if (_isIgnoring) {
        event.stopImmediatePropagation();
        return;
    }
    // Taken before the release moves a tile away from under the finger. The hand cursor tells buttons, cells and
    // tiles from the scenery.
    const auto* control = static_cast<const Node*>(event.target());
    _releasedOn = control->useHandCursor() ? std::optional(control->boundsIn(_page)) : std::nullopt;
}

void TapGuard::onClick(Event& event)
{
    if (_isIgnoring) {
        event.stopImmediatePropagation();
        return;
    }
    // Only a tap brings something under the finger: a slide that chose nothing leaves the next tap free.
    if (const auto area = std::exchange(_releasedOn, std::nullopt)) {
        _repeatArea = *area;
        _repeatsUntil = Clock::instance().now() + DOUBLE_TAP_TIME;
    }
}

}
