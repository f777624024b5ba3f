#include "touch/swivo/ScrollList.h"

#include "touch/swivo/MouseTapMediator.h"
#include "touch/swivo/ScrollListSkin.h"
#include "touch/swivo/ScrollListVerticalLayout.h"
#include "touch/swivo/ScrollViewportMouseContext.h"
#include "util/ContainerUtil.h"

namespace oru::touch {

std::shared_ptr<ScrollList> ScrollList::initWithScrollRect(const QRectF& rect)
{
    auto list = make<ScrollList>();
    list->setWidth(rect.width());
    list->setHeight(rect.height());
    return list;
}

ScrollList::Renderer ScrollList::getRendererAt(int index) const
{
    return index >= 0 && index < rendererAmount() ? _cells[index] : nullptr;
}

Item ScrollList::itemAt(int index) const
{
    return index >= 0 && index < itemCount() ? (*_dataProvider)[index] : nullptr;
}

void ScrollList::scrollPositionToIndex(int index, bool select)
{
    const auto alive = keepAlive();
    _viewport->scrollToPosition(_layout->getPositionFromIndex(index));
    if (select)
        setSelectedIndex(index);
}

void ScrollList::refresh()
{
    const auto alive = keepAlive();
    cleanRefill();
    resetToOriginalState();
}

// The disposed layout and viewport stay: the handler that disposes of the list may have been called by either.
void ScrollList::dispose()
{
    SwivoComponent::dispose();
    _cells.clear();
    _selectedRenderer = nullptr;
    ContainerUtil::removeAllChildren(*_listHolder);
    _layout->dispose();
    _viewport->dispose();
    for (ListSignal* signal :
         {&scrollStart, &scrollChange, &scrollEnd, &selectionChange, &itemSelected, &commitContentChangeDone})
        signal->removeAll();
}

void ScrollList::setLayout(const std::shared_ptr<IScrollListLayout>& layout)
{
    if (layout == _layout)
        return;
    std::exchange(_layout, layout)->dispose();
    invalidateAt({this, &ScrollList::invalidateLayout}, 0);
}

void ScrollList::setScrollContext(const std::shared_ptr<IScrollViewportContext>& context)
{
    change(_scrollContext, context, &ScrollList::invalidateScrollContext);
}

void ScrollList::setSelectionEnabled(bool enabled)
{
    change(_selectionEnabled, enabled, &ScrollList::invalidateSelectionEnablement);
}

void ScrollList::setSelectedItem(const Item& item)
{
    if (!_dataProvider)
        return;
    const int index = int(std::ranges::find(*_dataProvider, item) - _dataProvider->begin());
    if (index < itemCount() && index != _selectedIndex)
        setSelectedIndex(index);
}

void ScrollList::setSelectedIndex(int index)
{
    const auto alive = keepAlive();
    const bool differs = std::exchange(_selectedIndex, index) != index;
    if (differs) {
        invalidate({this, &ScrollList::invalidateSelection});
        selectionChange.dispatch(_signalEvent);
    }
    if (differs || index >= 0)
        itemSelected.dispatch(_signalEvent);
}

void ScrollList::setDataProvider(const DataProvider& items)
{
    if (const auto old = std::exchange(_dataProvider, items); old != items)
        invalidate({this, [this, old] { invalidateDataProvider(old); }});
}

void ScrollList::addRendererToDisplay(const Renderer& renderer)
{
    if (renderer->parent() == _listHolder.get())
        renderer->setVisible(true);
    else
        _listHolder->addChild(renderer);
}

void ScrollList::removeRendererFromDisplay(const Renderer& renderer)
{
    if (renderer->parent() == _listHolder.get())
        renderer->setVisible(false);
}

void ScrollList::commitContentChange()
{
    showContent();
    commitContentChangeDone.dispatch(_signalEvent);
}

std::shared_ptr<IScrollViewportContext> ScrollList::getDefaultScrollContext()
{
    return std::make_shared<ScrollViewportMouseContext>(std::make_shared<BaseScrollViewportStrategy>());
}

std::shared_ptr<ITapMediator> ScrollList::getDefaultTapMediator()
{
    return std::make_shared<MouseTapMediator>();
}

std::shared_ptr<IScrollListLayout> ScrollList::getDefaultLayout()
{
    return std::make_shared<ScrollListVerticalLayout>();
}

ScrollList::Renderer ScrollList::createItemRenderer()
{
    auto renderer = ClassSpace::instance().create<IScrollListItemRenderer>(_itemRenderer);
    renderer->setLabelField(_labelField);
    return renderer;
}

void ScrollList::initialize()
{
    _scrollContext = getDefaultScrollContext();
    updatePadding(2, 2, 2, 2);
    _layout = getDefaultLayout();
    _layout->setTarget(this);
    installSkin(std::make_shared<ScrollListSkin>());
}

void ScrollList::createChildren()
{
    _listHolder = std::make_shared<ScrollListHolder>();
    _viewport = make<ScrollViewport>();
    _viewport->scrollStart.add({this, &ScrollList::scrollViewDidStart});
    _viewport->scrollChange.add({this, &ScrollList::scrollViewDidAnimate});
    _viewport->scrollEnd.add({this, &ScrollList::scrollViewDidEnd});
    _viewport->setContext(_scrollContext);
    _viewport->setContent(_listHolder);
    fitWindow();
    addChild(_viewport);
    _tapMediator = getDefaultTapMediator();
}

void ScrollList::addDisplayHandlers()
{
    if (_enabled && _selectionEnabled)
        _tapMediator->mediateTapGesture(*_listHolder, {this, &ScrollList::handleListTap});
}

void ScrollList::removeDisplayHandlers()
{
    if (_tapMediator->isMediating(*_listHolder))
        _tapMediator->unmediateTapGesture(*_listHolder);
}

void ScrollList::invalidateEnablement(bool oldValue, bool newValue)
{
    SwivoComponent::invalidateEnablement(oldValue, newValue);
    _viewport->setEnabled(newValue);
    _viewport->draw();
}

void ScrollList::invalidateSize()
{
    SwivoComponent::invalidateSize();
    fitWindow();
    _bounds.setSize({_viewport->width(), _viewport->height()});
    _listHolder->setVisibleSize(_bounds.size());
    // At once, so that no frame shows the new rows through the old window.
    _viewport->draw();
    invalidateDisplay();
}

void ScrollList::invalidateDisplay()
{
    const auto layout = _layout;
    layout->updateDisplay();
    showContent();
}

void ScrollList::invalidateDataProvider(const DataProvider& oldItems)
{
    refill(oldItems && !oldItems->empty());
    resetToOriginalState();
}

void ScrollList::invalidateItemRenderer()
{
    cleanRefill();
    invalidateDisplay();
}

void ScrollList::invalidateLabelField()
{
    for (const Renderer& cell : _cells)
        cell->setLabelField(_labelField);
}

void ScrollList::invalidateLayout()
{
    _layout->setTarget(this);
    resetToOriginalState();
}

void ScrollList::invalidateSelectionEnablement()
{
    if (_selectionEnabled)
        ScrollList::addDisplayHandlers();
    else
        ScrollList::removeDisplayHandlers();
}

void ScrollList::invalidateSelection()
{
    if (const auto old = std::exchange(_selectedRenderer, getRendererAt(_selectedIndex)))
        old->setSelected(false);
    if (_selectedRenderer)
        _selectedRenderer->setSelected(true);
}

void ScrollList::resetToOriginalState()
{
    _currentScrollPosition = {};
    _viewport->reset();
    if (const auto row = getRendererAt(_selectedIndex))
        row->setSelected(false);
    invalidateSize();
}

void ScrollList::handleListTap(const MouseEvent& release)
{
    setSelectedIndex(_layout->getChildIndexAtPosition(release.localPos.x(), release.localPos.y()));
}

void ScrollList::scrollViewDidAnimate(const QPointF& position)
{
    report(scrollChange, position);
    showCells();
}

void ScrollList::refill(bool reuseRows)
{
    _selectedIndex = -1;
    invalidateSelection();
    ContainerUtil::removeAllChildren(*_listHolder);
    _cells.resize(reuseRows ? std::min(rendererAmount(), itemCount()) : 0);
    while (rendererAmount() < itemCount())
        _cells.push_back(createItemRenderer());
}

void ScrollList::fitWindow()
{
    _viewport->setWidth(_width - _padding.left - _padding.right);
    _viewport->setHeight(_height - _padding.top - _padding.bottom);
    _viewport->setPos(QPointF(_padding.left, _padding.top));
}

void ScrollList::showContent()
{
    _listHolder->setWidth(_layout->getContentWidth());
    _listHolder->setHeight(_layout->getContentHeight());
    updateDisplay();
    _viewport->refresh();
    _currentScrollPosition = {};
    showCells();
}

void ScrollList::report(ListSignal& signal, QPointF position)
{
    _currentScrollPosition = position;
    signal.dispatch(_signalEvent);
}

}
