#pragma once

#include "runtime/display/Container.h"
#include "runtime/events/MouseEvent.h"

namespace oru::exercise_types {

/// Keeps from a page the taps that a child did not mean: all before it is opened, and the repeats of a double tap or
/// of drumming, which would land on whatever the first tap has brought under the finger.
class TapGuard final : public Object {
public:
    static constexpr Millis DOUBLE_TAP_TIME = 500ms;

    explicit TapGuard(Container& page);

    void open() { _isOpen = true; }

private:
    void onPress(MouseEvent& event);
    void onRelease(MouseEvent& event);
    void onClick(Event& event);

    Container& _page;
    /// The control under the last release, until its click makes it a tap.
    std::optional<QRectF> _releasedOn;
    /// Where on the page, and until when, a press repeats the last tap.
    QRectF _repeatArea;
    Millis _repeatsUntil{};
    bool _isOpen = false;
    bool _isIgnoring = true;
};

}
