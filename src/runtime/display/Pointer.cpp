/*
 * Turns raw positions into events on the node beneath them. goTo() is the shared step: it stores
 * the position, moves a dragged node, finds the target and updates hovering, after which the
 * caller sends its own event. Targets are held by shared_ptr while listeners run, but remembered
 * between calls only weakly.
 */
#include "runtime/display/Pointer.h"

#include "runtime/base/Guard.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

#include <QLineF>

namespace oru::inline runtime {
namespace {

/// How far a finger may slip and still be holding still: 8 pixels of a stage whose shorter side is 768.
constexpr double WOBBLE = 8;
constexpr double SHORTER_SIDE = 768;

using Ancestry = QVarLengthArray<std::shared_ptr<Node>, 24>;

Ancestry ancestry(Node* node)
{
    // Runs from the node upwards and leaves out the root, which therefore gets no roll events.
    Ancestry nodes;
    for (; node && node->parent(); node = node->parent())
        nodes.append(shared(node));
    return nodes;
}

bool judgesOwnTaps(const Node* node)
{
    for (; node; node = node->parent()) {
        if (node->judgesOwnTaps())
            return true;
    }
    return false;
}

}

void Pointer::press(QPointF pos)
{
    cancel();
    const auto target = goTo(pos);
    _isDown = true;
    _hasMoved = false;
    _wobble = judgesOwnTaps(target.get()) ? 0 : wobbleRadius(_stage.size());
    _pressed = target.get();
    send(MouseEvent::MOUSE_DOWN, *target);
}

void Pointer::move(QPointF pos)
{
    // A swallowed move leaves _pos at the press, so the slip is measured from there. After the
    // first real move, nothing more is swallowed during this press.
    if (isWobble(pos))
        return;
    _hasMoved = true;
    send(MouseEvent::MOUSE_MOVE, *goTo(pos));
}

void Pointer::release(QPointF pos)
{
    if (!_isDown)
        return;
    const auto target = goTo(isWobble(pos) ? _pos : pos);
    _isDown = false;
    send(MouseEvent::MOUSE_UP, *target);
    // A MOUSE_UP listener may have taken the target off the stage, and then there is no click.
    if (target.get() == _pressed.get() && target->stage())
        send(MouseEvent::CLICK, *target);
}

void Pointer::leave()
{
    if (!_isDown)
        hover(nullptr);
}

void Pointer::cancel()
{
    // Emptied first, so that release() finds no match and sends no click.
    _pressed = {};
    _isCancelling = true;
    release(_pos);
    _isCancelling = false;
}

// A stage of 1920 by 1080 gives 8 * 1080 / 768 = 11.25.
double Pointer::wobbleRadius(QSize stage)
{
    // Multiplied first, so that 8 of 768 is exactly 8.
    return WOBBLE * std::min(stage.width(), stage.height()) / SHORTER_SIDE;
}

bool Pointer::isWobble(QPointF pos) const
{
    return _isDown && !_hasMoved && _wobble > 0 && QLineF(_pos, pos).length() <= _wobble;
}

bool Pointer::wantsHandCursor() const
{
    const Node* node = _hovered.get();
    while (node && !node->useHandCursor())
        node = node->parent();
    return node != nullptr;
}

Node& Pointer::targetAt(QPointF pos) const
{
    // What is carried must hear of its release, even under another node or beyond a clipped edge.
    if (Node* dragged = _dragged.get()) {
        Node* inside = dragged->hitTest(dragged->parent()->globalToLocal(pos)).target;
        return inside ? *inside : *dragged;
    }
    Node* target = _stage.hitTest(pos).target;
    return target ? *target : _stage;
}

void Pointer::startDrag(Node& node)
{
    _dragged = &node;
    // In the parent's coordinates: a node at (50, 50) grabbed at (60, 55) keeps (-10, -5), so a
    // pointer at (80, 75) puts it at (70, 70).
    _grabOffset = node.pos() - node.parent()->globalToLocal(_pos);
}

void Pointer::stopDrag(const Node& node)
{
    if (_dragged.get() == &node)
        _dragged = {};
}

std::shared_ptr<Node> Pointer::goTo(QPointF pos)
{
    _pos = pos;
    // Moved before the target is looked up, so that the hit test meets the node at its new place.
    if (Node* dragged = _dragged.get())
        dragged->setPos(dragged->parent()->globalToLocal(pos) + _grabOffset);
    auto target = shared(&targetAt(pos));
    hover(target);
    return target;
}

void Pointer::hover(const std::shared_ptr<Node>& target)
{
    const auto previous = _hovered.lock();
    if (previous == target)
        return;
    // Stored before any event goes out, so a listener that asks for the hovered node gets the new
    // one.
    _hovered = target.get();

    const Ancestry left = ancestry(previous.get());
    const Ancestry entered = ancestry(target.get());
    if (previous)
        send(MouseEvent::MOUSE_OUT, *previous);
    for (const auto& node : left) {
        if (!entered.contains(node))
            send(MouseEvent::ROLL_OUT, *node);
    }
    // Backwards, so the outermost node hears first. Ancestors common to both targets get no roll
    // events.
    for (auto node = entered.rbegin(); node != entered.rend(); ++node) {
        if (!left.contains(*node))
            send(MouseEvent::ROLL_OVER, **node);
    }
    if (target)
        send(MouseEvent::MOUSE_OVER, *target);
}

void Pointer::send(EventType type, Node& target) const
{
    MouseEvent event(type, _pos, target.globalToLocal(_pos));
    event.isCancelled = _isCancelling;
    guarded([&] { target.dispatchEvent(event); });
}

}
