#pragma once

#include "touch/swivo/DefaultScrollListItemRenderer.h"
#include "touch/swivo/IScrollListLayout.h"
#include "touch/swivo/ScrollListHolder.h"
#include "touch/swivo/ScrollViewport.h"
#include "touch/swivo/TapMediator.h"

namespace oru::touch {

/// What the signals of a list pass: listeners read the list's state through it.
struct ScrollListEvent {
    ScrollList& currentTarget;
};

/// A vertical list with one row for each item, scrolled by drag and fling, in which a tap selects a row.
class ScrollList : public SwivoComponent {
public:
    using Renderer = std::shared_ptr<IScrollListItemRenderer>;
    using ListSignal = Signal<const ScrollListEvent&>;

    using SwivoComponent::SwivoComponent;
    static std::shared_ptr<ScrollList> initWithScrollRect(const QRectF& rect);

    /// Null for an index outside the rows or items.
    Renderer getRendererAt(int index) const;
    Item itemAt(int index) const;
    const std::vector<Renderer>& renderers() const { return _cells; }
    int rendererAmount() const { return int(_cells.size()); }
    void scrollPositionToIndex(int index, bool select = false);
    /// Makes all rows anew, at once, and goes back to the top.
    void refresh();
    void dispose() override;

    /// y is 0 at the top and negative when scrolled down.
    QPointF scrollPosition() const { return _currentScrollPosition; }
    /// The window: the list's size less its padding.
    const QRectF& scrollBounds() const { return _bounds; }
    const std::shared_ptr<ScrollViewport>& viewport() const { return _viewport; }
    Graphics& backgroundDisplay() { return graphics(); }

    const std::shared_ptr<IScrollListLayout>& layout() const { return _layout; }
    void setLayout(const std::shared_ptr<IScrollListLayout>& layout);
    const std::shared_ptr<IScrollViewportContext>& scrollContext() const { return _scrollContext; }
    void setScrollContext(const std::shared_ptr<IScrollViewportContext>& context);
    int seperatorLength() const { return _seperatorLength; }
    void setSeperatorLength(int length)
    {
        change(_seperatorLength, std::max(length, 0), &ScrollList::invalidateDisplay);
    }
    /// The type of the rows, as given by `qualifiedName<Row>()`.
    const QString& itemRenderer() const { return _itemRenderer; }
    void setItemRenderer(const QString& name) { change(_itemRenderer, name, &ScrollList::invalidateItemRenderer); }
    bool selectionEnabled() const { return _selectionEnabled; }
    void setSelectionEnabled(bool enabled);
    Item selectedItem() const { return itemAt(_selectedIndex); }
    void setSelectedItem(const Item& item);
    /// -1 for none. A queued change of the items or the row type clears it without a signal.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    const QString& labelField() const { return _labelField; }
    void setLabelField(const QString& field) { change(_labelField, field, &ScrollList::invalidateLabelField); }
    const DataProvider& dataProvider() const { return _dataProvider; }
    void setDataProvider(const DataProvider& items);

    // For the layout.
    void addRendererToDisplay(const Renderer& renderer);
    void removeRendererFromDisplay(const Renderer& renderer);
    void commitContentChange();

    ListSignal scrollStart;
    ListSignal scrollChange;
    ListSignal scrollEnd;
    ListSignal selectionChange;
    /// After every selection change, and also when the selected row is chosen again.
    ListSignal itemSelected;
    /// At the end of every layout pass.
    ListSignal commitContentChangeDone;

protected:
    virtual std::shared_ptr<IScrollViewportContext> getDefaultScrollContext();
    virtual std::shared_ptr<ITapMediator> getDefaultTapMediator();
    virtual std::shared_ptr<IScrollListLayout> getDefaultLayout();
    virtual Renderer createItemRenderer();

    void initialize() override;
    void createChildren() override;
    void addDisplayHandlers() override;
    void removeDisplayHandlers() override;
    void invalidateEnablement(bool oldValue, bool newValue) override;
    void invalidateSize() override;
    virtual void invalidateDisplay();
    virtual void invalidateDataProvider(const DataProvider& oldItems);
    virtual void invalidateItemRenderer();
    virtual void invalidateLabelField();
    virtual void invalidateLayout();
    virtual void invalidateScrollContext() { _viewport->setContext(_scrollContext); }
    virtual void invalidateSelectionEnablement();
    virtual void invalidateSelection();
    void cleanRefill() { refill(false); }
    void resetToOriginalState();
    virtual void showCells() { _layout->updateScrollPosition(); }
    virtual void handleListTap(const MouseEvent& release);
    virtual void scrollViewDidStart(const QPointF& position) { report(scrollStart, position); }
    virtual void scrollViewDidAnimate(const QPointF& position);
    virtual void scrollViewDidEnd(const QPointF& position) { report(scrollEnd, position); }

    std::shared_ptr<ScrollListHolder> _listHolder;
    QRectF _bounds{0, 0, 100, 100};
    QString _itemRenderer = qualifiedName<DefaultScrollListItemRenderer>();
    std::shared_ptr<ITapMediator> _tapMediator;
    std::shared_ptr<IScrollListLayout> _layout;
    std::shared_ptr<IScrollViewportContext> _scrollContext;
    std::vector<Renderer> _cells;
    int _seperatorLength = 2;
    QPointF _currentScrollPosition;
    bool _selectionEnabled = true;
    /// The row that is drawn as selected; it follows the index on the next pass.
    Renderer _selectedRenderer;
    int _selectedIndex = -1;
    QString _labelField = "label";
    DataProvider _dataProvider;
    const ScrollListEvent _signalEvent{*this};

private:
    int itemCount() const { return _dataProvider ? int(_dataProvider->size()) : 0; }
    void refill(bool reuseRows);
    void fitWindow();
    void showContent();
    void report(ListSignal& signal, QPointF position);

    std::shared_ptr<ScrollViewport> _viewport;
};

using IScrollListContainer = ScrollList;
using IScrollListLayoutTarget = ScrollList;

}
