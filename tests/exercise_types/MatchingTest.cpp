/*
 * Plays word and picture matching through the quiz and checks which lines are drawn, how cells
 * look and what the result records. Cells are joined by their texts in word matching and by the
 * names "up" and "down" with a number in picture matching. The state is read back from the page
 * itself: the names of the visible lines, the frame labels of the cells, or the colour of a pixel
 * on a line. The practice tests depend on exact times, because the feedback blinks in fixed beats
 * before it shows the right lines.
 */
#include "Samples.h"
#include "exercise_types/word_matching/Drawer.h"
#include "runtime/text/TextField.h"

#include <set>

namespace oru::test {
namespace {

/// The names of the lines that can be seen: the question's number, then the answer's.
QStringList lines()
{
    QStringList names;
    for (const auto& child : Student::page()->children()) {
        // Lines are direct children of the page and may stay there hidden, so visibility decides
        // and not mere presence.
        if (dynamic_cast<exercise_types::Drawer*>(child.get()) && child->visible())
            names.append(child->name());
    }
    // Sorted so that the order in which lines were drawn does not matter to the tests.
    names.sort();
    return names;
}

void joinTexts(TestApp& app, const char* first, const char* second)
{
    join(app, app.findText(first), app.findText(second));
}

QString lookOf(const TestApp& app, const char* label)
{
    // A label's parent is the cell, whose frame label tells its state. The cast to a reference
    // throws if the parent is no clip.
    return dynamic_cast<Clip&>(*app.findText(label)->parent()).currentLabel();
}

TEST(Matching, TheTextsOfAPageHaveOneSizeAndTheLongestTakesASecondLine)
{
    const QString longest = "What would you like to eat, Tom?";
    QJsonArray words = textPairs(4);
    words[1] = item(text(longest), text("面条"));
    QJsonArray phrases = textPairs(4);
    phrases[2] = item(text("a cat"), text(longest));
    const QJsonObject pages[] = {wordMatching(words), pictureMatching(phrases, "MAT_TEXT_PICTURE")};
    for (const QJsonObject& page : pages) {
        QuizRig app;
        app.show(page);
        SCOPED_TRACE(page["params"]["module"].toString().toStdString());
        std::set<int> sizes;
        for (const QString& shown : app.shownTexts()) {
            const auto field = std::static_pointer_cast<TextField>(app.findText(shown));
            // Only the wrapping texts count, and the tip has a size of its own.
            if (field->multiline() && field->parent()->name() != "tip")
                sizes.insert(field->textFormat().size);
        }
        EXPECT_EQ(sizes.size(), 1u);
        const auto field = std::static_pointer_cast<TextField>(app.findText(longest));
        EXPECT_EQ(field->numLines(), 2);
        // Two lines are laid out and both can be seen, so the field cuts nothing off.
        EXPECT_EQ(field->numVisibleLines(), 2);
    }
}

TEST(WordMatching, ACellHasOneLineAndTheRecordsFollowTheLines)
{
    QuizRig app(TABLET);
    app.show(wordMatching(textPairs(8)));
    tapCalmly(app, app.findText("q1"));
    EXPECT_EQ(lookOf(app, "q1"), "down");
    // Choosing q2 lets go of q1, which was chosen but never joined.
    joinTexts(app, "q2", "a0");
    EXPECT_EQ(lookOf(app, "q1"), "normal");
    joinTexts(app, "q1", "a3");
    EXPECT_THAT(lines(), ElementsAre("13", "20"));
    // Both cells already have a line, 20 and 13, and the new one removes both. Its name still puts
    // the question first, though it was begun at the answer.
    joinTexts(app, "a0", "q1");
    EXPECT_THAT(lines(), ElementsAre("10"));

    // The second half of a double tap must not begin a line that takes the first away.
    joinTexts(app, "q2", "a2");
    app.tap(app.findText("a2"));
    joinTexts(app, "q3", "a3");
    EXPECT_THAT(lines(), ElementsAre("10", "22", "33"));

    // An open choice at the moment of handing in must neither count as an answer nor reach into
    // the next page.
    tapCalmly(app, app.findText("q0"));
    tapCalmly(app, "nextQueston");
    EXPECT_THAT(lines(), ElementsAre());
    EXPECT_FALSE(app.findText("q0"));
    joinTexts(app, "a4", "q4");
    tapCalmly(app, "nextQueston");

    const auto result = resultOf(app);
    // q0 had no line, q1 went to a0, and q2, q3 and q4 were right. The last three were never
    // touched, and they still count in the total of 8.
    EXPECT_EQ(marksOf(result), "--+++---");
    EXPECT_EQ(std::tuple(result.correct, result.total, result.finished), std::tuple(3, 8, 2));
    EXPECT_EQ(result.record[0]->choice, -1);
    // Choices count from 1, so the answer a0 is recorded as "1", while -1 stands for no line at
    // all.
    EXPECT_EQ(result.record[1]->choice, "1");
}

TEST(WordMatching, PracticeBlinksTheWrongLinesAndThenDrawsTheRightOnes)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    app.show(wordMatching(textPairs(4)));
    joinTexts(app, "q0", "a0");
    joinTexts(app, "q1", "a2");
    tapCalmly(app, "checkBtn");
    // Cells without a line fail just like the wrongly joined q1 and a2. Only the pair q0 and a0 is
    // spared.
    for (const char* label : {"q1", "q2", "q3", "a1", "a2", "a3"})
        EXPECT_EQ(lookOf(app, label), "fail") << label;
    EXPECT_EQ(lookOf(app, "a0"), "normal");

