#include "runtime/base/Guard.h"
#include "runtime/log/Logger.h"
#include "support/RunningCopy.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

// The font libraries keep their tables until the process ends. The leak checker looks for these two names.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

int main(int argc, char** argv)
{
    using namespace oru;

    testing::InitGoogleTest(&argc, argv);
    const test::TestProcess process(argc, argv);
    if (qEnvironmentVariableIsSet(test::RunningCopy::ENVIRONMENT))
        return test::RunningCopy::serve();
    uncaughtErrors().add(
        {unowned, [](const QString& error) { ADD_FAILURE() << "uncaught: " << qUtf8Printable(error); }});
    if (qEnvironmentVariableIsSet("ORU_TEST_LOG"))
        Logger::traceToDebugOutput();
    return RUN_ALL_TESTS();
}
