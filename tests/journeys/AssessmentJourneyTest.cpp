/*
 * Drives the application from first use to a stored or sent report, checking the result on the
 * screen, in the request the server received and in the database rows. The tests share one path:
 * play a test, open the registration form with reportView/send, register the student, then choose
 * in sendReportOptionPanel whether to send. Two of them let OtherProgram lock the database file in
 * the middle of a save. It acts on a logged statement, so the logging level and the listener are
 * set up before start().
 */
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
    // The age picked here comes back below as the birth year in the request, the current year less
    // 7.
    app.playWholeTest("7岁");
    EXPECT_EQ(app.textOf("reportView/suggestion"), SENTENCE);
    app.go("reportView/send");
    app.registerStudent(AssessmentDriver::studentForm("李小明", "mother@example.com"));
    // An ASSERT, since the next step taps inside this panel.
    ASSERT_TRUE(app.isShown("sendReportOptionPanel"));
    app.go("sendReportOptionPanel/ccParent");
    app.waitUntil([&] { return app.hasAlert(); });
    EXPECT_EQ(app.alertTitle(), "报告发送");
    // confirmAlert() returns the alert's message as it answers it, so the title is read first.
    EXPECT_EQ(app.confirmAlert(), "报告发送成功");
    EXPECT_TRUE(app.isShown("reportView/reSend"));

    const auto requests = app.server.requestsTo(AppDriver::REPORT_PATH);
    // Guards requests[0], which has no element to refer to if nothing was sent.
    ASSERT_EQ(requests.size(), 1u);
    // The report travels as JSON text inside one form field, so it is parsed a second time, after
    // the form itself.
    const QJsonValue delivery = parseJson(requests[0].form()["reportDeliveryVo"].toUtf8());
    EXPECT_EQ(delivery["doesCcStudent"], true);
    const QJsonValue report = delivery["testResults"][0];
    EXPECT_EQ(report["student"]["cname"], "李小明");
    EXPECT_EQ(report["student"]["email"], "mother@example.com");
    // The year comes from the application's own Clock, so the expectation moves on with it.
    EXPECT_EQ(report["student"]["birthYear"], Clock::instance().date().date().year() - 7);
    EXPECT_EQ(report["resultLevelCode"], AssessmentDriver::LEVEL_CODES[1]);
    EXPECT_EQ(report["levelResult"], 1);
    EXPECT_EQ(report["resultDesc"], SENTENCE);
    EXPECT_EQ(report["user"]["name"], "王老师");
    EXPECT_EQ(app.sql("SELECT emailed, student_c_name FROM test_results").rows,
              (std::vector<QVariantList>{{1, "李小明"}}));
    // What was typed about the child and the parent must stay out of the log. A failure prints the
    // input's name.
    for (const auto& [input, text] : AssessmentDriver::studentForm("李小明", "mother@example.com"))
        EXPECT_FALSE(app.hasLogged(text)) << qPrintable(input);
}

// One application goes through quitting, cancelling and leaving in turn, so anything one way out
// left behind would show in the test played next.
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
    // Fills the form without submitting it, so cancelling has something to discard.
    app.fillForm(AssessmentDriver::studentForm());
    app.go("cancelButton");
    EXPECT_FALSE(app.isRegistrationOpen());
    EXPECT_TRUE(app.isShown("reportView/send"));

    app.go("btn_close");
    EXPECT_EQ(app.alertTitle(), "离开");
    // Cancelling the alert keeps the unsaved report on the screen; confirming it below drops the
    // report, and no row is stored.
    app.cancelAlert();
    EXPECT_TRUE(app.isShown("reportView"));
    app.go("btn_close");
    app.confirmAlert();
    EXPECT_TRUE(app.isShown("assessmentStart"));
    EXPECT_TRUE(app.isShown("toolbar"));
    EXPECT_EQ(app.sql("SELECT id FROM test_results").rows.size(), 0u);

    app.playWholeTest("9岁");
    app.go("reportView/send");
    // The form filled and cancelled after the previous test must not come back here.
    EXPECT_EQ(app.textOf("studentName"), "");
    app.registerStudent();
    // Dismisses the send options, so the report is saved but not sent, which is the 0 in emailed
    // below.
    app.tapOutside();
    app.go("btn_close");
    // A stored report can be closed without the question asked above for an unsaved one.
    EXPECT_FALSE(app.hasAlert());
    EXPECT_TRUE(app.isShown("assessmentStart"));
    // One row in all: neither the test that was quit nor the report that was abandoned left any.
    EXPECT_EQ(app.sql("SELECT level_result, emailed FROM test_results").rows, (std::vector<QVariantList>{{1, 0}}));
}

// The table name is joined into the statement as it stands, so pass a literal name. The alias n is
// what value() looks up.
int rowsOf(AppDriver& app, const QString& table)
{
    return app.sql("SELECT count(*) AS n FROM " + table).value(0, "n").toInt();
}

