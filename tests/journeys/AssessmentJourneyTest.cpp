#include "app_driver/AssessmentDriver.h"
#include "runtime/base/Json.h"

namespace oru::test {
namespace {

const QString SENTENCE = "Good! Your vocabulary and grammar level is as expected for your age.";

TEST(AssessmentJourney, FromFirstUseToAReportSentWithACopyToTheParent)
{
    AssessmentDriver app(TABLET);
    app.start();
    app.completeFirstUse();
    app.playWholeTest("7岁");
    EXPECT_EQ(app.textOf("reportView/suggestion"), SENTENCE);
    app.go("reportView/send");
    app.registerStudent(AssessmentDriver::studentForm("李小明", "mother@example.com"));
    ASSERT_TRUE(app.isShown("sendReportOptionPanel"));
    app.go("sendReportOptionPanel/ccParent");
    app.waitUntil([&] { return app.hasAlert(); });
    EXPECT_EQ(app.alertTitle(), "报告发送");
    EXPECT_EQ(app.confirmAlert(), "报告发送成功");
    EXPECT_TRUE(app.isShown("reportView/reSend"));

    const auto requests = app.server.requestsTo(AppDriver::REPORT_PATH);
    ASSERT_EQ(requests.size(), 1u);
    const QJsonValue delivery = parseJson(requests[0].form()["reportDeliveryVo"].toUtf8());
    EXPECT_EQ(delivery["doesCcStudent"], true);
    const QJsonValue report = delivery["testResults"][0];
    EXPECT_EQ(report["student"]["cname"], "李小明");
    EXPECT_EQ(report["student"]["email"], "mother@example.com");
    EXPECT_EQ(report["student"]["birthYear"], Clock::instance().date().date().year() - 7);
    EXPECT_EQ(report["resultLevelCode"], AssessmentDriver::LEVEL_CODES[1]);
    EXPECT_EQ(report["levelResult"], 1);
    EXPECT_EQ(report["resultDesc"], SENTENCE);
    EXPECT_EQ(report["user"]["name"], "王老师");
    EXPECT_EQ(app.sql("SELECT emailed, student_c_name FROM test_results").rows,
              (std::vector<QVariantList>{{1, "李小明"}}));
    for (const auto& [input, text] : AssessmentDriver::studentForm("李小明", "mother@example.com"))
        EXPECT_FALSE(app.hasLogged(text)) << qPrintable(input);
}

TEST(AssessmentJourney, QuittingCancellingAndLeavingEachLeadBackAndTheNextTestWorks)
{
    AssessmentDriver app;
    app.seed();
    app.start();
    app.chooseAge();
    app.startTest();
    app.student.playPack(5);
    app.quitTest();
    EXPECT_TRUE(app.isShown("assessmentStart"));
    EXPECT_TRUE(app.isShown("toolbar"));

    app.playWholeTest("8岁");
    app.go("reportView/send");
    app.fillForm(AssessmentDriver::studentForm());
    app.go("cancelButton");
    EXPECT_FALSE(app.isRegistrationOpen());
    EXPECT_TRUE(app.isShown("reportView/send"));

    app.go("btn_close");
    EXPECT_EQ(app.alertTitle(), "离开");
    app.cancelAlert();
    EXPECT_TRUE(app.isShown("reportView"));
    app.go("btn_close");
    app.confirmAlert();
    EXPECT_TRUE(app.isShown("assessmentStart"));
    EXPECT_TRUE(app.isShown("toolbar"));
    EXPECT_EQ(app.sql("SELECT id FROM test_results").rows.size(), 0u);

    app.playWholeTest("9岁");
    app.go("reportView/send");
    EXPECT_EQ(app.textOf("studentName"), "");
    app.registerStudent();
    app.tapOutside();
    app.go("btn_close");
    EXPECT_FALSE(app.hasAlert());
    EXPECT_TRUE(app.isShown("assessmentStart"));
    EXPECT_EQ(app.sql("SELECT level_result, emailed FROM test_results").rows, (std::vector<QVariantList>{{1, 0}}));
}

TEST(AssessmentJourney, ASaveThatFailsShowsItsAlertAndKeepsTheResult)
{
    AssessmentDriver app;
    app.seed();
    app.refuseWrites("test_results");
    app.start();
    app.playWholeTest();
    app.go("reportView/send");
    app.registerStudent();
    EXPECT_FALSE(app.isRegistrationOpen());
    EXPECT_EQ(app.alertTitle(), "错误");
    EXPECT_EQ(app.confirmAlert(), "保存报告出错");
    EXPECT_FALSE(app.isShown("sendReportOptionPanel"));
    EXPECT_TRUE(app.isShown("reportView/send"));
    EXPECT_EQ(app.textOf("reportView/suggestion"), SENTENCE);

    app.go("reportView/send");
    EXPECT_TRUE(app.isRegistrationOpen());
    EXPECT_EQ(app.textOf("user"), "王老师(teacher1@example.com)");
}

}
}
