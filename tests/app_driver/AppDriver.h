#pragma once

#include "app/ORUFacade.h"
#include "core/proxy/LocalDbProxy.h"
#include "runtime/mvc/Mediator.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

namespace oru::test {

/// Keeps the body and type of every sending of one notice.
template <class Body>
class Heard final : public Mediator {
public:
    Heard(const QString& name, Notice<Body> notice) : Mediator(name)
    {
        listen(notice, {this, [this](const Body& body, const QString& type) {
                            bodies.push_back(body);
                            types.append(type);
                        }});
    }

    int count() const { return int(bodies.size()); }

    std::vector<Body> bodies;
    QStringList types;
};

/// The whole application on a test device, with every address pointing to its own server. Nothing runs before `start`,
/// so a test can first change the files and seed the database.
class AppDriver : public TestApp {
public:
    static constexpr auto REPORT_PATH = "/site/oru/send_report";
    static constexpr auto UPLOAD_PATH = "/site/oru/send_log";
    static constexpr auto VERSION_PATH = "/version.txt";
    /// The security code of a seeded teacher, unless another is given.
    static constexpr auto CODE = "123456";

    explicit AppDriver(Device device = DESKTOP);
    ~AppDriver() override;

    /// At first it accepts reports and uploads, and knows no newer version.
    TestServer server;

    /// Sets a key of the entry that oru-config.txt selects.
    void configure(const QString& key, const QJsonValue& value);
    /// Sets a key of oru-settings.txt.
    void setSetting(const QString& key, const QJsonValue& value);

    /// Puts the application on the stage, or into a container, and lets no time pass.
    void launch(Container* container = nullptr);
    /// Launches, and waits until the splash page has gone.
    void start();
    /// Exits as the device would, and drops the application.
    void stop();
    /// Stops and starts on the same home.
    void restart();

    /// Made on first use, so that notices can be heard from before the launch.
    app::ORUFacade& facade() const { return app::ORUFacade::getInstance(); }
    core::LocalDbProxy& store() const { return core::LocalDbProxy::of(facade()); }

    /// Records a notice from now until the application stops.
    template <class Body>
    Heard<Body>& hear(Notice<Body> notice)
    {
        const auto heard = std::make_shared<Heard<Body>>(QString("heard %1").arg(++_listeners), notice);
        facade().registerMediator(heard);
        return *heard;
    }

    QString databasePath() const;
    /// The test's own connection to the database, which is made when missing.
    EntityMapper& database();
    SqlResult sql(const QString& statement);
    /// Makes every insert into a table, and every update of it, fail.
    void refuseWrites(const QString& table);

    /// These write straight to the file, before or after the start; a running application is not told.
    core::SchoolPtr addSchool();
    core::UserPtr addTeacher(const QString& name = "王老师", const QString& code = CODE);
    /// Stores a student of seven, and an unsent report at Level2.
    core::TestResultPtr addReport(const QString& studentName, const core::UserPtr& teacher);
    /// The same report and student, neither of them saved.
    static core::TestResultPtr unsavedReport(const QString& studentName, const core::UserPtr& teacher);
    /// A school and its first teacher, so that the first-use setup stays away.
    core::UserPtr seed();

private:
    QJsonObject configEntry() const;

    std::shared_ptr<Node> _root;
    EntityMapper _database;
    int _teachers = 0;
    int _listeners = 0;
};

}
