/*
 * Sends requests to a running application and checks what its store keeps, what it answers and
 * which notices it sends. A test usually seeds rows through AppDriver, starts the app, subscribes
 * with hear and only then sends the request under test; hear returns a reference to a record that
 * fills as notices arrive, so it has to be taken first. The helpers turn an answer into something
 * that can be compared whole: one string for a request, a list of names for a search. Failures are
 * provoked by refusing writes on a table or by a second connection that holds the file, and a
 * restart shows what reached the file.
 */
#include "app_driver/AppDriver.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/ReportNfts.h"
#include "core/notifications/TeacherManageNfts.h"

namespace oru::test {
namespace {

using namespace core;
using N = InternalNfts;

// Compared with the entire answer, so a second error or a success reported after the failure would
// also fail the test.
const QString WRITE_FAILED = "db: 保存失败，请重试";

/// Sends a request and tells how it was answered: "done", or the errors.
template <class Request>
QString ask(AppDriver& app, Notice<Request> notice, Request request)
{
    // Both callbacks append, so a request answered twice, or with errors and success together,
    // gives a text that no test expects; no answer at all gives an empty one. They hold this local
    // by reference, so the answer has to come while send is running.
    QString answer;
    request.onComplete = {&app, [&] { answer += "done"; }};
    request.onError = {&app, [&](const ValidationErrors& errors) { answer += describe(errors); }};
    app.facade().send(notice, request);
    return answer;
}

// Id 0 marks a record as not stored yet. The copy is made by R's own copy constructor, so where a
// report needs a new student as well, the test makes a second copy for it.
template <class R>
std::shared_ptr<R> unsavedCopy(const R& record)
{
    auto copy = std::make_shared<R>(record);
    copy->id = 0;
    return copy;
}

// Gives the names in the order of the search result. Each call subscribes anew before it sends, so
// index 0 is the answer to this search and not to an earlier one.
QStringList found(AppDriver& app, const QString& text)
{
    const auto& answers = app.hear(N::SEARCH_REPORT_RESULT);
    app.facade().send(N::SEARCH_REPORT, text);
    QStringList names;
    for (const auto& result : answers.bodies.at(0))
        names.append(result->student->cname);
    return names;
}

TEST(Store, KeepsOneSchoolAndForgetsRefusedChanges)
{
    AppDriver app;
    app.start();
    const auto teacher = app.addTeacher();
    // Two rules are broken at once and both are reported in one answer: the copy carries the email
    // of the stored teacher, and no school has been added yet.
    EXPECT_EQ(ask(app, N::TEACHER_CREATE, {unsavedCopy(*teacher)}), "email: email已被占用; school: 请先填写学校信息");

    const auto school = std::make_shared<SchoolVo>();
    // Seven characters, which satisfies the rule of more than 4 that the single character further
    // down breaks.
    school->name = school->address = school->phone = "七个字的学校名";
    EXPECT_EQ(ask(app, N::SCHOOL_ADD, {school}), "done");
    EXPECT_EQ(ask(app, N::SCHOOL_ADD, {std::make_shared<SchoolVo>()}), "school: 不能创建多个学校");
    app.store().currentSchool()->name = "短";
    EXPECT_EQ(ask(app, N::SCHOOL_UPDATE, {app.store().currentSchool()}), "name: 学校名称的长度必须大于4个字符");
    // The name was changed on the very object that currentSchool gave, yet after the refusal the
    // store gives the old one again. An edit counts only once its request has been accepted.
    EXPECT_EQ(app.store().currentSchool()->name, "七个字的学校名");
}

TEST(Store, ChangesToATeacherSurviveARestart)
{
    AppDriver app;
    const auto teacher = app.seed();
    const auto other = app.addTeacher("李老师");
    app.start();
    const auto& updates = app.hear(LocalDataNfts::USER_UPDATED);
    const auto& refreshes = app.hear(TeacherManageNfts::REFESH_VIEW);

    teacher->setPassword("new code");
    EXPECT_EQ(ask(app, N::TEACHER_CHANGE_PASSWORD, {teacher}), "done");
    const auto edited = teacher->clone();
    edited->cellPhone = "13700137000";
    edited->email = other->email;
    EXPECT_EQ(ask(app, N::TEACHER_UPDATE, {edited}), "email: email已被占用");
    // Addresses are compared with regard to case here: the same address in capitals counts as a
    // different one and is accepted.
    edited->email = other->email.toUpper();
    EXPECT_EQ(ask(app, N::TEACHER_UPDATE, {edited}), "done");
    // Two requests were accepted and one refused. Together they give one USER_UPDATED and two
    // REFESH_VIEW, so sending both notices for every accepted change would fail here.
    EXPECT_EQ(std::pair(updates.count(), refreshes.count()), std::pair(1, 2));

    app.restart();
    // Read after a restart, so the values come from the file and not from the objects the test has
    // edited.
    EXPECT_EQ(app.store().findUser(teacher->id)->cellPhone, "13700137000");
    EXPECT_TRUE(app.store().findUser(teacher->id)->checkPassword("new code"));
}

TEST(Store, DeletingATeacherMovesTheReportsOrChangesNothing)
{
    AppDriver app;
    const auto leaver = app.seed();
    const auto heir = app.addTeacher("李老师");
    const int report = app.addReport("小明", leaver)->id;
    app.start();
    const auto& deletions = app.hear(LocalDataNfts::USER_DELETED);

    // Nobody can inherit their own reports. This is answered like a failed write although no write
    // is being refused yet.
    EXPECT_EQ(ask(app, N::TEACHER_DELETE, {leaver, leaver}), WRITE_FAILED);
    // Only users refuses writes while the reports can still be changed. The report therefore stays
    // with its teacher only if the whole request is undone, whichever table is written first.
    app.refuseWrites("users");
    EXPECT_EQ(ask(app, N::TEACHER_DELETE, {leaver, heir}), WRITE_FAILED);
    EXPECT_EQ(app.store().findTestResult(report)->userNameForDisplay(), "王老师");
    EXPECT_EQ(app.store().numberOfUsers(), 2);

    // Both triggers come from refuseWrites. With them gone, the request that has just failed can
    // succeed.
    app.sql("DROP TRIGGER refuse_users_INSERT");
    app.sql("DROP TRIGGER refuse_users_UPDATE");
    EXPECT_EQ(ask(app, N::TEACHER_DELETE, {leaver, heir}), "done");
    const auto moved = app.store().findTestResult(report);
    EXPECT_EQ(moved->userNameForDisplay(), "李老师(转)");
    EXPECT_EQ(moved->user_id_fk, heir->id);
    // The student still refers to the teacher who left, so that row is kept and marked instead of
    // removed. Lookups, lists and the check of addresses then have to pass over marked rows, as
    // the lines below expect.
    EXPECT_TRUE(moved->student->user->markedForDeletion);
    // One id only: the two refused attempts announced no deletion.
    EXPECT_THAT(deletions.bodies, testing::ElementsAre(leaver->id));
    EXPECT_EQ(app.store().findUser(leaver->id), nullptr);
    EXPECT_EQ(app.store().findAllUsers().size(), 1u);
    EXPECT_EQ(ask(app, N::TEACHER_CREATE, {unsavedCopy(*leaver)}), "done") << "the address is free again";
}

TEST(Store, SavesAStudentAndAReport)
{
    AppDriver app;
    // addReport has already stored a student and a report, so the unsaved copies have to become
    // the second of each: student id 2 and two reports not sent.
    const auto report = unsavedCopy(*app.addReport("小明", app.seed()));
    app.start();
    const auto& registered = app.hear(N::STUDENT_REGISTRATION_SUCCESS);
    const auto& saved = app.hear(ReportNfts::SAVE_REPORT_SUCCESS);
    report->student = unsavedCopy(*report->student);
    app.facade().send(N::UPDATE_STUDENT_INFO, report->student);
    EXPECT_EQ(registered.count(), 1);
    EXPECT_EQ(app.store().findStudent(2), nullptr) << "a student is stored with the report";
    app.facade().send(ReportNfts::SAVE_REPORT, report);
    // The new id is written into the object that the sender holds.
    EXPECT_EQ(report->student->id, 2);
    // The notice carries a separate object with the same content: this line compares the pointers,
    // the next one what they hold.
    EXPECT_NE(saved.bodies.at(0), report);
    EXPECT_EQ(saved.bodies.at(0)->getJsonObject(), report->getJsonObject());
    EXPECT_EQ(app.store().numberOfReportsNotSent(), 2);
    EXPECT_TRUE(app.store().findStudent(2)->isGenderSet);
}

TEST(Store, AFailedWriteIsNeverReportedAsASuccess)
{
    AppDriver app;
    const auto teacher = app.seed();
    const auto report = app.addReport("小明", teacher);
    app.start();
    // Refused only after seeding and starting, since both write rows themselves; starting makes
    // the settings row, for example.
    for (const char* table : {"schools", "users", "students", "test_results", "AppConfig"})
        app.refuseWrites(table);
    const auto& updates = app.hear(LocalDataNfts::USER_UPDATED);
    const auto& modeChanges = app.hear(LocalDataNfts::RESULT_DISPAY_MODE_UPDATED);
    const auto& refused = app.hear(N::STUDENT_REGISTRATION_FAILURE);
    const auto& unsaved = app.hear(ReportNfts::SAVE_REPORT_FAILURE);

    const auto newcomer = unsavedCopy(*teacher);
    newcomer->email = "new@example.com";
    EXPECT_EQ(ask(app, N::SCHOOL_UPDATE, {app.store().currentSchool()}), WRITE_FAILED);
    EXPECT_EQ(ask(app, N::TEACHER_CREATE, {newcomer}), WRITE_FAILED);
    EXPECT_EQ(ask(app, N::TEACHER_UPDATE, {teacher}), WRITE_FAILED);
    EXPECT_EQ(ask(app, N::TEACHER_CHANGE_PASSWORD, {teacher}), WRITE_FAILED);
    app.facade().send(N::UPDATE_STUDENT_INFO, StudentPtr(std::make_shared<StudentVo>()));
    EXPECT_EQ(refused.count(), 1) << "the rules";
    const auto newcomersReport = unsavedCopy(*report);
    newcomersReport->student = unsavedCopy(*report->student);
    // Three different saves have to fail: a new report with a new student, a new report for a
    // stored student, and a report that is stored already.
    app.facade().send(ReportNfts::SAVE_REPORT, newcomersReport);
    app.facade().send(ReportNfts::SAVE_REPORT, unsavedCopy(*report));
    app.facade().send(ReportNfts::SAVE_REPORT, report);
    ASSERT_EQ(unsaved.count(), 3);
    for (const auto& errors : unsaved.bodies)
        EXPECT_EQ(describe(errors), WRITE_FAILED);
    EXPECT_EQ(newcomersReport->id + newcomersReport->student->id, 0) << "nothing stored, nothing pretended";
    AppConfigVo settings;
    settings.resultDisplayMode = AppConfigVo::RESULT_DISPLAY_MODE_CODE;
    EXPECT_FALSE(app.store().updateAppConfig(settings));
    EXPECT_EQ(updates.count() + modeChanges.count(), 0);
}

// The form keeps what was typed, so the same request can be made again once the other program lets go.
TEST(Store, AWriteThatMeetsABusyFileSaysSoAndTheSameRequestSucceedsLater)
{
    AppDriver app;
    const auto teacher = app.seed();
    app.start();
    Database other;
    other.open(app.databasePath());
    // Takes SQLite's exclusive lock at once, without changing a row, and keeps it until COMMIT.
    other.execute("BEGIN EXCLUSIVE");
    const auto newcomer = unsavedCopy(*teacher);
    newcomer->email = "new@example.com";
    EXPECT_EQ(ask(app, N::TEACHER_CREATE, {newcomer}), "db: 数据正被另一个程序使用，请稍后再保存");

    other.execute("COMMIT");
    // The very same object is sent again, so the failed attempt must not have given it an id or
    // changed it in another way that stops it from being a new teacher.
    EXPECT_EQ(ask(app, N::TEACHER_CREATE, {newcomer}), "done");
    EXPECT_EQ(app.store().numberOfUsers(), 2);
}

TEST(Store, LevelTextsFollowTheDisplayModeThatIsSetNow)
{
    AppDriver app;
    const auto report = app.addReport("小明", app.seed());
    app.start();
    const auto& changes = app.hear(LocalDataNfts::RESULT_DISPAY_MODE_UPDATED);
    EXPECT_EQ(report->suggestedLevelDescription(), "Pellumo - Level2");
    AppConfigVo settings;
    settings.resultDisplayMode = AppConfigVo::RESULT_DISPLAY_MODE_CODE;
    app.facade().send(N::SAVE_SETTING, settings);
    // The second request sets the mode that is already set, so it announces nothing and the count
    // stays at 1.
    app.facade().send(N::SAVE_SETTING, settings);
    EXPECT_EQ(changes.count(), 1);
    app.restart();
    // This report object is older than the change of mode, so its text has to be worked out from
    // the current settings at each call and cannot be kept in the report.
    EXPECT_EQ(report->suggestedLevelDescription(), "级别 C2FEG3");
    EXPECT_EQ(report->suggestedLevelShortDescription(), "C2FEG3");
}

/// Counts the statements that ask the file for the settings row.
struct SettingsReads final : Object {
    SettingsReads()
    {
        // contains gives a bool, which adds 1 for a matching statement and 0 for another.
        Logger::targets().add(
            {this, [this](const LogEntry& entry) { count += entry.message.contains("FROM AppConfig"); }});
    }

