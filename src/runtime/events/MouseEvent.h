#pragma once

#include "runtime/events/Event.h"

#include <QPointF>

namespace oru::inline runtime {

/// Something that the pointer did, be it a mouse or a finger.
class MouseEvent : public Event {
public:
    static constexpr EventType MOUSE_DOWN = "mouseDown";
    static constexpr EventType MOUSE_MOVE = "mouseMove";
    static constexpr EventType MOUSE_UP = "mouseUp";
    /// A press and a release on one target.
    static constexpr EventType CLICK = "click";
    /// The pointer's target changed.
    static constexpr EventType MOUSE_OVER = "mouseOver";
    static constexpr EventType MOUSE_OUT = "mouseOut";
    /// The pointer entered or left a node together with its children. These two do not bubble.
    static constexpr EventType ROLL_OVER = "rollOver";
    static constexpr EventType ROLL_OUT = "rollOut";

    MouseEvent(EventType type, QPointF stagePos, QPointF localPos)
        : Event(type, type != ROLL_OVER && type != ROLL_OUT), stagePos(stagePos), localPos(localPos)
    {}

    QPointF stagePos;
    /// In the target's coordinates.
    QPointF localPos;
    /// Set on a release that the user did not make: the system took the gesture away.
    bool isCancelled = false;
};

}
