#pragma once

#include "runtime/display/Container.h"
#include "touch/swivo/BoxPadding.h"
#include "touch/swivo/ObjectPool.h"
#include "touch/swivo/PendingRenderRequest.h"
#include "touch/swivo/Skin.h"

namespace oru::touch {

/// The base of the touch components: a container with a size of its own, a skin, and updates that wait for the next
/// frame. Components are made with `make<T>()`; a subclass inherits the constructor or passes the key on.
class SwivoComponent : public Container, public IDisposable {
public:
    explicit SwivoComponent(ComponentKey) {}
    /// The construction steps, which `make` runs.
    void construct(ComponentKey);

    bool isOnDisplayList() const { return stage() != nullptr; }
    bool isActiveOnDisplayList() const { return isOnDisplayList() && visible(); }
    /// Runs the queued updates now.
    void draw() { render(); }
    /// Leaves the component's children and its place on the display tree as they are.
    void dispose() override;

    /// The skin and the enabled flag read their old values until the next pass.
    const std::shared_ptr<ISkin>& skin() const { return _skin; }
    void setSkin(const std::shared_ptr<ISkin>& skin);
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    BasicStateEnum skinState() const { return _skinState; }
    void setSkinState(BasicStateEnum state) { change(_skinState, state, &SwivoComponent::invalidateSkinState); }
    const BoxPadding& padding() const { return _padding; }
    virtual void setPadding(const BoxPadding& padding) { change(_padding, padding, &SwivoComponent::invalidateSize); }

    /// The logical size: setting it never scales the node.
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setWidth(double width) override { change(_width, width, &SwivoComponent::invalidateSize); }
    void setHeight(double height) override { change(_height, height, &SwivoComponent::invalidateSize); }

protected:
    virtual void initialize() {}
    virtual void createChildren() {}

    /// Queues an update. Requests are never merged.
    void invalidate(const Callback<>& update) { invalidateAt(update, -1); }
    /// Index 0 runs before everything queued; -1 or an index beyond the end runs last.
    void invalidateAt(const Callback<>& update, int index);
    virtual void render();

    virtual void addStageHandlers();
    virtual void removeStageHandlers();
    /// Where a subclass attaches and detaches its input handling.
    virtual void addDisplayHandlers() {}
    virtual void removeDisplayHandlers() {}

    virtual void initializeDisplay();
    virtual void updateDisplay();
    virtual void invalidateEnablement(bool oldValue, bool newValue);
    virtual void invalidateSize() { updateDisplay(); }
    virtual void invalidateSkinState() { updateDisplay(); }
    virtual void invalidateSkin(const std::shared_ptr<ISkin>& skin);
    void updatePadding(int left, int top, int right, int bottom, bool redraw = false);
    virtual void handleAddedToStage();
    virtual void handleRemovedFromStage() { removeDisplayHandlers(); }

    /// Stores the skin and aims it at this component without drawing: the way to set one in `initialize`.
    void installSkin(const std::shared_ptr<ISkin>& skin);

    /// Stores a value that differs from the present one and queues its update.
    template <class T, class Component>
    void change(T& property, const T& value, void (Component::*update)())
    {
        if (std::exchange(property, value) != value)
            invalidate({static_cast<Component*>(this), update});
    }

    BoxPadding _padding;
    std::shared_ptr<ISkin> _skin;
    BasicStateEnum _skinState = BasicStateEnum::NORMAL;
    BasicStateEnum _previousSkinState = BasicStateEnum::NORMAL;
    bool _enabled = true;
    double _width = 100;
    double _height = 100;

private:
    std::vector<std::shared_ptr<PendingRenderRequest>> _pendingRenderRequests;
    ObjectPool<PendingRenderRequest> _pendingRenderRequestPool;
    bool _isDisposed = false;
};

using ISkinnable = SwivoComponent;
using ISimpleDisplayObject = SwivoComponent;

}
