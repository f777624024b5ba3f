/*
 * Plays multiple-choice exercises in a simulated app and checks what the student sees, hears and
 * is credited with. Question JSON goes in through show, which opens one exercise, or through
 * writePack and start, which run several in turn; taps and waits then drive the page, and labels,
 * played sounds and results are read back. An option text or picture that begins with an asterisk
 * is the key. The helpers look the options up again at every call, so they describe whichever
 * question is on the page at that moment. Waits are part of the checks, since answers, reveals and
 * page changes take effect after delays.
 */
#include "exercise_types/multiple_choice/MultipleChoiceController.h"
#include "quiz_driver/Moves.h"
#include "quiz_driver/QuizRig.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PictureLoader.h"
#include "runtime/skins/ClassSpace.h"
#include "runtime/text/TextField.h"

namespace oru::test {
namespace {

using testing::Each;
using testing::ElementsAre;

QJsonObject choices(const QString& module, const QJsonArray& questions, const QJsonObject& params = {})
{
    return TestCourse::exercise("multi_choice", module, questions, params);
}

// The nodes come in child order, which the tests use as option order: index 0 is the first option.
// The list is taken at the call and should be fetched again after the page has changed.
std::vector<std::shared_ptr<Node>> options(const TestApp& app)
{
    return app.find<Container>("select")->children();
}

QStringList looks(const TestApp& app)
{
    QStringList labels;
    // Casting to a reference throws when a child is no Clip, so an unexpected node fails the test
    // instead of being passed over.
    for (const auto& option : options(app))
        labels.append(dynamic_cast<Clip&>(*option).currentLabel());
    return labels;
}

// Read may be a member function pointer, such as &TextField::text, or a lambda, because
// std::invoke takes both. The decay turns a returned reference into a plain value type, so the
// list holds copies that stay as they were when the page moves on.
template <class Read>
auto readTexts(const TestApp& app, const QString& path, Read read)
{
    QList<std::decay_t<std::invoke_result_t<Read, TextField&>>> values;
    for (const auto& node : app.findAll(path))
        values.append(std::invoke(read, dynamic_cast<TextField&>(*node)));
    return values;
}

QStringList optionTexts(const TestApp& app)
{
    return readTexts(app, "select/text", &TextField::text);
}

// The first question is answered wrongly and the second rightly, so the result must read 2
// questions, 2 finished and 1 correct, with the records in that order.
TEST(MultipleChoice, TestModeMovesOnAtOnceAndGivesNothingAway)
{
    QuizRig app;
    const auto heard = [&](const char* word) {
        return TestCourse::question({{"sound", app.course.sound(word)}}, {QString("*") + word, "fish"});
    };
    app.show(choices("MC_LISTEN_WORD", {heard("cat"), heard("dog")}));
    // Drops whatever the opening page has played, because the whole list is compared further down.
    app.host.playedSounds.clear();

    app.tap(app.findText("fish"));
    app.wait(2s);
    app.tap("recording");
    app.tap(app.findText("dog"));
    // Two options are given but four labels come back, as the page keeps four slots. The pick is
    // merely "down", neither "wrong" nor "success", which is how the page keeps the outcome to
    // itself.
    EXPECT_THAT(looks(app), ElementsAre("down", "normal", "normal", "normal"));
    EXPECT_FALSE(app.isShown("next"));
    const QString touch = "exercise-resources/sound/s_btn.mp3";
    EXPECT_THAT(app.host.playedSounds, ElementsAre(touch, "exercise-resources/exdata/test/dog.mp3", touch));

    app.wait(1s);
    const auto& result = app.results.at(0);
    EXPECT_EQ(std::tuple(result.total, result.finished, result.correct), std::tuple(2, 2, 1));
    EXPECT_EQ(std::tuple(result.eid, result.type), std::tuple("101", "multi_choice"));
    EXPECT_EQ(std::tuple(result.record.at(0)->id, result.record.at(0)->correct), std::tuple("1", false));
    EXPECT_EQ(std::tuple(result.record.at(1)->id, result.record.at(1)->correct), std::tuple("2", true));
}

// Follows one wrong and one right answer to the same question, with a surplus tap after the first
// answer and after each press of next.
TEST(MultipleChoice, PracticeModeShowsTheKeyAndWaitsForNext)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    const QJsonObject question = TestCourse::question({{"text", "She ___ a cat."}}, {"have", "*has", "is", "are"});
    app.show(choices("EA4_IQ_SGF", {question, question}));
    // The page puts a second space after the gap, so the text looked up differs from the one
    // given.
    EXPECT_TRUE(app.findText("She ___  a cat."));

