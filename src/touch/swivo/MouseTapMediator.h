#pragma once

#include "runtime/display/Pointer.h"
#include "touch/swivo/TapMediator.h"

namespace oru::touch {

/// Hears presses and releases on the stage, and takes those inside the display and nearly in one place for a tap.
class MouseTapMediator : public TapMediator {
public:
    static constexpr int MOVEMENT_THRESHOLD = 12;
    // A wobble is pulled back to its press, so a wider one would make taps of releases beyond the threshold.
    static_assert(Pointer::MAX_WOBBLE < MOVEMENT_THRESHOLD);

    explicit MouseTapMediator(int movementThreshold = MOVEMENT_THRESHOLD, Millis threshold = 500ms)
        : TapMediator(threshold), _movementThreshold(movementThreshold)
    {}

    void mediateTapGesture(Node& display, const TapHandler& handler) override;
    void unmediateTapGesture(Node& display) override;

protected:
    /// In stage coordinates, edges included.
    bool isWithinTargetBounds(int x, int y) const;
    void assignDisplayHandlers();
    void removeDisplayHandlers();
    void assignMouseHandlers();
    void removeMouseHandlers();
    virtual void handleTapDisplayAdded() { assignMouseHandlers(); }
    virtual void handleTapDisplayRemoved() { removeMouseHandlers(); }
    void handleTouchBegin(MouseEvent& event) override;
    void handleTouchEnd(MouseEvent& event) override;

    /// The stage position of the last press inside the bounds.
    std::optional<QPointF> _start;
    int _movementThreshold;

private:
    Weak<Node> _stage;
};

}
