/*
 * Follows reports after they are stored: sent later from the list, opened with a teacher's code,
 * and found in a long list that has been flung. Reports come either from a test played to its end
 * or straight from addReport(), and are then reached through the report tab. The checks compare
 * what the list shows with the server's requests, the database row or the notification that
 * opening a report sends.
 */
#include "app_driver/ReportsDriver.h"
#include "core/notifications/ReportContainerNfts.h"
#include "runtime/base/Json.h"

namespace oru::test {
namespace {

using namespace core;

// A hidden counter gives an empty text, so one comparison covers both whether it is shown and what
// it says.
QString badge(const ReportsDriver& app)
{
    return app.isShown("unreadReportCount") ? app.textOf("unreadReportCount/count") : "";
}

TEST(ReportJourney, AReportThatCouldNotBeSentIsKeptCountedAndSentFromItsRowAfterARestart)
{
    ReportsDriver app{TABLET};
    app.seed();
    app.start();
    // The server goes down after the start and before the test is played, so the report is stored
    // while sending it fails.
    app.server.setUp(false);
    app.wait(31s);

    app.playWholeTest("7岁");
    app.go("reportView/send");
    app.registerStudent(AssessmentDriver::studentForm("李小明", "mother@example.com"));
    app.choose("ccParent");
    EXPECT_EQ(app.alertTitle(), "发送失败");
    EXPECT_EQ(app.confirmAlert(), "请检查网络并重新发送， 或网络正常后历史测试报告中完成发送操作。");
    app.go("btn_close");
    EXPECT_TRUE(app.isShown("assessmentStart"));
    EXPECT_EQ(badge(app), "1");

    app.server.setUp(true);
    // After a restart the count can no longer come from memory; it has to be worked out from what
    // was stored.
    app.restart();
    EXPECT_EQ(badge(app), "1");
    app.openReportTab();
    app.search("小明");
    // Part of a name is enough to find the row. The ASSERT makes sure that it exists before its
    // button is looked up.
    ASSERT_EQ(app.rowNames(), QStringList{"李小明"});
    // The cast is unchecked: it relies on a list row being a Container, which is needed to reach
    // its children.
    app.go(std::static_pointer_cast<Container>(app.row("李小明"))->child("sendButton"));
    app.choose("ccParent");
    EXPECT_EQ(app.confirmAlert(), "报告发送成功");
    EXPECT_FALSE(app.canSend("李小明"));
    EXPECT_EQ(badge(app), "");

    const auto requests = app.server.requestsTo(AppDriver::REPORT_PATH);
    // The attempt made while the server was down does not count as a request, so the one found
    // here is the one sent from the row.
    ASSERT_EQ(requests.size(), 1);
    const QJsonValue delivery = parseJson(requests[0].form().value("reportDeliveryVo").toUtf8());
    const QJsonValue sent = delivery["testResults"][0];
    EXPECT_EQ(delivery["doesCcStudent"], true);
    EXPECT_EQ(sent["student"]["cname"], "李小明");
    EXPECT_EQ(sent["student"]["email"], "mother@example.com");
    EXPECT_EQ(sent["resultLevelCode"], AssessmentDriver::LEVEL_CODES[1]);
    EXPECT_EQ(sent["resultDesc"], "Good! Your vocabulary and grammar level is as expected for your age.");
    // Sending marks the existing row as emailed and adds no second one.
    EXPECT_EQ(app.sql("SELECT emailed, student_c_name FROM test_results").rows,
              (std::vector<QVariantList>{{1, "李小明"}}));
}

TEST(ReportJourney, AStoredReportOpensOnlyWithItsTeachersCodeAndThenWithTheHeirs)
{
    ReportsDriver app{TABLET};
    const auto wang = app.seed();
    app.addTeacher("李老师", "654321");
    app.addReport("小明", wang);
    app.start();

    app.openReportTab();
    // The code belongs to another teacher, so the box stays open with its tip until the report's
    // own teacher's code is entered.
    app.openReport("小明", "654321");
    EXPECT_TRUE(app.isShown("securityCheckBox/tip"));
    app.enterCode();
    EXPECT_EQ(app.textOf("reportView/userName"), "王老师");
    app.go("navibar/backButton");

    app.openSettings("teacher_setting_item");
    app.go("edit_btn");
    // Hands the reports of 王老师 over to 李老师, the heir, whose name then carries the mark (转) in the
    // list and in the report.
    app.go(app.findText("王老师(teacher1@example.com)"));
    app.pick("李老师");
    app.confirmAlert();
    app.go("back_btn");
    app.go("finish_btn");

    app.openReportTab();
    EXPECT_EQ(app.textOf("listitem/userName"), "李老师(转)");
    // Uses the default code, which opened this report before the handover and must now be refused.
    app.openReport("小明");
    EXPECT_TRUE(app.isShown("securityCheckBox/tip"));
    app.enterCode("654321");
    EXPECT_EQ(app.textOf("reportView/userName"), "李老师(转)");
}

TEST(ReportJourney, AListOfAHundredReportsFlingsAndATapAfterwardsOpensTheRightOne)
{
    ReportsDriver app{TABLET};
    const auto teacher = app.seed();
    for (int number = 0; number < 100; ++number)
        app.addReport(QString("学生%1").arg(number), teacher);
    app.start();
    app.openReportTab();
    // Reports are added from 0 to 99 and the last one added is listed first.
    ASSERT_EQ(app.rowNames().front(), "学生99");

    const QRectF window = app.find("reportListContentFrame")->stageBounds();
    // Taken before the drag, as the starting point for measuring how far the list travels.
    const double firstRow = app.rows().front()->stageBounds().top();
    const QPointF from = window.center() + QPointF(0, window.height() / 4);
    app.drag(from, from - QPointF(0, 200), 5);
    app.wait(5s);
    const double flung = firstRow - app.rows().front()->stageBounds().top();
    // The finger moves 200 pixels, so more than 400 of the distance must come from the list
    // running on after it lifts.
    EXPECT_GT(flung, 600);

    // Listening has to begin before the report is opened, or its notification would be missed.
    const auto& opened = app.hear(ReportContainerNfts::VIEW_REPORT_DETAILS);
    const auto rows = app.rows();
    // Takes the first row whose centre lies at least 40 pixels inside the top and bottom edges of
    // the list.
    const auto inSight = std::ranges::find_if(
        rows, [&](const auto& row) { return window.adjusted(0, 40, 0, -40).contains(row->stageBounds().center()); });
    ASSERT_NE(inSight, rows.end());
    // Goes one row further down than the one found. If that was at index 20, this is index 21,
    // which is 学生78 when the names run down from 99.
    const QString name = app.rowNames().at(int(inSight - rows.begin()) + 1);
    app.openReport(name);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.bodies[0]->studentCName, name);
    EXPECT_EQ(app.textOf("navibar/title"), name + "的测试报告");
}

}
}
