/*
 * Checks the screen of a single report, both for a stored report opened from the list and for a
 * fresh result straight after a test. The tests put a report on screen through the driver, tap its
 * buttons, and compare texts, heard notifications and the requests that reached the test server.
 * The same stored object is shared by the screen, the notifications and the assertions, so a
 * change to its fields is seen by all of them. Listeners are set before the action they count.
 */
#include "app_driver/ReportsDriver.h"
#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/NavibarNfts.h"
#include "core/notifications/ReportSingleViewNfts.h"
#include "runtime/base/Json.h"
#include "runtime/display/Clip.h"

namespace oru::test {
namespace {

using namespace core;
using Answer = TestServer::Answer;

// Member initialisers run before the constructor body, so the teacher and the report exist when
// app.start() runs. The members must keep their order, because the teacher needs the app and the
// report needs both.
struct SingleReport : testing::Test {
    SingleReport() { app.start(); }

    QString text(const QString& field) const { return app.textOf("reportView/" + field); }
    // Reads the JSON that was posted in one form field. The index counts requests to the report
    // path in order of arrival, so 0 is the first sending, and a request with that index must have
    // been made.
    QJsonValue sentDelivery(int index = 0) const
    {
        const auto request = app.server.requestsTo(AppDriver::REPORT_PATH).at(index);
        return parseJson(request.form().value("reportDeliveryVo").toUtf8());
    }

