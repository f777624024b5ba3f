/*
 * Gives components their life cycle and a queue of deferred updates. Setters queue callbacks, and
 * render runs them in turn, either on the next frame or at once through draw. Stage events and the
 * enabled flag switch the display handlers on and off. Disposal empties the queue and refuses
 * later requests.
 */
#include "touch/swivo/SwivoComponent.h"

#include "runtime/clock/Clock.h"

namespace oru::touch {

void SwivoComponent::construct(ComponentKey)
{
    // The order matters: initialize may install the skin that initializeDisplay uses, and the
    // children exist before that first display call.
    initialize();
    createChildren();
    initializeDisplay();
    addStageHandlers();
    invalidate({this, &SwivoComponent::updateDisplay});
}

void SwivoComponent::dispose()
{
    // Set first, so that nothing the steps below set off can queue work and add the frame listener
    // again.
    _isDisposed = true;
    _pendingRenderRequests.clear();
    _pendingRenderRequestPool.dispose();
    Clock::instance().removeFrameListener({this, &SwivoComponent::render});
    removeStageHandlers();
    removeDisplayHandlers();
    if (const auto skin = std::exchange(_skin, nullptr))
        skin->dispose();
}

void SwivoComponent::setSkin(const std::shared_ptr<ISkin>& skin)
{
    if (skin != _skin)
        invalidate({this, [this, skin] { invalidateSkin(skin); }});
}

void SwivoComponent::setEnabled(bool enabled)
{
    if (enabled != _enabled)
        invalidate({this, [this, enabled] { invalidateEnablement(!enabled, enabled); }});
}

void SwivoComponent::invalidateAt(const Callback<>& update, int index)
{
    // A handler may dispose of the component while its caller still has work to queue.
    if (_isDisposed)
        return;
    Clock::instance().addFrameListener({this, &SwivoComponent::render});
    auto request = _pendingRenderRequestPool.getInstance();
    request->method = update;
    auto& queue = _pendingRenderRequests;
    // With three requests queued, index 1 puts the new one second, while -1 or 5 puts it last.
    queue.insert(index < 0 || index > std::ssize(queue) ? queue.end() : queue.begin() + index, std::move(request));
}

void SwivoComponent::render()
{
    // An update may drop the last outside reference to this component, and the loop still needs
    // its members afterwards.
    const auto alive = keepAlive();
    // Removed before the loop, so a request made by an update can add it again. Such a request
    // still runs in this pass, since the loop ends only when the queue is empty.
    Clock::instance().removeFrameListener({this, &SwivoComponent::render});
    while (!_pendingRenderRequests.empty()) {
        const auto request = _pendingRenderRequests.front();
        // Taken out before it runs, because an update may put another request in front or dispose
        // of the component, which clears the queue. Erasing the first entry afterwards would then
        // hit the wrong one or none.
        _pendingRenderRequests.erase(_pendingRenderRequests.begin());
        request->execute();
        _pendingRenderRequestPool.returnInstance(request);
    }
}

void SwivoComponent::addStageHandlers()
{
    addEventListener(Event::ADDED_TO_STAGE, {this, &SwivoComponent::handleAddedToStage});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &SwivoComponent::handleRemovedFromStage});
}

void SwivoComponent::removeStageHandlers()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &SwivoComponent::handleAddedToStage});
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &SwivoComponent::handleRemovedFromStage});
}

void SwivoComponent::initializeDisplay()
{
    if (const auto skin = _skin)
        skin->initializeDisplay(int(_width), int(_height));
}

void SwivoComponent::updateDisplay()
{
    if (const auto skin = _skin)
        skin->updateDisplay(int(width()), int(height()));
}

void SwivoComponent::invalidateEnablement(bool, bool newValue)
{
    using enum BasicStateEnum;
    // Disabling twice in one pass must not save the disabled state as the one to return to.
    if (std::exchange(_enabled, newValue) == newValue)
        return;
    if (_enabled) {
        setSkinState(_previousSkinState);
        addDisplayHandlers();
    } else {
        // Saved before setSkinState overwrites it: a SELECTED component becomes SELECTED_DISABLED
        // and returns to SELECTED when enabled.
        _previousSkinState = _skinState;
        setSkinState(_skinState == SELECTED ? SELECTED_DISABLED : DISABLED);
        removeDisplayHandlers();
    }
}

void SwivoComponent::invalidateSkin(const std::shared_ptr<ISkin>& skin)
{
    // The old skin clears its drawing before the new one draws on the same component. A null skin
    // is allowed, and then the display calls below draw nothing.
    if (_skin)
        _skin->dispose();
    installSkin(skin);
    initializeDisplay();
    updateDisplay();
}

void SwivoComponent::updatePadding(int left, int top, int right, int bottom, bool redraw)
{
    _padding = {left, top, right, bottom};
    if (redraw)
        updateDisplay();
}

void SwivoComponent::handleAddedToStage()
{
    // A disabled component gets its handlers later, from invalidateEnablement.
    if (_enabled)
        addDisplayHandlers();
}

void SwivoComponent::installSkin(const std::shared_ptr<ISkin>& skin)
{
    _skin = skin;
    if (_skin)
        _skin->setTarget(this);
}

}
