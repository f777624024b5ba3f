/*
 * Sends requests to servers run by the test and checks what arrives there, what the caller hears
 * and when. Times are read from the test clock, so waits of 20 or 90 seconds are steps of that
 * clock, and an answer is compared together with its delay. The servers' manner of answering is
 * set by path and may be changed while a monitor is running, which is how a connection is lost and
 * regained.
 */
#include "runtime/http/ReachabilityMonitor.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

namespace oru::test {
namespace {

using Answer = TestServer::Answer;

TEST(HttpClient, FormFieldsArriveUnchanged)
{
    TestApp app;
    TestServer server;
    HttpClient client;
    // Space, plus, ampersand, equals and percent all have a meaning in form encoding. "%41" would
    // arrive as "A" if its percent sign were not encoded.
    const QString awkward = "张三 a+b&c=d 100% %41";
    client.send({.url = server.url("/send"), .form = FormFields{{"名", awkward}, {"empty", ""}}}, {});
    app.wait();
    const auto request = server.requestsTo("/send").at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.form(), (QMap<QString, QString>{{"名", awkward}, {"empty", ""}}));
}

TEST(HttpClient, AnswersEachRequestOnce)
{
    TestApp app;
    TestServer server;
    TestServer down;
    down.setUp(false);
    server.answer("/ok", {"fine"});
    server.answer("/error", {"sorry", 500});
    server.answer("/cut", {.body = "fi", .manner = Answer::CutOff});
    server.answer("/silent", {.manner = Answer::Silent});
    // A server in trouble may still send a body that reads like success.
    const struct {
        QString url;
        bool anyStatus;
        QString outcome;
        Millis delay;
    } cases[] = {
        {server.url("/ok"), false, "fine", 0s},       {server.url("/error"), false, "HTTP status 500", 0s},
        {server.url("/error"), true, "sorry", 0s},    {server.url("/cut"), false, "failed", 0s},
        {server.url("/silent"), false, "failed", 5s}, {down.url(), false, "failed", 0s},
        {"file:///etc/hosts", false, "failed", 0s},
    };
    for (const auto& [url, anyStatus, outcome, delay] : cases) {
        HttpClient client;
        const Millis start = Clock::instance().now();
        std::vector<std::pair<QString, Millis>> answers;
        const auto note = [&](const HttpResult& result) {
            QString seen = result.body;
            // A status is kept word for word; other failures become "failed", as only the fact and
            // the time matter.
            if (const auto& failure = result.transportError)
                seen = failure->startsWith("HTTP status") ? *failure : "failed";
            answers.emplace_back(seen, Clock::instance().now() - start);
        };
        client.send({.url = url, .idleTimeout = 5s, .anyStatus = anyStatus}, {&app, note});
        // Waits well past the idle time-out of 5 s, so a second answer to the same request would
        // be caught.
        app.wait(20s);
        EXPECT_THAT(answers, testing::ElementsAre(std::pair(outcome, delay))) << url;
    }

    auto dropped = std::make_unique<HttpClient>();
    dropped->send({.url = server.url("/silent"), .idleTimeout = 5s}, {&app, [] { FAIL(); }});
    app.wait(1s);
    // Dropped after 1 s, before the time-out at 5 s. The callback must stay silent from then on,
    // also while the clock passes that point.
    dropped.reset();
    app.wait(20s);
}

// Every byte restarts the idle time-out, so only the deadline ends it: at the caller's, or by default after a minute.
TEST(HttpClient, CutsOffATricklingServerAtTheDeadline)
{
    TestApp app;
    TestServer server;
    // A byte comes after 2 s, sooner than the 5 s of silence that would end the request.
    server.answer("/trickle", {.body = "{\"status\": \"ok\"", .manner = Answer::Trickle, .delay = 2s});
    const std::pair<std::optional<Millis>, Millis> cases[] = {{8s, 8s}, {{}, 60s}};
    for (const auto& [deadline, end] : cases) {
        HttpClient client;
        HttpRequest request{.url = server.url("/trickle"), .idleTimeout = 5s};
        // Without a value the field is left untouched, so that the default of 60 s is what gets
        // tested.
        if (deadline)
            request.deadline = *deadline;
        const Millis start = Clock::instance().now();
        std::vector<std::pair<QString, Millis>> answers;
        client.send(request, {&app, [&](const HttpResult& result) {
                                  answers.emplace_back(result.transportError.value_or("answered"),
                                                       Clock::instance().now() - start);
                              }});
        app.wait(90s);
        EXPECT_THAT(answers, testing::ElementsAre(std::pair(QString("deadline passed"), end)));
    }
}

TEST(ReachabilityMonitor, ReportsEachChangeAndNoticesAReturnWithin15Seconds)
{
    TestApp app;
    TestServer server;
    ReachabilityMonitor monitor(server.url("/"));
    QList<bool> reports;
    monitor.addEventListener(ReachabilityMonitor::STATUS, {&app, [&] { reports.append(monitor.available()); }});
    monitor.start();
    app.wait(70s);
    server.answer("/", {.manner = Answer::Silent});
    app.wait(34s); // a probe has just gone into the void
    // The server is back while the last probe still hangs unanswered; the monitor may not wait for
    // that one before it notices.
    server.answer("/", {});
    app.wait(15s);
    // Probes that find no change add nothing: the 70 good seconds give a single true.
    EXPECT_THAT(reports, testing::ElementsAre(true, false, true));
}

}
}
