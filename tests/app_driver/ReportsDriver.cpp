/*
 * Reads the report list and opens reports, either by tapping a row as a teacher does or by showing
 * a result directly. Rows are looked up by student name: the names on screen give an index, which
 * then picks the row. Showing a result directly skips the test and the list but uses the
 * application's facade and main body, so the application must have been launched.
 */
#include "app_driver/ReportsDriver.h"

#include "core/notifications/ToolbarNfts.h"
#include "runtime/text/TextField.h"
#include "screens/reports/ReportSingleViewMediator.h"

namespace oru::test {

using namespace core;

void ReportsDriver::openReportTab()
{
    tap("reportButtonCover");
    settleList();
}

void ReportsDriver::settleList()
{
    waitUntil([this] { return !isLocked(); });
}

QStringList ReportsDriver::rowNames() const
{
    QStringList names;
    for (const auto& name : findAll("listitem/studentName"))
        names.append(static_cast<const TextField&>(*name).text());
    return names;
}

std::shared_ptr<Node> ReportsDriver::row(const QString& studentName) const
{
    // The position of a name is used as the position of its row, so both lists must run in the
    // same order. With two students of one name, the first row is taken.
    const QStringList names = rowNames();
    const auto index = names.indexOf(studentName);
    if (index < 0)
        throw Error("no row of the report list shows \"" + studentName + '"');
    return rows().at(index);
}

bool ReportsDriver::canSend(const QString& studentName) const
{
    // A missing button and a hidden one both count as no; an unknown student throws in row.
    const auto button = std::static_pointer_cast<Container>(row(studentName))->findChild("sendButton");
    return button && button->visible();
}

void ReportsDriver::openReport(const QString& studentName, const QString& code)
{
    const auto name = std::static_pointer_cast<Container>(row(studentName))->findChild("content");
    go(name);
    enterCode(code);
}

void ReportsDriver::showFreshReport(const TestResultPtr& result)
{
    showReport(result, false);
}

void ReportsDriver::showReport(const TestResultPtr& result, bool reportListMode)
{
    using screens::ReportSingleViewMediator;
    // Reuses the registered mediator if there is one, so that a second report does not register
    // another.
    auto report = facade().retrieveMediator<ReportSingleViewMediator>(ReportSingleViewMediator::MEDIATOR_NAME);
    if (!report) {
        report = std::make_shared<ReportSingleViewMediator>(std::make_shared<Container>());
        facade().registerMediator(report);
    }
    facade().send(ToolbarNfts::VISIBLE, false);
    report->refreshView(result, reportListMode);
    find<Container>("appmediatormainbody")->addChild(report->viewObject());
    wait();
}

TestResultPtr ReportsDriver::freshResult()
{
    const auto result = std::make_shared<TestResultVo>();
    result->startLevel = 4;
    result->levelResult = 3;
    result->resultLevelCode = "D3GFH4";
    result->resultLevelName = "Level3";
    result->resultDesc = "Great! Your English is above the level expected for your age.";
    return result;
}

void ReportsDriver::choose(const QString& option)
{
    tap("sendReportOptionPanel/" + option);
    wait();
}

}
