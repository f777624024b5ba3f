/*
 * Launches the whole application on test devices and checks which pages, texts and notices come at
 * which moment, with sound, broken, slow or locked files and servers. A typical test builds a
 * driver, changes the home's files, the server's answers or the database, registers its listeners,
 * and only then launches and lets time pass. That order matters: a listener records from its
 * registration on, and the application meets the files as they are at its launch. Mediators such
 * as the step log sit on the application's own facade and so hear its notices in the order they go
 * out.
 */
#include "app/StartupWait.h"
#include "app_driver/AppDriver.h"
#include "core/constant/EmbedResourse.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/StartupNfts.h"
#include "runtime/assets/AssetFile.h"
#include "runtime/assets/AssetPreloader.h"
#include "runtime/base/Json.h"
#include "runtime/log/DebugConsole.h"
#include "runtime/skins/ClassSpace.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace oru::test {
namespace {

using namespace core;
using N = InternalNfts;

/// Loads the skin as a slow device would.
class SlowSkinWorker final : public AssetWorker {
public:
    explicit SlowSkinWorker(Millis delay) : _delay(delay) {}

    void load(const Asset& asset) override
    {
        // The skin is read and handed to complete only when the timer fires, so no result exists
        // before the delay is over. The asset is captured by copy because the reference may be
        // gone by then.
        _timer.start(_delay, {this, [this, asset] { complete(ClassSpace::instance().load(readAsset(asset.source))); }});
    }

private:
    Millis _delay;
    Timer _timer;
};

/// Writes down the steps of the start-up as they begin.
class StepLog final : public Mediator {
public:
    StepLog() : Mediator("steps")
    {
        note(StartupNfts::LOAD_MININUM_CONFIGS_DONE, "splash");
        note(AppNfts::INITIAL_SETUP, "shell");
        note(N::CHECK_VERSION, "check");
        note(N::APP_SETUP, "setup");
        note(N::SHOW_FIRST_USE_SETTING, "first use");
        note(N::SHOW_ASSEMENT_MAIN_PAGE, "start page");
    }

    QStringList steps;

private:
    void note(auto notice, const QString& step)
    {
        // The step name is captured by copy, since the parameter is gone when the notice arrives.
        listen(notice, {this, [this, step] { steps.append(step); }});
    }
};

/// Notes whether the settings row was offered when the set-up began.
class SettingsAtSetup final : public Mediator {
public:
    SettingsAtSetup() : Mediator("settings at setup")
    {
        listen(N::APP_SETUP, {this, [this] { hadSettings = AppConfigUtil::appConfig() != nullptr; }});
    }