    int count = 0;
};

// Every row of a list looks at the settings in passing: while another program holds the file, one of them waits for
// it, and the row last read serves the others for a moment.
TEST(Store, TheSettingsLookedAtInPassingWaitForAHeldFileOnceAMoment)
{
    AppDriver app;
    // The counting rests on statements being logged, so the level has to be set before the app
    // starts.
    app.configure("dbLoggingLevel", 2);
    app.start();
    AppConfigVo settings;
    settings.resultDisplayMode = AppConfigVo::RESULT_DISPLAY_MODE_CODE;
    app.facade().send(N::SAVE_SETTING, settings);
    const SettingsReads reads;
    // Gives how many reads a number of looks cause. Each look must also give the mode saved above,
    // so a held file may not show as default settings.
    const auto readsOfTheFile = [&](int looks) {
        const int before = reads.count;
        for (int i = 0; i < looks; ++i)
            EXPECT_EQ(AppConfigUtil::appConfig()->resultDisplayMode, AppConfigVo::RESULT_DISPLAY_MODE_CODE);
        return reads.count - before;
    };

    Database other;
    other.open(app.databasePath());
    other.execute("BEGIN EXCLUSIVE");
    // The first look tries the file and finds it held; the other nine are served with the row last
    // read. Once the pause is over, one look in the next ten tries again.
    EXPECT_EQ(readsOfTheFile(10), 1);
    app.wait(AppConfigUtil::PAUSE_WHILE_HELD);
    EXPECT_EQ(readsOfTheFile(10), 1);
    other.execute("COMMIT");
    // The last failed read opened another pause, which has to run out first. After that each look
    // reads the file again, so three looks make three reads.
    app.wait(AppConfigUtil::PAUSE_WHILE_HELD);
    EXPECT_EQ(readsOfTheFile(3), 3);
}

TEST(Store, SearchGivesTheNewestHundredThatMatch)
{
    AppDriver app;
    const auto teacher = app.seed();
    app.database().transaction([&] {
        for (const char* name : {"王小明", "O'Ne", "小明明"})
            app.addReport(name, teacher);
        for (int i = 0; i < 110; ++i)
            app.addReport(QString("学生%1").arg(i), teacher);
    });
    // Makes the report entered first the newest by date, which tells order by date from order by
    // id: it leads the list, and the report entered last, 学生109, comes next. 113 reports match the
    // empty text, of which 100 are given.
    app.sql("UPDATE test_results SET created_at = '2025-01-01T00:00:00.000Z' WHERE id = 1");
    app.start();
    const QStringList all = found(app, "");
    EXPECT_EQ(all.size(), 100);
    EXPECT_EQ(all.first(2), (QStringList{"王小明", "学生109"}));
    EXPECT_EQ(found(app, "小明"), (QStringList{"王小明", "小明明"}));
    EXPECT_EQ(found(app, "o'n"), QStringList{"O'Ne"});
    // The underscore acts as a wildcard for one character, as in SQL LIKE, so it stands for 小
    // here.
    EXPECT_EQ(found(app, "王_明"), QStringList{"王小明"});
    // The text is only looked for. Were it read as part of the statement, its condition would hold
    // for every row and give names.
    EXPECT_EQ(found(app, "' OR 1=1 --"), QStringList());
}

TEST(Store, AnOlderFileGainsItsColumnsAndKeepsItsRows)
{
    AppDriver app;
    const auto leaver = app.seed();
    const auto heir = app.addTeacher("李老师");
    app.addReport("小明", leaver);
    // Strips the file to an older shape before the start. Deleting with an heir, counting unsent
    // reports and reading the settings work afterwards only if starting has put the columns and
    // the table back.
    for (const char* change :
         {"ALTER TABLE test_results DROP report_transfer_times", "ALTER TABLE test_results DROP emailed",
          "ALTER TABLE users DROP marked_for_deletion", "DROP TABLE AppConfig"})
        app.sql(change);
    app.start();
    EXPECT_EQ(app.store().numberOfUsers(), 2);
    EXPECT_EQ(ask(app, N::TEACHER_DELETE, {leaver, heir}), "done");
    EXPECT_EQ(app.store().numberOfReportsNotSent(), 1);
    EXPECT_EQ(app.store().findTestResultByStudentName("小明").at(0)->userNameForDisplay(), "李老师(转)");
    EXPECT_NE(AppConfigUtil::appConfig(), nullptr);
}

/// Notes whether settings are offered or stored while the database is being announced.
class SettingsWatcher final : public Mediator {
public:
    SettingsWatcher() : Mediator("settings watcher")
    {
        // Runs while the notice is being delivered, so the two flags keep the state of that
        // moment.
        listen(LocalDataNfts::DB_SETUP_DONE, {this, [this] {
                                                  offered = AppConfigUtil::appConfig() != nullptr;
                                                  stored = LocalDbProxy::of(facade()).appConfig() != nullptr;
                                              }});
    }

    // Both flags begin as true so that a notice that never arrives fails the test, which expects
    // false.
    bool offered = true;
    bool stored = true;
};

TEST(Store, MakesTheSettingsRowOnceTheDatabaseHasBeenAnnounced)
{
    AppDriver app;
    const auto watcher = std::make_shared<SettingsWatcher>();
    app.facade().registerMediator(watcher);
    app.start();
    EXPECT_FALSE(watcher->offered || watcher->stored);
    EXPECT_EQ(AppConfigUtil::appConfig()->resultDisplayMode, AppConfigVo::RESULT_DISPLAY_MODE_DESCRIPTION);
}

TEST(Store, TheFirstTimeFileIsEmptyAndLacksNoColumn)
{
    AppDriver app;
    const auto schema = [&] { return app.sql("SELECT sql FROM sqlite_master").rows; };
    // Taken before the start. The equal text at the end shows that starting altered no table, so a
    // new file already has the columns that an older one gains.
    const auto shipped = schema();
    app.start();
    EXPECT_TRUE(app.store().findTestResultByStudentName("").empty());
    EXPECT_EQ(app.store().numberOfUsers(), 0);
    EXPECT_EQ(schema(), shipped);
}

}
}
