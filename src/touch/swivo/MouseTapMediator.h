#pragma once

#include "touch/swivo/TapMediator.h"

namespace oru::touch {

/// Hears presses and releases on the stage, and takes those inside the display and nearly in one place for a tap.
class MouseTapMediator : public TapMediator {
public:
    explicit MouseTapMediator(int movementThreshold = 12, Millis threshold = 500ms)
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
