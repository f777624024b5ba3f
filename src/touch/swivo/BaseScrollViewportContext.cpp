/*
 * Ties a strategy to a viewport's life cycle. initialize() must come before activate(), since
 * update() does nothing without a viewport.
 */
#include "touch/swivo/BaseScrollViewportContext.h"

#include "touch/swivo/ScrollViewport.h"

namespace oru::touch {

void BaseScrollViewportContext::initialize(ScrollViewport& viewport)
{
    _viewport = &viewport;
}

void BaseScrollViewportContext::reset()
{
    if (_strategy)
        _strategy->reset();
}

void BaseScrollViewportContext::update()
{
    if (_isActive && _strategy && _viewport)
        _strategy->mediate(*_viewport.get());
}

void BaseScrollViewportContext::activate()
{
    _isActive = true;
    update();
}

void BaseScrollViewportContext::deactivate()
{
    _isActive = false;
    if (_strategy)
        _strategy->unmediate();
}

void BaseScrollViewportContext::dispose()
{
    // Halts the strategy's motion before the strategy is disposed.
    deactivate();
    if (_strategy)
        _strategy->dispose();
}

void BaseScrollViewportContext::setPosition(QPointF position)
{
    // The copy keeps the strategy alive if a call to setStrategy() replaces it meanwhile.
    if (const auto strategy = _strategy)
        strategy->setPosition(position);
}

}
