/*
 * Walks the report tab on a desktop, a tablet and an iPad with the longest names, addresses and
 * suggestions in place, and calls look at four stops. Teachers, school and reports are saved
 * before the app starts, so the first list already holds them. The list, one report and its send
 * options come first, and a fresh result follows once the stored report is left.
 */
#include "app_driver/ReportsDriver.h"

namespace oru::test {
namespace {

using namespace core;

struct ReportLook : testing::TestWithParam<Device> {
    void look(const QString& name) { app.look("reports-" + name); }

    ReportsDriver app{GetParam()};
};

TEST_P(ReportLook, TheListTheReportAndTheSendOptionsHoldTheLongestTexts)
{
    const QString name = ReportsDriver::LONGEST_NAME;
    const QString email = ReportsDriver::LONGEST_EMAIL;
    const QString levelName = "Level5 Advanced Young Explorers";
    const auto school = app.addSchool();
    const core::SchoolVo longest = ReportsDriver::longestSchool();
    school->name = longest.name;
    school->address = longest.address;
    school->phone = longest.phone;
    app.database().save(*school);
    const auto teacher = app.addTeacher("司马相如如");
    const auto heir = app.addTeacher(name);
    heir->email = email;
    app.database().save(*heir);
    // The divisors 2, 3 and 4 mix the kinds of row. Row 9 has the long name, the long-named
    // teacher, start level 4, one transfer and is already sent, while row 2 has the short name,
    // the other teacher, level 0 and no transfer.
    for (int count = 0; count < 14; ++count) {
        const auto report = app.addReport(count % 2 ? name : "小明", count % 3 ? teacher : heir);
        report->resultLevelName = levelName;
        report->startLevel = count % 2 ? 4 : 0;
        report->reportTransferTimes = count % 3 ? 0 : 1;
        report->student->email = email;
        report->student->parentName = "诸葛亮亮亮";
        report->resultDesc = "Your English level is average for your age, but you can still do much better. Work "
                             "hard every day to improve your vocabulary, your listening and your speaking!";
        report->emailed = count % 4 == 1;
        app.database().save(*report->student);
        app.database().save(*report);
    }
    app.start();
    app.openReportTab();
    look("list");
    app.openReport(name, app.CODE);
    look("report");
    // Of the rows with the long name, 1, 5, 9 and 13 are sent and 3, 7 and 11 are not, so either
    // button may be the one on show.
    app.go(app.isShown("reportView/send") ? "reportView/send" : "reportView/reSend");
    look("options");
    app.tapOutside();
    app.go("navibar/backButton");

    const auto fresh = app.freshResult();
    fresh->resultLevelName = levelName;
    fresh->resultDesc = QString("Great work! ").repeated(16).trimmed();
    app.showFreshReport(fresh);
    look("fresh");
}

INSTANTIATE_TEST_SUITE_P(Screens, ReportLook, testing::Values(DESKTOP, TABLET, IPAD),
                         [](const auto& test) { return test.param.label().toStdString(); });

}
}
