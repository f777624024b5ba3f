/*
 * Checks sentence reordering from the inside out: first how parts are joined and marked as text,
 * then how tiles are laid out and dragged, and last whole exercises with their checks, sounds and
 * records. The exercise tests run in practice mode, where a checked answer is shown and audio
 * follows after a delay. Their waits are therefore chosen to fall before or after that audio.
 */
#include "Samples.h"
#include "exercise_types/sentence_reordering/SRTextUtil.h"
#include "exercise_types/sentence_reordering/SentenceReorderingComponent.h"
#include "exercise_types/sentence_reordering/SentenceReorderingExercise.h"
#include "exercise_types/sentence_reordering/TileContainer.h"
#include "runtime/skins/ClassSpace.h"

namespace oru::test {
namespace {

using namespace exercise_types;

TEST(SentenceText, IsPutTogetherFromItsParts)
{
    // The first word gets a capital and a mark joins the word before it, with a space after it
    // even at the end. A mark at the start is dropped and leaves "i" small, the second of two
    // marks in a row is dropped, and "..." is treated as a word.
    const std::pair<QString, QString> cases[] = {
        {"i|am|a|boy|.", "I am a boy. "}, {"i|am", "I am"},         {"yes|,|I|do|!", "Yes, I do! "}, {".|i|am", "i am"},
        {"no|!|?|go", "No! go"},          {"wait|...", "Wait ..."},
    };
    for (const auto& [parts, sentence] : cases)
        EXPECT_EQ(SRTextUtil::arrayToSentence(parts.split('|')), sentence);
}

TEST(SentenceText, MarksThePartsThatAreOutOfPlace)
{
    TestApp app;
    // The parts of the key are padded with spaces, yet "yes" and "," must still match the
    // student's.
    SentenceReorderingExercise question(item({}, text(" yes | , | I | do | .")));
    question.userAnswerParts = {"yes", ",", "do", "I"};
    const auto field = SRTextUtil::createUserAnswerIndicateView(question);
    ASSERT_EQ(field->text(), "Yes,  do I");
    // "Yes," and the two spaces after it fill indexes 0 to 5 and are black. From index 6 on, "do"
    // and "I" have changed places, so both are red.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(field->textFormat(i).color, i < 6 ? Qt::black : Qt::red) << i;
}

TEST(WordTiles, FlowIntoLines)
{
    QuizRig app;
    app.show(sentences({"a|b"}));
    TileContainer panel(250, 100);
    panel.setPos({10, 20});
    panel.setHGap(5);
    for (const int width : {300, 100, 95, 100}) {
        const auto skin = ClassSpace::instance().create<Button>("wordbutton");
        const auto tile = std::make_shared<exercise::AutoSizeWordButton>(skin);
        // Switched off first, so that each tile keeps the width that the positions below are
        // worked out from.
        tile->setAutoSize(false);
        tile->setWidth(width);
        panel.addTileAt(tile);
    }
    const auto& tiles = panel.getTileDA();
    const double height = tiles[0]->height();
    panel.layout();
    // The tile of 300 is wider than the panel and gets a line to itself. The next two fit
    // together, 5 + 100 + 5 + 95 = 205 of 250; another 5 + 100 would not, so the last tile starts
    // line three.
    EXPECT_EQ(panel.lines(), 3);
    // Tile positions include the panel's own: x is 10 plus the gap of 5.
    EXPECT_EQ(tiles[0]->pos(), QPointF(15, 20));
    EXPECT_EQ(tiles[2]->pos(), QPointF(120, 20 + height));
    EXPECT_EQ(tiles[3]->pos(), QPointF(15, 20 + 2 * height));
    panel.setAlign(TileContainer::ALIGN_CENTER);
    panel.layout();
    // The second line uses 205 of 250, and half of the 45 left over moves its tiles by 22.5, from
    // 120 to 142.5.
    EXPECT_EQ(tiles[2]->x(), 142.5);
}

TEST(WordTiles, AreWideEnoughForAFingerAndGrowWithLongerWords)
{
    QuizRig app(TABLET);
    app.show(sentences({"I|,|a|.|grandmother"}));
    double longest = 0;
    for (const auto& tile : wordTiles(app, "unsortedPanel")) {
        EXPECT_GE(tile->width(), SentenceReorderingComponent::LEAST_TILE_WIDTH) << tile->label().toStdString();
        longest = std::max(longest, tile->width());
    }
    // Shows that the least width is a lower limit and not a fixed size: "grandmother" needs more
    // than twice as much.
    EXPECT_GT(longest, 2 * SentenceReorderingComponent::LEAST_TILE_WIDTH);
}

TEST(WordTiles, GoWhereTheyAreDropped)
{
    QuizRig app(TABLET);
    app.show(sentences({"aaa|bbb|ccc|ddd"}));
    // Looks the tile up at each call, as tiles move after every drop. An offset of -30 aims at its
    // left half, to insert before it, and +30 at its right half, to insert after it.
    const auto at = [&](const char* word, double dx = 0) {
        return app.findText(word)->stageBounds().center() + QPointF(dx, 0);
    };
    const auto endOf = [&](const char* panel) {
        return app.find(panel)->stageBounds().bottomRight() - QPointF(60, 50);
    };
    // The panel closes the gap at the press, so the goal is looked for after it.
    const auto carry = [&](const char* word, const std::function<QPointF()>& goal) {
        // Keeps the press clear of the previous gesture, so that the two are not taken for a
        // double tap.
        app.wait(1s);
        app.press(at(word));
        const QPointF point = goal();
        app.moveTo({5, 5});
        app.moveTo(point);
        // Has to be read before the release, while the tile is still being carried.
        const bool hadArrow = app.isShown("ArrowIco");
        app.release(point);
        return words(app, "sortedPanel").join(' ') + (hadArrow ? " (arrow)" : "");
    };
    tapWords(app, {"aaa", "bbb"});
    EXPECT_EQ(carry("ccc", [&] { return endOf("sortedPanel"); }), "aaa bbb ccc");
    EXPECT_EQ(carry("ddd", [&] { return at("bbb", -30); }), "aaa ddd bbb ccc (arrow)");
    EXPECT_EQ(carry("aaa", [&] { return at("ccc", 30); }), "ddd bbb ccc aaa (arrow)");
    EXPECT_EQ(carry("aaa", [&] { return at("ddd", 30); }), "ddd aaa bbb ccc (arrow)");
    // A drop outside both panels puts the tile back where it was, whether it stood in the middle
    // or, as "ccc" does next, at the end.
    EXPECT_EQ(carry("aaa", [&] { return QPointF(20, 20); }), "ddd aaa bbb ccc");
    EXPECT_EQ(carry("ccc", [&] { return QPointF(20, 20); }), "ddd aaa bbb ccc");
    EXPECT_EQ(carry("ddd", [&] { return endOf("sortedPanel"); }), "aaa bbb ccc ddd");
    EXPECT_EQ(carry("bbb", [&] { return endOf("unsortedPanel"); }), "aaa ccc ddd");

    // A wobbly tap is a tap, and a double tap does not also take the tile that moves up.
    app.wait(1s);
    // A point rather than a tile: once "aaa" has left, the next tile moves under it, and the
    // second tap must not take that one.
    const QPointF first = at("aaa");
    app.drag(first, first + QPointF(4, -4));
    app.tap(first);
    EXPECT_THAT(words(app, "unsortedPanel"), ElementsAre("bbb", "aaa"));
    // One sound for each move: 2 taps, 8 drags and the wobbly tap make 11. The tap that was
    // ignored adds none.
    EXPECT_EQ(timesPlayed(app, "SE_"), 11);
}

TEST(Sentences, PuttingTheTilesRightAfterTheAnswerIsShownDoesNotCount)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    app.show(
        TestCourse::exercise(ExerciseConstants::APPNAME_SENTENCE_REORDERING, "SR_TEXT",
                             {item(text("?"), {{"id", 7}, {"text", "it|is"}, {"sound", app.course.sound("said")}})}));
    tapWords(app, {"is", "it"});
    tapCalmly(app, "check");
    // After a wrong check both the key and the student's own sentence are on the page.
    EXPECT_TRUE(app.findText("It is") && app.findText("Is it"));
    EXPECT_FALSE(app.isShown("right"));
    EXPECT_FALSE(app.find<Button>("nextBtn")->enabled());

