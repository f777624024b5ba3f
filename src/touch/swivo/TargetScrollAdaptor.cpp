/*
 * Moves the delegate's coordinate and the content together towards a target, one step per frame.
 * scrollToPosition starts the frame listener and signals the start; animate signals each change,
 * and on arrival stops and signals the end.
 */
#include "touch/swivo/TargetScrollAdaptor.h"

#include "runtime/clock/Clock.h"
#include "touch/swivo/BaseScrollViewportStrategy.h"

namespace oru::touch {
namespace {

// On the way from 0 to 100, the first frame reaches 42 and the second 66.36.
constexpr double SHARE_PER_FRAME = 0.42;
constexpr double LEAST_STEP = 0.75;

}

void TargetScrollAdaptor::scrollToPosition(QPointF target, QPointF& coordinate, Node* content,
                                           BaseScrollViewportStrategy& delegate)
{
    // The fraction is cut towards zero, so -120.7 becomes -120.
    _targetPosition = QPointF(int(target.x()), int(target.y()));
    _coordinate = &coordinate;
    _content = content;
    _delegate = &delegate;
    if (!content)
        return;
    Clock::instance().addFrameListener({this, &TargetScrollAdaptor::animate});
    delegate.send(&ScrollSignals::scrollStart);
}

void TargetScrollAdaptor::stop()
{
    Clock::instance().removeFrameListener({this, &TargetScrollAdaptor::animate});
}

void TargetScrollAdaptor::dispose()
{
    stop();
    _content = {};
    _delegate = {};
}

void TargetScrollAdaptor::animate()
{
    // The coordinate lies in the delegate, so it may be touched only while the delegate is held.
    const auto delegate = _delegate.lock();
    if (!delegate || !_content)
        return stop();
    const QPointF step = (_targetPosition - *_coordinate) * SHARE_PER_FRAME;
    const bool hasArrived = std::abs(step.x()) < LEAST_STEP && std::abs(step.y()) < LEAST_STEP;
    *_coordinate = hasArrived ? _targetPosition : *_coordinate + step;
    _content.get()->setPos(*_coordinate);
    // Stops before the signals go out, so a handler that starts a new scroll keeps its frame
    // listener.
    if (hasArrived)
        stop();
    delegate->send(&ScrollSignals::scrollChange);
    if (hasArrived)
        delegate->send(&ScrollSignals::scrollEnd);
}

}
