/*
 * Times a press and the release after it on one display, and hands the release to the handler when
 * it comes within the threshold. One display is mediated at a time: a second one replaces the
 * first.
 */
#include "touch/swivo/TapMediator.h"

#include "runtime/clock/Clock.h"

namespace oru::touch {

void TapMediator::mediateTapGesture(Node& display, const TapHandler& handler)
{
    _tapDisplay = &display;
    _tapHandler = handler;
}

void TapMediator::unmediateTapGesture(Node&)
{
    _tapDisplay = {};
    _tapHandler = {};
}

void TapMediator::handleTouchBegin(MouseEvent& event)
{
    if (acceptsTarget(*event.target()))
        _startTime = Clock::instance().now();
}

void TapMediator::handleTouchEnd(MouseEvent& event)
{
    const Node* display = _tapDisplay.get();
    // A release exactly at the threshold still counts: with 500 ms, 500 is a tap and 501 is not.
    if (!display || event.isCancelled || !acceptsTarget(*event.target()) ||
        Clock::instance().now() - _startTime > _threshold)
        return;
    // The copy gets a position local to the display while the caller's event stays as it was.
    MouseEvent tap = event;
    tap.localPos = display->globalToLocal(event.stagePos);
    // A copy, because the handler may end the mediation.
    const TapHandler handler = _tapHandler;
    handler(tap);
}

}
