#include "runtime/device/FolderClaim.h"

#include "runtime/db/Database.h"
#include "support/RunningCopy.h"
#include "support/TestApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <sys/stat.h>
#include <sys/types.h>
#include <utime.h>

namespace oru::test {
namespace {

using Outcome = FolderClaim::Outcome;

constexpr std::chrono::milliseconds SHORT{300};

struct FolderClaimTest : testing::Test {
    TestApp app;
    QString folder = app.host.folders().user + "/oru";

    FolderClaimTest() { QDir().mkpath(folder); }
};

// Each round sets off every copy at one moment, as a teacher who double-clicks twice or a launcher that starts two.
// The holder of each round lets go at its end, so that every round is won anew, on the lock and the socket left over.
TEST_F(FolderClaimTest, OfCopiesSetOffTogetherExactlyOneHoldsAndTheOthersHandOverToIt)
{
    QFile::link(folder, app.host.folders().user + "/spelled-otherwise");
    // Two spellings of one folder, to which HOME=/x and HOME=a link to /x lead.
    const QString spellings[] = {folder, app.host.folders().user + "/spelled-otherwise"};
    constexpr int COPIES = 4;
    constexpr int ROUNDS = 100;
    std::vector<std::unique_ptr<RunningCopy>> copies(COPIES);
    for (auto& copy : copies)
        copy = std::make_unique<RunningCopy>();
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < COPIES; ++i)
            copies[i]->startClaim(spellings[i % 2]);
        int held = 0;
        int handedOver = 0;
        RunningCopy* holder = nullptr;
        for (const auto& copy : copies) {
            const QString outcome = copy->outcome();
            held += outcome == "held";
            handedOver += outcome == "handed over";
            if (outcome == "held")
                holder = copy.get();
        }
        ASSERT_EQ(held, 1);
        ASSERT_EQ(handedOver, COPIES - 1);
        EXPECT_EQ(holder->letGo(), COPIES - 1);
    }
}

TEST_F(FolderClaimTest, ACopyThatIsKilledLetsGoAndTheNextOneHolds)
{
    for (int round = 0; round < 5; ++round) {
        RunningCopy killed;
        ASSERT_EQ(killed.claim(folder), "held");
        FolderClaim meanwhile(folder);
        EXPECT_EQ(meanwhile.claim(SHORT), Outcome::HandedOver);
        killed.kill();
        FolderClaim next(folder);
        EXPECT_EQ(next.claim(SHORT), Outcome::Held);
    }
}