// The form stays, with what was typed, until the child and the report are stored together.
TEST(AssessmentJourney, ASaveThatFailsShowsItsAlertAndKeepsTheForm)
{
    AssessmentDriver app;
    app.seed();
    // Writes to students are not refused, so the empty students table checked at the end shows
    // that a child is not kept without the report.
    app.refuseWrites("test_results");
    app.start();
    app.playWholeTest();
    app.go("reportView/send");
    app.registerStudent();
    EXPECT_EQ(app.alertTitle(), "错误");
    EXPECT_EQ(app.confirmAlert(), "保存失败，请重试");
    EXPECT_TRUE(app.isRegistrationOpen());
    EXPECT_EQ(app.textOf("studentName"), "李小明");
    EXPECT_EQ(app.textOf("user"), "王老师(teacher1@example.com)");
    EXPECT_FALSE(app.isShown("sendReportOptionPanel"));
    EXPECT_EQ(rowsOf(app, "students"), 0);
}

/// Another program that takes the file the moment the application logs a statement that holds the text.
struct OtherProgram final : Object {
    // Opens a connection of its own, then listens to the log. The statements run inside the
    // logging call, before the application goes on, which places the lock at an exact point of the
    // save. The lambda copies its texts because it outlives the constructor's arguments.
    OtherProgram(const QString& file, const QString& statement, const QStringList& takes)
    {
        other.open(file);
        Logger::targets().add({this, [this, statement, takes](const LogEntry& entry) {
                                   if (hasTaken || !entry.message.contains(statement))
                                       return;
                                   // Set before the statements run, so an entry they might log
                                   // cannot start this again. It also lets a repeated save pass:
                                   // the same INSERT is logged a second time and must then meet no
                                   // lock.
                                   hasTaken = true;
                                   for (const QString& sql : takes)
                                       other.execute(sql);
                               }});
    }
    // Ends the transaction that the BEGIN in takes opened; until then the lock stays.
    void letGo() { other.execute("COMMIT"); }

    Database other;
    bool hasTaken = false;
};

// Another program that starts reading between the child's row and the report's keeps the file from taking either.
TEST(AssessmentJourney, ASaveRefusedBetweenTheChildAndTheReportStoresNeitherAndTheSameSaveStoresEachOnce)
{
    AssessmentDriver app;
    app.seed();
    app.configure("dbLoggingLevel", 2);
    // In SQLite a plain BEGIN locks nothing yet. The SELECT starts the read, and the open
    // transaction holds it until letGo().
    OtherProgram reader(app.databasePath(), "INSERT INTO test_results", {"BEGIN", "SELECT count(*) FROM students"});
    app.start();
    app.playWholeTest();
    app.go("reportView/send");
    app.registerStudent();
    // Without the lock the save would simply succeed, and the checks below would say nothing about
    // a refused one.
    ASSERT_TRUE(reader.hasTaken);
    EXPECT_EQ(app.alertTitle(), "数据正在使用中");
    EXPECT_EQ(app.confirmAlert(), "数据正被另一个程序使用，请稍后再保存");
    EXPECT_TRUE(app.isRegistrationOpen());
    EXPECT_EQ(app.textOf("studentName"), "李小明");

    reader.letGo();
    // Counts are never negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(rowsOf(app, "students") + rowsOf(app, "test_results"), 0);
    // Submits the form as it stands, with nothing typed again.
    app.go("okBtn");
    EXPECT_FALSE(app.isRegistrationOpen());
    EXPECT_TRUE(app.isShown("sendReportOptionPanel"));
    EXPECT_EQ(rowsOf(app, "students"), 1);
    EXPECT_EQ(app.sql("SELECT student_vo_id FROM test_results").rows, (std::vector<QVariantList>{{1}}));
}

// What was written is stored, whether or not it can be read back at once.
TEST(AssessmentJourney, AReportThatCannotBeReadBackAtOnceIsStillSaved)
{
    AssessmentDriver app;
    app.seed();
    app.configure("dbLoggingLevel", 2);
    // BEGIN EXCLUSIVE locks at once and keeps out readers too, so it needs no SELECT. It comes at
    // the query that reads the report back by its id, when the rows are already written.
    OtherProgram holder(app.databasePath(), "FROM test_results WHERE id = ?", {"BEGIN EXCLUSIVE"});
    app.start();
    app.playWholeTest();
    app.go("reportView/send");
    app.registerStudent();
    ASSERT_TRUE(holder.hasTaken);
    EXPECT_FALSE(app.findText("错误"));
    EXPECT_FALSE(app.isRegistrationOpen());
    EXPECT_TRUE(app.isShown("sendReportOptionPanel"));

    // The lock would refuse the counts below as well, so it goes first.
    holder.letGo();
    EXPECT_EQ(rowsOf(app, "students"), 1);
    EXPECT_EQ(rowsOf(app, "test_results"), 1);
}

}
}
