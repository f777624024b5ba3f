#include "app_driver/AppDriver.h"
#include "exercise/ExerciseConstants.h"
#include "quiz_driver/QuizRig.h"
#include "robustness/Damage.h"
#include "runtime/db/Database.h"

#include <QDir>
#include <QFile>

namespace oru::test {
namespace {

constexpr auto START_PAGE = "settingButtonCover";

int reportsIn(const QString& databasePath)
{
    Database database;
    database.open(databasePath);
    return database.execute("SELECT count(*) AS n FROM test_results").value(0, "n").toInt();
}

// Every file that the application reads at its start, broken in each way: it either starts as if nothing were wrong
// or names the file, and the reports stay as they were.
TEST(BrokenFile, AtTheStartIsNamedAndLosesNoReport)
{
    const QString files[] = {"oru-config.txt",   "oru-ui-config.txt", "oru-result-config.txt",
                             "oru-settings.txt", "oruskin.pak",       "migrations/firstTimeDb.db"};
    for (const QString& file : files) {
        for (const Damage damage : DAMAGES) {
            SCOPED_TRACE((file + ' ' + nameOf(damage)).toStdString());
            AppDriver app(TABLET);
            const bool isFirstStart = file.startsWith("migrations");
            const QString databasePath = app.databasePath();
            if (!isFirstStart) {
                app.addReport("小明", app.seed());
                app.database().close();
            }
            breakFile(app.home, file, damage);
            app.launch();
            app.wait(10s);
            const bool isNamed = app.findText(QFileInfo(file).fileName()) != nullptr;
            EXPECT_TRUE(isNamed || app.isShown(START_PAGE)) << app.shownTexts().join(" | ").toStdString();
            if (!isFirstStart) {
                EXPECT_EQ(reportsIn(databasePath), 1);
            } else if (isNamed) {
                // A damaged database stays for good, so none may be made from a damaged copy.
                EXPECT_FALSE(QFile::exists(databasePath));
            }
        }
    }
}

// A damaged database is named and left as it is, for whoever can rescue its reports.
TEST(BrokenFile, TheDatabaseIsNamedAndLeftAsItIs)
{
    for (const Damage damage : {Damage::CutOff, Damage::Garbled}) {
        SCOPED_TRACE(nameOf(damage));
        AppDriver app;
        const auto teacher = app.seed();
        app.database().transaction([&] {
            for (int i = 0; i < 200; ++i)
                app.addReport(QString("学生%1").arg(i), teacher);
        });
        app.database().close();
        QFile file(app.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (damage == Damage::CutOff) {
            bytes.truncate(bytes.size() / 2);
        } else {
            for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 4096; ++i)
                bytes[i] = char(bytes[i] ^ 0x5A);
        }
        file.resize(0);
        file.write(bytes);
        file.close();
        app.launch();
        app.wait(10s);
        EXPECT_TRUE(app.findText(QDir::toNativeSeparators(app.databasePath())))
            << app.shownTexts().join(" | ").toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == bytes);
    }
}

/// Plays whatever comes right until the run ends; false when it hangs.
bool playToTheEnd(QuizRig& rig)
{
    for (int exercise = 0; exercise < 100; ++exercise) {
        rig.waitUntil([&] { return Student::page() || !rig.reports.empty() || !rig.failures.empty(); });
        if (!rig.reports.empty() || !rig.failures.empty())
            return true;
        rig.student.answer(true);
    }
    return false;
}

// Every kind of file the quiz reads, broken in each way in every pack of the first level: the run never hangs and
// ends without a placement, with a failure that names the file.
TEST(BrokenFile, InTheQuizEndsTheRunAndIsNamed)
{
    const QString root = "exercise-resources/";
    const std::pair<QString, QString> kinds[] = {
        {"configuration", "quizapp.cfg"},           {"course", "exdata/db.cfg"},
        {"pack", "exdata/level0-*/pack.json"},      {"main skin", "skin/appskin.pak"},
        {"exercise skin", "skin/multi_choice.pak"},
    };
    for (const auto& [kind, pattern] : kinds) {
        for (const Damage damage : DAMAGES) {
            SCOPED_TRACE((kind + ' ' + nameOf(damage)).toStdString());
            QuizRig rig;
            const QStringList files = rig.home.find(root + pattern);
            ASSERT_FALSE(files.isEmpty());
            for (const QString& file : files)
                breakFile(rig.home, file, damage);
            rig.open();
            if (rig.quiz->isReady())
                rig.start(0);
            ASSERT_TRUE(playToTheEnd(rig)) << "the run never ends";
            ASSERT_EQ(rig.failures.size(), 1);
            EXPECT_THAT(rig.reports, testing::IsEmpty());
            const bool namesOne = std::ranges::any_of(
                files, [&](const QString& file) { return rig.failures[0].contains(QFileInfo(file).fileName()); });
            EXPECT_TRUE(namesOne) << rig.failures[0].toStdString();
        }
    }
}

// An exercise's picture or sound that cannot be used leaves its place empty or its button off, a page's or a button's
// sound is not heard, and the run goes on to a placement: it never hangs. A multiple choice without its pictures is
// answered blindly, as a child would. A missing file is logged as an error that names it.
TEST(BrokenFile, ThatOnlyAccompaniesIsLeftOutAndTheRunGoesOn)
{
    for (const QString pattern :
         {"exdata/level0-*/*.svg", "exdata/level0-*/*.mp3", "sound/page.mp3", "sound/s_btn.mp3"}) {
        for (const Damage damage : DAMAGES) {
            SCOPED_TRACE((pattern + ' ' + nameOf(damage)).toStdString());
            QuizRig rig;
            const QStringList files = rig.home.find("exercise-resources/" + pattern);
            ASSERT_FALSE(files.isEmpty());
            for (const QString& file : files)
                breakFile(rig.home, file, damage);
            rig.open();
            ASSERT_TRUE(rig.quiz->isReady());
            rig.start(0);
            for (int exercise = 0; exercise < 100 && rig.reports.empty() && rig.failures.empty(); ++exercise) {
                rig.waitUntil([&] { return Student::page() || !rig.reports.empty() || !rig.failures.empty(); });
                if (!Student::page())
                    break;
                if (const auto data = rig.student.waitForExercise();
                    data.show_form == exercise::ExerciseConstants::APPNAME_MULTIPLE_CHOICE) {
                    const auto page = Student::page();
                    rig.tap(page->child<Container>("select")->children().front());
                    rig.waitUntil([&] { return Student::page() != page; });
                } else {
                    rig.student.answer(true);
                }
            }
            EXPECT_THAT(rig.failures, testing::IsEmpty());
            EXPECT_EQ(rig.reports.size(), 1u);
            const auto namesOne = [&](const LogEntry& entry) {
                return entry.level == LogLevel::Error && std::ranges::any_of(files, [&](const QString& file) {
                           return entry.message.contains(QFileInfo(file).fileName());
                       });
            };
            if (damage == Damage::Missing) {
                EXPECT_TRUE(std::ranges::any_of(rig.log, namesOne));
            }
        }
    }
}

}
}
