/*
 * Readies Qt, the clock and the random numbers, in that order, before any test runs.
 */
#include "support/TestProcess.h"

#include "runtime/base/Random.h"
#include "runtime/clock/Clock.h"

#include <QApplication>
#include <QNetworkProxy>

namespace oru::test {

TestProcess::TestProcess(int& argc, char** argv)
{
    // Qt reads these variables while the application object is built, so they must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("XDG_RUNTIME_DIR", _runtimeFolder.path().toUtf8());
    _application = std::make_unique<QApplication>(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

    Clock::instance().driveByHand(QDateTime({2024, 5, 6}, {10, 0}));
    seedRandom(1);
}

}
