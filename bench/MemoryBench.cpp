#include "Figure.h"
#include "quiz_driver/QuizRig.h"
#include "runtime/device/ProcessMemory.h"
#include "runtime/log/Logger.h"

namespace oru::bench {
namespace {

constexpr Logger logger("MemoryBench");
constexpr int EARLY = 50;
constexpr int LATE = 200;
constexpr int LEVELS = 6;
// Two thirds of a pack right ends the test at the level it began with, so each test plays one pack.
constexpr int RIGHT_ANSWERS = 10;

/// Tests one after another in one quiz, as the level-test view runs them: each begins at the next level.
double memoryGrowthPercent()
{
    test::QuizRig rig;
    double early = 0;
    for (int test = 1; test <= LATE; ++test) {
        rig.reports.clear();
        rig.start((test - 1) % LEVELS);
        rig.student.playPack(RIGHT_ANSWERS);
        rig.waitUntil([&] { return !rig.reports.empty() || !rig.failures.empty(); });
        if (!rig.failures.empty())
            throw Error("a test failed: " + rig.failures.join(", "));
        rig.quiz->deposeQuiz();
        rig.wait(1s);
        // What the driver keeps of each test is no part of the application.
        rig.log = {};
        rig.results = {};
        rig.events = {};
        if (test == EARLY)
            early = ProcessMemory::measure().resident;
    }
    const double late = ProcessMemory::measure().resident;
    logger.info("resident after {0} tests: {1} MB, after {2}: {3} MB", EARLY, early, LATE, late);
    return (late - early) / early * 100;
}

const Figure figure("memory_growth_percent", memoryGrowthPercent);

}
}