    app.tap(app.findText("have"));
    // The right option is tapped after the wrong one and must change nothing: the first answer
    // stands, which the final count of 1 correct confirms.
    app.tap(app.findText("has"));
    app.wait(950ms);
    // Brackets the delay of the reveal. After 950 ms only the wrong pick is marked; 100 ms later
    // the key is marked too and next has appeared.
    EXPECT_THAT(looks(app), ElementsAre("wrong", "normal", "normal", "normal"));
    EXPECT_EQ(app.host.playedSounds.last(), "SoundAllinOneWrong");
    EXPECT_FALSE(app.isShown("next"));
    app.wait(100ms);
    EXPECT_THAT(looks(app), ElementsAre("wrong", "success", "normal", "normal"));
    EXPECT_EQ(app.find("next")->stageBounds().topLeft(), QPointF(412, 620));
    app.screenshot("choice-practice");

    // Kept as a point, so that the second tap lands on the same spot even when the button has
    // gone. Four normal labels afterwards show that the second question is up and unanswered.
    const QPointF next = app.find("next")->stageBounds().center();
    app.tap(next);
    app.tap(next);
    EXPECT_THAT(looks(app), Each("normal"));
    app.tap(app.findText("has"));
    app.waitFrames(2);
    EXPECT_EQ(app.host.playedSounds.last(), "SoundAllinOneRight");
    app.tap(next);
    app.tap(next);
    app.wait(2s);
    // The last double tap on next must hand in one result, not two.
    ASSERT_EQ(app.results.size(), 1);
    EXPECT_EQ(std::tuple(app.results[0].finished, app.results[0].correct), std::tuple(2, 1));
}

// Drives the controller without a quiz, in order to pass the number of tries, 9, directly. The
// number does not reach that far: with four options the third wrong pick is the last.
TEST(MultipleChoice, MoreTriesGiveMoreChances)
{
    QuizRig app;
    // This page is shown just to get the skins loaded, and its quiz is disposed of before the test
    // puts its own view on the stage.
    app.show(TestCourse::choice("Loads the skins"));
    app.quiz->deposeQuiz();

    const auto view = ClassSpace::instance().create<Container>("EA4_IQ_SGF");
    app.stage().addChild(view);
    const auto choice = std::make_shared<exercise_types::MultipleChoiceController>(view);
    choice->setSp(std::make_shared<exercise::ServiceProviderProxy>("", view));
    choice->set_is_show_answer(true);
    // An assertion that ends the test, since the taps below need a page that has been set up.
    ASSERT_TRUE(choice->setup_exercise(exercise::ExerciseData(TestCourse::choice("Again"), {}, 9)));
    // The repeated "no" costs no try. The picks count as "no" 1, "never" 2 and then "not" 3, which
    // is the try_times expected at the end.
    for (const char* wrong : {"no", "no", "never"}) {
        app.tap(app.findText(wrong));
        app.wait(500ms);
    }
    EXPECT_TRUE(app.isShown("tryagain"));
    app.screenshot("choice-try-again");
    app.wait(2s);
    // With a chance left, next must stay away even 2 s later.
    EXPECT_FALSE(app.isShown("next"));

    app.tap(app.findText("not")); // the last chance: one fewer than there are options
    app.wait(1100ms);
    app.tap("next");
    // Read from the controller itself, because the quiz that was disposed of is not there to
    // collect a result.
    const auto record = choice->results()->record.at(0);
    EXPECT_EQ(std::tuple(record->try_times, record->correct), std::tuple(3, false));
}

TEST(MultipleChoice, ExplainStandsBesideNextWhenThereIsAnExplanation)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    QJsonObject reading = choices("SA4_IQ_SQA", {TestCourse::question({{"text", "Why?"}}, {"*Because.", "No."})});
    reading["explain"] = QJsonObject{{"text", "It says so."}};
    app.show(reading);
    int explained = 0;
    // Counts the events that a tap on explain sends through the quiz; the tap below must raise
    // exactly one.
    app.quiz->addEventListener("event_explain", {&app, [&] { ++explained; }});
    EXPECT_FALSE(app.isShown("explain"));
    app.tap(app.findText("Because."));
    app.waitFrames(2);
    app.tap("explain");
    EXPECT_EQ(explained, 1);
    // The two positions lie 150 to either side of 412, the left edge of next when it stands alone
    // in the practice test.
    EXPECT_EQ(std::tuple(app.find("explain")->x(), app.find("next")->x()), std::tuple(262, 562));
}

