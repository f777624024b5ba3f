/*
 * Turns a pointer drag into content movement and a decaying fling. Each pointer position becomes a
 * mark in a ring, and the step from the previous mark shifts _coordinate, which is clamped before
 * the content is placed. end() derives a speed from the latest marks and either ends the scroll or
 * leaves the rest to animate(), once per frame. Drag, fling and animated scroll share _coordinate,
 * so start() and invalidatePosition() first stop whatever is moving.
 */
#include "touch/swivo/BaseScrollViewportStrategy.h"

#include "runtime/clock/Clock.h"
#include "touch/swivo/ScrollViewport.h"

namespace oru::touch {

// The marks stay: a viewport may be measured again under a finger that is still dragging.
void BaseScrollViewportStrategy::mediate(ScrollViewport& viewport)
{
    // Must precede initialize(), which already uses _threshold.
    if (!std::exchange(_hasScrollValues, true))
        setScrollValues();
    _viewport = &viewport;
    _content = viewport.content().get();
    if (_content)
        initialize(viewport.scrollBounds(), *_content.get());
}

void BaseScrollViewportStrategy::unmediate()
{
    targetScrollAdaptor()->stop();
    stopFling();
    _markCount = 0;
}

void BaseScrollViewportStrategy::start(QPointF point)
{
    targetScrollAdaptor()->stop();
    stopFling();
    _markCount = 0;
    addMark(point);
    send(&ScrollSignals::scrollStart);
}

void BaseScrollViewportStrategy::move(QPointF point)
{
    follow(point);
    send(&ScrollSignals::scrollChange);
}

void BaseScrollViewportStrategy::end(QPointF point)
{
    follow(point);
    const QPointF delta = movementBeforeRelease();
    // The test for zero is needed when the threshold is itself zero, as for an empty window. Both
    // axes must be still to skip the fling.
    const auto isStill = [](double moved, double threshold) { return moved == 0 || std::abs(moved) < threshold; };
    if (isStill(delta.x(), _releaseThreshold.x()) && isStill(delta.y(), _releaseThreshold.y()))
        return endAnimate();
    // With the default values, a movement of 100 gives 25 pixels per frame, and 400 gives 100, cut
    // to 60.
    const auto speed = [this](double moved) {
        return std::clamp(moved * _vectorMultiplier, -_maximumVector, _maximumVector);
    };
    _velocity = {speed(delta.x()), speed(delta.y())};
    startAnimate();
}

void BaseScrollViewportStrategy::dispose()
{
    stopFling();
    if (const auto adaptor = std::exchange(_targetAdaptor, nullptr))
        adaptor->dispose();
    _content = {};
    _viewport = {};
}

const std::shared_ptr<ITargetScrollAdaptor>& BaseScrollViewportStrategy::targetScrollAdaptor()
{
    if (!_targetAdaptor)
        _targetAdaptor = getDefaultTargetScrollAdaptor();
    return _targetAdaptor;
}

void BaseScrollViewportStrategy::send(ScrollSignal ScrollSignals::*signal)
{
    const auto alive = keepAlive();
    if (const auto viewport = _viewport.lock())
        ((*viewport).*signal).dispatch(_coordinate);
}

std::shared_ptr<ITargetScrollAdaptor> BaseScrollViewportStrategy::getDefaultTargetScrollAdaptor()
{
    return std::make_shared<TargetScrollAdaptor>();
}

void BaseScrollViewportStrategy::initialize(const QRectF& bounds, const Node& content)
{
    // A window of 300.7 and a length of 500 give -200; content that fits gives 0. The result is
    // never positive, which the clamp in limitPosition() relies on.
    const auto least = [](double window, double length) {
        return length > int(window) ? int(int(window) - length) : 0;
    };
    _leastPosition = QPointF(least(bounds.width(), content.width()), least(bounds.height(), content.height()));
    _releaseThreshold = QPointF(bounds.width(), bounds.height()) * _threshold;
    _velocity = {};
}

void BaseScrollViewportStrategy::invalidatePosition(QPointF position)
{
    stopFling();
    const auto adaptor = targetScrollAdaptor();
    adaptor->stop();
    adaptor->scrollToPosition(position, _coordinate, _content.get(), *this);
}

void BaseScrollViewportStrategy::limitPosition()
{
    _coordinate = {std::clamp(_coordinate.x(), _leastPosition.x(), 0.0),
                   std::clamp(_coordinate.y(), _leastPosition.y(), 0.0)};
}

void BaseScrollViewportStrategy::startAnimate()
{
    Clock::instance().addFrameListener({this, &BaseScrollViewportStrategy::animate});
}

void BaseScrollViewportStrategy::endAnimate()
{
    stopFling();
    _markCount = 0;
    send(&ScrollSignals::scrollEnd);
}

void BaseScrollViewportStrategy::animate()
{
    moveBy(_velocity);
    // The speed is zero here if initialize() cleared it between two frames; the fling then ends
    // without scrollEnd.
    if (_velocity.isNull())
        return stopFling();
    send(&ScrollSignals::scrollChange);
    // A listener may have stopped the fling.
    if (_velocity.isNull())
        return;
    // Damping alone would only approach zero, so small speeds are cut: by default 25 becomes 20,
    // but 0.08 would become 0.064 and so ends as 0.
    const auto slowed = [this](double speed) { return std::abs(speed * _damp) < _minimumVector ? 0 : speed * _damp; };
    _velocity = {slowed(_velocity.x()), slowed(_velocity.y())};
    if (_velocity.isNull())
        endAnimate();
}

void BaseScrollViewportStrategy::addMark(QPointF point)
{
    _marks[_markCount++ % CAPACITY] = {point, Clock::instance().now()};
}

void BaseScrollViewportStrategy::follow(QPointF point)
{
    if (_markCount == 0)
        addMark(point);
    const QPointF previous = mark(_markCount - 1).point;
    addMark(point);
    _velocity = {};
    moveBy(point - previous);
}

void BaseScrollViewportStrategy::moveBy(QPointF step)
{
    _coordinate += step;
    limitPosition();
    if (Node* content = _content.get())
        content->setPos(_coordinate);
}

// Where the pointer was at the cutoff is read off the line through the two marks around it.
QPointF BaseScrollViewportStrategy::movementBeforeRelease() const
{
    const ScrollMark& release = mark(_markCount - 1);
    const Millis cutoff = release.time - _returnTime;
    // Starts at the second oldest mark still in the ring, so that its predecessor exists too:
    // after 25 marks, number 5 is the oldest and this is 6.
    const int second = std::max(_markCount - CAPACITY, 0) + 1;
    int later = second;
    while (later < _markCount && mark(later).time <= cutoff)
        ++later;
    if (later == _markCount)
        later = second;

    const ScrollMark& a = mark(later - 1);
    const ScrollMark& b = mark(later);
    // Marks at 0 ms and 100 ms with a cutoff of 65 ms give 0.65. In a drag shorter than
    // _returnTime the cutoff lies before the first mark, so the share is negative and the line is
    // extended backwards. The 1 ms minimum avoids a division by zero.
    const double share = double((cutoff - a.time).count()) / double(std::max(b.time - a.time, 1ms).count());
    return release.point - (a.point + (b.point - a.point) * share);
}

void BaseScrollViewportStrategy::stopFling()
{
    _velocity = {};
    Clock::instance().removeFrameListener({this, &BaseScrollViewportStrategy::animate});
}

}
