/*
 * Builds a new list panel for each request and reports either one chosen row or a cancel. _request
 * is the state behind the open panel: show stores it, awaitChoice ticks its row and listens, and
 * onSelected and onCancel take their callbacks from it. The rows follow the order of the request's
 * data, so an index in the list is also an index in the data.
 */
#include "shell/SelectControlMediator.h"

#include "runtime/log/Logger.h"
#include "runtime/text/TextField.h"
#include "shell/ViewUtils.h"
#include "shell/list/SingleSelectItemSkin.h"
#include "shell/list/SingleSelectPanelSkin.h"

namespace oru::shell {

namespace {
constexpr Logger logger("SelectControlMediator");
}

SelectControlMediator::SelectControlMediator(std::shared_ptr<Container> layer) : ViewMediator(NAME, std::move(layer))
{
    listen(SHOW_SELECT, {this, &SelectControlMediator::show});
    listen(HIDE_SELECT, {this, &SelectControlMediator::hide});
}

void SelectControlMediator::show(const core::SelectRequest& request)
{
    // A panel still open is replaced without its onCancel being called.
    hide();
    _request = request;
    _panel = createSingleList();
    awaitChoice();
    device().scaleAndCenterDisplayObjectPoint(*_panel, true);
    ViewUtils::dim(*_mask, device().screenBounds());
    _view->addChild(_mask);
    _view->addChild(_panel);
}

void SelectControlMediator::hide()
{
    _mask->removeFromParent();
    // With no panel open only the mask is removed, so show can call this every time.
    if (const auto panel = std::exchange(_panel, nullptr)) {
        panel->removeFromParent();
        panel->dispose();
    }
}

std::shared_ptr<touch::ListPanel> SelectControlMediator::createSingleList() const
{
    const auto symbol = ViewUtils::createView("selectPanel");
    if (!_request.title.isEmpty())
        symbol->child<TextField>("title")->setText(_request.title);
    auto panel = touch::make<touch::ListPanel>();
    panel->setName("selectPanel");
    panel->setWidth(symbol->width());
    panel->setHeight(symbol->height());
    panel->setSkin(std::make_shared<SingleSelectPanelSkin>(symbol));
    panel->draw();

    std::vector<touch::ListItem> rows;
    for (const auto& item : _request.data)
        rows.push_back({.label = item.label});
    const auto& list = panel->contentList();
    list->setItemRenderer(touch::qualifiedName<SingleSelectItemRenderer>());
    list->setDataProvider(touch::dataProviderOf(std::move(rows)));
    // Building the rows clears the selection, so they are built before one is ticked.
    list->draw();
    return panel;
}

void SelectControlMediator::awaitChoice()
{
    const auto& list = _panel->contentList();
    list->setSelectedIndex(_request.selectedIndex);
    list->draw();
    // Added after the preset row is ticked, so that the tick is not taken for a choice. It fires
    // once, which is why onSelected has to come back here after an empty tap.
    if (_request.onSelect)
        list->itemSelected.addOnce({this, &SelectControlMediator::onSelected});
}

void SelectControlMediator::onSelected()
{
    const auto list = _panel->contentList();
    // A tap between two rows only took the tick away.
    if (!list->selectedItem())
        return awaitChoice();
    // A copy, so that the callback and its data stay alive if _request is replaced during the
    // call.
    const core::SelectRequest request = _request;
    request.onSelect(request.data[list->selectedIndex()], list->selectedIndex());
    send(HIDE_SELECT);
}

void SelectControlMediator::onCancel()
{
    // The order is the reverse of onSelected: the panel goes first, so the callback may open
    // another.
    const Callback<> cancelled = _request.onCancel;
    send(HIDE_SELECT);
    // An exception from the callback is logged and ends here; the panel is already closed by then.
    try {
        cancelled();
    } catch (const std::exception& error) {
        logger.debug("onCancel failed: {0}", QString(error.what()));
    }
}

}