    ReportsDriver app;
    const UserPtr teacher = app.seed();
    const TestResultPtr stored = app.addReport("小明", teacher);
};

TEST_F(SingleReport, AStoredReportShowsEveryValueUnderItsTitleAndIsSentOnceMore)
{
    const auto& goneBack = app.hear(ReportSingleViewNfts::GO_BACK);
    app.showReport(stored, true);
    EXPECT_EQ(app.textOf("navibar/title"), "小明的测试报告");
    EXPECT_FALSE(app.isShown("btn_close"));
    const std::pair<const char*, const char*> shown[] = {
        {"studentName", "小明"},
        {"studentAge", "7"},
        {"studentGender", "女"},
        {"parentName", "李女士"},
        {"studentPhone", "13900139000"},
        {"studentEmail", "parent@example.com"},
        {"startLevel", "低年级组"},
        {"levelResult", "Pellumo - Level2"},
        {"suggestion", "Good! Your vocabulary and grammar level is as expected for your age."},
        {"userName", "王老师"},
        {"userEmail", "teacher1@example.com"},
        {"userPhone", "13800138000"},
        {"schoolName", "阳光少儿英语学校"},
        {"schoolAddress", "上海市徐汇区幸福路88号"},
        {"schoolPhone", "021-55550123"},
    };
    for (const auto& [field, value] : shown)
        EXPECT_EQ(text(field), value) << field;
    // The creation time differs from run to run, so it is compared with the stored value and not
    // with a fixed text as in the table above.
    EXPECT_EQ(text("createdAt"), stored->createdAtStr());
    EXPECT_TRUE(app.isShown("reportView/send"));
    EXPECT_FALSE(app.isShown("reportView/reSend"));

    app.go("reportView/send");
    ASSERT_TRUE(app.hasSendOptions());
    app.choose("ccParent");
    EXPECT_EQ(app.alertTitle() + app.alertText(), "报告发送报告发送成功");
    EXPECT_FALSE(app.isLocked());
    app.confirmAlert();
    // A successful sending swaps the send button for the one that sends again, which is why the
    // second round below taps reSend.
    EXPECT_FALSE(app.isShown("reportView/send"));
    EXPECT_EQ(app.textOf("navibar/title"), "小明的测试报告");

    app.go("reportView/reSend");
    app.choose("userOnly");
    app.confirmAlert();
    // The first choice was ccParent and the second userOnly, so the flag must turn from true to
    // false between the two requests. This also shows that the earlier choice is not remembered.
    EXPECT_EQ(sentDelivery(0)["doesCcStudent"], true);
    EXPECT_EQ(sentDelivery(1)["doesCcStudent"], false);
    EXPECT_EQ(sentDelivery(1)["testResults"][0]["id"], stored->id);
    EXPECT_EQ(app.store().numberOfReportsNotSent(), 0);

    app.go("navibar/backButton");
    EXPECT_EQ(goneBack.count(), 1);
    EXPECT_FALSE(app.isShown("navibar"));
    EXPECT_FALSE(app.hasAlert());
}

TEST_F(SingleReport, AReportWithoutAStudentNameHasAnEmptyTitle)
{
    // An old title is put up first. Without it the title could be empty simply because nothing had
    // set it, and the check at the end would prove nothing.
    app.facade().send(NavibarNfts::UPDATE_TITLE, QString("旧的标题"));
    stored->studentCName = "";
    app.showReport(stored, true);
    EXPECT_EQ(app.textOf("navibar/title"), "");
}

// A fresh result has no registered student yet, so send leads to registration and not to the send
// options. The stored report then takes its place on the screen, the options open by notification,
// and closing the report needs no confirmation.
TEST_F(SingleReport, AFreshResultIsRegisteredBeforeItIsSentAndThenLeavesWithoutAQuestion)
{
    const auto& registrations = app.hear(AssessmentContainerNfts::STUDENT_REGISTRATION);
    const auto& exits = app.hear(ReportSingleViewNfts::EXIT_REPORT_VIEW);
    const auto fresh = app.freshResult();
    app.showFreshReport(fresh);
    EXPECT_TRUE(app.isShown("btn_close"));
    EXPECT_FALSE(app.isShown("navibar"));
    // These values come from the registration or the teacher, neither of which a fresh result has,
    // so they must be blank and not left over from another report.
    for (const char* empty : {"studentGender", "userName", "userEmail", "studentName"})
        EXPECT_EQ(text(empty), "") << empty;
    EXPECT_EQ(text("createdAt"), TestResultVo::todayStr());
    EXPECT_EQ(text("levelResult"), "Pellumo - Level3");
    EXPECT_EQ(text("startLevel"), "高年级组");

    app.go("reportView/send");
    EXPECT_EQ(registrations.count(), 1);
    EXPECT_FALSE(app.hasSendOptions());
    // The assessment tab has opened the registration form; it is not part of this.
    app.go("cancelButton");

    // What the assessment tab does once the student is registered and the result stored.
    app.showFreshReport(stored);
    app.facade().send(ReportSingleViewNfts::SHOW_REPORT_SEND_OPTION_POPUP);
    app.wait();
    ASSERT_TRUE(app.hasSendOptions());
    app.tapOutside();
    EXPECT_FALSE(app.hasSendOptions());
    EXPECT_FALSE(app.hasAlert());
    EXPECT_FALSE(app.isLocked());
    // Tapping outside the options gives up the sending, so no request may have gone out.
    EXPECT_TRUE(app.server.requestsTo(AppDriver::REPORT_PATH).empty());

    app.go("btn_close");
    EXPECT_FALSE(app.hasAlert());
    EXPECT_EQ(exits.count(), 1);
}

// The counterpart of the test above: here the result was never stored, so closing it would lose
// it. Cancel must keep the report on screen without an exit notification, and only the confirmed
// second try may send one.
TEST_F(SingleReport, LeavingAnUnsavedResultIsConfirmedFirst)
{
    const auto& exits = app.hear(ReportSingleViewNfts::EXIT_REPORT_VIEW);
    app.showFreshReport(app.freshResult());
    app.go("btn_close");
    EXPECT_EQ(app.alertTitle(), "离开");
    EXPECT_EQ(app.alertText(), "还未保存及发送测试报告。\n确定要离开吗？");
    app.cancelAlert();
    EXPECT_FALSE(app.hasAlert());
    EXPECT_TRUE(app.isShown("reportView"));
    EXPECT_EQ(exits.count(), 0);

    app.go("btn_close");
    app.confirmAlert();
    EXPECT_FALSE(app.hasAlert());
    EXPECT_EQ(exits.count(), 1);
}

// The screen may stay interested while another report is sent from a row of the list; it keeps showing its own.
TEST_F(SingleReport, ADeliveryOfAnotherReportLeavesTheShownOneAsItIs)
{
    const auto other = app.addReport("小红", teacher);
    app.showReport(stored, true);
    other->emailed = true;
    // The body is a list of delivered reports, and this one does not contain the report on screen.
    // If the screen took any delivery as its own, it would swap the send button or show the other
    // student.
    app.facade().send(InternalNfts::REPORT_DELIVERY_SUCCESS, {other});
    EXPECT_EQ(text("studentName"), "小明");
    EXPECT_EQ(app.textOf("navibar/title"), "小明的测试报告");
    EXPECT_TRUE(app.isShown("reportView/send"));
}

TEST_F(SingleReport, ADeliveryAfterLeavingChangesNothing)
{
    app.showReport(stored, true);
    app.go("navibar/backButton");
    // The shared object is marked as sent before the notification goes out, so a screen that still
    // listened would have reason to swap its button. Finding the send button afterwards shows that
    // it did not react.
    stored->emailed = true;
    app.facade().send(InternalNfts::REPORT_DELIVERY_SUCCESS, {stored});
    EXPECT_TRUE(app.findShown("reportView/send"));
    EXPECT_FALSE(app.isShown("navibar"));
}

TEST_F(SingleReport, EveryOutcomeOfSendingUnlocksAndTellsWhatHappened)
{
    // One row of the outcome table. The defaults describe an online sending from the list that
    // ends with the info mark, so a row names only what differs from that.
    struct Case {
        const char* name = nullptr;
        Answer answer;
        bool offline = false;
        bool fresh = false;
        const char* title = nullptr;
        const char* content = nullptr;
        const char* mark = "info";
    };
    // The order matters, because all rows work on the same stored report. The two failures come
    // before the success, while the report is still unsent, and the last failure comes after it.
    const Case cases[] = {
        {"refused by the server", {R"({"status": "error"})"}, false, false, "发送失败", "报告发送失败。请再尝试"},
        {"offline in the list", {}, true, false, "发送失败", "网络不可用。请再尝试"},
        {"ok", {R"({"status": "ok"})"}, false, false, "报告发送", "报告发送成功", "done"},
        {"offline after a test",
         {},
         true,
         true,
         "发送失败",
         "请检查网络并重新发送， 或网络正常后历史测试报告中完成发送操作。"},
    };
    app.showReport(stored, true);
    // Becomes true at the "ok" row and stays so. The values after the four rows are false, false,
    // true, true: the last sending fails, but it must not undo the earlier success.
    bool sent = false;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        app.server.answer(app.REPORT_PATH, test.answer);
        app.server.setUp(!test.offline);
        app.wait(31s);
        // Showing the stored report the way a finished test does changes the advice in the offline
        // alert, which then points to the history list as the place to send from later.
        if (test.fresh)
            app.showFreshReport(stored);
        // The last row starts with a report that was already sent, so there it is reSend that is
        // on show.
        app.go(app.isShown("reportView/send") ? "reportView/send" : "reportView/reSend");
        app.choose("userOnly");
        EXPECT_FALSE(app.isLocked());
        EXPECT_EQ(app.alertTitle(), test.title);
        EXPECT_EQ(app.alertText(), test.content);
        EXPECT_EQ(app.find<Clip>("messagebox/mark")->currentLabel(), test.mark);
        app.confirmAlert();
        sent = sent || QString(test.name) == "ok";
        EXPECT_EQ(stored->emailed, sent);
        EXPECT_EQ(app.isShown("reportView/reSend"), sent);
    }
}

}
}