    app.drag(app.findText("is"), {800, 420});
    ASSERT_THAT(words(app, "sortedPanel"), ElementsAre("it", "is"));
    // The sentence is heard some time after the tiles are right, not at the drop: no play yet
    // here, exactly one 1200 ms later.
    EXPECT_EQ(timesPlayed(app, "said"), 0);
    app.wait(1200ms);
    EXPECT_EQ(timesPlayed(app, "said"), 1);
    app.tap("nextBtn");

    const auto record = resultOf(app).record.at(0).value();
    // Correcting the tiles raises try_times to 2 but leaves the record wrong. The numeric id 7
    // comes back as the text "7".
    EXPECT_EQ(std::tuple(record.correct, record.try_times, record.choice), std::tuple(false, 2, "7"));
}

TEST(Sentences, TheCheckWaitsForTheRecordingButNotForOneThatIsMissing)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    const QJsonArray items{item({{"sound", app.course.sound("heard")}}, text("it|is")),
                           item({{"sound", "missing.mp3"}, {"image", "missing.svg"}}, text("we|are"))};
    app.show(TestCourse::exercise(ExerciseConstants::APPNAME_SENTENCE_REORDERING, "SR_LISTEN", items));
    // Disabled while the recording is still to be heard; 600 ms later it can be tapped.
    EXPECT_FALSE(app.find<Button>("check")->enabled());
    app.wait(600ms);
    app.tap("recording"); // it only shows that the sentence is heard
    app.tap("check");
    app.wait(1s);
    app.tap("nextBtn");
    app.wait();

    EXPECT_THAT(words(app, "unsortedPanel"), ElementsAre("are", "we"));
    // With the sound file missing there is nothing to wait for, so check is enabled on the second
    // question.
    EXPECT_TRUE(app.find<Button>("check")->enabled());
    EXPECT_EQ(timesPlayed(app, "heard"), 1);
}

TEST(Sentences, QuittingEndsTheDelayedAudioAndTheLoads)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    const QJsonObject spoken = item(text("?"), {{"text", "it|is"}, {"sound", app.course.sound("said")}});
    const QJsonObject later = item({{"sound", app.course.sound("later")}}, text("we|are"));
    app.course.writePack(
        {TestCourse::exercise(ExerciseConstants::APPNAME_SENTENCE_REORDERING, "SR_LISTEN", {spoken, later})});
    // The first round quits while the audio of the right answer is still due, the second just
    // after next, when the following question has its own sound to load.
    for (const bool isLoading : {false, true}) {
        app.start();
        app.student.waitForExercise();
        tapWords(app, {"it", "is"});
        tapCalmly(app, "check");
        app.wait(1s);
        EXPECT_TRUE(app.isShown("right"));
        app.screenshot("Sentences-right");
        if (isLoading)
            app.tap("nextBtn");
        app.quiz->deposeQuiz();
        app.wait(5s);
        // Five seconds are ample for a leftover timer or load to play something, and neither sound
        // may have been heard.
        EXPECT_EQ(timesPlayed(app, "said") + timesPlayed(app, "later"), 0);
    }
}

}
}
