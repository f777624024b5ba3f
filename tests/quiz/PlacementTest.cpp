/*
 * Plays packs with a chosen number of right answers and checks the level the quiz settles on. A
 * score above 0.8 leads a level up and one below 0.6 a level down; the run ends when the score
 * keeps the level, the course has no further level, or the next level was already played. The
 * other tests cover practice mode, exercises with several questions, the random choice of a pack
 * and how the start level is read.
 */
#include "quiz_driver/QuizRig.h"
#include "runtime/text/TextField.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

struct Placement {
    int start;
    /// Each pack played: its level, and how many of its five exercises are answered right.
    std::vector<std::pair<int, int>> packs;
    int placed;
};

// In the fifth row 1 of 5 leads from level 4 to 3, 2 of 5 leads on to 2, and 5 of 5 points back up
// to 3. That level has been played, so the run ends there and places at 3.
const Placement PLACEMENTS[] = {
    {0, {{0, 2}}, 0},
    {0, {{0, 4}}, 0},                 // exactly 0.8 stays
    {0, {{0, 5}, {1, 5}, {2, 3}}, 2}, // exactly 0.6 stays
    {4, {{4, 1}, {3, 2}, {2, 5}}, 3},
    {4, {{4, 5}, {5, 5}}, 5},
    {2, {{2, 5}, {3, 1}}, 2},
    {3, {{3, 1}, {2, 5}}, 3},
    {3, {{3, 0}, {2, 5}}, 3}, // a score of 0 counts as played
    {4, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}, 0},
};

// One quiz plays them all, so a run that remembered the one before would show.
TEST(Placement, FollowsTheScores)
{
    QuizRig app;
    app.course.writeLadder();
    app.open();
    for (const auto& [start, packs, placed] : PLACEMENTS) {
        SCOPED_TRACE(testing::PrintToString(packs));
        // The events are matched as a whole list, so those of opening and of earlier runs must go.
        // Reports are not cleared, which is why the last one is read below.
        app.events.clear();
        app.start(start);
        for (const auto& [level, right] : packs) {
            app.student.waitForExercise();
            // The text of the first exercise shows which level the pack was taken from.
            ASSERT_TRUE(app.findText(QString("Level %1, exercise 0").arg(level)));
            app.student.playPack(right);
        }
        ASSERT_THAT(app.events, ElementsAre("QUIZ_SHOW", "ORU_QUIZ_COMPLETE"));
        const ReportVo& report = app.reports.back();
        EXPECT_EQ(report.startLevel, start);
        EXPECT_EQ(report.levelResult, placed);
        EXPECT_EQ(report.resultLevelCode, QString("L%1").arg(placed));
        EXPECT_EQ(report.resultLevelName, QString("级别%1").arg(placed));
        EXPECT_FALSE(Student::page());
    }
}

TEST(Placement, PracticeModePlacesAlike)
{
    QuizRig app(TABLET);
    app.course.writeLadder();
    app.course.setPracticeMode(true);
    app.start(1);
    app.student.playPack(5);
    // 5 of 5 leads from level 1 to 2, and 3 of 5 is exactly 0.6, which stays there.
    app.student.playPack(3);
    ASSERT_EQ(app.reports.size(), 1);
    EXPECT_EQ(app.reports[0].levelResult, 2);
}

TEST(Placement, OneRightQuestionPassesItsExercise)
{
    QuizRig app;
    const QJsonObject question = TestCourse::question({}, {"*yes", "no"});
    const QJsonArray pack{TestCourse::exercise("multi_choice", "EA4_IQ_SGF", {question, question, question})};
    app.course.write({{pack}, {QJsonArray{TestCourse::choice("Upstairs")}}});
    app.start();
    app.student.waitForExercise();
    // One right answer of three. If the questions were scored singly, 1 of 3 would keep the run at
    // level 0; the exercise counts as passed, 1 of 1, so Upstairs follows.
    for (const char* answer : {"no", "yes", "no"})
        app.tap(app.findText(answer));
    app.student.waitForExercise();
    EXPECT_TRUE(app.findText("Upstairs"));
}

TEST(Placement, EveryPackOfALevelIsEquallyLikely)
{
    QuizRig app;
    app.course.write({{QJsonArray{TestCourse::choice("a")}, QJsonArray{TestCourse::choice("b")},
                       QJsonArray{TestCourse::choice("c")}}});
    std::map<QString, int> plays;
    for (int run = 0; run < 150; ++run) {
        app.start();
        app.wait();
        ++plays[app.find<TextField>("stem/text")->text()];
        // Ends the run unanswered, so the next start picks a pack afresh.
        app.quiz->deposeQuiz();
    }
    // 150 runs over three packs give 50 each on average. The standard deviation is sqrt(150 * 1/3
    // * 2/3), about 5.8, so the margin of 18 is a little over three of them and accepts 32 to 68.
    for (const char* pack : {"a", "b", "c"})
        EXPECT_NEAR(plays[pack], 50, 18) << pack;
}

TEST(Placement, ReadsTheStartLevelAsAWholeNumber)
{
    QuizRig app;
    app.course.writeLadder();
    app.open();
    // A fraction is cut off and not rounded, a number written as text is read, and a missing level
    // means 0.
    const std::pair<QJsonObject, int> starts[] = {{{{"startLevel", 2.9}}, 2}, {{{"startLevel", "4"}}, 4}, {{}, 0}};
    for (const auto& [start, level] : starts) {
        app.quiz->startQuiz(start);
        app.student.waitForExercise();
        EXPECT_TRUE(app.findText(QString("Level %1, exercise 0").arg(level)));
        // No run here is played to its end, so each new start must take the place of the exercise
        // still showing.
        EXPECT_EQ(app.findAll("stem").size(), 1);
    }
}

}
}
