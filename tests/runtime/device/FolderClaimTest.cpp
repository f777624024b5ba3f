#include "runtime/device/FolderClaim.h"

#include "support/TestApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace oru::test {
namespace {

struct FolderClaimTest : testing::Test {
    TestApp app;
    QString folder = app.host.folders().user;
};

TEST_F(FolderClaimTest, ALaterCopyHandsOverToTheHolderUntilTheHolderIsGone)
{
    int handovers = 0;
    auto first = std::make_unique<FolderClaim>(folder);
    first->onHandover = [&] { ++handovers; };
    ASSERT_TRUE(first->claim());

    FolderClaim second(folder);
    EXPECT_FALSE(second.claim());
    for (QDeadlineTimer limit(5000); handovers == 0 && !limit.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(handovers, 1);

    FolderClaim elsewhere(folder + "/other");
    QDir().mkpath(folder + "/other");
    EXPECT_TRUE(elsewhere.claim());

    first.reset();
    EXPECT_TRUE(second.claim());
}

TEST_F(FolderClaimTest, TheLockOfAKilledCopyIsTakenOver)
{
    const pid_t child = fork();
    if (child == 0) {
        // Ends as a killed copy would: without letting go.
        FolderClaim killed(folder);
        _exit(killed.claim() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(folder + "/.oru.lock"));

    FolderClaim next(folder);
    EXPECT_TRUE(next.claim());
}

// As in a folder that takes no writes, where a lock left by a killed copy cannot be cleared away.
TEST_F(FolderClaimTest, ALockThatNoRunningCopyAnswersForDoesNotStopTheStart)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(folder + "/.oru.lock");
        const char locked = lock.tryLock(0) ? 'y' : 'n';
        [[maybe_unused]] const auto written = write(ready[1], &locked, 1);
        pause();
        _exit(0);
    }
    char locked = 0;
    ASSERT_EQ(read(ready[0], &locked, 1), 1);
    EXPECT_EQ(locked, 'y');

    FolderClaim next(folder);
    EXPECT_TRUE(next.claim());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}
}
