/*
 * Sends the notifications that start a delivery, a version check or an upload, and lets the test
 * server answer. The checks then cover three sides: the form that the server received, the
 * notifications that came back, and what the store and the log hold afterwards. Recordings from
 * hear() are set up before the send whose answers they are to catch. Time is the application's own
 * and moves on with wait() and waitUntil().
 */
#include "app_driver/AppDriver.h"
#include "core/notifications/AlertNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LoadingNfts.h"
#include "runtime/base/Json.h"

namespace oru::test {
namespace {

using namespace core;
using N = InternalNfts;
using Answer = TestServer::Answer;

// Each value of the posted form is itself a JSON text, so it is parsed before a test looks inside.
QJsonValue field(const TestServer::Request& request, const QString& name)
{
    return parseJson(request.form().value(name).toUtf8());
}

// The details that AppDriver gives every student and teacher.
void expectNoPersonalDetailsLogged(const AppDriver& app, std::initializer_list<QString> names)
{
    for (const QString& detail : names)
        EXPECT_FALSE(app.hasLogged(detail)) << qPrintable(detail);
    for (const char* detail : {"李女士", "13900139000", "parent@example.com", "13800138000"})
        EXPECT_FALSE(app.hasLogged(detail)) << detail;
}

TEST(Delivery, PostsTheReportAndTheSchoolWithoutSecurityCodes)
{
    AppDriver app;
    const auto report = app.addReport("小明", app.seed());
    app.start();
    const auto& successes = app.hear(N::REPORT_DELIVERY_SUCCESS);
    // The body holds the results and whether the parent gets a copy. The type "asker" must come
    // back with the answer, so that the sender can tell its own.
    app.facade().send(N::DELIVER_REPORT, {{report}, true}, "asker");
    app.wait();

    const auto request = app.server.requestsTo(AppDriver::REPORT_PATH).at(0);
    EXPECT_EQ(request.form().keys(), (QStringList{"reportDeliveryVo", "school"}));
    EXPECT_EQ(field(request, "school").toObject().keys(), (QStringList{"address", "id", "name", "phone"}));
    EXPECT_EQ(field(request, "reportDeliveryVo")["doesCcStudent"], true);
    const QJsonValue sent = field(request, "reportDeliveryVo")["testResults"][0];
    // The full list of keys is compared, so a property that is added to a record shows up here
    // before it goes out to the server unnoticed.
    EXPECT_EQ(sent.toObject().keys().join(' '),
              "createdAt createdAtStr emailed id levelResult reportTransferTimes resultDesc resultDisplayMode "
              "resultLevelCode "
              "resultLevelName startLevel startLevelStr student studentCName suggestedLevelDescription "
              "suggestedLevelShortDescription uploaded user user_id_fk");
    EXPECT_EQ(sent["student"].toObject().keys().join(' '),
              "birthYear cname email grade id isMale parentName phone user");
    EXPECT_EQ(sent["user"].toObject().keys().join(' '), "cellPhone email id markedForDeletion name password");
    EXPECT_EQ(sent["createdAtStr"], "2024/5/06");
    // The key stays in the form with an empty value, both for the teacher of the result and for
    // the teacher within the student.
    EXPECT_EQ(sent["user"]["password"], "");
    EXPECT_EQ(sent["student"]["user"]["password"], "");
    EXPECT_FALSE(app.hasLogged("md5|"));
    // The log names results by their id, never by the student.
    EXPECT_TRUE(app.hasLogged(QString("sendReport: results %1, copy to the parent: true").arg(report->id)));
    expectNoPersonalDetailsLogged(app, {"小明"});

    EXPECT_THAT(successes.bodies, testing::ElementsAre(TestResults{report}));
    EXPECT_EQ(successes.types, QStringList{"asker"});
    EXPECT_TRUE(report->emailed);
    EXPECT_EQ(app.store().numberOfReportsNotSent(), 0);
}

TEST(Delivery, EachFailureIsAnsweredOnceAndLeavesTheReportUnsent)
{
    // What is set up before the send, how many whole seconds pass until the failure, and whether
    // the failure is reported as being offline.
    struct Case {
        const char* name;
        void (*arrange)(AppDriver&);
        Millis delay{};
        bool isOffline = false;
    };
    // The status must be "ok" in small letters, and even that does not count with a status code of
    // 500. A server that stays silent is given up after 20 seconds. "Refused" and "offline" both
    // take the server down, but only the second waits 31 seconds, long enough for the application
    // to have noticed before the send.
    const Case cases[] = {
        {"another status", [](AppDriver& app) { app.server.answer(app.REPORT_PATH, {R"({"status": "OK"})"}); }},
        {"server error",
         [](AppDriver& app) {
             app.server.answer(app.REPORT_PATH, {R"({"status": "ok"})", 500});
         }},
        {"not JSON", [](AppDriver& app) { app.server.answer(app.REPORT_PATH, {"<html>"}); }},
        {"refused", [](AppDriver& app) { app.server.setUp(false); }},
        {"silent", [](AppDriver& app) { app.server.answer(app.REPORT_PATH, {.manner = Answer::Silent}); }, 20s},
        {"unknown display mode", [](AppDriver& app) { app.sql("UPDATE AppConfig SET result_display_mode = 7"); }},
        {"offline",
         [](AppDriver& app) {
             app.server.setUp(false);
             app.wait(31s);
         },
         0s, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new application for each case, so that no answer or offline state carries over to the
        // next.
        AppDriver app;
        const auto report = app.addReport("小明", app.seed());
        app.start();
        test.arrange(app);
        const auto& successes = app.hear(N::REPORT_DELIVERY_SUCCESS);
        const auto& failures = app.hear(N::REPORT_DELIVERY_FAILURE);
        const Millis sentAt = Clock::instance().now();
        app.facade().send(N::DELIVER_REPORT, {{report}}, "asker");
        app.waitUntil([&] { return failures.count() > 0; });
        // Rounded down to seconds, as the frames that pass before the answer add a little.
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(Clock::instance().now() - sentAt), test.delay);
        // Long enough for a second failure or a late success to show up in the counts below.
        app.wait(60s);
        // The one body is the offline flag, so this also proves that there was just one failure.
        EXPECT_EQ(failures.bodies, std::vector{test.isOffline});
        EXPECT_EQ(failures.types, QStringList{"asker"});
        EXPECT_EQ(successes.count(), 0);
        EXPECT_FALSE(report->emailed);
        EXPECT_EQ(app.store().numberOfReportsNotSent(), 1);
    }
}

// The e-mails are out once the server says so: the teacher must hear that, and the row must not offer another send.
TEST(Delivery, AnAcceptedReportThatCannotBeMarkedCountsAsSent)
{
    AppDriver app;
    const auto report = app.addReport("小明", app.seed());
    app.start();
    // Writes to the results now fail by a trigger, while the server still accepts the report.
    app.refuseWrites("test_results");
    const auto& successes = app.hear(N::REPORT_DELIVERY_SUCCESS);
    const auto& failures = app.hear(N::REPORT_DELIVERY_FAILURE);
    app.facade().send(N::DELIVER_REPORT, {{report}}, "asker");
    app.wait();

    EXPECT_EQ(successes.count(), 1);
    EXPECT_EQ(failures.count(), 0);
    EXPECT_TRUE(report->emailed);
    EXPECT_TRUE(app.hasLogged("cannot be marked sent"));
    EXPECT_TRUE(app.hasLogged("refused"));

    // The list shows the row unsent again, as the file has it: a send from it only tries the mark, until it holds.
    for (const bool writesRefused : {true, false}) {
        if (!writesRefused)
            app.sql("DROP TRIGGER refuse_test_results_UPDATE");
        // The report in memory is marked as sent, but the row is not. Reading it again gives a
        // result that looks unsent, as the list would show it.
        const auto reloaded = app.store().findTestResultByStudentName("小明");
        ASSERT_EQ(reloaded.size(), 1U);
        app.facade().send(N::DELIVER_REPORT, {reloaded}, "asker");
        app.wait();
        // One success came from the first send, so the counts go on to 2 and 3. The row itself is
        // marked only in the second round, once the trigger is gone.
        EXPECT_EQ(successes.count(), writesRefused ? 2 : 3);
        EXPECT_EQ(app.store().numberOfReportsNotSent(), writesRefused ? 1 : 0);
    }
    EXPECT_EQ(failures.count(), 0);
    // Three sends made a single post, so the parent gets no second e-mail.
    EXPECT_EQ(app.server.requestsTo(AppDriver::REPORT_PATH).size(), 1U);
}

TEST(VersionCheck, ShowsEachOutcomeOnceAndUnlocks)
{
    // The answer, the title and text of the alert, and the usage counter afterwards. The rows
    // share one application and depend on their order: the counter is 0 until an update is
    // offered, a second offer leaves it at 1, and so does the last answer, which names no version.
    // An empty description is replaced by a standard question.
    const std::tuple<Answer, QString, int> cases[] = {
        {{R"({"latestVersion": "1.0.0"})"}, "|您已经是最新版本了!", 0},
        {{R"({"latestVersion": "2.0.0"})", 500}, "版本更新检测|未检测到正确的网络连接！", 0},
        {{"nonsense"}, "版本更新检测|未检测到正确的网络连接！", 0},
        {{.manner = Answer::Silent}, "版本更新检测|未检测到正确的网络连接！", 0},
        {{R"({"latestVersion": "1.0.1", "versionDescription": ""})"}, "应用有更新|下载更新?", 1},
        {{R"({"latestVersion": "2.0.0", "versionDescription": "更快"})"}, "应用有更新|更快", 1},
        {{"{}"}, "|您已经是最新版本了!", 1},
    };
    AppDriver app;
    app.start();
    const auto& setups = app.hear(N::APP_SETUP);
    for (const auto& [answer, shown, counter] : cases) {
        // Recorded anew in each round, so the counts of 1 below belong to this answer alone.
        const auto& alerts = app.hear(AlertNfts::SHOW_ALERT);
        const auto& unlocks = app.hear(LoadingNfts::TYPE_UNLOCK_SCREEN);
        const auto& ends = app.hear(N::CHECK_VERSION_DONE);
        app.server.answer(app.VERSION_PATH, answer);
        app.facade().send(N::CHECK_VERSION, {});
        // Enough for the silent server too, which this check gives up much sooner than a delivery
        // does.
        app.wait(5s);
        ASSERT_EQ(std::tuple(alerts.count(), unlocks.count(), ends.count()), std::tuple(1, 1, 1)) << shown;
        EXPECT_EQ(alerts.bodies[0].title + '|' + alerts.bodies[0].content, shown);
        EXPECT_EQ(app.store().appConfig()->usageSinceUpgradeWarning, counter);
    }
    // A check that is asked for later must not set up the application again.
    EXPECT_EQ(setups.count(), 0);
}

TEST(VersionCheck, OpensOnlyWebAddresses)
{
    AppDriver app;
    app.start();
    const auto& alerts = app.hear(AlertNfts::SHOW_ALERT);
    // Every answer offers an update, but only the last address is one that may be opened. For the
    // others, closing the alert must open nothing.
    for (const QByteArray url : {"file:///bin/sh", "javascript:alert(1)", "", "https://oru.example/app"}) {
        app.server.answer(app.VERSION_PATH, {R"({"latestVersion": "2.0.0", "appURL": ")" + url + "\"}"});
        app.facade().send(N::CHECK_VERSION, {});
        app.wait();
        // Confirms the alert of this round, which is the latest one recorded.
        alerts.bodies.back().onClose();
    }
    EXPECT_EQ(app.host.openedUrls, QStringList{"https://oru.example/app"});
}

TEST(Upload, SendsPendingResultsUntilTheServerAcceptsThem)
{
    AppDriver app(TABLET);
    const auto teacher = app.seed();
    app.addReport("小明", teacher);
    app.addReport("小红", teacher);
    app.start();
    const auto upload = [&](const QByteArray& reply) {
        app.server.answer(app.UPLOAD_PATH, {reply});
        app.facade().send(N::UPLOAD_TEST_RESULTS);
        app.wait();
    };
    // An answer that cannot be read leaves both results pending, so the next upload sends them
    // again.
    upload("nonsense");
    app.host.positionRequest.lock()->dispatchEvent(PositionEvent(31, 121));
    // The position 0, 0 is not taken over: the second request below still carries 31 and 121.
    app.host.positionRequest.lock()->dispatchEvent(PositionEvent(0, 0));
    upload(R"({"status": "ok"})");
    // Nothing is pending any more, so this one makes no request and the count below stays at 2.
    upload(R"({"status": "ok"})");

    const auto requests = app.server.requestsTo(app.UPLOAD_PATH);
    ASSERT_EQ(requests.size(), 2u);
    // The first upload went out before a position was known, so it has no "gps" key.
    EXPECT_EQ(requests[0].form().keys(), (QStringList{"school", "testResults", "users"}));
    EXPECT_EQ(requests[1].form()["gps"], R"({"latitude":31,"longitude":121})");
    EXPECT_EQ(field(requests[1], "testResults")[1]["student"]["cname"], "小红");
    // The upload spells this key "celLPhone", while a delivery spells it "cellPhone"; the server
    // receives them just so.
    EXPECT_EQ(field(requests[1], "testResults")[0]["user"]["celLPhone"], "13800138000");
    EXPECT_EQ(field(requests[1], "users")[0]["password"], "");
    EXPECT_TRUE(app.hasLogged("results 1,2, teachers 1, position known: true"));
    expectNoPersonalDetailsLogged(app, {"小明", "小红"});
}

}
}
