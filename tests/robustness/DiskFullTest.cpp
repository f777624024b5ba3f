#include "app_driver/AppDriver.h"
#include "core/notifications/ReportNfts.h"

#include <QFileInfo>

#include <sys/resource.h>

#include <csignal>

namespace oru::test {
namespace {

using namespace core;

/// While it lives, no file of the process may grow beyond its size at the start, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(qint64 bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit full{rlim_t(bytes), _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

TestResultPtr newReport(const UserPtr& teacher, int number)
{
    return AppDriver::unsavedReport(QString("学生%1").arg(number), teacher);
}

// Saving on a full disk is answered as a failure and keeps what was saved before; once there is room again, saving
// works without a restart.
TEST(DiskFull, ASaveFailsAndNothingStoredIsLost)
{
    AppDriver app;
    const auto teacher = app.seed();
    app.start();
    const auto& saved = app.hear(ReportNfts::SAVE_REPORT_SUCCESS);
    const auto& refused = app.hear(ReportNfts::SAVE_REPORT_FAILURE);
    int stored = 0;
    for (int i = 0; i < 2000 && refused.count() == 0; ++i) {
        const auto report = newReport(teacher, i);
        const FullDisk disk(QFileInfo(app.databasePath()).size());
        app.facade().send(ReportNfts::SAVE_REPORT, report);
        stored = saved.count();
    }
    ASSERT_EQ(refused.count(), 1) << "the disk never filled";
    EXPECT_EQ(app.sql("PRAGMA integrity_check").rows.at(0).at(0), "ok");
    EXPECT_EQ(app.sql("SELECT count(*) AS n FROM test_results").value(0, "n").toInt(), stored);
    EXPECT_EQ(app.sql("SELECT count(*) AS n FROM students").value(0, "n").toInt(), stored) << "each with its report";

    app.facade().send(ReportNfts::SAVE_REPORT, newReport(teacher, -1));
    EXPECT_EQ(saved.count(), stored + 1);
    app.restart();
    EXPECT_EQ(app.store().findTestResultByStudentName("").size(), size_t(std::min(stored + 1, 100)));
}

}
}
