/*
 * Checks that keepToOwner takes all rights to a path from everyone but its owner and logs this
 * only when something changed, and that opening a database narrows its file and journal in the
 * same way. The fixture sets a usual umask for the length of each test, so that new files start
 * out readable by others.
 */
#include "runtime/device/OwnerOnly.h"

#include "runtime/db/Database.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace oru::test {
namespace {

struct OwnerOnlyTest : testing::Test {
    // The umask belongs to the whole process, so the former one is put back at the end. As _before
    // is declared last, the app is already built when the umask changes.
    OwnerOnlyTest() : _before(::umask(022)) {}
    ~OwnerOnlyTest() override { ::umask(_before); }

    TestApp app;
    QString folder = app.host.folders().user;

private:
    mode_t _before;
};

TEST_F(OwnerOnlyTest, TakesAwayOnlyWhatOthersMayDo)
{
    // Rights are only taken away: the read-only file goes from 0444 to 0400 and does not gain a
    // right to write.
    const struct {
        const char* name;
        bool isFolder;
        mode_t before;
        mode_t after;
    } cases[] = {
        {"usual folder", true, 0755, 0700},    {"open folder", true, 0777, 0700},   {"usual file", false, 0644, 0600},
        {"read-only file", false, 0444, 0400}, {"private file", false, 0600, 0600},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QString path = folder + '/' + test.name;
        test.isFolder ? void(QDir().mkpath(path)) : void(QFile(path).open(QIODevice::WriteOnly));
        ::chmod(QFile::encodeName(path).constData(), test.before);
        keepToOwner(path);
        EXPECT_EQ(TestHome::modeOf(path), test.after);
        // The private file already has 0600, so nothing may be logged for it.
        EXPECT_EQ(app.hasLogged(path + " was open to other users"), test.before != test.after);
    }
    // A path that does not exist is passed over without an error.
    keepToOwner(folder + "/not there");
}

// SQLite makes the journal with the file's mode, and a file that SQLite makes itself with the umask's.
TEST_F(OwnerOnlyTest, ADatabaseAndItsJournalAreTheUsersAloneWhoeverMadeThem)
{
    const QString made = folder + "/made.db";
    const QString copied = folder + "/copied.db";
    {
        Database first;
        first.open(made);
    }
    QFile::copy(made, copied);
    ::chmod(QFile::encodeName(copied).constData(), 0644);
    for (const QString& path : {made, copied}) {
        SCOPED_TRACE(path.toStdString());
        Database database;
        database.open(path);
        EXPECT_EQ(TestHome::modeOf(path), 0600u);
        // The journal exists only while a transaction has changes that are not committed, so its
        // mode is read before the COMMIT.
        database.execute("BEGIN IMMEDIATE");
        database.execute("CREATE TABLE t (x)");
        database.execute("INSERT INTO t VALUES (zeroblob(100000))");
        ASSERT_TRUE(QFile::exists(path + "-journal"));
        EXPECT_EQ(TestHome::modeOf(path + "-journal"), 0600u);
        database.execute("COMMIT");
    }
}

}
}