    // Starts as true, so a test that expects false also fails when the set-up notice never came.
    bool hadSettings = true;
};

TEST(Startup, GoesThroughItsStepsOnEachDevice)
{
    for (const Device device : {DESKTOP, TABLET, IPAD}) {
        AppDriver app(device);
        const auto log = std::make_shared<StepLog>();
        app.facade().registerMediator(log);
        app.launch();
        // The splash page must still be there after 999 ms and gone one millisecond later, which
        // pins its end to the full second.
        app.wait(999ms);
        EXPECT_EQ(app.find("initPage")->stageBounds().center(), QRectF({}, device.size).center());
        app.screenshot("splash-" + device.label());
        app.wait(1ms);
        EXPECT_FALSE(app.isShown("initPage"));
        // The home has no school and no teacher, so the steps end with the first-use set-up and
        // not with the start page. The whole list is compared, so a step that came twice would
        // fail it.
        EXPECT_EQ(log->steps, (QStringList{"splash", "shell", "check", "setup", "first use"}));
        // On a desktop, the lock that keeps a second copy off the folder.
        const QStringList kept =
            device.kind == Device::Desktop ? QStringList{".oru.lock", "oru.db"} : QStringList{"oru.db"};
        // The names must match exactly, so a journal left beside the database would fail as well.
        // QDir::Hidden is needed for the lock file, whose name starts with a dot.
        EXPECT_EQ(QFileInfo(app.databasePath()).dir().entryList(QDir::Files | QDir::Hidden), kept);
    }
}

TEST(Startup, BuiltInPicturesNeedNoFile)
{
    TestApp app;
    app.home.remove("oruskin.pak");
    const auto logo = EmbedResourse::logo();
    logo->setPos({12, 12});
    app.stage().addChild(EmbedResourse::background());
    app.stage().addChild(logo);
    EXPECT_EQ(app.find("background")->stageBounds(), QRectF(0, 0, 1024, 768));
    app.screenshot("background");
}

TEST(Startup, HoldsTheSplashForWhatRemainsOfTheLoadingTime)
{
    struct Case {
        Device device;
        QJsonValue loadingTime;
        Millis skinLoad;
        bool isServerSilent;
        // The moment of the set-up, counted from the launch. In these cases it lies a whole number
        // of seconds after the skin's load: with "3" and 2400 ms, 600 ms remain and the set-up
        // comes 1000 ms later, at 3400; with "1" and 1700 ms nothing remains and it comes at once.
        // "2.5" holds for two seconds after a load of 10 ms, and "abc" for none. A silent server
        // puts the set-up 5 s after the load, at 5300.
        Millis setupAt;
    };
    const Case cases[] = {
        {DESKTOP, "1", 300ms, false, 1300ms},  {DESKTOP, "1", 1700ms, false, 1700ms},
        {DESKTOP, "3", 2400ms, false, 3400ms}, {DESKTOP, "2.5", 10ms, false, 2010ms},
        {DESKTOP, "abc", 10ms, false, 10ms},   {DESKTOP, "1", 300ms, true, 5300ms},
        {TABLET, "1", 300ms, false, 1300ms},   {TABLET, "3", 2400ms, false, 3400ms},
        {TABLET, "1", 300ms, true, 5300ms},
    };
    for (const Case& test : cases) {
        AppDriver app(test.device);
        app.configure("loadingTime", test.loadingTime);
        app.server.answer(app.VERSION_PATH,
                          {R"({"latestVersion": "9.0.0"})", 200,
                           test.isServerSilent ? TestServer::Answer::Silent : TestServer::Answer::Whole});
        AssetPreloader::registerWorker("pak",
                                       [delay = test.skinLoad] { return std::make_shared<SlowSkinWorker>(delay); });
        const auto& setups = app.hear(N::APP_SETUP);
        app.launch();
        app.wait(test.setupAt - 1ms);
        EXPECT_EQ(setups.count(), 0) << test.device.label() << ' ' << test.setupAt.count();
        app.wait(1ms);
        EXPECT_EQ(setups.count(), 1) << test.device.label() << ' ' << test.setupAt.count();
        EXPECT_EQ(app.store().appConfig()->hasNewVersion(), !test.isServerSilent);
    }
}

// A server that answers a byte at a time, for ever, counts as silent: the set-up goes on without it.
TEST(Startup, ReachesTheStartPageWithinFifteenSecondsWhateverTheServerDoes)
{
    using Answer = TestServer::Answer;
    // The body ends in the middle of a string, so it is no valid JSON however much of it arrives.
    const Answer trickle{.body = "{\"latestVersion\": \"9", .manner = Answer::Trickle, .delay = 2s};
    const Answer answers[] = {trickle, {.manner = Answer::Silent}, {.body = "{\"late", .manner = Answer::CutOff}};
    // The second round lets the status address fail in the same manner, since the driver's
    // constructor points statusURL at the root of the same server.
    for (const bool isStatusToo : {false, true}) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(testing::Message() << answer.manner << (isStatusToo ? " with the status" : ""));
            AppDriver app;
            app.server.answer(app.VERSION_PATH, answer);
            if (isStatusToo)
                app.server.answer("/", answer);
            // Long enough for the status to be known before the version is asked for.
            AssetPreloader::registerWorker("pak", [] { return std::make_shared<SlowSkinWorker>(300ms); });
            const auto& started = app.hear(N::APP_STARTUP_SUCCESS);
            app.launch();
            app.wait(15s);
            EXPECT_EQ(started.count(), 1);
            EXPECT_TRUE(app.isShown("assessmentStart/start"));
        }
    }
}

