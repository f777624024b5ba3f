#include "app_driver/AppDriver.h"
#include "robustness/Damage.h"
#include "runtime/db/Database.h"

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

}
}
