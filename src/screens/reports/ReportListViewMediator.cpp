/*
 * Searches the stored reports and shows what comes back. A search locks the screen and sends the
 * keyword; the results arrive as a notification, become rows, and the lock is lifted after the
 * list has committed them. Choosing a row asks for the security code before the details are
 * requested, while a tap on its send button goes to the send options. Both remember the row, so
 * that a successful delivery can update its send button without a reload. onRegister builds the
 * header before the list, which is placed below it.
 */
#include "screens/reports/ReportListViewMediator.h"

#include "core/constant/FieldConstants.h"
#include "core/mobile/DeviceUtils.h"
#include "core/notifications/AlertNfts.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/BackgroundNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LoadingNfts.h"
#include "core/notifications/ReportContainerNfts.h"
#include "runtime/log/Logger.h"
#include "screens/reports/ReportListPanelSkin.h"
#include "screens/reports/ReportSendOptionSelectionMediator.h"
#include "util/CommonUtil.h"

namespace oru::screens {

using namespace core;
using shell::ViewUtils;

namespace {

constexpr Logger logger("ReportListViewMediator");

constexpr auto SEARCH_TASK = "onsearch";
constexpr auto SEARCH_PROMPT = "输入学生姓名";
/// The lock stays a little longer for a longer list, while its rows are first drawn.
constexpr Millis UNLOCK_DELAY_PER_RESULT = 10ms;

}

ReportListViewMediator::ReportListViewMediator(std::shared_ptr<Container> listContainer)
    : ViewMediator(MEDIATOR_NAME, std::move(listContainer))
{
    listen(InternalNfts::REPORT_DELIVERY_SUCCESS, {this, &ReportListViewMediator::onDelivered});
    listen(InternalNfts::SEARCH_REPORT_RESULT, {this, &ReportListViewMediator::refreshViewWithSearchResult});
}

void ReportListViewMediator::onRegister()
{
    _header = ViewUtils::createView("reportListHeaderWithSearchField");
    _headerBackground = _header->child("reportHeaderBg");
    _view->addChild(_header);
    ViewUtils::scale(*_header, device().scale());
    _header->setX(device().centerDisplayObjectPoint(*_header).x());

    const QPointF start = facade().retrieveMediator<IBackground>(BackgroundNfts::NAME)->reportListStartingPos();
    // Shifts the header so that the top of its background meets the starting position on the
    // stage: with y = 0, a start of 80 and a background now at 10, y becomes 70.
    _header->setY(_header->y() + start.y() - _headerBackground->stageBounds().y());
    buildList(start);
    setupSearch();
}

void ReportListViewMediator::buildList(const QPointF& start)
{
    const double top = _header->y() + _header->height();
    const QRectF content = facade().retrieveMediator<IAppMediator>(AppNfts::MEDIATOR_NAME)->mainContentRect();
    // The list takes what is left below the header: a content height of 900 and a top of 200 leave
    // 700.
    const QSizeF area(_header->width(), content.height() - top);

    _panel = touch::make<TestResultListPanel>();
    const auto skinView = std::make_shared<Container>();
    const auto symbol = ViewUtils::createView("reportListSkin");
    // ReportListPanelSkin looks the symbol up by this name.
    symbol->setName("skinview");
    skinView->addChild(symbol);
    symbol->setWidth(area.width());
    symbol->setHeight(area.height());
    // The skin takes the symbol apart, so the panel's size is taken first.
    _panel->setWidth(skinView->width());
    _panel->setHeight(skinView->height());
    _panel->setSkin(std::make_shared<ReportListPanelSkin>(skinView));
    logger.debug("visibleRect.height {0}", content.height());
    logger.debug("resultListPanel width {0}, height {1}", _panel->width(), _panel->height());

    const auto& list = _panel->resultList();
    list->setItemRenderer(touch::qualifiedName<ReportListItemRenderer>());
    list->itemSelected.add({this, &ReportListViewMediator::onRowChosen});
    list->sendReportSignal.add({this, &ReportListViewMediator::onSendTapped});

    const auto holder = std::make_shared<Container>();
    holder->setY(top);
    holder->addChild(_panel);
    _view->addChild(holder);
    // Centres the panel on the screen: 1000 and 800 wide give x = 100.
    holder->setX((device().screenBounds().width() - _panel->width()) / 2);

    // The background leaves the header to lie behind everything in the view and be fitted to the
    // screen. This comes after the header's height was read for the list's top, while the
    // background was still part of it.
    _headerBackground->removeFromParent();
    _view->addChildAt(_headerBackground, 0);
    _headerBackground->setPos({0, start.y()});
    device().fullScreenDisplayObject(*_headerBackground);

    for (const auto& [symbolName, isLeft] :
         {std::pair{"ReportListLeftShadow", true}, {"ReportListRightShadow", false}}) {
        const auto shadow = ViewUtils::createView(symbolName);
        shadow->setHeight(_panel->height());
        // The shadows lie just outside the panel, the left one ending at x = 0 and the right one
        // starting at the panel's width.
        shadow->setPos({isLeft ? -shadow->width() : _panel->width(), 0});
        holder->addChild(shadow);
    }
}

void ReportListViewMediator::setupSearch()
{
    const auto searchBox = _header->child<Container>("searchBox");
    _searchField = ViewUtils::getNativeTextById(*searchBox, "searchField");
    _searchField->setPrompt(SEARCH_PROMPT);
    // It finds names, and the database refuses a pattern as long as a careless paste.
    _searchField->setMaxChars(FieldConstants::NAME_MAX_LEN);
    _searchField->setReturnKeyLabel(ReturnKeyLabel::Search);
    // Return searches again on the same text too: the last search may have met a file that another program held.
    for (const EventType type : {touch::NativeTextEvent::CHANGE_COMPLETED, touch::NativeTextEvent::ENTERED_UNCHANGED})
        _eventManager.addEventListener(_searchField, type, {this, [this] { search(false); }});
    // The handler reads _clearButton at the tap, not here, so it may be attached before the button
    // is looked up below.
    if (DeviceUtils::isIOS())
        onTap(_searchField, {this, [this] { _clearButton->setVisible(false); }});

    _clearButton = ViewUtils::getButtonById(*searchBox, "clear");
    _clearButton->setVisible(false);
    onTap(_clearButton, {this, &ReportListViewMediator::clearSearch});
}

void ReportListViewMediator::refreshView()
{
    search(true);
}

void ReportListViewMediator::search(bool delayed)
{
    // Locks before the delay, not after it, so the screen is already locked while a delayed search
    // waits.
    send(LoadingNfts::TYPE_LOCK_SCREEN);
    if (delayed)
        CommonUtil::addTimerTask(SEARCH_TASK, SEARCH_DELAY, {this, &ReportListViewMediator::runSearch});
    else
        runSearch();
}

void ReportListViewMediator::runSearch()
{
    // Read when the search runs, so a delayed search uses the text as it is then, not as it was at
    // the request.
    const QString keyword = _searchField->text();
    if (!keyword.isEmpty())
        logger.debug("search keyword of {0} characters", keyword.size()); // a child's name
    send(InternalNfts::SEARCH_REPORT, keyword);
    // An empty keyword leaves the button as it is; clearSearch() hides it itself.
    if (!keyword.isEmpty())
        _clearButton->setVisible(true);
}

void ReportListViewMediator::clearSearch()
{
    // The text must be emptied before the reload, which takes its keyword from the field and with
    // none asks for the unfiltered list.
    _searchField->setText("");
    _clearButton->setVisible(false);
    refreshView();
}

void ReportListViewMediator::refreshViewWithSearchResult(const TestResults& results)
{
    logger.debug("# of test results: {0}", results.size());
    logger.debug("total results: {0}", results.size());
    // 50 results add 500 ms to the lock, and an empty list adds nothing.
    const Millis delay = UNLOCK_DELAY_PER_RESULT * int(results.size());
    const auto& list = _panel->resultList();
    // Attached before the data is set, so the commit cannot be missed, and for one time only, so a
    // later commit does not unlock a screen that another step has locked.
    list->commitContentChangeDone.addOnce(
        {this, [this, delay] {
             CommonUtil::callLater(delay, {this, [this] { send(LoadingNfts::TYPE_UNLOCK_SCREEN, true); }});
         }});
    std::vector<touch::ListItem> rows;
    rows.reserve(results.size());
    // The data must be exactly a TestResultPtr, because the row tests for that type and otherwise
    // reports no result.
    for (const TestResultPtr& result : results)
        rows.push_back({.label = result->studentCName, .data = result});
    list->setDataProvider(touch::dataProviderOf(std::move(rows)));
}

void ReportListViewMediator::onRowChosen()
{
    const auto& list = _panel->resultList();
    const touch::Item item = list->selectedItem();
    // A cleared selection has no item; it resets the remembered result and asks for no code.
    _selectedResult = item ? item->dataAs<TestResultPtr>() : nullptr;
    // Remembered here as well as in onSendTapped(), since the report can also be sent from its
    // opened view, and onDelivered() then updates this row.
    _rememberedRow = list->selectedRenderer().get();
    if (!_selectedResult)
        return;
    // The result waits in _selectedResult while the code is asked for; openReport() takes it from
    // there, not from its argument.
    send(AlertNfts::SHOW_ALERT, {.type = AlertNfts::TYPE_SECURITY_CODE,
                                 .vo = _selectedResult->user,
                                 .onComplete = {this, &ReportListViewMediator::openReport}});
}

void ReportListViewMediator::openReport(const UserPtr&)
{
    send(ReportContainerNfts::VIEW_REPORT_DETAILS, _selectedResult);
}

void ReportListViewMediator::onSendTapped(ReportListItemRenderer& row)
{
    // Registered at first use, and before SHOW is sent, as there would be nobody to receive it
    // otherwise.
    if (!facade().hasMediator(ReportSendOptionSelectionMediator::NAME))
        facade().registerMediator(std::make_shared<ReportSendOptionSelectionMediator>());
    _rememberedRow = &row;
    send(ReportSendOptionSelectionMediator::SHOW, {.testResultVo = row.result()}, MEDIATOR_NAME);
}

void ReportListViewMediator::onDelivered(const TestResults& results)
{
    // Taking the row empties the memory, so a later delivery does not touch it again.
    ReportListItemRenderer* row = std::exchange(_rememberedRow, {}).get();
    // The row may hold another report by now, so it is updated only if it still shows the very
    // object that was delivered first in the list.
    if (row && !results.empty() && row->result() == results.front())
        row->updateReportSentStatus(*results.front());
}

}
