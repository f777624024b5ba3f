/*
 * Passes the mouse to the scroll strategy as a start, moves and an end, all in stage coordinates.
 * While the context is active, it listens for presses on the viewport. A press adds move and
 * release listeners to the stage, so a drag goes on when the pointer leaves the viewport, and the
 * release takes them off again.
 */
#include "touch/swivo/ScrollViewportMouseContext.h"

#include "runtime/clock/Clock.h"
#include "runtime/display/Stage.h"
#include "touch/swivo/ScrollViewport.h"

namespace oru::touch {

void ScrollViewportMouseContext::activate()
{
    BaseScrollViewportContext::activate();
    if (ScrollViewport* viewport = _viewport.get())
        viewport->addEventListener(MouseEvent::MOUSE_DOWN, {this, &ScrollViewportMouseContext::handleMouseDown});
}

void ScrollViewportMouseContext::deactivate()
{
    BaseScrollViewportContext::deactivate();
    if (ScrollViewport* viewport = _viewport.get())
        viewport->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &ScrollViewportMouseContext::handleMouseDown});
    // Ends a drag in progress without telling the strategy from here; otherwise the stage would go
    // on sending moves to an inactive context.
    removeTargetListeners();
}

void ScrollViewportMouseContext::addTargetListeners()
{
    if (Node* stage = _mouseTarget.get()) {
        stage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &ScrollViewportMouseContext::handleMouseMove});
        stage->addEventListener(MouseEvent::MOUSE_UP, {this, &ScrollViewportMouseContext::handleMouseUp});
    }
}

void ScrollViewportMouseContext::removeTargetListeners()
{
    // The stage comes from the field and not from the viewport, which may have left it since the
    // press. Clearing the field makes a second call do nothing.
    if (Node* stage = std::exchange(_mouseTarget, {}).get()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &ScrollViewportMouseContext::handleMouseMove});
        stage->removeEventListener(MouseEvent::MOUSE_UP, {this, &ScrollViewportMouseContext::handleMouseUp});
    }
}

void ScrollViewportMouseContext::handleMouseDown(const MouseEvent& event)
{
    _mouseTarget = _viewport.get()->stage();
    addTargetListeners();
    _point = event.stagePos;
    _startTime = Clock::instance().now();
    _strategy->start(_point);
}

void ScrollViewportMouseContext::handleMouseMove(const MouseEvent& event)
{
    _point = event.stagePos;
    _strategy->move(_point);
}

void ScrollViewportMouseContext::handleMouseUp(const MouseEvent& event)
{
    removeTargetListeners();
    // With the default threshold, a press at (10, 10) released at (13, 10) without a move ends at
    // (10, 10) after 200 ms, but at (13, 10) after 600 ms.
    if (Clock::instance().now() - _startTime > _tapThreshold)
        _point = event.stagePos;
    if (_viewport && _viewport.get()->isActiveOnDisplayList())
        _strategy->end(_point);
}

}