// Marking the new version is no condition of the set-up.
TEST(Startup, GoesOnWhenANewVersionCannotBeMarked)
{
    AppDriver app;
    // The answer takes at least a second, so the table renamed at 500 ms is already gone when the
    // version is to be marked.
    app.server.answer(app.VERSION_PATH, {.body = R"({"latestVersion": "9.0.0"})", .delay = 1s});
    AssetPreloader::registerWorker("pak", [] { return std::make_shared<SlowSkinWorker>(300ms); });
    const auto& started = app.hear(N::APP_STARTUP_SUCCESS);
    const auto& updates = app.hear(N::CHECK_VERSION_HAS_UPDATE);
    app.launch();
    app.wait(500ms);
    app.sql("ALTER TABLE AppConfig RENAME TO hidden_settings");
    app.wait(3s);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(app.hasLogged("cannot mark the new version"));
}

TEST(Startup, SetsUpBeforeTheSettingsRowExistsWhenNothingIsToBeWaitedFor)
{
    AppDriver app(TABLET);
    // With no loading time and no server to answer, nothing delays the set-up, so it can come
    // before the settings row is stored.
    app.configure("loadingTime", "0");
    app.server.setUp(false);
    const auto log = std::make_shared<StepLog>();
    app.facade().registerMediator(log);
    const auto watcher = std::make_shared<SettingsAtSetup>();
    app.facade().registerMediator(watcher);
    app.launch();
    app.wait();
    EXPECT_FALSE(watcher->hadSettings);
    EXPECT_EQ(log->steps, (QStringList{"splash", "shell", "check", "setup", "first use"}));
    EXPECT_TRUE(app.isShown("toolbar"));
    EXPECT_NE(AppConfigUtil::appConfig(), nullptr);
}

TEST(Startup, AsksForTheFirstUseSetupUntilThereIsASchoolAndATeacher)
{
    AppDriver app;
    // Stopping releases the facade, so a new log has to be registered between stop and start.
    // start returns once the success notice has come, and the last entry then tells where the
    // start ended.
    const auto lastStep = [&] {
        app.stop();
        const auto log = std::make_shared<StepLog>();
        app.facade().registerMediator(log);
        app.start();
        return log->steps.last();
    };
    app.addSchool();
    // A teacher marked for deletion must not count as one, so the school alone still leads to the
    // first-use set-up.
    app.database().markForDeletion(*app.addTeacher());
    EXPECT_EQ(lastStep(), "first use");
    app.addTeacher();
    EXPECT_EQ(lastStep(), "start page");
}

TEST(Startup, NamesTheFileWithoutWhichItCannotGoOn)
{
    // No content means that the file is removed, otherwise it is overwritten. The third case is
    // valid JSON, but its mode selects an entry that env does not hold.
    const std::pair<QString, std::optional<QByteArray>> cases[] = {
        {"oru-settings.txt", "{"},
        {"oru-config.txt", std::nullopt},
        {"oru-config.txt", R"({"mode": "other", "env": {}})"},
        {"oruskin.pak", "not a skin"},
        {"oru-ui-config.txt", R"({"ageList": []})"},
        {"oru-result-config.txt", "{}"},
        {"migrations/firstTimeDb.db", std::nullopt},
    };
    for (const auto& [path, content] : cases) {
        AppDriver app(TABLET);
        // Taken before the file is damaged, because databasePath reads oru-config.txt, which some
        // cases break or remove.
        const QString database = app.databasePath();
        content ? app.home.write(path, *content) : app.home.remove(path);
        app.launch();
        app.wait(5s);
        // An activation after the failure must not start anything again: the failure texts still
        // stand and no database has been made.
        app.host.dispatchEvent(Event(Host::ACTIVATE));
        app.wait();
        EXPECT_EQ(app.shownTexts().last(3),
                  (QStringList{"加载失败", "未能加载相关数据和素材", QFileInfo(path).fileName()}));
        EXPECT_FALSE(QFile::exists(database));
        if (path == "oruskin.pak")
            app.screenshot("load-failure");
    }
}

/// The value at a path of keys and rows joined by '/', with another value put there; an undefined one removes the key.
QJsonValue replacedAt(const QJsonValue& holder, QStringView path, const QJsonValue& value)
{
    if (path.isEmpty())
        return value;
    // Splits off the first name: "env/test/skin/height" gives "env" and "test/skin/height". The
    // last name has no slash and leaves an empty rest, which ends the recursion in the next call.
    const qsizetype slash = path.indexOf('/');
    const QString name = path.first(slash < 0 ? path.size() : slash).toString();
    const QStringView rest = slash < 0 ? QStringView() : path.sliced(slash + 1);
    if (holder.isArray()) {
        QJsonArray list = holder.toArray();
        // In a list the name is a row number, as in "ageList/0", and that row must exist.
        list[name.toInt()] = replacedAt(list[name.toInt()], rest, value);
        return list;
    }
    // What is no object counts as an empty one, so missing levels of a path are made on the way.
    // Each level is a copy that is returned with the change in it, so the caller's document stays
    // as it was.
    QJsonObject object = holder.toObject();
    object.insert(name, replacedAt(object[name], rest, value));
    return object;
}

