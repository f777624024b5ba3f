#include "Samples.h"

namespace oru::test {
namespace {

TEST(Letters, GoWhereTheyAreDropped)
{
    QuizRig app(TABLET);
    app.show(spellings({"abcd"}));
    const QString dealt = letters(app, "srcLetterPanel");
    // Each tile is named by its place in the deal.
    const auto rows = [&] {
        QString both = letters(app, "srcLetterPanel") + ' ' + letters(app, "dstLetterPanel");
        for (int i = 0; i < 4; ++i)
            both.replace(dealt[i], QString::number(i));
        return both;
    };
    const auto slot = [&](const char* row, int index) {
        return app.find(row)->localToGlobal({10 + 78.0 * index + 38, 45});
    };
    const auto source = [&](int index) { return slot("srcLetterPanel", index); };
    const auto target = [&](int index) { return slot("dstLetterPanel", index); };

    const struct {
        QPointF from;
        QPointF to;
        const char* rows = nullptr;
    } moves[] = {
        {source(1), target(2), "0_23 __1_"},                  // to an empty slot
        {source(3), source(3) + QPointF(4, 4), "0_2_ 3_1_"},  // a wobbly tap
        {source(2), target(2), "0_1_ 3_2_"},                  // onto a letter: they change places
        {target(0), target(3), "0_1_ __23"},                  // along the target row
        {target(3), target(2), "021_ __3_"},                  // onto a letter, which goes back
        {target(2), target(2) + QPointF(0, 20), "021_ __3_"}, // onto its own slot
        {target(2), {20, 20}, "021_ __3_"},                   // outside both rows
        {source(0), {20, 20}, "021_ __3_"},
        {source(0), source(3) - QPointF(0, 9), "021_ __3_"}, // along the source row
        {source(1), source(1), "0_1_ 2_3_"},                 // a tap takes the first empty slot
        {target(2), source(3) - QPointF(0, 9), "031_ 2___"}, // back to the source row
        {target(0), target(0), "0312 ____"},
    };
    for (const auto& move : moves) {
        app.wait(1s);
        app.drag(move.from, move.to);
        EXPECT_EQ(rows(), move.rows) << &move - moves;
    }
    EXPECT_EQ(timesPlayed(app, "SE_"), std::ssize(moves));

    app.press(source(0));
    app.moveTo({20, 20});
    EXPECT_FALSE(app.isShown("arrow"));
    app.moveTo(target(1));
    EXPECT_TRUE(app.isShown("arrow"));
    app.release(target(1));
    EXPECT_FALSE(app.isShown("arrow"));
}

TEST(Letters, PracticeMarksTheMistakesAndThenRevealsTheWord)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    app.show(spellings({"Apple", "at"}));
    tapLetters(app, "Aplp");
    tapCalmly(app, "checkButton");
    QStringList looks;
    for (const auto& tile : letterTiles(app, "dstLetterPanel"))
        looks.append(tile ? dynamic_cast<Clip&>(*tile->children()[0]).currentLabel() : "");
    EXPECT_THAT(looks, ElementsAre("placed", "placed", "wrong", "wrong", ""));
    app.screenshot("letters-checked");
    EXPECT_FALSE(app.isShown("right") || app.findText("Apple"));

    tapCalmly(app, letterTiles(app, "dstLetterPanel")[0]);
    EXPECT_EQ(letters(app, "dstLetterPanel"), "Aplp_");
    EXPECT_TRUE(app.findText("Apple"));
    EXPECT_FALSE(app.isShown("nextButton"));
    app.wait(1s);
    app.tap("nextButton");

    tapLetters(app, "at");
    tapCalmly(app, "checkButton");
    EXPECT_TRUE(app.isShown("right"));
    app.wait(2s);
    app.tap("nextButton");
    EXPECT_EQ(marksOf(resultOf(app)), "-+");
}

// A placed letter looks as it did while it was being arranged, so that nothing in a test says "right".
TEST(Letters, ACheckPlacesTheLettersWithoutMarkingThem)
{
    QuizRig app;
    app.show(spellings({"at"}));
    tapLetters(app, "ta");
    const auto tile = letterTiles(app, "dstLetterPanel")[0];
    const QRect place = tile->stageBounds().toAlignedRect();
    const QImage arranged = app.grab().copy(place);
    tapCalmly(app, "nextButton");
    EXPECT_EQ(dynamic_cast<Clip&>(*tile->children()[0]).currentLabel(), "placed");
    EXPECT_TRUE(app.grab().copy(place) == arranged);
}

TEST(Letters, OneTapPlaysALaterWord)
{
    QuizRig app;
    app.show(spellings({"at", "on"}, "LR_IA_VS", {{"sound", app.course.sound("word")}}));
    EXPECT_TRUE(app.isShown("play_mc"));
    app.tap("nextButton");
    EXPECT_EQ(timesPlayed(app, "word"), 1);
    app.tap("recording");
    app.tap("recording"); // a double tap does not stop it again
    EXPECT_EQ(timesPlayed(app, "word"), 2);
    EXPECT_TRUE(app.isShown("play_mc"));
    app.wait(1s);
    EXPECT_TRUE(app.isShown("pause_mc"));
}

}
}
