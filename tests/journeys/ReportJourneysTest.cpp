#include "app_driver/ReportsDriver.h"
#include "core/notifications/ReportContainerNfts.h"
#include "runtime/base/Json.h"

namespace oru::test {
namespace {

using namespace core;

QString badge(const ReportsDriver& app)
{
    return app.isShown("unreadReportCount") ? app.textOf("unreadReportCount/count") : "";
}

TEST(ReportJourney, AReportThatCouldNotBeSentIsKeptCountedAndSentAfterARestart)
{
    ReportsDriver app{TABLET};
    const auto teacher = app.seed();
    app.addReport("小明", teacher);
    app.addReport("小红", teacher);
    app.sql("UPDATE test_results SET emailed = 1 WHERE student_c_name = '小红'");
    app.start();
    app.server.setUp(false);
    app.wait(31s);

    app.openReportTab();
    app.openReport("小明");
    app.go("reportView/send");
    app.choose("ccParent");
    EXPECT_EQ(app.alertTitle(), "发送失败");
    EXPECT_EQ(app.confirmAlert(), "网络不可用。请再尝试");
    app.go("navibar/backButton");
    EXPECT_TRUE(app.canSend("小明"));
    EXPECT_EQ(badge(app), "1");

    app.server.setUp(true);
    app.restart();
    EXPECT_EQ(badge(app), "1");
    app.openReportTab();
    app.search("明");
    ASSERT_EQ(app.rowNames(), QStringList{"小明"});
    app.go(std::static_pointer_cast<Container>(app.row("小明"))->child("sendButton"));
    app.choose("ccParent");
    EXPECT_EQ(app.confirmAlert(), "报告发送成功");
    EXPECT_FALSE(app.canSend("小明"));
    EXPECT_EQ(badge(app), "");

    const auto requests = app.server.requestsTo(AppDriver::REPORT_PATH);
    ASSERT_EQ(requests.size(), 1);
    const QJsonValue delivery = parseJson(requests[0].form().value("reportDeliveryVo").toUtf8());
    const QJsonValue sent = delivery["testResults"][0];
    EXPECT_EQ(delivery["doesCcStudent"], true);
    EXPECT_EQ(sent["student"]["cname"], "小明");
    EXPECT_EQ(sent["resultLevelName"], "Level2");
    EXPECT_EQ(sent["suggestedLevelDescription"], "Pellumo - Level2");
    EXPECT_EQ(sent["resultDesc"], "Good! Your vocabulary and grammar level is as expected for your age.");
    EXPECT_EQ(app.store().numberOfReportsNotSent(), 0);
    EXPECT_TRUE(app.sql("SELECT emailed FROM test_results WHERE student_c_name = '小明'").rows.at(0).at(0).toBool());
}

TEST(ReportJourney, AStoredReportOpensOnlyWithItsTeachersCodeAndThenWithTheHeirs)
{
    ReportsDriver app{TABLET};
    const auto wang = app.seed();
    app.addTeacher("李老师", "654321");
    app.addReport("小明", wang);
    app.start();

    app.openReportTab();
    app.openReport("小明", "654321");
    EXPECT_TRUE(app.isShown("securityCheckBox/tip"));
    app.enterCode();
    EXPECT_EQ(app.textOf("reportView/userName"), "王老师");
    app.go("navibar/backButton");

    app.openSettings("teacher_setting_item");
    app.go("edit_btn");
    app.go(app.findText("王老师(teacher1@example.com)"));
    app.pick("李老师");
    app.confirmAlert();
    app.go("back_btn");
    app.go("finish_btn");

    app.openReportTab();
    EXPECT_EQ(app.textOf("listitem/userName"), "李老师(转)");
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
    ASSERT_EQ(app.rowNames().front(), "学生99");

    const QRectF window = app.find("reportListContentFrame")->stageBounds();
    const double firstRow = app.rows().front()->stageBounds().top();
    const QPointF from = window.center() + QPointF(0, window.height() / 4);
    app.drag(from, from - QPointF(0, 200), 5);
    app.wait(5s);
    const double flung = firstRow - app.rows().front()->stageBounds().top();
    EXPECT_GT(flung, 600);

    const auto& opened = app.hear(ReportContainerNfts::VIEW_REPORT_DETAILS);
    const auto rows = app.rows();
    const auto inSight = std::ranges::find_if(
        rows, [&](const auto& row) { return window.adjusted(0, 40, 0, -40).contains(row->stageBounds().center()); });
    ASSERT_NE(inSight, rows.end());
    const QString name = app.rowNames().at(int(inSight - rows.begin()) + 1);
    app.openReport(name);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.bodies[0]->studentCName, name);
    EXPECT_EQ(app.textOf("navibar/title"), name + "的测试报告");
}

}
}