// Only the chosen entry of oru-config.txt and the keys that something reads count, and a key may be left out.
TEST(Startup, NamesAKeyWhoseValueIsOfTheWrongKind)
{
    const struct {
        const char* file;
        // Paths under env/test lie in the chosen entry, because the driver's constructor rewrites
        // oru-config.txt with the mode "test".
        const char* key;
        QJsonValue value;
        bool isNamed;
    } cases[] = {
        {"oru-config.txt", "env/test/emailResultURL", 5, true},
        {"oru-config.txt", "env/test/loadingTime", QJsonArray{1}, true},
        {"oru-config.txt", "env/test/sdCardForStorage", true, true},
        {"oru-config.txt", "env/test/skin/height", "768", true},
        {"oru-config.txt", "mode", QJsonArray{"test"}, true},
        {"oru-settings.txt", "statusURL", QJsonValue::Null, true},
        {"oru-ui-config.txt", "ageList/0", "5岁", true},
        {"oru-ui-config.txt", "gradeList/7/data", "6", true},
        {"oru-result-config.txt", "startLevelConfig/high", 4.5, true},
        {"oru-result-config.txt", "assessmentResultDescription/C2FEG3/13", 9, true},
        {"oru-config.txt", "env/test/loadingTime", 1, false},
        {"oru-config.txt", "env/test/dbLoggingLevel", "0", false},
        {"oru-config.txt", "env/test/emailResultURL", QJsonValue::Undefined, false},
        {"oru-config.txt", "env/other/emailResultURL", 5, false},
        {"oru-result-config.txt", "resultCode", 5, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(test.file, test.key).toStdString());
        AppDriver app(TABLET);
        const auto& started = app.hear(N::APP_STARTUP_SUCCESS);
        app.home.write(
            test.file,
            writeJson(replacedAt(parseJson(app.home.read(test.file)), QString(test.key), test.value)).toUtf8());
        app.launch();
        app.wait(5s);
        if (test.isNamed) {
            EXPECT_EQ(app.shownTexts().last(3), (QStringList{"加载失败", "配置文件中这一项的值类型不对",
                                                             QString("%1: %2").arg(test.file, test.key)}));
        } else {
            EXPECT_EQ(started.count(), 1) << app.shownTexts().join(" | ").toStdString();
        }
    }
}

TEST(Startup, LeavesADamagedDatabaseAsItIs)
{
    // With 0 the whole file is overwritten; with 4096 the beginning, SQLite's 100-byte header
    // included, stays sound and only what follows is damaged.
    for (const int soundBytes : {0, 4096}) {
        AppDriver app;
        app.seed();
        app.database().close();
        QFile file(app.databasePath());
        // Unbuffered, so that the damage is in the file at once, although the file stays open
        // until the end of the round.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        const QByteArray damaged = file.read(soundBytes).leftJustified(file.size(), 'x');
        file.reset();
        file.write(damaged);
        app.launch();
        app.wait(5s);
        EXPECT_TRUE(app.findText(QDir::toNativeSeparators(app.databasePath())));
        file.reset();
        EXPECT_TRUE(file.readAll() == damaged);
    }
}

