#pragma once

#include "runtime/display/Node.h"

namespace oru::inline runtime {

/// Turns the presses, moves and releases of the mouse or of one finger into events on the display tree.
class Pointer {
public:
    explicit Pointer(Stage& stage) : _stage(stage) {}

    void press(QPointF pos);
    void move(QPointF pos);
    void release(QPointF pos);
    /// The finger was lifted, or the mouse left the window.
    void leave();
    /// The system took the gesture away: the press ends where it is and makes no click.
    void cancel();

    QPointF pos() const { return _pos; }
    bool isDown() const { return _isDown; }
    bool wantsHandCursor() const;
    /// The node that a press at this point of the stage would go to; the stage when there is none.
    Node& targetAt(QPointF pos) const;
    /// A press that slips by no more than this sends no move, and its release counts where the press was: 8 in 768 of
    /// the stage's shorter side, the same distance on the glass of every screen. Not for nodes that judge their own
    /// taps.
    static double wobbleRadius(QSize stage);

    void startDrag(Node& node);
    void stopDrag(const Node& node);

private:
    bool isWobble(QPointF pos) const;
    std::shared_ptr<Node> goTo(QPointF pos);
    void hover(const std::shared_ptr<Node>& target);
    void send(EventType type, Node& target) const;

    Stage& _stage;
    QPointF _pos;
    bool _isDown = false;
    bool _hasMoved = false;
    /// The wobble radius of the current press.
    double _wobble = 0;
    bool _isCancelling = false;
    Weak<Node> _pressed;
    Weak<Node> _hovered;
    Weak<Node> _dragged;
    QPointF _grabOffset;
};

}
