#pragma once

#include "touch/swivo/BaseScrollViewportContext.h"
#include "touch/swivo/SwivoComponent.h"

namespace oru::touch {

/// A window that clips one content node, which its context scrolls while the viewport is enabled and on the stage.
class ScrollViewport : public SwivoComponent, public ScrollSignals {
public:
    using SwivoComponent::SwivoComponent;
    static std::shared_ptr<ScrollViewport> initWithScrollRect(const QRectF& rect);

    /// An animated scroll, which waits until the context is active.
    void scrollToPosition(QPointF position);
    /// Puts the content and the scroll position at the origin.
    void reset();
    /// As reset, and measures the content again.
    void refresh();
    void dispose() override;

    const QRectF& scrollBounds() const { return _bounds; }
    void setClipRect(const std::optional<QRectF>& rect) override;
    const std::shared_ptr<Node>& content() const { return _content; }
    void setContent(const std::shared_ptr<Node>& content);
    const std::shared_ptr<IScrollViewportContext>& context() const { return _context; }
    void setContext(const std::shared_ptr<IScrollViewportContext>& context);

protected:
    void initialize() override;
    virtual std::shared_ptr<IScrollViewportContext> getDefaultViewportContext();
    void invalidateSize() override;
    virtual void invalidateDisplay();
    void addDisplayHandlers() override;
    void removeDisplayHandlers() override;
    void handleAddedToStage() override;

    QRectF _bounds;
    std::shared_ptr<Node> _content;
    std::shared_ptr<IScrollViewportContext> _context;
    std::vector<Callback<>> _pendingContextActivationCommands;
};

using IScrollViewport = ScrollViewport;

}
