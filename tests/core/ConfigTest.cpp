/*
 * Reads the shipped settings and checks the values that the proxies make of them. The first test
 * builds a ConfigProxy for each mode without starting the application; the second starts it and
 * asks the proxies that it has registered.
 */
#include "app_driver/AppDriver.h"
#include "core/constant/AppSettings.h"
#include "core/proxy/ConfigProxy.h"
#include "core/proxy/ResultConfigProxy.h"
#include "core/proxy/UiConfigProxy.h"
#include "runtime/base/Json.h"

#include <QUrl>

namespace oru::test {
namespace {

using namespace core;

TEST(Config, EveryShippedModeIsUsableAndReachesNoRealHost)
{
    TestApp app;
    QJsonObject document = parseJson(app.home.read("oru-config.txt")).toObject();
    const QStringList modes = document["env"].toObject().keys();
    EXPECT_EQ(modes.size(), 6);
    for (const QString& mode : modes) {
        // The same document is used again with another mode, so a mode added to "env" is checked
        // too once the count above is raised.
        document["mode"] = mode;
        ConfigProxy config(document);
        for (const QUrl url :
             {config.versioningURL(), config.resultUploadURL(), config.emailResultURL(), config.networkStatusURL()})
            EXPECT_TRUE(url.scheme() == "https" && url.host().endsWith(".example")) << url.toString();
        EXPECT_TRUE(app.home.read(config.firstTimeDbPath()).startsWith("SQLite format 3"));
        // These modes keep the database in the user's folder, the others in the application's own
        // storage.
        const bool isShared = mode.startsWith("desktop") || mode == "android-beta";
        EXPECT_TRUE(
            config.dbFile().startsWith(isShared ? app.home.folders().user + "/oru/" : app.home.folders().storage))
            << mode;
    }

    const AppSettings settings = AppSettings::read();
    for (const QUrl url : {settings.statusURL, settings.homePage, settings.webStoreURL})
        EXPECT_TRUE(url.scheme() == "https" && url.host().endsWith(".example")) << url.toString();
    EXPECT_EQ(settings.consolePassword, "");
}

TEST(Config, ListsAndSentences)
{
    AppDriver app;
    app.start();
    const auto& ui = UiConfigProxy::of(app.facade());
    // These limits are static and are expected to hold the configured values after the start.
    EXPECT_EQ(std::tuple(StudentVo::minAge, StudentVo::maxAge, StudentVo::minGrade, StudentVo::maxGrade),
              std::tuple(5, 13, -1, 6));
    EXPECT_EQ(ui.getGradeFromStr("幼儿园中班"), -1);
    EXPECT_EQ(ui.getGradeFromStr(""), StudentVo::NO_GRADE);
    // The grades begin at -1, so grade 1 stands third.
    EXPECT_EQ(ui.getGradeIndexInList(1), 2);
    // Age 14 is past the highest age and adds no text.
    EXPECT_EQ(ui.getAgeStr(13) + ui.getAgeStr(14), "13岁");

    const auto& results = ResultConfigProxy::of(app.facade());
    EXPECT_EQ(std::pair(TestResultVo::START_LEVEL_LOW, TestResultVo::START_LEVEL_HIGH), std::pair(0, 4));
    for (const char* code : {"ASDCE1", "B1EDF2", "C2FEG3", "D3GFH4", "E4HGI5", "F5IHJ6"}) {
        // The ages run one past each limit: 4 and 14 must have no description, 5 to 13 must have
        // one for every code.
        for (int age = 4; age <= 14; ++age)
            EXPECT_EQ(results.getResultDescription(code, age).isEmpty(), age == 4 || age == 14) << code << age;
    }
}

}
}
