/*
 * Points the addresses in a test home to the test's own server, launches and stops the application
 * on it, and puts rows into its database through a separate connection. Configuration goes in
 * before the launch, and before the first use of the database, whose path is worked out from it. A
 * stop takes down the page tree and the facade, so that the next launch starts anew on the same
 * files.
 */
#include "app_driver/AppDriver.h"

#include "app/ORU.h"
#include "core/constant/AppAssets.h"
#include "core/notifications/InternalNfts.h"
#include "runtime/base/Json.h"

#include <QDir>

namespace oru::test {

using namespace core;

AppDriver::AppDriver(Device device) : TestApp(device)
{
    server.answer(REPORT_PATH, {R"({"status": "ok"})"});
    server.answer(UPLOAD_PATH, {R"({"status": "ok"})"});
    server.answer(VERSION_PATH, {R"({"latestVersion": "1.0.0"})"});
    configure("emailResultURL", server.url(REPORT_PATH));
    configure("resultUploadURL", server.url(UPLOAD_PATH));
    configure("versioningURL", server.url(VERSION_PATH));
    setSetting("statusURL", server.url());
}

// Stops here, while the server and the test's connection still exist, since members are destroyed
// after this body.
AppDriver::~AppDriver()
{
    stop();
}

QJsonObject AppDriver::configEntry() const
{
    const QJsonValue config = parseJson(home.read(AppAssets::APP_CFG_PATH));
    return config["env"][config["mode"].toString()].toObject();
}

// Rewrites the file with a single entry called "test" that takes over the keys of the selected
// one; other entries are dropped.
void AppDriver::configure(const QString& key, const QJsonValue& value)
{
    QJsonObject entry = configEntry();
    entry[key] = value;
    const QJsonObject config{{"mode", "test"}, {"env", QJsonObject{{"test", entry}}}};
    home.write(AppAssets::APP_CFG_PATH, writeJson(config).toUtf8());
}

void AppDriver::setSetting(const QString& key, const QJsonValue& value)
{
    QJsonObject settings = parseJson(home.read(AppAssets::APP_SETTINGS_PATH)).toObject();
    settings[key] = value;
    home.write(AppAssets::APP_SETTINGS_PATH, writeJson(settings).toUtf8());
}

void AppDriver::launch(Container* container)
{
    _root = app::ORU::create(container ? container : &stage());
}

void AppDriver::start()
{
    // Registered before the launch, so that a success notice sent during the launch is not missed.
    const auto& started = hear(InternalNfts::APP_STARTUP_SUCCESS);
    launch();
    waitUntil([&] { return started.count() > 0; });
}

void AppDriver::stop()
{
    // Goes first, while the pages and the facade are still there to react.
    host.dispatchEvent(Event(Host::EXITING));
    while (stage().numChildren() > 0)
        stage().removeChild(*stage().children().back());
    // Emptied as it is used, so a second stop, such as the destructor's after an explicit one,
    // finds no root to remove.
    if (_root)
        std::exchange(_root, nullptr)->removeFromParent();
    app::ORUFacade::releaseInstance();
    Clock::instance().setFrameRate(app::ORU::FRAME_RATE);
}

void AppDriver::restart()
{
    stop();
    start();
}

QString AppDriver::databasePath() const
{
    const QJsonObject entry = configEntry();
    const QString folder =
        entry["sdCardForStorage"] == "sdcard" ? home.folders().user + "/oru" : home.folders().storage;
    return folder + '/' + entry["dbFileName"].toString();
}

EntityMapper& AppDriver::database()
{
    // Opened once and then kept, so a later change of the configured path is not followed while it
    // is open. A missing file is copied from the first-time database, which lets a test seed
    // before the first launch.
    if (!_database.isOpen()) {
        const QFileInfo file(databasePath());
        QDir().mkpath(file.path());
        if (!file.exists())
            QFile::copy(home.folders().application + "/migrations/firstTimeDb.db", file.filePath());
        _database.open(file.filePath());
    }
    return _database;
}

SqlResult AppDriver::sql(const QString& statement)
{
    return database().connectionFor<SchoolVo>().execute(statement);
}

void AppDriver::refuseWrites(const QString& table)
{
    // Triggers are stored in the database file, so they stop the application's writes too and
    // outlast a restart. Deletes still pass.
    for (const char* action : {"INSERT", "UPDATE"})
        sql(QString("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(table, action));
}

SchoolPtr AppDriver::addSchool()
{
    auto school = std::make_shared<SchoolVo>();
    school->name = "阳光少儿英语学校";
    school->address = "上海市徐汇区幸福路88号";
    school->phone = "021-55550123";
    database().save(*school);
    return school;
}

UserPtr AppDriver::addTeacher(const QString& name, const QString& code)
{
    auto teacher = std::make_shared<UserVo>();
    teacher->name = name;
    teacher->email = QString("teacher%1@example.com").arg(++_teachers);
    teacher->cellPhone = "13800138000";
    teacher->setPassword(code);
    database().save(*teacher);
    return teacher;
}

TestResultPtr AppDriver::addReport(const QString& studentName, const UserPtr& teacher)
{
    TestResultPtr report = unsavedReport(studentName, teacher);
    database().transaction([&] {
        database().save(*report->student);
        database().save(*report);
    });
    return report;
}

TestResultPtr AppDriver::unsavedReport(const QString& studentName, const UserPtr& teacher)
{
    const auto student = std::make_shared<StudentVo>();
    student->cname = studentName;
    student->isGenderSet = true;
    student->grade = 1;
    student->setAge(7);
    student->parentName = "李女士";
    student->phone = "13900139000";
    student->email = "parent@example.com";
    student->user = teacher;

    auto report = std::make_shared<TestResultVo>();
    report->resultDesc = "Good! Your vocabulary and grammar level is as expected for your age.";
    report->levelResult = 2;
    report->resultLevelName = "Level2";
    report->resultLevelCode = "C2FEG3";
    report->studentCName = studentName;
    report->student = student;
    report->user = teacher;
    // Copied now and not followed later, so the teacher needs its id before this call.
    report->user_id_fk = teacher->id;
    return report;
}

UserPtr AppDriver::seed()
{
    addSchool();
    return addTeacher();
}

}
