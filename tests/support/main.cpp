#include "runtime/base/Guard.h"
#include "runtime/base/Random.h"
#include "runtime/clock/Clock.h"
#include "runtime/log/Logger.h"

#include <QApplication>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The font libraries keep their tables until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

int main(int argc, char** argv)
{
    using namespace oru;

    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    const QApplication application(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

    Clock::instance().driveByHand(QDateTime({2024, 5, 6}, {10, 0}));
    seedRandom(1);
    uncaughtErrors().add(
        {unowned, [](const QString& error) { ADD_FAILURE() << "uncaught: " << qUtf8Printable(error); }});
    if (qEnvironmentVariableIsSet("ORU_TEST_LOG"))
        Logger::traceToDebugOutput();
    return RUN_ALL_TESTS();
}
