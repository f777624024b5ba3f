#pragma once

#include "runtime/display/Node.h"
#include "runtime/events/MouseEvent.h"

namespace oru::touch {

/// Takes the release that completed a tap.
using TapHandler = Callback<MouseEvent&>;

/// Calls a handler when a press and a release on one display come soon after each other. A subclass routes the events.
class TapMediator : public Object {
public:
    explicit TapMediator(Millis threshold = 500ms) : _threshold(threshold) {}

    virtual void mediateTapGesture(Node& display, const TapHandler& handler);
    virtual void unmediateTapGesture(Node& display);
    bool isMediating(const Node& display) const { return _tapDisplay.get() == &display; }

protected:
    virtual void handleTouchBegin(MouseEvent& event);
    virtual void handleTouchEnd(MouseEvent& event);
    /// Whether a press or release on this target counts; by default only one on the display itself does.
    virtual bool acceptsTarget(const EventDispatcher& target) const { return &target == _tapDisplay.get(); }

    Millis _startTime{};
    Millis _threshold;
    Weak<Node> _tapDisplay;
    TapHandler _tapHandler;
};

using ITapMediator = TapMediator;

}
