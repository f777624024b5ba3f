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
    // Tiles move on the release.
    if (_isIgnoring) {
        event.stopImmediatePropagation();
        return;
    }
    // The hand cursor tells buttons, cells and tiles from the scenery.
    const auto* control = static_cast<const Node*>(event.target());
    if (!control->useHandCursor())
        return;
    _repeatArea = control->boundsIn(_page);
    _repeatsUntil = Clock::instance().now() + DOUBLE_TAP_TIME;
}

void TapGuard::onClick(Event& event) const
{
    if (_isIgnoring)
        event.stopImmediatePropagation();
}

}
