#pragma once

#include "touch/swivo/BaseScrollViewportStrategy.h"

namespace oru::touch {

/// Connects a viewport to a scroll strategy while it is active. A subclass feeds the strategy with input.
class BaseScrollViewportContext : public Object, public IDisposable {
public:
    explicit BaseScrollViewportContext(std::shared_ptr<IScrollViewportStrategy> strategy)
        : _strategy(std::move(strategy))
    {}

    virtual void initialize(ScrollViewport& viewport);
    virtual void reset();
    /// Has the strategy measure the viewport again.
    virtual void update();
    virtual void activate();
    virtual void deactivate();
    bool isActive() const { return _isActive; }
    void dispose() override;

    std::optional<QPointF> position() const { return _strategy ? std::optional(_strategy->position()) : std::nullopt; }
    void setPosition(QPointF position);
    const std::shared_ptr<IScrollViewportStrategy>& strategy() const { return _strategy; }
    void setStrategy(std::shared_ptr<IScrollViewportStrategy> strategy) { _strategy = std::move(strategy); }

protected:
    bool _isActive = false;
    Weak<ScrollViewport> _viewport;
    std::shared_ptr<IScrollViewportStrategy> _strategy;
};

using IScrollViewportContext = BaseScrollViewportContext;

}
