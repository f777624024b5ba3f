#pragma once

#include "runtime/events/MouseEvent.h"
#include "touch/swivo/BaseScrollViewportContext.h"

namespace oru::touch {

/// Turns a press on the viewport, and the moves and the release that follow anywhere on the stage, into a drag.
class ScrollViewportMouseContext : public BaseScrollViewportContext {
public:
    using BaseScrollViewportContext::BaseScrollViewportContext;

    void activate() override;
    void deactivate() override;

protected:
    void addTargetListeners();
    void removeTargetListeners();
    virtual void handleMouseDown(const MouseEvent& event);
    virtual void handleMouseMove(const MouseEvent& event);
    virtual void handleMouseUp(const MouseEvent& event);

    QPointF _point;
    /// The stage, while a drag is under way.
    Weak<Node> _mouseTarget;
    Millis _startTime{};
    /// A release this soon after the press ends at the last point recorded.
    Millis _tapThreshold = 500ms;
};

}