// A lock file from before, which names a process that is alive and has the program's name: a copy on another data
// folder, or a number that the system gave again. Only a lock that is held holds.
TEST_F(FolderClaimTest, ALockFileNamingALiveCopyThatDoesNotHoldItStopsNobody)
{
    const QString otherFolder = app.host.folders().user + "/elsewhere";
    QDir().mkpath(otherFolder);
    RunningCopy elsewhere;
    ASSERT_EQ(elsewhere.claim(otherFolder), "held");
    QFile left(folder + "/.oru.lock");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(QByteArray::number(elsewhere.pid()) + '\n' +
               QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n');
    left.close();

    FolderClaim next(folder);
    ASSERT_EQ(next.claim(SHORT), Outcome::Held);
    // And it holds for real: the copy after it hands over, here as in a process of its own.
    RunningCopy later;
    EXPECT_EQ(later.claim(folder, SHORT), "handed over");
    FolderClaim inThisProcess(folder);
    EXPECT_EQ(inThisProcess.claim(SHORT), Outcome::Unanswered);
}

// What the zero stale-lock time of QLockFile was for: a copy that has run all day keeps its folder.
TEST_F(FolderClaimTest, AHoldOfAnyAgeIsNeverTakenOver)
{
    RunningCopy allDay;
    ASSERT_EQ(allDay.claim(folder), "held");
    const utimbuf yesterday{.actime = std::time(nullptr) - 86'400, .modtime = std::time(nullptr) - 86'400};
    ASSERT_EQ(::utime(QFile::encodeName(folder + "/.oru.lock").constData(), &yesterday), 0);
    QLockFile asQtWould(folder + "/.oru.lock");
    EXPECT_FALSE(asQtWould.tryLock(0));

    FolderClaim later(folder);
    EXPECT_EQ(later.claim(SHORT), Outcome::HandedOver);
    EXPECT_EQ(allDay.letGo(), 1);
    EXPECT_EQ(later.claim(SHORT), Outcome::Held);
}

// A copy that does not answer (here one of an older version, which listens elsewhere) keeps the folder: the later
// copy tries for a while and then ends, never running beside it.
TEST_F(FolderClaimTest, AHolderThatDoesNotAnswerIsWaitedForAWhileAndNeverRunBeside)
{
    QFile::remove(folder + "/.oru.lock");
    RunningCopy older;
    ASSERT_TRUE(older.lockAsAnOlderVersion(folder));
    FolderClaim later(folder);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(later.claim(SHORT), Outcome::Unanswered);
    EXPECT_GE(std::chrono::steady_clock::now() - began, SHORT);
    EXPECT_FALSE(later.isHeld());
    older.kill();
    EXPECT_EQ(later.claim(SHORT), Outcome::Held);
}

// The socket lies where only this user reaches it. A name that another user made first elsewhere is never asked.
TEST_F(FolderClaimTest, TheHandOverGoesThroughTheFolderItself)
{
    FolderClaim holder(folder);
    ASSERT_EQ(holder.claim(SHORT), Outcome::Held);
    const QFileInfo socket(folder + "/.oru.sock");
    EXPECT_TRUE(socket.exists());
    EXPECT_EQ(TestHome::modeOf(folder), 0700u);
    EXPECT_EQ(holder.folder(), QFileInfo(folder).canonicalFilePath());
}

TEST_F(FolderClaimTest, AFolderWhosePathIsTooLongForASocketHandsOverThroughTheUsersRuntimeFolder)
{
    QString deep = folder;
    while (deep.size() < 120)
        deep += "/deeper";
    QDir().mkpath(deep);
    FolderClaim holder(deep);
    ASSERT_EQ(holder.claim(SHORT), Outcome::Held);
    EXPECT_FALSE(QFile::exists(deep + "/.oru.sock"));
    RunningCopy later;
    EXPECT_EQ(later.claim(deep, SHORT), "handed over");
}

TEST_F(FolderClaimTest, KeepsTheFolderAndTheLockToTheUserWhateverTheUmask)
{
    const mode_t before = ::umask(0);
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    QFile lock(folder + "/.oru.lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    ::chmod(QFile::encodeName(lock.fileName()).constData(), 0666);
    FolderClaim claim(folder);
    ASSERT_EQ(claim.claim(SHORT), Outcome::Held);
    ::umask(before);
    EXPECT_EQ(TestHome::modeOf(folder), 0700u);
    EXPECT_EQ(TestHome::modeOf(lock.fileName()), 0600u);
    EXPECT_TRUE(app.hasLogged("was open to other users (0777); narrowed to 0700"));
    EXPECT_TRUE(app.hasLogged("was open to other users (0666); narrowed to 0600"));
}

TEST_F(FolderClaimTest, AFolderThatTakesNoLockIsNamed)
{
    const QString file = app.host.folders().user + "/a-file";
    QFile(file).open(QIODevice::WriteOnly);
    try {
        FolderClaim(file).claim(SHORT);
        ADD_FAILURE() << "claimed a file";
    } catch (const DatabaseNotWritableError& error) {
        EXPECT_EQ(error.file(), file);
    }
    QDir().mkpath(folder + "/.oru.lock");
    try {
        FolderClaim(folder).claim(SHORT);
        ADD_FAILURE() << "claimed a folder whose lock is a folder";
    } catch (const DatabaseNotWritableError& error) {
        EXPECT_EQ(error.file(), QFileInfo(folder).canonicalFilePath() + "/.oru.lock");
    }
}

}
}
