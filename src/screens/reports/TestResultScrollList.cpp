#include "screens/reports/TestResultScrollList.h"

#include "screens/reports/TestResultListMouseTapMediator.h"
#include "screens/reports/TestResultScrollListViewportStrategy.h"
#include "touch/swivo/ScrollViewportMouseContext.h"

namespace oru::screens {

std::shared_ptr<ReportListItemRenderer> TestResultScrollList::selectedRenderer() const
{
    return std::dynamic_pointer_cast<ReportListItemRenderer>(getRendererAt(selectedIndex()));
}

void TestResultScrollList::initialize()
{
    ScrollList::initialize();
    addEventListener(Event::ADDED_TO_STAGE, {this, &TestResultScrollList::forgetSelection});
}

// The mark shows which row was tapped while its code is asked for; back from the report, the list marks none. No
// signal goes out, so that the screen keeps the row for a delivery that is still to come.
void TestResultScrollList::forgetSelection()
{
    _selectedIndex = -1;
    invalidateSelection();
}

void TestResultScrollList::dispose()
{
    sendReportSignal.removeAll();
    ScrollList::dispose();
}

std::shared_ptr<touch::IScrollViewportContext> TestResultScrollList::getDefaultScrollContext()
{
    return std::make_shared<touch::ScrollViewportMouseContext>(
        std::make_shared<TestResultScrollListViewportStrategy>());
}

std::shared_ptr<touch::ITapMediator> TestResultScrollList::getDefaultTapMediator()
{
    return std::make_shared<TestResultListMouseTapMediator>();
}

TestResultScrollList::Renderer TestResultScrollList::createItemRenderer()
{
    auto renderer = ScrollList::createItemRenderer();
    if (const auto row = std::dynamic_pointer_cast<ReportListItemRenderer>(renderer))
        row->sendReportSignal.add({this, &TestResultScrollList::relaySend});
    return renderer;
}

}