    joinTexts(app, "q3", "a3"); // takes 500 ms, and comes too late
    // The 500 ms of the join and these 200 ms make one beat of 700 ms, which hides the wrong line.
    // The second beat shows it again, and four more bring the right lines, at 4200 ms in all.
    app.wait(200ms);
    EXPECT_THAT(lines(), ElementsAre("00"));
    app.wait(700ms);
    EXPECT_THAT(lines(), ElementsAre("00", "12"));
    // Stopping one millisecond short proves that the next button does not appear before the right
    // lines do.
    app.wait(4 * 700ms - 1ms);
    EXPECT_FALSE(app.isShown("nextQueston"));
    app.wait(1ms);
    EXPECT_THAT(lines(), ElementsAre("00", "11", "22", "33"));
    app.tap("nextQueston");
    // The lines drawn as the solution must not improve the student's marks.
    EXPECT_EQ(marksOf(resultOf(app)), "+---");
}

/// The colour on the screen near the question's end of the line between two cells.
QRgb lineColour(const TestApp& app, int question, int answer)
{
    const QPointF from = app.find(QString("up%1").arg(question))->localToGlobal({0, 50});
    const QPointF to = app.find(QString("down%1").arg(answer))->localToGlobal({0, -50});
    // The mask drops the alpha byte, so the result compares with a plain RGB number.
    return app.grab().pixel((from + (to - from) * 0.2).toPoint()) & 0xFFFFFF;
}

TEST(PictureMatching, NeverDealsEveryAnswerUnderItsQuestion)
{
    QuizRig app;
    app.course.writePack({pictureMatching(textPairs(2))});
    // Two pairs can be dealt only straight or crossed, so comparing the first pair is enough. A
    // straight deal would very likely turn up within ten tries if it were allowed.
    for (int deal = 0; deal < 10; ++deal) {
        app.start();
        app.waitUntil([&] { return app.isShown("up0"); });
        EXPECT_NE(app.find("up0")->x(), app.find("down0")->x());
        app.quiz->deposeQuiz();
    }
}

TEST(PictureMatching, ALineHasTheColourOfItsWordWhetherRightOrWrong)
{
    QuizRig app;
    app.show(pictureMatching(colourPairs(app.course)));
    join(app, "up1", "down2");
    EXPECT_EQ(lineColour(app, 1, 2), 0xFF6600u);
    join(app, "down2", "up2");
    // A further tap on a cell just joined must leave its line in place.
    app.tap("up2");
    EXPECT_EQ(lineColour(app, 2, 2), 0x009900u);
    // The answer down2 now belongs to question 2, so the earlier line from question 1 is gone.
    EXPECT_NE(lineColour(app, 1, 2), 0xFF6600u);
    join(app, "down0", "up3");
    tapCalmly(app, "nextQueston");

    const auto result = resultOf(app);
    EXPECT_EQ(marksOf(result), "--+-");
    // Here the total equals the two lines drawn, unlike in word matching, where untouched
    // questions count too.
    EXPECT_EQ(result.total, 2);
}

TEST(PictureMatching, OneSoundCellIsHeardAtATime)
{
    QuizRig app;
    app.show(pictureMatching(colourPairs(app.course, true), "MAT_SOUND_PICTURE"));
    app.tap("up0");
    app.tap("up1");
    ASSERT_EQ(SoundChannel::playing().size(), 1u);
    EXPECT_TRUE(SoundChannel::playing()[0]->name().endsWith("green.mp3"));
    // The tap on up1 both played its sound and chose the cell, so one more tap completes the line.
    app.tap("down3");
    EXPECT_EQ(lineColour(app, 1, 3), 0xF81279u);
}

TEST(PictureMatching, PracticeBlinksOnceAndKeepsTheStudentsResult)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    app.show(pictureMatching(colourPairs(app.course)));
    join(app, "up0", "down0");
    join(app, "up1", "down2");
    tapCalmly(app, "checkAnswer");
    for (int tick = 1; tick <= 8; ++tick) {
        EXPECT_EQ(app.find<Clip>("down2")->currentLabel(), "wrong");
        app.wait(200ms);
        // The wrong line is red after 200, 600, 1000 and 1400 ms and not red in between.
        EXPECT_EQ(lineColour(app, 1, 2) == 0xCC0000, tick % 2 == 1) << tick;
        // A second tap on check in the middle of the blinking must not start it over, or the beats
        // after it would no longer fit.
        if (tick == 4)
            app.tap("checkAnswer");
    }
    EXPECT_EQ(app.find<Clip>("down2")->currentLabel(), "normal");
    EXPECT_EQ(lineColour(app, 2, 2), 0x009900u);
    app.tap("nextQueston");

    const auto result = resultOf(app);
    // Only the first line was right. The correct lines shown after the blinking earn nothing.
    EXPECT_EQ(marksOf(result), "+---");
    EXPECT_EQ(std::pair(result.correct, result.total), std::pair(1, 4));
}

TEST(PictureMatching, LinesDrawnUnderTheStarDoNotSpoilARightAnswer)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    app.show(pictureMatching(colourPairs(app.course)));
    for (int i = 0; i < 4; ++i)
        join(app, QString("up%1").arg(i), QString("down%1").arg(i));
    tapCalmly(app, "checkAnswer");
    // This line would break two right pairs if it were accepted. The answer is already checked, so
    // it must have no effect while the star is shown.
    join(app, "up0", "down1");
    EXPECT_TRUE(app.isShown("AllCorrect"));
    app.screenshot("PictureMatching-right");
    app.waitUntil([&] { return !app.isShown("AllCorrect"); });
    app.tap("nextQueston");
    EXPECT_EQ(marksOf(resultOf(app)), "++++");
}

}
}