// Both exercises go from a question with four options to one with two, so slots 2 and 3 must lose
// the words or pictures that they held.
TEST(MultipleChoice, LeftOverOptionsAreEmptyAndTakeNoTaps)
{
    QuizRig app;
    const auto picture = [&](const char* color) { return app.course.picture(color); };
    app.course.writePack({
        choices("MC_LISTEN_WORD",
                {TestCourse::question({}, {"a", "b", "c", "*d"}), TestCourse::question({}, {"*e", "f"})}),
        choices("IM2_IA_VAIM",
                {TestCourse::question({}, {picture("red"), picture("blue"), picture("tan"), '*' + picture("pink")}),
                 TestCourse::question({}, {'*' + picture("red"), picture("gold")})}),
    });
    app.start();
    for (const bool hasPictures : {false, true}) {
        app.student.waitForExercise();
        // A wrong pick, since the key is the fourth option. In test mode it is enough to bring up
        // the second question.
        app.tap(options(app)[0]);
        app.wait();
        if (hasPictures) {
            const auto loaders = app.findAll("select/img");
            // The loader is the last child of its holder, and null content means that it shows no
            // picture. Two of the four must be filled.
            const auto isFilled = [](const auto& holder) {
                return dynamic_cast<PictureLoader&>(*dynamic_cast<Container&>(*holder).children().back()).content() !=
                       nullptr;
            };
            EXPECT_EQ(std::ranges::count_if(loaders, isFilled), 2);
        } else {
            EXPECT_THAT(optionTexts(app), ElementsAre("e", "f", "", ""));
        }
        // Had either empty slot taken a tap, the question would be answered and a result would
        // arrive within the 2 s. The count must still be that of the exercises finished before: 0
        // in the first round, 1 in the second.
        app.tap(options(app)[3]);
        app.tap(options(app)[2]);
        app.wait(2s);
        ASSERT_EQ(app.results.size(), hasPictures ? 1 : 0);
        // Slot 1 is a real option but not the key, so this ends the exercise with nothing correct.
        app.tap(options(app)[1]);
        app.wait(800ms);
        EXPECT_EQ(app.results.back().correct, 0);
    }
}

TEST(MultipleChoice, ADoubleTapAnswersOneQuestion)
{
    QuizRig app;
    app.show(choices("EA4_IQ_SGF", {TestCourse::question({{"text", "first"}}, {"*a", "b", "c", "d"}),
                                    TestCourse::question({{"text", "second"}}, {"*e", "f", "g", "h"})}));
    // The key is the first option of both questions, so a second tap that got through would answer
    // "second" rightly and finish the exercise. The empty results below rule that out.
    const QPointF key = options(app)[0]->stageBounds().center();
    app.tap(key);
    app.wait(120ms);
    app.tap(key);
    app.wait(1s);
    EXPECT_TRUE(app.findText("second"));
    EXPECT_TRUE(app.results.empty());
    tapCalmly(app, key);
    app.wait(1s);
    EXPECT_EQ(app.results.at(0).correct, 2);
}

