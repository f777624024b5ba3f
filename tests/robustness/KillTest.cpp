/*
 * Checks that work reported as stored survives a process being killed at a random moment. The test
 * starts its own executable again as a worker, told apart by an environment variable, and the
 * worker changes the database in an endless loop, printing a line after each success. The parent
 * kills it, reads the printed lines and compares them with the database left behind. That
 * database, with its journal, is handed to the next round's worker, so recovery and further work
 * are tested on the same data. Announcements add up over the rounds, and early ones are checked
 * again in later rounds.
 */
#include "app_driver/AppDriver.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/ReportNfts.h"
#include "robustness/Soak.h"
#include "runtime/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <random>
#include <set>

namespace oru::test {
namespace {

using namespace core;

// Its presence makes the process a worker, and its value is that worker's random seed.
constexpr auto WORKER = "ORU_KILL_WORKER";
constexpr auto CARRIED = "oru.db";
// SQLite's rollback journal lies beside the database under the same name plus this suffix, so the
// two must be copied and removed together.
constexpr auto JOURNAL = "-journal";

/// What a worker said it had done: only complete lines count, for each is printed once the work is stored.
struct Announced {
    std::set<int> saved;
    std::set<int> sent;
    std::set<int> deleted;
    QString database;
};

// Reads lines of a word and its values: "sent 4 7" adds 4 and 7 to the sent ids. Lines with other
// first words, such as the worker's "teacher" or the test framework's own output, are skipped.
Announced readAnnouncements(const QByteArray& output)
{
    Announced announced;
    QList<QByteArray> lines = output.split('\n');
    lines.removeLast(); // cut off by the kill, or empty
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.split(' ');
        const auto ids = [&](std::set<int>& into) {
            for (const QByteArray& word : words.sliced(1))
                into.insert(word.toInt());
        };
        if (words[0] == "saved")
            ids(announced.saved);
        else if (words[0] == "sent")
            ids(announced.sent);
        else if (words[0] == "deleted")
            ids(announced.deleted);
        else if (words[0] == "database")
            announced.database = QString::fromUtf8(words[1]);
    }
    return announced;
}

// To be called only after the store has confirmed the work. Standard output to a pipe is buffered,
// so without the flush a kill would swallow lines about work already done.
void print(const char* word, const std::vector<int>& ids)
{
    std::printf("%s", word);
    for (const int id : ids)
        std::printf(" %d", id);
    std::printf("\n");
    std::fflush(stdout);
}

/// Saves, sends and deletes teachers through the application, without end, and says what it has done.
[[noreturn]] void work(const QString& carried, std::uint32_t seed)
{
    AppDriver app;
    const QString path = app.databasePath();
    if (QFile::exists(carried)) {
        QDir().mkpath(QFileInfo(path).path());
        if (!QFile::copy(carried, path))
            throw Error("cannot take over " + carried);
        // Without its journal SQLite could not roll back a half-finished write. The copy simply
        // fails when the last kill left none.
        QFile::copy(carried + JOURNAL, path + JOURNAL);
    } else {
        app.seed();
        app.addTeacher("李老师");
        app.database().close();
    }
    const auto& saved = app.hear(ReportNfts::SAVE_REPORT_SUCCESS);
    const auto& sent = app.hear(InternalNfts::REPORT_DELIVERY_SUCCESS);
    app.start();
    // The parent waits for this line before its countdown to the kill, so it comes after the
    // start-up.
    std::printf("database %s\n", qPrintable(path));
    std::fflush(stdout);

    std::mt19937 random(seed);
    LocalDbProxy& store = app.store();
    for (int step = 0;; ++step) {
        // Read anew in each step, since earlier steps add and delete teachers.
        const auto teachers = store.findAllUsers();
        const auto anyTeacher = [&] { return teachers[random() % teachers.size()]; };
        // Cases 0 to 2 come up once in eight draws each; the other five draws save a report.
        switch (random() % 8) {
        case 0: {
            UserVo teacher;
            teacher.name = "赵老师";
            teacher.email = QString("t%1-%2@example.com").arg(seed).arg(step);
            teacher.cellPhone = "13800138000";
            teacher.setPassword(AppDriver::CODE);
            if (store.createUser(teacher).empty())
                print("teacher", {teacher.id});
            break;
        }
        case 1:
            // With a single teacher the search for a different heir below would never end.
            if (teachers.size() > 1) {
                const UserPtr victim = anyTeacher();
                UserPtr heir = anyTeacher();
                while (heir == victim)
                    heir = anyTeacher();
                if (store.deleteUser(*victim, *heir).empty())
                    print("deleted", {victim->id});
            }
            break;
        case 2: {
            const int before = sent.count();
            TestResults unsent;
            for (const auto& result : store.findTestResultByStudentName(""))
                if (!result->emailed && unsent.size() < 3)
                    unsent.push_back(result);
            if (unsent.empty())
                break;
            app.facade().send(InternalNfts::DELIVER_REPORT, {.testResults = unsent, .doesCcStudent = true});
            // Ends on success or once the loading sign is gone; in the latter case without a
            // success nothing is announced.
            app.waitUntil([&] { return sent.count() > before || !app.isShown("loadingMC"); });
            if (sent.count() > before) {
                std::vector<int> ids;
                for (const auto& result : sent.bodies.back())
                    ids.push_back(result->id);
                print("sent", ids);
            }
            break;
        }
        default: {
            const TestResultPtr report = AppDriver::unsavedReport(QString("学生%1").arg(step), anyTeacher());
            const int before = saved.count();
            app.facade().send(ReportNfts::SAVE_REPORT, report);
            if (saved.count() > before)
                print("saved", {saved.bodies.back()->id});
        }
        }
        app.wait(std::chrono::milliseconds(random() % 40));
    }
}

int count(Database& database, const QString& sql)
{
    return database.execute(sql).rows.at(0).at(0).toInt();
}

// An empty set gives an empty string; SQLite accepts "IN ()" and matches nothing, so the count of
// 0 equals the set's size.
QString idList(const std::set<int>& ids)
{
    QStringList list;
    for (const int id : ids)
        list.append(QString::number(id));
    return list.join(',');
}

TEST(Killed, WhileStoringLosesNothingThatWasAnnounced)
{
    const QString carried = qEnvironmentVariable("ORU_KILL_CARRIED");
    // A worker never gets past this call; what follows runs in the parent only.
    if (qEnvironmentVariableIsSet(WORKER))
        work(carried, qEnvironmentVariableIntValue(WORKER));

    const std::uint32_t seed = Soak::seed("kill test");
    const int rounds = Soak::stretch(3, 200);
    std::mt19937 random(seed);
    const QTemporaryDir folder;
    const QString kept = folder.filePath(CARRIED);
    // Grows over all rounds: a report announced in the first must still be found after the last.
    Announced ever;
    int journals = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(QString("round %1 of seed %2").arg(round).arg(seed).toStdString());
        const QTemporaryDir temporary;
        QProcess worker;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Drawn from the test's own generator, so the printed seed gives the workers the same
        // seeds again, though not the same timing.
        environment.insert(WORKER, QString::number(random()));
        environment.insert("ORU_KILL_CARRIED", kept);
        environment.insert("TMPDIR", temporary.path());
        worker.setProcessEnvironment(environment);
        worker.setProcessChannelMode(QProcess::SeparateChannels);
        worker.setStandardErrorFile(QProcess::nullDevice());
        worker.start("/proc/self/exe", {"--gtest_filter=Killed.WhileStoringLosesNothingThatWasAnnounced"});
        ASSERT_TRUE(worker.waitForStarted());

        QByteArray output;
        // Waits for a complete "database" line, since the path is needed even if the kill follows
        // at once.
        while (!output.contains("database ") || !output.endsWith('\n')) {
            ASSERT_TRUE(worker.waitForReadyRead(60'000)) << "the worker never started: " << output.toStdString();
            output += worker.readAllStandardOutput();
        }
        QThread::msleep(random() % 1500);
        // On Unix this is SIGKILL, which the worker can't catch: it gets no chance to finish a
        // write or tidy up its files.
        worker.kill();
        worker.waitForFinished();
        // Picks up lines printed between the last read and the kill.
        output += worker.readAllStandardOutput();

        const Announced announced = readAnnouncements(output);
        ever.saved.insert(announced.saved.begin(), announced.saved.end());
        ever.sent.insert(announced.sent.begin(), announced.sent.end());
        ever.deleted.insert(announced.deleted.begin(), announced.deleted.end());
        // Kept as the kill left it, journal and all, for the next worker to open.
        QFile::remove(kept);
        // QFile::copy does not overwrite, and an old journal beside a newer database could be
        // rolled back into it.
        QFile::remove(kept + JOURNAL);
        ASSERT_TRUE(QFile::copy(announced.database, kept));
        // A journal still present means that the kill struck during a write, so the copy's success
        // doubles as the count.
        journals += QFile::copy(announced.database + JOURNAL, kept + JOURNAL) ? 1 : 0;

        // Opening a database with a leftover journal rolls it back and changes the files, so the
        // checks use a second copy and the next worker gets the untouched one.
        const QString checked = folder.filePath("checked.db");
        QFile::remove(checked);
        QFile::remove(checked + JOURNAL);
        QFile::copy(kept, checked);
        QFile::copy(kept + JOURNAL, checked + JOURNAL);
        Database database;
        database.open(checked);
        ASSERT_EQ(database.execute("PRAGMA integrity_check").rows.at(0).at(0).toString(), "ok");
        EXPECT_EQ(count(database, "SELECT count(*) FROM test_results WHERE id IN (" + idList(ever.saved) + ")"),
                  int(ever.saved.size()));
        EXPECT_EQ(count(database,
                        "SELECT count(*) FROM test_results WHERE emailed = 1 AND id IN (" + idList(ever.sent) + ")"),
                  int(ever.sent.size()));
        // Deleted teachers keep their row and are only marked, so they are counted by the mark.
        EXPECT_EQ(count(database, "SELECT count(*) FROM users WHERE marked_for_deletion = 1 AND id IN (" +
                                      idList(ever.deleted) + ")"),
                  int(ever.deleted.size()));
        // Marking a teacher and passing the reports to the heir must take effect together: a kill
        // in between may not leave a report with a marked teacher.
        EXPECT_EQ(count(database, "SELECT count(*) FROM test_results r JOIN users u ON r.user_vo_id = u.id "
                                  "WHERE u.marked_for_deletion = 1"),
                  0);
        if (HasFailure())
            return;
    }
    std::printf("%d kills, %d in the middle of a write: %zu reports saved, %zu sent, %zu teachers deleted\n", rounds,
                journals, ever.saved.size(), ever.sent.size(), ever.deleted.size());
}

}
}
