/*
 * Drives whole quiz runs through the rig and checks the events, results, nodes and sounds they
 * leave, above all when a run is deposed, restarted or dropped at an awkward moment. The quiz
 * tests write their course first, then start the quiz and let time pass with `wait`, while the rig
 * notes what it is told. The deposal tests share two helpers: one demands that nothing stays
 * behind, the other plays a fresh run that the earlier one must not disturb.
 */
#include "quiz/StateMonitor.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "quiz_driver/QuizRig.h"
#include "runtime/sound/SoundChannel.h"
#include "util/CommonUtil.h"

namespace oru::test {
namespace {

using quiz::OruEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// Called straight after `deposeQuiz`, with no wait between, so the page and the sounds have to be
// gone by the time that call returns.
void expectNothingLeft(QuizRig& app)
{
    EXPECT_THAT(app.find<Container>("body")->children(), IsEmpty());
    EXPECT_THAT(SoundChannel::playing(), IsEmpty());
}

// Each step queues the next with a zero delay, so 2 runs the action from the second queued call
// and 0 runs it at once. The lambda copies the action, because the caller's temporary is gone when
// the queue gets to it.
void afterTurns(int turns, const std::function<void()>& action)
{
    if (turns == 0)
        action();
    else
        CommonUtil::callLater(0ms, {unowned, [=] { afterTurns(turns - 1, action); }});
}

/// Starts at level 1 and expects a run that has all its five exercises, and only those, to itself.
void expectCleanRun(QuizRig& app)
{
    // `reports` is not cleared and may still hold earlier runs, which is why only its last entry
    // is read below.
    app.events.clear();
    app.results.clear();
    app.start(1);
    for (int i = 0; i < 5; ++i) {
        app.wait(1s);
        ASSERT_TRUE(app.findText(QString("Level 1, exercise %1").arg(i)));
        ASSERT_EQ(app.findAll("stem").size(), 1);
        // Four right answers and then a wrong one: 4 of 5 still gives the starting level, 1, as
        // the result.
        app.student.answer(i < 4);
    }
    ASSERT_THAT(app.events, ElementsAre("QUIZ_SHOW", "ORU_QUIZ_COMPLETE"));
    EXPECT_EQ(app.results.size(), 5);
    EXPECT_EQ(app.reports.back().levelResult, 1);
}

TEST(QuizApp, StartsOnlyWhenReady)
{
    QuizRig app;
    app.course.writeLadder();
    app.create();
    EXPECT_THAT([&] { app.start(); }, testing::ThrowsMessage<Error>("app is initializing!!!"));
    app.quiz->deposeQuiz();
    // The run starts inside the event itself, so the quiz must already count as ready there, and
    // the early `deposeQuiz` must not have stopped the loading.
    app.quiz->addEventListener(OruEvent::ORU_INITIALIZED, {&app, [&] { app.start(3); }});
    app.student.waitForExercise();
    EXPECT_THAT(app.events, ElementsAre("ORU_INITIALIZED", "QUIZ_SHOW"));
    EXPECT_TRUE(app.findText("Level 3, exercise 0"));
}

TEST(QuizApp, AloneOnTheStageStartsAtTheTestLevel)
{
    QuizRig app;
    app.course.writeLadder();
    app.home.write("exercise-resources/quizapp.cfg", R"({"skin": "1024x768", "test_level": 2, "show_answer": "true"})");
    app.stage().addChild(std::make_shared<quiz::QuizApp>());
    app.student.waitForExercise();
    EXPECT_TRUE(app.findText("Level 2, exercise 0"));
    app.tap(app.findText("yes"));
    app.wait(800ms);
    EXPECT_TRUE(app.findText("Level 2, exercise 1")) << "a text does not switch practice mode on";
}

TEST(QuizApp, SlidesInStartsAndPausesOnTime)
{
    QuizRig app(TABLET);
    const QJsonObject question = TestCourse::question({{"sound", app.course.sound("cat")}}, {"*cat", "dog"});
    app.course.writePack({TestCourse::exercise("multi_choice", "MC_LISTEN_WORD", {question})});
    app.start();
    app.wait();
    EXPECT_EQ(app.find("bg")->stageBounds(), QRectF(0, 0, 1280, 800));
    // With a design of 1024 by 768, the scale 800 / 768 makes the body 1066.67 wide; half of the
    // remaining 213.33 is 106.67, and the fraction is dropped.
    EXPECT_EQ(app.find("body")->x(), 106);
    EXPECT_DOUBLE_EQ(app.find("body")->scaleY(), 800.0 / 768);
    EXPECT_EQ(Student::page()->x(), 1280);

    app.wait(480ms);
    EXPECT_THAT(app.host.playedSounds, ElementsAre("exercise-resources/sound/page.mp3"));
    app.wait(60ms);
    EXPECT_EQ(Student::page()->x(), 0);
    EXPECT_EQ(app.host.playedSounds.last(), "exercise-resources/exdata/test/cat.mp3");

    app.tap(app.findText("cat"));
    // The pack's single exercise ends the run 800 ms after the tap, and not a millisecond earlier.
    app.wait(799ms);
    EXPECT_THAT(app.reports, IsEmpty());
    app.wait(1ms);
    EXPECT_EQ(app.reports.size(), 1);
}

TEST(QuizApp, AnExerciseEndsOnceHoweverItIsTapped)
{
    for (const Millis firstTap : {250ms, 600ms}) { // during the slide-in, and after it
        QuizRig app;
        app.course.writeLadder();
        app.start();
        app.wait(firstTap);
        ASSERT_EQ(Student::page()->x() > 0, firstTap < 500ms);
        // After a first tap at 250 ms the others fall at 350, 450 and 550 ms. One correct result
        // is expected, so the first "yes" must count even during the slide-in, and the later "no"
        // and "never" must not.
        for (const char* option : {"yes", "yes", "no", "never"}) {
            app.tap(app.findText(option));
            app.wait(100ms);
        }
        app.wait(5s);
        ASSERT_EQ(app.results.size(), 1);
        EXPECT_EQ(app.results[0].correct, 1);
        EXPECT_EQ(app.results[0].finished, 1);
        EXPECT_TRUE(app.findText("Level 0, exercise 1"));
    }
}

// The pack and its skins load over several turns of the event loop; the run is deposed after each in turn.
TEST(QuizApp, ARunDeposedWhileLoadingIsGone)
{
    QuizRig app;
    app.course.writeLadder();
    app.open();
    int turns = 0;
    bool hasCutSkinsShort = false;
    const auto run = quiz::proxy<quiz::QuizinfoProxy>(*quiz::QuizAppFacade::instence());
    const auto isLoadingSkins = [&] { return !run->quizData().isEmpty() && !Student::page(); };
    // Each round cuts the run one turn later, until a run has sent an event before its deposal and
    // the loading is thus behind it.
    for (bool wasShown = false; !wasShown;) {
        SCOPED_TRACE(++turns);
        for (const bool restartsAtOnce : {false, true}) {
            app.events.clear();
            // Empties the data of the previous run, so that `isLoadingSkins` sees only what this
            // run has loaded.
            run->setQuizData({});
            app.start(4);
            afterTurns(turns, [&] {
                wasShown = !std::exchange(app.events, {}).isEmpty();
                hasCutSkinsShort |= isLoadingSkins();
                app.quiz->deposeQuiz();
                if (restartsAtOnce)
                    app.start(1);
            });
            app.wait(2s);
            EXPECT_EQ(app.events, restartsAtOnce ? QStringList{"QUIZ_SHOW"} : QStringList());
            EXPECT_EQ(bool(app.findText("Level 1, exercise 0")), restartsAtOnce);
            EXPECT_EQ(app.findAll("stem").size(), restartsAtOnce ? 1 : 0);
            app.quiz->deposeQuiz();
            expectNothingLeft(app);
        }
    }
    // At least one cut must have fallen between the arrival of the pack and the first page, or the
    // rounds would have missed that stage.
    EXPECT_TRUE(hasCutSkinsShort);
    expectCleanRun(app);
}

TEST(QuizApp, ARunDeposedWhilePlayingIsGone)
{
    QuizRig app;
    app.course.writeLadder();
    const std::pair<const char*, std::function<void()>> stages[] = {
        {"slide-in", [&] { app.wait(100ms); }},
        {"question", [&] { app.student.answer(true), app.student.waitForExercise(); }},
        {"pause", [&] { app.student.waitForExercise(), app.tap(app.findText("yes")), app.wait(50ms); }},
    };
    for (const auto& [stage, reach] : stages) {
        SCOPED_TRACE(stage);
        app.start(4);
        reach();
        // A weak pointer, since a shared one would itself keep the page alive and hide whether
        // anything else still holds it.
        const std::weak_ptr page = Student::page();
        app.quiz->deposeQuiz();
        app.quiz->deposeQuiz();
        expectNothingLeft(app);
        EXPECT_TRUE(page.expired());
        expectCleanRun(app);
    }
}

TEST(QuizApp, TheHostMayDeposeRestartOrDropItInsideAnyEvent)
{
    const std::function<void(QuizRig&)> reactions[] = {
        [](QuizRig& app) { app.quiz->deposeQuiz(); },
        [](QuizRig& app) { app.quiz->deposeQuiz(), app.start(1); },
        [](QuizRig& app) { std::exchange(app.quiz, nullptr)->removeFromParent(); },
    };
    for (const EventType type : {OruEvent::ORU_INITIALIZED, OruEvent::QUIZ_SHOW, OruEvent::QUIZ_COMPLETE}) {
        for (const auto& react : reactions) {
            const bool restarts = &react == &reactions[1];
            SCOPED_TRACE(testing::Message() << type << ' ' << &react - reactions);
            QuizRig app;
            app.course.writeLadder();
            app.create();
            bool hasReacted = false;
            // Reacts once only: a restart sends QUIZ_SHOW again, and reacting to that would
            // restart without end.
            app.quiz->addEventListener(type, {&app, [&] {
                                                  if (!std::exchange(hasReacted, true))
                                                      react(app);
                                              }});
            app.wait();
            // The run is driven on only while the event is still awaited. Once a reaction has
            // dropped the quiz, `start` would open a new one and spoil the count below.
            if (!hasReacted)
                app.start(4), app.wait();
            if (!hasReacted)
                app.student.playPack(3);
            app.wait(2s);
            EXPECT_EQ(app.findAll("EA4_IQ_SGF").size(), restarts ? 1 : 0);
            EXPECT_EQ(bool(app.findText("Level 1, exercise 0")), restarts);
        }
    }
}

TEST(QuizApp, ADroppedQuizMakesWayForAnother)
{
    QuizRig app;
    app.course.writeLadder();
    app.start(4);
    app.wait(100ms);
    app.create();
    EXPECT_THAT(SoundChannel::playing(), IsEmpty());
    app.open(); // drops one that is still loading
    expectCleanRun(app);
}

TEST(StateMonitor, CountsFramesAndNodesOnlyOnTheStage)
{
    QuizRig app;
    const auto monitor = std::make_shared<quiz::StateMonitor>();
    app.stage().addChild(monitor);
    app.wait(2100ms);
    EXPECT_THAT(monitor->text().split('\n'), testing::IsSupersetOf({"FPS: 60 / 60, average 60", "Objects: 2"}));
    monitor->removeFromParent();
    app.waitFrames();
    // The test still holds the monitor, so its removal from the stage, not its destruction, has to
    // stop the clock.
    EXPECT_FALSE(Clock::instance().isTicking());
}

TEST(QuizApp, DeposingTheAppQuitsOnlyATablet)
{
    for (const Device device : {DESKTOP, TABLET}) {
        QuizRig app(device);
        app.course.writeLadder();
        app.open();
        app.quiz->depose();
        EXPECT_EQ(app.host.hasQuit, device.kind != Device::Desktop);
    }
}

}
}
