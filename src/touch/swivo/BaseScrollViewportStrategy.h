#pragma once

#include "touch/swivo/ScrollSignals.h"
#include "touch/swivo/TargetScrollAdaptor.h"

#include <array>

namespace oru::touch {

class ScrollViewport;

/// One sample of a drag: where on the stage the pointer was, and when.
struct ScrollMark {
    QPointF point;
    Millis time{};
};

/// Moves a viewport's content with a drag, and flings it on with the speed that the drag had at its release.
class BaseScrollViewportStrategy : public Object, public IDisposable {
public:
    /// What is left of the speed after each frame.
    static constexpr double DAMP = 0.8;
    /// A release that moved less than this share of the window starts no fling.
    static constexpr double THRESHOLD = 0.01;
    /// The limits of a fling's speed, in pixels per frame.
    static constexpr double VECTOR_MIN = 0.065;
    static constexpr double VECTOR_MAX = 60;
    /// Turns the movement of the last RETURN_TIME before the release into a speed.
    static constexpr double VECTOR_MULTIPLIER = 0.25;
    static constexpr Millis RETURN_TIME = 85ms;
    static constexpr int CAPACITY = 20;

    /// Measures the viewport's window and content. A fling stops where it is.
    virtual void mediate(ScrollViewport& viewport);
    /// Stops every motion without a signal.
    virtual void unmediate();
    virtual void reset() { _coordinate = {}; }
    /// The press, the moves and the release of a drag, in stage coordinates.
    virtual void start(QPointF point);
    virtual void move(QPointF point);
    virtual void end(QPointF point);
    void dispose() override;

    const QPointF& position() const { return _coordinate; }
    /// Starts an animated scroll, in place of any other motion.
    void setPosition(QPointF position) { invalidatePosition(position); }
    const std::shared_ptr<ITargetScrollAdaptor>& targetScrollAdaptor();
    void setTargetScrollAdaptor(std::shared_ptr<ITargetScrollAdaptor> adaptor) { _targetAdaptor = std::move(adaptor); }

    /// Reports the position on one of the viewport's signals.
    void send(ScrollSignal ScrollSignals::*signal);

protected:
    /// Runs once, before the first mediation. An override calls the base and then assigns the fields below.
    virtual void setScrollValues() {}
    virtual std::shared_ptr<ITargetScrollAdaptor> getDefaultTargetScrollAdaptor();
    virtual void initialize(const QRectF& bounds, const Node& content);
    virtual void invalidatePosition(QPointF position);
    virtual void limitPosition();
    virtual void startAnimate();
    virtual void endAnimate();
    virtual void animate();

    double _damp = DAMP;
    double _threshold = THRESHOLD;
    double _minimumVector = VECTOR_MIN;
    double _maximumVector = VECTOR_MAX;
    double _vectorMultiplier = VECTOR_MULTIPLIER;
    Millis _returnTime = RETURN_TIME;

    Weak<Node> _content;
    QPointF _coordinate;
    /// The position when scrolled all the way right and down.
    QPointF _leastPosition;
    QPointF _releaseThreshold;
    QPointF _velocity;

private:
    void addMark(QPointF point);
    const ScrollMark& mark(int number) const { return _marks[number % CAPACITY]; }
    void follow(QPointF point);
    void moveBy(QPointF step);
    QPointF movementBeforeRelease() const;
    void stopFling();

    Weak<ScrollViewport> _viewport;
    std::shared_ptr<ITargetScrollAdaptor> _targetAdaptor;
    /// A ring with the latest of the marks made since the press.
    std::array<ScrollMark, CAPACITY> _marks;
    int _markCount = 0;
    bool _hasScrollValues = false;
};

using IScrollViewportStrategy = BaseScrollViewportStrategy;

}