// Found at the start, not by the save at the end of a child's test; named with the whole path, so that a school
// finds the file or the folder.
TEST(Startup, NamesWhatCannotBeWrittenByItsWholePath)
{
    struct Case {
        const char* name = nullptr;
        void (*arrange)(const QString& database) = nullptr;
        bool namesFolder = false;
        QStringList says;
    };
    const QStringList unreadable{"加载失败", "未能加载相关数据和素材"};
    const QStringList notWritable{"无法保存数据", "这个文件或文件夹不能写入，测试结果无法保存"};
    const Case cases[] = {
        // SQLite takes a folder where its journal goes for a journal it cannot read, so even a read fails.
        {"no journal", [](const QString& database) { QDir().mkpath(database + "-journal"); }, false, unreadable},
        {"data folder is a file",
         [](const QString& database) {
             const QString folder = QFileInfo(database).path();
             QDir(folder).removeRecursively();
             QFile file(folder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         true, notWritable},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AppDriver app(TABLET);
        // The folder case goes unseeded, because seeding opens the test's own connection on a file
        // in the very folder that is then removed.
        if (!test.namesFolder)
            app.seed();
        const QString database = app.databasePath();
        test.arrange(database);
        app.launch();
        app.wait(5s);
        const QString named = test.namesFolder ? QFileInfo(database).path() : database;
        EXPECT_EQ(app.shownTexts().last(3), test.says + QStringList{QDir::toNativeSeparators(named)});
    }
}

/// Takes the database for another program the moment the shell has been built.
class HoldAfterTheShell final : public Mediator {
public:
    explicit HoldAfterTheShell(Database& other) : Mediator("hold after the shell")
    {
        // BEGIN EXCLUSIVE takes the lock at once instead of at the first write. The other database
        // is held by reference, so it must be open and alive when the notice comes.
        listen(AppNfts::INITIAL_SETUP_DONE, {this, [&other] { other.execute("BEGIN EXCLUSIVE"); }});
    }
};

// A backup or a sync tool may hold the file at any moment of the start and for as long as it likes: the start waits
// on a page that says so, takes each step once, shows nothing as started before its reads, and goes on by itself
// once the file is let go.
TEST(Startup, WaitsForAFileThatAnotherProgramHoldsForAsLongAsItIsHeld)
{
    const struct {
        bool fromTheStart;
        Millis held;
    } cases[] = {{true, 5s}, {true, 40s}, {false, 5s}};
    for (const auto& test : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(test.fromTheStart).arg(test.held.count()).toStdString());
        AppDriver app(TABLET);
        app.seed();
        // One second is shorter than the shortest hold of 5 s, so the splash is not what keeps the
        // start back when the page is checked.
        app.configure("loadingTime", "1");
        const auto log = std::make_shared<StepLog>();
        app.facade().registerMediator(log);
        const auto& started = app.hear(N::APP_STARTUP_SUCCESS);
        Database other;
        other.open(app.databasePath());
        if (test.fromTheStart)
            other.execute("BEGIN EXCLUSIVE");
        else
            app.facade().registerMediator(std::make_shared<HoldAfterTheShell>(other));
        app.launch();
        app.wait(test.held);
        EXPECT_EQ(app.shownTexts().last(3),
                  (QStringList{"数据正在使用中", "正在等待另一个程序放开数据文件，放开后自动继续",
                               QDir::toNativeSeparators(app.databasePath())}));
        EXPECT_EQ(started.count(), 0);
        EXPECT_FALSE(app.isShown("assessmentStart"));

        other.execute("COMMIT");
        // One retry interval after the release must be enough for the start to go on, however long
        // the file was held.
        app.wait(app::StartupWait::RETRY);
        EXPECT_FALSE(app.isShown("databaseHeldPage"));
        EXPECT_TRUE(app.isShown("assessmentStart"));
        EXPECT_EQ(started.count(), 1);
        EXPECT_EQ(log->steps, (QStringList{"splash", "shell", "check", "setup", "start page"}));
        EXPECT_FALSE(app.findText("加载失败"));
    }
}

TEST(Startup, OnlyAStandAloneRootHasAConsoleAndThatAsksForThePassword)
{
    AppDriver app;
    app.setSetting("consolePassword", "opensesame");
    const auto host = std::make_shared<Container>();
    app.stage().addChild(host);
    app.launch(host.get());
    app.wait(1s);
    DebugConsole::open();
    EXPECT_FALSE(app.isShown("console"));

    // Launches on the stage itself this time. The password is kept in the settings file of the
    // same home, so it still applies.
    app.restart();
    DebugConsole::open();
    const auto showsLog = [&] { return app.shownTexts().join(' ').contains("mobileAppinfoProxy"); };
    EXPECT_FALSE(showsLog());
    app.type("opensesame");
    app.pressKey(Qt::Key_Return);
    EXPECT_TRUE(showsLog());
}

}
}
