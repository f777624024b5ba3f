/*
 * Keeps a stack of views with the report list at the bottom, and reacts to notifications by
 * pushing a single report onto it or popping back. Opening a report hides the toolbar, fills the
 * report's mediator and pushes its view; going back shows the toolbar and pops. Changes to users
 * or to the display mode reload the list while it is the current view. The handlers use the
 * navigator, which is created in onRegister and is null before that.
 */
#include "screens/reports/ReportContainerMediator.h"

#include "core/notifications/LocalDataNfts.h"
#include "core/notifications/ToolbarNfts.h"
#include "screens/reports/ReportListViewMediator.h"
#include "screens/reports/ReportSingleViewMediator.h"
#include "touch/navora/ViewNoneTransition.h"

namespace oru::screens {

using namespace core;

ReportContainerMediator::ReportContainerMediator(std::shared_ptr<Container> view)
    : ViewMediator(MEDIATOR_NAME, std::move(view))
{
    listen(VIEW_REPORT_DETAILS, {this, &ReportContainerMediator::viewReportDetails});
    listen(LocalDataNfts::USER_DELETED, {this, &ReportContainerMediator::reloadListIfShown});
    listen(LocalDataNfts::USER_UPDATED, {this, &ReportContainerMediator::reloadListIfShown});
    listen(LocalDataNfts::RESULT_DISPAY_MODE_UPDATED, {this, &ReportContainerMediator::reloadListIfShown});
    listen(ReportSingleViewNfts::GO_BACK, {this, &ReportContainerMediator::goBack});
    listen(RESTART, {this, &ReportContainerMediator::restart});
}

void ReportContainerMediator::onRegister()
{
    // The navigator's first view and the list mediator below share one container, so what the
    // mediator builds appears at the bottom of the stack.
    _navigator = std::make_shared<touch::ViewNavigator>(_listContainer);
    _view->addChild(_navigator);
    facade().registerMediator(std::make_shared<ReportListViewMediator>(_listContainer));
}

void ReportContainerMediator::restart()
{
    _navigator->popToFirstView(noAnimation());
    facade().retrieveMediator<ReportListViewMediator>(ReportListViewMediator::MEDIATOR_NAME)->refreshView();
}

void ReportContainerMediator::viewReportDetails(const TestResultPtr& result)
{
    send(ToolbarNfts::VISIBLE, false);
    auto report = facade().retrieveMediator<ReportSingleViewMediator>(ReportSingleViewMediator::MEDIATOR_NAME);
    if (!report) {
        // Made at the first opening and found by its name afterwards, so later reports reuse the
        // same mediator and view.
        report = std::make_shared<ReportSingleViewMediator>(std::make_shared<Container>());
        facade().registerMediator(report);
    }
    // Filled before the push, so the view does not come up with the previous report. The flag
    // selects list mode, in which leaving the report sends GO_BACK to this mediator.
    report->refreshView(result, true);
    _navigator->pushView(report->viewObject(), {}, {}, noAnimation());
}

void ReportContainerMediator::reloadListIfShown()
{
    if (_navigator->currentView() == _listContainer)
        facade().retrieveMediator<ReportListViewMediator>(ReportListViewMediator::MEDIATOR_NAME)->refreshView();
}

void ReportContainerMediator::goBack()
{
    send(ToolbarNfts::VISIBLE, true);
    // The list itself never leaves the stack.
    if (_navigator->length() > 1)
        _navigator->popView(noAnimation());
}

std::shared_ptr<touch::IViewTransition> ReportContainerMediator::noAnimation() const
{
    return std::make_shared<touch::ViewNoneTransition>(*_navigator);
}

}
