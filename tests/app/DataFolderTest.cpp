#include "app_driver/AppDriver.h"
#include "support/RunningCopy.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace oru::test {
namespace {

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

// Two copies on one file would each keep their own view of the school and take the file from each other. A copy of an
// older version listens where this one does not ask, so it is tried for a few seconds and then the start ends.
TEST(DataFolder, AStartRunsOnlyWhereNoLiveCopyHoldsTheFolderAndTouchesNothingElse)
{
    enum Other { Answers, IsOfAnOlderVersion, WasKilled };
    for (const Other other : {Answers, IsOfAnOlderVersion, WasKilled}) {
        SCOPED_TRACE(int(other));
        AppDriver app;
        const QString folder = folderOf(app);
        QDir().mkpath(folder);
        RunningCopy copy;
        if (other == IsOfAnOlderVersion)
            ASSERT_TRUE(copy.lockAsAnOlderVersion(folder));
        else
            ASSERT_EQ(copy.claim(folder), "held");
        if (other == WasKilled)
            copy.kill();
        app.launch();
        app.wait(5s);
        const bool runs = other == WasKilled;
        EXPECT_EQ(app.host.hasQuit, !runs);
        EXPECT_EQ(app.isShown("assessmentStart"), runs);
        EXPECT_EQ(QFile::exists(app.databasePath()), runs);
        EXPECT_EQ(app.host.endingWords.size(), other == IsOfAnOlderVersion ? 1 : 0);
        if (other == IsOfAnOlderVersion) {
            EXPECT_TRUE(app.host.endingWords.value(0).contains(QFileInfo(folder).canonicalFilePath()));
        }
        if (other == Answers) {
            EXPECT_EQ(copy.letGo(), 1);
        }
        if (runs) {
            RunningCopy later;
            EXPECT_EQ(later.claim(folder, 300ms), "handed over");
            EXPECT_EQ(app.host.timesBroughtToFront, 1);
        }
    }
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
        EXPECT_EQ(TestHome::modeOf(folderOf(app)), 0700u);
        EXPECT_EQ(TestHome::modeOf(app.databasePath()), 0600u);
        EXPECT_EQ(TestHome::modeOf(folderOf(app) + "/.oru.lock"), 0600u);
        EXPECT_TRUE(app.hasLogged("was open to other users (0755); narrowed to 0700"));
        EXPECT_EQ(app.hasLogged("oru.db was open to other users (0644); narrowed to 0600"), !isFirstStart);
    }
}

}
}
