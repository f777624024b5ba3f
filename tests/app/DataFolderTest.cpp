#include "app_driver/AppDriver.h"
#include "support/RunningCopy.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace oru::test {
namespace {

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

/// Sets the umask for as long as it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : _before(::umask(mask)) {}
    ~Umask() { ::umask(_before); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t _before;
};

QString folderOf(const AppDriver& app)
{
    return QFileInfo(app.databasePath()).path();
}

// Two copies on one file would each keep their own view of the school and take the file from each other.
TEST(DataFolder, AStartOnAFolderThatACopyRunsOnBringsThatCopyToTheFrontAndTouchesNothing)
{
    AppDriver app;
    QDir().mkpath(folderOf(app));
    RunningCopy running;
    ASSERT_EQ(running.claim(folderOf(app)), "held");
    app.launch();
    app.wait(5s);
    EXPECT_TRUE(app.host.hasQuit);
    EXPECT_FALSE(app.isShown("assessmentStart"));
    EXPECT_FALSE(QFile::exists(app.databasePath()));
    EXPECT_EQ(running.letGo(), 1);
    EXPECT_TRUE(app.host.endingWords.isEmpty());
}

// Here a copy of an older version, which listens where this one does not ask. It is tried for a few seconds.
TEST(DataFolder, AStartOnAFolderWhoseCopyDoesNotAnswerEndsAndSaysWhy)
{
    AppDriver app;
    QDir().mkpath(folderOf(app));
    RunningCopy older;
    ASSERT_TRUE(older.lockAsAnOlderVersion(folderOf(app)));
    app.launch();
    app.wait(5s);
    EXPECT_TRUE(app.host.hasQuit);
    EXPECT_FALSE(QFile::exists(app.databasePath()));
    ASSERT_EQ(app.host.endingWords.size(), 1);
    EXPECT_TRUE(app.host.endingWords[0].contains(QFileInfo(folderOf(app)).canonicalFilePath()));
}

TEST(DataFolder, AStartAfterACopyWasKilledRuns)
{
    AppDriver app;
    QDir().mkpath(folderOf(app));
    RunningCopy killed;
    ASSERT_EQ(killed.claim(folderOf(app)), "held");
    killed.kill();
    app.start();
    EXPECT_TRUE(app.isShown("assessmentStart"));
    RunningCopy later;
    EXPECT_EQ(later.claim(folderOf(app), 300ms), "handed over");
    EXPECT_EQ(app.host.timesBroughtToFront, 1);
}

// A second user of the computer can neither read the children's names nor hold the file against the teacher.
TEST(DataFolder, IsKeptToTheUserWhateverTheUmask)
{
    const Umask usual(022);
    for (const bool isFirstStart : {true, false}) {
        SCOPED_TRACE(isFirstStart);
        AppDriver app;
        if (!isFirstStart) {
            app.seed();
            app.database().close();
            QFile(folderOf(app) + "/.oru.lock").open(QIODevice::WriteOnly);
            for (const QString& file : {app.databasePath(), folderOf(app) + "/.oru.lock"})
                ::chmod(QFile::encodeName(file).constData(), 0644);
            ::chmod(QFile::encodeName(folderOf(app)).constData(), 0755);
        }
        app.start();
        EXPECT_EQ(modeOf(folderOf(app)), 0700u);
        EXPECT_EQ(modeOf(app.databasePath()), 0600u);
        EXPECT_EQ(modeOf(folderOf(app) + "/.oru.lock"), 0600u);
        EXPECT_TRUE(app.hasLogged("was open to other users (0755); narrowed to 0700"));
        EXPECT_EQ(app.hasLogged("oru.db was open to other users (0644); narrowed to 0600"), !isFirstStart);
    }
}

}
}
