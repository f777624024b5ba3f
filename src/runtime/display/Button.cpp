/*
 * Switches a button's looks by listening to the button's own pointer events. followPointer() turns
 * an event into a state, and show() swaps that state's look in as a child. All its listeners have
 * the highest priority, so the look is up to date and a disabled button's click is stopped before
 * listeners of lower priority run.
 */
#include "runtime/display/Button.h"

#include "runtime/events/MouseEvent.h"

#include <limits>

namespace oru::inline runtime {

Button::Button()
{
    setUseHandCursor(true);
    constexpr ListenerOptions first{.priority = std::numeric_limits<int>::max()};
    for (const EventType type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_DOWN,
                                 MouseEvent::MOUSE_UP, Event::REMOVED_FROM_STAGE})
        addEventListener(type, {this, &Button::followPointer}, first);

    const auto swallowWhenDisabled = [this](Event& click) {
        if (!_enabled)
            click.stopImmediatePropagation();
    };
    addEventListener(MouseEvent::CLICK, {this, swallowWhenDisabled}, first);
}

void Button::setLook(State state, std::shared_ptr<Node> look)
{
    _looks[state] = std::move(look);
    // A new Up look can also replace what is shown in another state: while Over has no look of its
    // own, look(Over) is Up's.
    show(_state);
}

void Button::setEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    setUseHandCursor(enabled);
    show(Up);
    // The opacity changes even when the look stays the same.
    contentChanged();
}

void Button::followPointer(const Event& event)
{
    // Leaving the stage also resets the look, so a button that is put back later does not start
    // out pressed.
    if (!_enabled || event.type() == MouseEvent::MOUSE_OUT || event.type() == Event::REMOVED_FROM_STAGE)
        show(Up);
    else
        show(event.type() == MouseEvent::MOUSE_DOWN ? Down : Over);
}

void Button::show(State state)
{
    _state = state;
    const auto shown = children().empty() ? nullptr : children().front();
    if (shown == look(state))
        return;
    if (shown)
        removeChild(*shown);
    if (look(state))
        addChild(look(state));
}

void Button::paintContent(const Canvas& canvas) const
{
    constexpr double DISABLED_OPACITY = 0.45;
    Canvas faded = canvas;
    faded.opacity *= _enabled ? 1 : DISABLED_OPACITY;
    Container::paintContent(faded);
}

QRegion Button::contentOpaquePixels(const Canvas& canvas) const
{
    // A dimmed button lets what lies behind it show through. Claiming opaque pixels would leave
    // that part unpainted.
    return _enabled ? Container::contentOpaquePixels(canvas) : QRegion();
}

Node::Hit Button::hitContent(QPointF point)
{
    // The hit area is not a child, so its position is applied here by hand; its scale and rotation
    // are not. Without a hit area, Up's bounds serve.
    const auto& area = look(HitArea);
    return area && area->localBounds().translated(area->pos()).contains(point) ? hitOnSelf() : Hit{};
}

}
