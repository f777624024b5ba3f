#include "app_driver/AppDriver.h"
#include "core/notifications/InternalNfts.h"

namespace oru::test {
namespace {

using namespace core;
using Answer = TestServer::Answer;
using N = InternalNfts;

// A slow server is waited for until its idle time-out and no longer, and nonsense is a failure; the report stays
// unsent unless the server said "ok" in time, and nothing is answered twice.
TEST(SlowServer, IsWaitedForUntilTheTimeOutAndNonsenseFails)
{
    struct Case {
        const char* name = nullptr;
        Answer answer;
        bool isSent = false;
    };
    const Case cases[] = {
        {"slow but in time", {.body = R"({"status": "ok"})", .delay = 19s}, true},
        {"too slow", {.body = R"({"status": "ok"})", .delay = 21s}, false},
        {"binary noise", {.body = QByteArray("\x00\xff\x7f{\"status\"", 11)}, false},
        {"an error page", {.body = "<h1>502 Bad Gateway</h1>", .status = 502}, false},
        {"cut off", {.body = R"({"status": "o)", .manner = Answer::CutOff}, false},
        {"a list", {.body = R"([{"status": "ok"}])"}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AppDriver app;
        const auto report = app.addReport("小明", app.seed());
        app.start();
        app.server.answer(app.REPORT_PATH, test.answer);
        const auto& successes = app.hear(N::REPORT_DELIVERY_SUCCESS);
        const auto& failures = app.hear(N::REPORT_DELIVERY_FAILURE);
        app.facade().send(N::DELIVER_REPORT, {{report}});
        app.wait(60s);
        EXPECT_EQ(successes.count(), test.isSent ? 1 : 0);
        EXPECT_EQ(failures.count(), test.isSent ? 0 : 1);
        EXPECT_EQ(app.store().numberOfReportsNotSent(), test.isSent ? 0 : 1);
    }
}

}
}
