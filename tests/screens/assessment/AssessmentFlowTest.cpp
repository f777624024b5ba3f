/*
 * Follows the assessment tab from the start page through age, start level, test and celebration to
 * the report, and checks which page and which bars are on show. The driver taps through the real
 * screens, while the container's mediator is asked for the current page and result. The course and
 * the result configuration are written to disk before the app starts, and the short course makes a
 * single answer enough to reach the report.
 */
#include "app_driver/AssessmentDriver.h"
#include "core/constant/AppAssets.h"
#include "core/notifications/LevelTestNfts.h"
#include "core/notifications/ToolbarNfts.h"
#include "screens/assessment/AssessmentContainerMediator.h"

namespace oru::test {
namespace {

using namespace core;
using Page = screens::AssessmentContainerMediator::Page;

/// A course of one level, so that every test ends after one exercise.
struct AssessmentFlow : testing::Test {
    AssessmentFlow() { app.course.writePack({TestCourse::choice("Pick yes")}); }

    // The mediator is looked up through the facade at each call and dereferenced unchecked, so
    // this may be used only once the app has started.
    const screens::AssessmentContainerMediator& flow() const
    {
        return *app.facade().retrieveMediator<screens::AssessmentContainerMediator>(
            AssessmentContainerNfts::MEDIATOR_NAME);
    }
    // Expects the start page in front and ends with the report on show. The age is the label as it
    // stands in the picker.
    void playOneExercise(const QString& age = "7岁")
    {
        app.chooseAge(age);
        app.startTest();
        app.student.answer(true);
        app.waitForReport();
    }

    AssessmentDriver app;
};

TEST_F(AssessmentFlow, BackFromTheStartLevelPageShowsTheStartPageAtOnce)
{
    app.seed();
    app.start();
    app.chooseAge();
    EXPECT_FALSE(app.isShown("logo"));
    EXPECT_FALSE(app.isShown("toolbar"));
    EXPECT_FALSE(app.isShown("assessmentStart"));

    app.tap("navibar/backButton");
    EXPECT_TRUE(app.isShown("assessmentStart"));
    EXPECT_TRUE(app.isShown("logo"));
    EXPECT_TRUE(app.isShown("toolbar"));
    EXPECT_FALSE(app.isShown("navibar"));
    EXPECT_EQ(flow().currentView(), Page::Start);
}

TEST_F(AssessmentFlow, ALevelButtonTakesOneTapUntilThePageIsEnteredAgain)
{
    app.seed();
    app.start();
    const auto& starts = app.hear(LevelTestNfts::START_QUIZ);
    app.chooseAge("9岁");
    // Three taps on both buttons must give one start with the values of the first tap, the high
    // level and age 9. A second start would set off another test on top of the one being prepared.
    app.tap("selectTestingGrade/highLevel");
    app.tap("selectTestingGrade/lowLevel");
    app.tap("selectTestingGrade/highLevel");
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts.bodies[0].startLevel, TestResultVo::START_LEVEL_HIGH);
    EXPECT_EQ(starts.bodies[0].studentAge, 9);
    // The failed start ends in an alert and leads back to the start page, from where the level
    // page can be entered again and take a new tap.
    app.wait(2s);
    app.confirmAlert(); // the course has no level 4

