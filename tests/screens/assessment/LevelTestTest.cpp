/*
 * Tests the screen that runs the quiz: how it appears, how it is quit, how a finished test turns
 * into the celebration, and what happens when the quiz cannot load. The quiz is made for the first
 * test and kept for later ones, so several tests compare the object before and after. Load
 * failures are caused by damaging or removing files in the app's home folder, and each must name
 * the file and lead back to the start page. Timing matters, because a right answer ends the test
 * only after a short delay.
 */
#include "app_driver/AssessmentDriver.h"
#include "core/constant/AppAssets.h"
#include "core/constant/DebugUtils.h"
#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LevelTestNfts.h"
#include "quiz/consts/ConfigConstants.h"
#include "runtime/display/Clip.h"
#include "screens/assessment/LevelTestView.h"

namespace oru::test {
namespace {

using namespace core;

/// A course of one level, so that every test ends after one exercise.
struct LevelTest : testing::Test {
    // The course is written before the app starts. Tests that need it damaged do so afterwards,
    // which works because the quiz reads it when a test starts.
    LevelTest()
    {
        app.course.writePack({TestCourse::choice("Pick yes")});
        app.seed();
        app.start();
    }

    // Finds the quiz through the view that holds it, so the view must exist.
    std::shared_ptr<quiz::QuizApp> quiz() const { return app.find<screens::LevelTestView>("levelTestView")->quiz(); }
    /// Taps the right option of the one exercise; the quiz takes 800 ms before it ends the test.
    void answerRight()
    {
        app.student.waitForExercise();
        app.tap(app.findText("yes"));
    }

