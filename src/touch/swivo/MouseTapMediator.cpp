#include "touch/swivo/MouseTapMediator.h"

#include "runtime/display/Stage.h"

#include <cmath>

namespace oru::touch {

void MouseTapMediator::mediateTapGesture(Node& display, const TapHandler& handler)
{
    TapMediator::mediateTapGesture(display, handler);
    if (display.stage())
        assignMouseHandlers();
    else
        assignDisplayHandlers();
}

void MouseTapMediator::unmediateTapGesture(Node& display)
{
    removeMouseHandlers();
    removeDisplayHandlers();
    TapMediator::unmediateTapGesture(display);
}

bool MouseTapMediator::isWithinTargetBounds(int x, int y) const
{
    const Node* display = _tapDisplay.get();
    return display && display->stage() && display->boundsIn(*display->stage()).contains(x, y);
}

void MouseTapMediator::assignDisplayHandlers()
{
    if (Node* display = _tapDisplay.get()) {
        display->addEventListener(Event::ADDED_TO_STAGE, {this, &MouseTapMediator::handleTapDisplayAdded});
        display->addEventListener(Event::REMOVED_FROM_STAGE, {this, &MouseTapMediator::handleTapDisplayRemoved});
    }
}

void MouseTapMediator::removeDisplayHandlers()
{
    if (Node* display = _tapDisplay.get()) {
        display->removeEventListener(Event::ADDED_TO_STAGE, {this, &MouseTapMediator::handleTapDisplayAdded});
        display->removeEventListener(Event::REMOVED_FROM_STAGE, {this, &MouseTapMediator::handleTapDisplayRemoved});
    }
}

void MouseTapMediator::assignMouseHandlers()
{
    Stage* stage = _tapDisplay ? _tapDisplay.get()->stage() : nullptr;
    if (!stage)
        return;
    _stage = stage;
    // The priority puts a tap before the end of the drag that shares its release.
    stage->addEventListener(MouseEvent::MOUSE_DOWN, {this, &MouseTapMediator::handleTouchBegin}, {.priority = 1});
    stage->addEventListener(MouseEvent::MOUSE_UP, {this, &MouseTapMediator::handleTouchEnd}, {.priority = 1});
}

void MouseTapMediator::removeMouseHandlers()
{
    if (Node* stage = std::exchange(_stage, {}).get()) {
        stage->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &MouseTapMediator::handleTouchBegin});
        stage->removeEventListener(MouseEvent::MOUSE_UP, {this, &MouseTapMediator::handleTouchEnd});
    }
}

void MouseTapMediator::handleTouchBegin(MouseEvent& event)
{
    if (!isWithinTargetBounds(int(event.stagePos.x()), int(event.stagePos.y())))
        return;
    _start = event.stagePos;
    TapMediator::handleTouchBegin(event);
}

void MouseTapMediator::handleTouchEnd(MouseEvent& event)
{
    if (!_start || !isWithinTargetBounds(int(event.stagePos.x()), int(event.stagePos.y())))
        return;
    const QPointF moved = event.stagePos - *_start;
    if (int(std::hypot(int(moved.x()), int(moved.y()))) < _movementThreshold)
        TapMediator::handleTouchEnd(event);
}

}