    app.chooseAge("5岁");
    app.tap("selectTestingGrade/lowLevel");
    ASSERT_EQ(starts.count(), 2);
    EXPECT_EQ(starts.bodies[1].startLevel, TestResultVo::START_LEVEL_LOW);
    EXPECT_EQ(starts.bodies[1].studentAge, 5);
}

TEST_F(AssessmentFlow, TheLevelPageEntersFromTheRightAndTheReportComesDownFromAbove)
{
    app.seed();
    app.start();
    app.go("assessmentStart/start");
    app.pick("7岁");
    // Half a second after the pick the page is still on its way. Its left edge must lie right of
    // the centred place by more than one pixel: a page 600 wide rests at (1024 - 600) / 2 = 212,
    // so here it must be past 213.
    app.wait(500ms);
    const QRectF entering = app.find("selectTestingGrade")->stageBounds();
    EXPECT_GT(entering.left(), (1024 - entering.width()) / 2 + 1);
    app.wait(1s);
    app.startTest();
    app.student.answer(true);
    app.wait(2200ms);
    // Caught in the middle of the change: the report's top is still above the stage, while the
    // level page has already moved below its centred place. A second later the level page is gone.
    app.wait(400ms);
    EXPECT_LT(app.find("reportView")->stageBounds().top(), 0);
    EXPECT_GT(app.find("selectTestingGrade")->stageBounds().top(), (768 - entering.height()) / 2 + 1);
    app.wait(1s);
    EXPECT_FALSE(app.isShown("selectTestingGrade"));
}

TEST_F(AssessmentFlow, TheToolbarShowsOnlyOnTheStartPage)
{
    app.seed();
    app.start();
    // Listening starts after the app does, so showing the toolbar at launch is not counted.
    const auto& toolbar = app.hear(ToolbarNfts::VISIBLE);
    playOneExercise();
    app.go("reportView/send");
    app.go("cancelButton");
    app.go("btn_close");
    app.confirmAlert();
    EXPECT_THAT(toolbar.bodies, testing::Contains(false));
    EXPECT_EQ(toolbar.bodies.back(), true);
    // The toolbar may come back once, at the very end. A second true would mean that it flashed up
    // between two pages of the test.
    EXPECT_EQ(std::ranges::count(toolbar.bodies, true), 1);
    EXPECT_TRUE(app.isShown("toolbar"));
}

// The mode is changed before the test begins, and both the result object and the text on the
// report must follow it.
TEST_F(AssessmentFlow, TheResultTakesTheDisplayModeThatIsSetWhenTheTestEnds)
{
    app.seed();
    app.start();
    app.openSettings("result_mode_item");
    app.go("mode_code");
    app.go("back_btn");
    app.go("finish_btn");
    playOneExercise();
    EXPECT_EQ(flow().currentResult()->resultDisplayMode, AppConfigVo::RESULT_DISPLAY_MODE_CODE);
    EXPECT_EQ(app.textOf("reportView/levelResult"), "级别 L0");
}

struct Description {
    QString code;
    QString age;
    QString sentence;
};

// Has no shared driver, because the course depends on the parameter and has to be written before
// the app starts.
struct Suggestion : testing::TestWithParam<Description> {};

TEST_P(Suggestion, IsLookedUpByLevelCodeAndAge)
{
    AssessmentDriver app;
    app.course.write({TestCourse::Level{{TestCourse::choice("Pick yes")}}}, {GetParam().code});
    // The configuration knows one sentence, for code ASDCE1 at age 7. Age 8 with the same code and
    // the unknown code NOWORDS must both give an empty text and not the nearest sentence.
    app.home.write(AppAssets::APP_RESULT_CFG_PATH, R"({"startLevelConfig": {"low": 0, "high": 0},
        "assessmentResultDescription": {"ASDCE1": {"7": "Seven at the first level."}}})");
    app.seed();
    app.start();
    app.chooseAge(GetParam().age);
    app.startTest();
    app.student.answer(true);
    app.waitForReport();
    const auto& result =
        app.facade()
            .retrieveMediator<screens::AssessmentContainerMediator>(AssessmentContainerNfts::MEDIATOR_NAME)
            ->currentResult();
    EXPECT_EQ(result->resultDesc, GetParam().sentence);
    EXPECT_EQ(result->resultLevelCode, GetParam().code);
    EXPECT_EQ(result->student->age(), app.textOf("reportView/studentAge").toInt());
    // Reaching the report does not store the result by itself.
    EXPECT_FALSE(result->isSaved());
}

INSTANTIATE_TEST_SUITE_P(Cases, Suggestion,
                         testing::Values(Description{"ASDCE1", "7岁", "Seven at the first level."},
                                         Description{"ASDCE1", "8岁", ""}, Description{"NOWORDS", "7岁", ""}),
                         [](const auto& test) { return std::to_string(test.index); });

}
}