TEST(MultipleChoice, ShufflingKeepsTheKeys)
{
    QuizRig app;
    app.show(choices("EA4_IQ_SGF", {TestCourse::question({}, {"*a", "b"}), TestCourse::question({}, {"c", "*d"})},
                     {{"Shuffle", true}, {"OptionShuffle", true}}));
    // The second question comes first and its options are swapped: "c", "*d" is shown as "d", "c".
    // An exact order is expected, so the shuffle has to be repeatable.
    EXPECT_THAT(optionTexts(app), ElementsAre("d", "c", "", ""));
    app.student.answer(true);
    EXPECT_EQ(app.results.at(0).correct, 2);
    // Records follow the order shown, while the id keeps the place in the source: the first record
    // belongs to question "2".
    EXPECT_EQ(app.results.at(0).record.at(0)->id, "2");
}

// One option of 60 words brings all four down to size 17. The next question has short options and
// must return to 23, so the reduced size is not carried over.
TEST(MultipleChoice, GapOptionsShareOneSize)
{
    QuizRig app;
    const auto with = [](int words) {
        return TestCourse::question({}, {"*a", "b", "c", QString("word ").repeated(words)});
    };
    app.show(choices("EA4_IQ_SGF", {with(60), with(1)}));
    const auto sizes = [&] {
        return readTexts(app, "select/text", [](TextField& field) { return field.textFormat().size; });
    };
    EXPECT_THAT(sizes(), Each(17));
    app.tap(app.findText("a"));
    EXPECT_THAT(sizes(), Each(23));
}

TEST(MultipleChoice, BracketsUnderlineOnlyInTheOddOneOut)
{
    QuizRig app;
    // The same question is given to two modules. The first turns the brackets into an underline
    // and shows "cat"; the second prints "c[a]t" as it is.
    const QJsonObject question = TestCourse::question({}, {"*c[a]t", "dog"});
    app.course.writePack({choices("SA4_I_VOOO", {question}), choices("MC_LISTEN_WORD", {question})});
    app.start();
    app.student.waitForExercise();
    const auto field = std::dynamic_pointer_cast<TextField>(app.findText("cat"));
    ASSERT_TRUE(field);
    // Indexes count in the text shown, without brackets: 1 is the "a" that was bracketed and 2 is
    // the plain "t".
    EXPECT_TRUE(field->textFormat(1).underline);
    EXPECT_EQ(field->textFormat(1).color, QColor("#960C0C"));
    EXPECT_FALSE(field->textFormat(2).underline);
    app.student.answer(true);
    EXPECT_TRUE(app.findText("c[a]t"));
}

TEST(MultipleChoice, MissingMediaDoNotStopTheQuestion)
{
    QuizRig app;
    app.course.writePack({choices("MC_LISTEN_WORD", {TestCourse::question({{"sound", "gone.mp3"}}, {"*a", "b"})}),
                          choices("MC_PICTURE_WORD", {TestCourse::question({{"image", "gone.svg"}}, {"*a", "b"})})});
    app.start();
    // Each round is one exercise, the first lacking its sound and the second its picture. Both
    // must still become ready and take an answer.
    for (int i = 0; i < 2; ++i) {
        app.student.waitForExercise();
        app.tap(app.findText("a"));
    }
    app.wait(1s);
    EXPECT_EQ(app.reports.size(), 1);
}

