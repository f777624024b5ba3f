/*
 * Drives the application through scripted scenes and sets the time of its frames against a floor,
 * the cost of a bare copy and dim of the screen. Each scene function builds its own app or quiz,
 * attaches a FrameMeter, and calls take() both to throw away frames of no interest and to collect
 * those of the motion. frameP95Ratio reports the worst 95th percentile among the separate motions,
 * frameWorstRatio the slowest frame of one whole test. The constants at the end enter these
 * functions in the table of figures, where main finds them.
 */
#include "Figure.h"
#include "FrameMeter.h"
#include "app_driver/ShellDriver.h"
#include "quiz_driver/Moves.h"
#include "quiz_driver/QuizRig.h"
#include "runtime/log/Logger.h"

namespace oru::bench {
namespace {

using test::IPAD;

constexpr Logger logger("FrameBench");
constexpr int ROUNDS = 8;
constexpr int SLIDES = 8;
// A pack of the third level has sentences and words to rearrange.
constexpr int TILE_LEVEL = 2;
constexpr int DRAG_FRAMES = 60;
constexpr int FINISHES = 3;
constexpr int RIGHT_TO_STAY = 10;
constexpr int REPORTS = 100;

struct Motion {
    QString name;
    std::vector<double> frames;
    /// Timed among the frames.
    double floor = 0;
};

std::vector<Motion> settingsMotions()
{
    test::ShellDriver app(IPAD);
    app.seed();
    app.start();
    FrameMeter meter(app);
    Motion rise{"panel rise"};
    Motion slide{"page slide"};
    for (int round = 0; round < ROUNDS; ++round) {
        // Drops what was painted before this round: the start of the app, or the closing of the
        // panel at the end of the last round.
        meter.take();
        app.go("settingButtonCover");
        std::ranges::copy(meter.take(), std::back_inserter(rise.frames));
        for (const auto* entry : {"school_info_item", "about_item"}) {
            app.go(entry);
            app.wait(1s);
            app.go("back_btn");
            app.wait(1s);
            // Holds the page's way in and its way back, with the second of waiting after each.
            std::ranges::copy(meter.take(), std::back_inserter(slide.frames));
        }
        app.go("settingListView/finish_btn");
        app.wait(1s);
    }
    // One meter timed both motions, so they share its floor.
    rise.floor = slide.floor = meter.floor();
    return {rise, slide};
}

std::vector<Motion> quizMotions()
{
    test::QuizRig rig(IPAD);
    FrameMeter meter(rig);
    Motion slideIn{"exercise slide-in"};
    Motion drag{"tile drag"};
    rig.start(TILE_LEVEL);
    // Plays at least eight exercises, and goes on past them until one has offered a tile to drag.
    for (int exercise = 0; exercise < SLIDES || drag.frames.empty(); ++exercise) {
        rig.waitUntil([] { return test::Student::page() != nullptr; });
        // The answer to the previous exercise and the wait for the page are not part of the
        // slide-in.
        meter.take();
        const auto data = rig.student.waitForExercise();
        std::ranges::copy(meter.take(), std::back_inserter(slideIn.frames));
        std::shared_ptr<Node> tile;
        if (rig.isShown("unsortedPanel"))
            tile = test::wordTiles(rig, "unsortedPanel").value(0);
        else if (rig.isShown("srcLetterPanel"))
            tile = test::letterTiles(rig, "srcLetterPanel").at(0);
        // One drag is enough: once its frames are stored, later exercises are just answered.
        if (tile && drag.frames.empty()) {
            // Out and back, so that the tile lands where it was and the exercise can be answered.
            const QPointF from = tile->stageBounds().center();
            // On a stage of 1024 by 768 this is about 341 to the right and 192 up.
            const QPointF away(rig.stage().size().width() / 3.0, -rig.stage().size().height() / 4.0);
            rig.press(from);
            for (int step = 1; step <= DRAG_FRAMES; ++step) {
                rig.waitFrames();
                // Half a sine wave: step 30 of 60 gives sin(π/2) = 1, the farthest point, and step
                // 60 gives sin(π), practically 0, back at the start. The pointer slows towards the
                // turn instead of jerking.
                rig.moveTo(from + away * std::sin(M_PI * step / DRAG_FRAMES));
            }
            rig.release(from);
            rig.wait(1s);
            // Includes the second after the release, in which the tile settles.
            drag.frames = meter.take();
        }
        rig.student.answer(true);
    }
    slideIn.floor = drag.floor = meter.floor();
    return {slideIn, drag};
}

/// A child of seven plays one pack of the low group right enough to stay at its level, and the finish plays.
std::vector<Motion> assessmentMotions()
{
    test::ShellDriver app(IPAD);
    app.seed();
    app.start();
    test::Student student(app);
    Motion finish{"finish animation"};
    FrameMeter meter(app);
    for (int round = 0; round < FINISHES; ++round) {
        app.go("assessmentStart/start");
        app.pick("7岁");
        app.wait(1200ms);
        app.tap("selectTestingGrade/lowLevel");
        app.waitUntil([&] { return app.isShown("btn_close"); });
        student.playPack(RIGHT_TO_STAY);
        app.waitUntil([&] { return app.isShown("finishTestMC"); });
        // The frames of the pack just played are dropped here, so the count begins with the finish
        // on the screen.
        meter.take();
        // The animation, then the report's slide.
        app.wait(3400ms);
        std::ranges::copy(meter.take(), std::back_inserter(finish.frames));
        // Leaves the unsaved report, as the question asks.
        app.go("btn_close");
        app.go("appmediatoralert/ok_btn");
        app.wait(1500ms);
    }
    finish.floor = meter.floor();
    return {finish};
}

/// A teacher flings a list of a hundred reports, up and down.
std::vector<Motion> reportMotions()
{
    test::ShellDriver app(IPAD);
    const auto teacher = app.seed();
    for (int number = 0; number < REPORTS; ++number)
        app.addReport(QString("学生%1").arg(number), teacher);
    app.start();
    app.tap("reportButtonCover");
    app.waitUntil([&] { return app.isShown("listitem") && !app.isLocked(); });
    // Attached after the list is up and unlocked, so that opening the page is not counted as part
    // of the fling.
    FrameMeter meter(app);
    const QRectF window = app.find("reportListContentFrame")->stageBounds();
    const QPointF middle = window.center();
    for (int round = 0; round < ROUNDS; ++round) {
        // With -1 the finger starts a quarter of the window below the middle and ends a quarter
        // above it; with 1 it goes the other way. In a window 600 high that is a stroke of 300.
        for (const double direction : {-1.0, 1.0}) {
            app.drag(middle - QPointF(0, direction * window.height() / 4),
                     middle + QPointF(0, direction * window.height() / 4), 5);
            app.wait(5s);
        }
    }
    return {{"fling of a hundred reports", meter.take(), meter.floor()}};
}

double frameP95Ratio()
{
    double worst = 0;
    // The four run in the order written, and each has torn down its own app before the next one
    // starts.
    for (const auto& motions : {settingsMotions(), quizMotions(), assessmentMotions(), reportMotions()}) {
        for (const Motion& motion : motions) {
            const double p95 = FrameMeter::percentile(motion.frames, 0.95);
            logger.info("{0}: {1} frames, 95th percentile {2} ms over a floor of {3} ms", motion.name,
                        motion.frames.size(), p95, motion.floor);
            std::vector<double> slowest = motion.frames;
            std::ranges::sort(slowest, std::greater());
            // The min keeps a motion of fewer than twelve frames from being padded with zeros.
            slowest.resize(std::min<size_t>(slowest.size(), 12));
            QStringList times;
            for (const double time : slowest)
                times.append(QString::number(time, 'f', 1));
            logger.info("{0}: the slowest frames {1}", motion.name, times.join(' '));
            // A 95th percentile of 24 ms over a floor of 8 ms counts as 3. The worst motion
            // decides, so a smooth one cannot hide a rough one.
            worst = std::max(worst, p95 / motion.floor);
        }
    }
    return worst;
}

/// A child who knows everything climbs through every level of the course: the longest test there is.
double frameWorstRatio()
{
    test::QuizRig rig(IPAD);
    FrameMeter meter(rig);
    rig.start(0);
    // A report or a failure ends the climb, whichever comes first.
    while (rig.reports.empty() && rig.failures.empty())
        rig.student.answer(true);
    if (!rig.failures.empty())
        throw Error("the test failed: " + rig.failures.join(", "));
    // Nothing was taken before, so this holds every frame since the meter was attached, the start
    // of the quiz included.
    const std::vector<double> frames = meter.take();
    const double floor = meter.floor();
    const double worst = *std::ranges::max_element(frames);
    logger.info("a whole test: {0} frames, the slowest {1} ms over a floor of {2} ms", frames.size(), worst, floor);
    return worst / floor;
}

double floorMs()
{
    return FrameMeter::floorMilliseconds(IPAD.size);
}

// Constructing these constants registers the functions before main runs; nothing is measured until
// main calls one.
const Figure floorFigure("floor_ms", floorMs);
const Figure p95Figure("frame_p95_ratio", frameP95Ratio);
const Figure worstFigure("frame_worst_ratio", frameWorstRatio);

}
}
