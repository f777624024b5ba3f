/*
 * Shows one content node through a clipped window and leaves the scrolling to a replaceable
 * context. Changes of clip, content or size lead to invalidateDisplay, which has the context
 * update itself. Coming onto the stage or being enabled activates the context, and leaving or
 * being disabled deactivates it. Scroll requests that come too early wait in a list, which
 * addDisplayHandlers runs in order after activation.
 */
#include "touch/swivo/ScrollViewport.h"

#include "touch/swivo/ScrollViewportMouseContext.h"

namespace oru::touch {

std::shared_ptr<ScrollViewport> ScrollViewport::initWithScrollRect(const QRectF& rect)
{
    auto viewport = make<ScrollViewport>();
    viewport->setClipRect(rect);
    return viewport;
}

void ScrollViewport::scrollToPosition(QPointF position)
{
    if (const auto context = _context; context && context->isActive())
        context->setPosition(position);
    else
        _pendingContextActivationCommands.emplace_back(this, [this, position] { scrollToPosition(position); });
}

void ScrollViewport::reset()
{
    if (_content)
        _content->setPos({});
    if (_context)
        _context->reset();
}

void ScrollViewport::refresh()
{
    reset();
    invalidateDisplay();
}

void ScrollViewport::dispose()
{
    // The base goes first because it calls removeDisplayHandlers, which needs the context to
    // deactivate it; only then is the context disposed of.
    SwivoComponent::dispose();
    setContext(nullptr);
    for (ScrollSignal* signal : {&scrollStart, &scrollChange, &scrollEnd})
        signal->removeAll();
}

void ScrollViewport::setClipRect(const std::optional<QRectF>& rect)
{
    // The fields are written directly, since setWidth and setHeight would queue invalidateSize,
    // which calls this method again. Without a rectangle the last size and bounds stay.
    if (rect) {
        _width = rect->width();
        _height = rect->height();
        _bounds.setSize(rect->size());
    }
    SwivoComponent::setClipRect(rect);
    invalidate({this, &ScrollViewport::invalidateDisplay});
}

void ScrollViewport::setContent(const std::shared_ptr<Node>& content)
{
    // Setting the same content again neither removes nor adds it, but still queues an update.
    if (const auto old = std::exchange(_content, content); old && old != content)
        removeChild(*old);
    if (_content && _content->parent() != this)
        addChild(_content);
    invalidate({this, &ScrollViewport::invalidateDisplay});
}

void ScrollViewport::setContext(const std::shared_ptr<IScrollViewportContext>& context)
{
    if (context == _context)
        return;
    if (const auto old = std::exchange(_context, context))
        old->dispose();
    if (!_context)
        return;
    _context->initialize(*this);
    // A context set while the viewport is already on the stage has missed handleAddedToStage, so
    // it is activated here.
    if (isOnDisplayList())
        _context->activate();
}

void ScrollViewport::initialize()
{
    // A list's taps and drags follow its own rule in stage pixels, on every size of screen.
    setJudgesOwnTaps(true);
    setContext(getDefaultViewportContext());
    setClipRect(QRectF(0, 0, _width, _height));
    invalidate({this, &ScrollViewport::invalidateSize});
}

std::shared_ptr<IScrollViewportContext> ScrollViewport::getDefaultViewportContext()
{
    return std::make_shared<ScrollViewportMouseContext>(std::make_shared<BaseScrollViewportStrategy>());
}

void ScrollViewport::invalidateSize()
{
    setClipRect(QRectF(0, 0, _width, _height));
    invalidateDisplay();
}

void ScrollViewport::invalidateDisplay()
{
    if (_context)
        _context->update();
}

void ScrollViewport::addDisplayHandlers()
{
    if (!_enabled || !_context)
        return;
    _context->activate();
    // The list is emptied before it is run, so a command that has to wait again goes into a fresh
    // list and not into the one being walked.
    for (const Callback<>& command : std::exchange(_pendingContextActivationCommands, {}))
        command();
}

void ScrollViewport::removeDisplayHandlers()
{
    if (_context)
        _context->deactivate();
}

void ScrollViewport::handleAddedToStage()
{
    SwivoComponent::handleAddedToStage();
    // Runs the queued updates at once, so the viewport does not wait for the next frame to take
    // its size and content.
    draw();
}

}