// Each exercise puts a full question before a bare one, so anything left on the page from the
// first is caught on the second.
TEST(MultipleChoice, AQuestionShowsNothingThatItLacks)
{
    QuizRig app;
    const QString sound = app.course.sound("cat");
    const QJsonObject bare = TestCourse::question({}, {"*a", "b"});
    app.course.writePack({
        choices("MC_LISTEN_TEXT", {TestCourse::question({{"sound", sound}, {"text", "Who?"}}, {"*a", "b"}), bare}),
        choices("MC_PICTURE_WORD", {TestCourse::question({{"image", app.course.picture("red")}}, {"*a", "b"}), bare}),
    });
    app.start();
    for (int exercise = 0; exercise < 2; ++exercise) {
        app.student.waitForExercise();
        app.wait(1s);
        const auto buttons = app.findAll("stem/recording");
        // The button's place is noted while it is shown, because the bare question hides it. A
        // page without such a button gets a point near the corner instead.
        const QPointF heard = buttons.empty() ? QPointF(4, 4) : buttons.front()->stageBounds().center();
        tapCalmly(app, app.findText("a"));
        app.wait(1s);
        EXPECT_FALSE(app.findText("Who?"));
        EXPECT_FALSE(app.isShown("stem/recording"));
        for (const auto& holder : app.findAll("stem/img")) {
            const auto& loader = dynamic_cast<Container&>(*holder).children().back();
            EXPECT_FALSE(dynamic_cast<PictureLoader&>(*loader).content());
        }
        // Cleared just before the tap, so that any sound in the list comes from the place where
        // the button was.
        app.host.playedSounds.clear();
        app.tap(heard);
        EXPECT_THAT(app.host.playedSounds, testing::IsEmpty());
        tapCalmly(app, app.findText("a"));
        app.wait(1s);
    }
    EXPECT_EQ(app.results.size(), 2);
}

TEST(MultipleChoice, EveryModuleHoldsItsLongestTexts)
{
    const QStringList sentences = {"*The woman is swimming with her mom.", "My brother made a wooden windmill.",
                                   "apple", "We were watching whales on Wednesday"};
    const QStringList answers = {"*Because her mother was working somewhere",
                                 "She wanted some more warm homemade bread", "At home.", "On Monday morning."};
    const QString passage =
        "Emma lives in a small town near the mountains. Every weekend she walks to her grandmother's farm, where she "
        "feeds the chickens and waters the flowers. Last Sunday it rained all morning, so they stayed inside and made "
        "some warm bread for the whole family.<br><b>Why did Emma stay inside with her grandmother last Sunday?</b>";
    for (const Device device : {DESKTOP, TABLET, IPAD}) {
        QuizRig app(device);
        const QString sound = app.course.sound("word");
        const auto picture = [&](const char* color) { return app.course.picture(color); };
        // The pack is built from this list and the loop below walks it again, so the order must be
        // the same for a trace or screenshot to carry the name of the module on the page.
        const std::pair<QString, QJsonObject> pages[] = {
            {"IM2_IA_VAIM", TestCourse::question({{"sound", sound}}, {'*' + picture("tomato"), picture("gold"),
                                                                      picture("teal"), picture("orchid")})},
            {"MC_PICTURE_WORD", TestCourse::question({{"image", picture("tomato")}}, sentences)},
            {"MC_LISTEN_WORD", TestCourse::question({{"sound", sound}}, sentences)},
            {"EA4_IQ_SGF",
             TestCourse::question(
                 {{"text", "A: What did you do last weekend?<br>B: I ____ to the museum with my family."}},
                 {"go", "*went", "have been going", "will go"})},
            {"SA4_IQ_SQA", TestCourse::question({{"text", passage}}, answers)},
            {"MC_LISTEN_TEXT",
             TestCourse::question(
                 {{"sound", sound}, {"text", "Why did Emma stay inside with her grandmother last Sunday?"}}, answers)},
            {"SA4_I_VOOO", TestCourse::question({{"text", "Which one sounds different?"}},
                                                {"c[a]t", "*c[a]ke", "b[a]g", "gr[a]ndmother"})},
        };
        QJsonArray pack;
        for (const auto& [module, question] : pages)
            pack.append(choices(module, {question}));
        app.course.writePack(pack);
        app.start();
        for (const auto& [module, question] : pages) {
            SCOPED_TRACE(module.toStdString());
            app.student.waitForExercise();
            app.wait(200ms);
            app.screenshot("choice-" + module + '-' + device.label());
            // A text passes when no line is cut off and its size is at least 23, the size that
            // short options have in the test of shared sizes. Shrinking to 17, as happens there,
            // would fail here.
            const auto isLegible = [](TextField& field) {
                return field.numVisibleLines() >= field.numLines() && field.textFormat().size >= 23;
            };
            EXPECT_THAT(readTexts(app, "text", isLegible), Each(true));
            app.student.answer(true);
            EXPECT_EQ(app.results.back().correct, 1);
        }
    }
}

}
}