    AssessmentDriver app;
};

TEST_F(LevelTest, TheFirstTestShowsTheStartLevelPageUntilTheQuizIsReady)
{
    app.chooseAge();
    app.tap("selectTestingGrade/lowLevel");
    // The level page stays up while the quiz is being made, so the user does not look at an empty
    // screen. The bars are already hidden at this point.
    EXPECT_TRUE(app.isShown("selectTestingGrade"));
    EXPECT_FALSE(app.isShown("levelTestView/btn_close"));
    EXPECT_FALSE(app.isShown("toolbar"));
    EXPECT_FALSE(app.isShown("navibar"));

    app.waitUntil([&] { return app.isShown("levelTestView/btn_close"); });
    EXPECT_TRUE(quiz()->isShown());
}

TEST_F(LevelTest, CancelGoesOnWithTheTestAndOkLeadsToTheStartPage)
{
    const auto& exits = app.hear(AssessmentContainerNfts::EXIT_TEST);
    app.chooseAge();
    app.startTest();
    app.student.waitForExercise();
    // Kept to show that cancelling returns to the very same exercise and not to a restarted one.
    const auto page = Student::page();

    app.go("levelTestView/btn_close");
    EXPECT_EQ(app.alertTitle(), "退出");
    EXPECT_EQ(app.alertText(), "确认退出测试吗？");
    app.cancelAlert();
    EXPECT_EQ(Student::page(), page);
    EXPECT_TRUE(app.isTestShown());

    app.quitTest();
    EXPECT_FALSE(app.hasAlert());
    EXPECT_FALSE(app.isShown("levelTestView"));
    EXPECT_FALSE(app.isShown("finishTestMC"));
    EXPECT_TRUE(app.isShown("assessmentStart"));
    EXPECT_TRUE(app.isShown("toolbar"));
    EXPECT_TRUE(app.isShown("logo"));
    ASSERT_EQ(exits.count(), 1);
    // Quitting sends the exit without a value, as there is no result to hand on.
    EXPECT_FALSE(exits.bodies[0].has_value());
    EXPECT_EQ(Student::page(), nullptr);
}

TEST_F(LevelTest, ALaterTestReusesTheQuizAndShowsWithItsFirstExercise)
{
    app.chooseAge();
    app.startTest();
    // Holding the pointer keeps the first quiz alive, so a new one could not take its address and
    // pass the comparison at the end by chance.
    const auto first = quiz();
    app.quitTest();

    app.chooseAge();
    EXPECT_TRUE(app.isShown("navibar"));
    EXPECT_EQ(app.textOf("navibar/title"), "新的测试");
    app.tap("selectTestingGrade/lowLevel");
    // A reused quiz is ready at once, yet the test must stay hidden until its first exercise can
    // be seen.
    EXPECT_FALSE(app.isShown("levelTestView/btn_close"));
    app.student.waitForExercise();
    EXPECT_TRUE(app.isTestShown());
    EXPECT_EQ(quiz(), first);
}

TEST_F(LevelTest, ACompletionClosesTheQuitQuestionAndKeepsTheResult)
{
    const auto& completions = app.hear(InternalNfts::LEVEL_TESTING_COMPLETED);
    app.chooseAge("9岁");
    app.startTest();
    answerRight();
    // The answer is given but the test ends only 800 ms later, so the quit question still opens in
    // between. The wait of one second below then runs past the end of the test.
    app.tap("levelTestView/btn_close");
    ASSERT_TRUE(app.hasAlert());

    app.wait(1s);
    EXPECT_FALSE(app.hasAlert());
    EXPECT_FALSE(app.isShown("levelTestView"));
    EXPECT_TRUE(app.isShown("finishTestMC"));
    // One completion with the age chosen at the start shows that closing the question neither
    // dropped the result nor counted as quitting.
    ASSERT_EQ(completions.count(), 1);
    EXPECT_EQ(completions.bodies[0].studentAge, 9);
    app.tap({512, 384});
    app.waitForReport();
    EXPECT_FALSE(app.isShown("finishTestMC"));
    EXPECT_FALSE(app.isShown("assessmentStart"));
}

// Compares pictures with and without the page behind. If they are equal, the celebration covers
// that page completely at this moment.
TEST_F(LevelTest, TheCelebrationHidesThePageBehindItFromItsFirstFrameToItsLast)
{
    app.chooseAge();
    app.startTest();
    answerRight();
    app.waitUntil([&] { return app.isShown("finishTestMC"); });
    const auto party = app.find<Clip>("finishTestMC");
    const auto page = app.find("selectTestingGrade");
    // Looks at about every twentieth frame: 1, 21, 41 and so on. The wait accepts a later frame,
    // so the message names the one really reached.
    for (int frame = 1; frame < party->totalFrames(); frame += 20) {
        app.waitUntil([&] { return party->currentFrame() >= frame; });
        // The first picture fills the caches of what is new on this frame.
        app.grab();
        const QImage over = app.grab();
        page->setVisible(false);
        EXPECT_EQ(app.grab(), over) << "frame " << party->currentFrame();
        // The page must be visible again before the next round, or both pictures would lack it and
        // agree for the wrong reason.
        page->setVisible(true);
    }
}

TEST_F(LevelTest, TheDevelopersSwitchEndsATestAtOnceWithAFixedPlacement)
{
    // The switch is a static that all tests in this process share, so it must be off at the start.
    ASSERT_FALSE(DebugUtils::doesSkipAssessmentExercise);
    DebugUtils::doesSkipAssessmentExercise = true;
    const auto& completions = app.hear(InternalNfts::LEVEL_TESTING_COMPLETED);
    app.chooseAge("9岁");
    app.tap("selectTestingGrade/highLevel");
    app.wait();
    // Reset before the ASSERT below, which leaves the function on failure and would otherwise keep
    // the switch on for the tests that follow.
    DebugUtils::doesSkipAssessmentExercise = false;
    ASSERT_EQ(completions.count(), 1);
    const ReportVo& placed = completions.bodies[0];
    // The placement is level 4 although the course has a single level, so it does not come from
    // the quiz. The start level and the age are still the ones chosen on the pages.
    EXPECT_EQ(std::tuple(placed.levelResult, placed.resultLevelCode, placed.resultLevelName, placed.message),
              std::tuple(4, "E4HGI5", "Level4", "this is a message"));
    EXPECT_EQ(std::tuple(placed.startLevel, placed.studentAge), std::tuple(4, 9));
    EXPECT_TRUE(app.isShown("finishTestMC"));
}

TEST_F(LevelTest, AQuizThatCannotLoadLeavesTheTestWithAnAlertEachTimeUntilItCan)
{
    // A lone brace is not valid JSON, so reading the course fails. The second attempt must fail in
    // the same way and not wait for a quiz that never became ready.
    app.home.write(quiz::ConfigConstants::COURSE_FILE, "{");
    for (int attempt = 0; attempt < 2; ++attempt) {
        app.chooseAge();
        app.tap("selectTestingGrade/lowLevel");
        app.wait(2s);
        EXPECT_EQ(app.alertTitle(), "加载失败");
        EXPECT_EQ(app.confirmAlert(), "未能加载相关数据和素材\n" + quiz::ConfigConstants::COURSE_FILE);
        EXPECT_TRUE(app.isShown("assessmentStart"));
        EXPECT_TRUE(app.isShown("toolbar"));
        EXPECT_FALSE(app.isShown("levelTestView"));
    }

    // With a readable course again, the next test must run through to its report without
    // restarting the app.
    app.course.writePack({TestCourse::choice("Pick yes")});
    app.chooseAge();
    app.startTest();
    answerRight();
    app.waitForReport();
    EXPECT_FALSE(app.isShown("assessmentStart"));
    EXPECT_FALSE(app.hasAlert());
}

// Those read before the quiz is ready come first, since a ready quiz does not read them again.
TEST_F(LevelTest, TheAlertNamesTheQuizFileThatIsDamaged)
{
    const QString files[] = {quiz::ConfigConstants::CONFIG_FILE, quiz::ConfigConstants::COURSE_FILE,
                             TestCourse::packFile(0), quiz::ConfigConstants::EXERCISE_SKIN_PATH + "/multi_choice.pak"};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = app.home.read(file);
        // Cuts the file in half, so that it is still found but cannot be read to its end. The full
        // bytes are kept and written back after the alert, which leaves one damaged file at a
        // time.
        app.home.write(file, bytes.left(bytes.size() / 2));
        app.chooseAge();
        app.tap("selectTestingGrade/lowLevel");
        app.wait(2s);
        EXPECT_EQ(app.alertTitle(), "加载失败");
        if (file.endsWith(".pak"))
            app.screenshot("quiz-load-failure");
        EXPECT_EQ(app.confirmAlert(), "未能加载相关数据和素材\n" + file);
        app.home.write(file, bytes);
    }
}

// A school mends the file that the start levels come from, not the course.
TEST(LevelTestStart, ALevelOutsideTheCourseNamesTheResultConfiguration)
{
    // Does not use the fixture, whose constructor starts the app before the configuration could be
    // written.
    AssessmentDriver app;
    app.course.writePack({TestCourse::choice("Pick yes")});
    // The high button asks for level 99, which a course of one level does not have, while the low
    // one asks for level 0, which exists.
    app.home.write(AppAssets::APP_RESULT_CFG_PATH,
                   R"({"startLevelConfig": {"low": 0, "high": 99}, "assessmentResultDescription": {}})");
    app.seed();
    app.start();
    // The first test makes the quiz and the second reuses it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        app.chooseAge();
        app.tap("selectTestingGrade/highLevel");
        app.wait(2s);
        EXPECT_EQ(app.confirmAlert(), QString("未能加载相关数据和素材\n") + AppAssets::APP_RESULT_CFG_PATH);
        EXPECT_TRUE(app.isShown("assessmentStart"));
    }
}

TEST_F(LevelTest, ARunThatFailsLaterLeavesTheReadyQuizForTheNextTest)
{
    app.chooseAge();
    app.startTest();
    const auto ready = quiz();
    app.quitTest();

    // Removed after the quiz is ready, so making the quiz is not what fails but the later run that
    // needs this pack.
    app.home.remove(TestCourse::packFile(0));
    app.chooseAge();
    app.tap("selectTestingGrade/lowLevel");
    app.wait(2s);
    EXPECT_EQ(app.confirmAlert(), "未能加载相关数据和素材\n" + TestCourse::packFile(0));
    EXPECT_TRUE(app.isShown("assessmentStart"));

    app.course.writePack({TestCourse::choice("Pick yes")});
    app.chooseAge();
    app.startTest();
    // The failed run must not have thrown the quiz away: once the pack is back, the same object
    // plays the next test.
    EXPECT_EQ(quiz(), ready);
}

}
}
