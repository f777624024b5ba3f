/*
 * Runs one set of tests over four kinds of exercise, then plays each listed module once and feeds
 * in data that cannot be answered. The table TYPES holds what differs between the kinds: a sample,
 * its button names, a way to blunder and a way to answer. Most tests write a pack, start the quiz,
 * wait until the page has slid in, and then act as a student and read app.results. In practice
 * mode a page is handed in with the check button and left with the next button, while otherwise
 * the next button does both.
 */
#include "Samples.h"
#include "exercise_types/letter_rearranging/LetterRearrangeController.h"
#include "exercise_types/picture_matching/PicMatchingController.h"
#include "exercise_types/sentence_reordering/SentenceReorderingComponent.h"
#include "exercise_types/word_matching/MatchingController.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/display/Canvas.h"
#include "runtime/skins/ClassSpace.h"
#include "runtime/tween/Tweener.h"

#include <QPainter>

namespace oru::test {
namespace {

using namespace exercise_types;

/// What the tests below need to know of one kind of exercise.
struct Type {
    // Also names the test cases and the screenshots.
    const char* name;
    /// All but picture matching have two pages.
    QJsonObject (*sample)(TestCourse&);
    // The questions in the whole sample, which is also the length of its string of marks.
    int questions;
    // How often a page must be handed in before the exercise yields its result.
    int pages;
    const char* checkButton;
    const char* nextButton;
    /// Answers a part of the first page, with a mistake.
    void (*blunder)(TestApp&);
    // Answers the whole exercise. The second-try test also compares this pointer to recognise
    // sentence reordering.
    void (*answer)(const Task&);
    // Builds the component straight on a view, for the test that works without the quiz around it.
    std::shared_ptr<exercise::IExerciseComponent> (*make)(std::shared_ptr<Container>);
};

// Gives the differing constructors one signature, so that the table can hold them as plain
// function pointers.
template <class T>
std::shared_ptr<exercise::IExerciseComponent> make(std::shared_ptr<Container> view)
{
    return std::make_shared<T>(std::move(view));
}

const Type TYPES[] = {
    {"WordMatching",
     [](TestCourse&) {
         // Eight pairs fill two pages of four. The third pair is replaced by longer sentences, so
         // the samples and screenshots include text of more than one or two letters.
         QJsonArray items = textPairs(8);
         items[2] = item(text("What would you like, Tom?"), text("I would like some noodles."));
         return wordMatching(items);
     },
     8, 2, "checkBtn", "nextQueston",
     [](TestApp& app) {
         join(app, app.findText("q0"), app.findText("a0"));
         join(app, app.findText("q1"), app.findText("a3"));
         // The last tap leaves a cell chosen without a partner, so a check also meets a line that
         // was only begun.
         tapCalmly(app, app.findText("q3"));
     },
     answerWordMatching, make<MatchingController>},
    {"PictureMatching", [](TestCourse& course) { return pictureMatching(colourPairs(course)); }, 4, 1, "checkAnswer",
     "nextQueston",
     [](TestApp& app) {
         join(app, "up0", "down0");
         join(app, "up1", "down3");
     },
     answerPictureMatching, make<PicMatchingController>},
    {"Sentences",
     [](TestCourse&) {
         return sentences(
             {"my|grandmother|always|reads|interesting|stories|to|me|before|I|go|to|bed|.", "it|is|red|."});
     },
     2, 2, "check", "nextBtn",
     [](TestApp& app) {
         // Swaps "reads" and "always", leaves out "before" and stops early, which gives wrong
         // words as well as empty places.
         tapWords(app, {"my", "grandmother", "reads", "always", "interesting", "stories", "to", "me", "I"});
     },
     answerSentenceReordering, make<SentenceReorderingComponent>},
    {"Letters",
     [](TestCourse& course) {
         // The hyphen and the capital in the second word must be playable too. In the first,
         // "plyagr" has two letters right, two swapped and four places left empty.
         return spellings({"playground", "T-shirt"}, "LR_IP_VS", {{"image", course.picture("green")}});
     },
     2, 2, "checkButton", "nextButton", [](TestApp& app) { tapLetters(app, "plyagr"); }, answerLetterRearranging,
     make<LetterRearrangeController>},
};

// GoogleTest finds this by its name and argument types, and PrintToStringParamName() turns its
// output into the test's name. A new type therefore needs a unique name of letters, digits or
// underscores.
void PrintTo(const Type& type, std::ostream* out)
{
    *out << type.name;
}

struct EveryType : testing::TestWithParam<Type> {
    const Type& type = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EveryType, testing::ValuesIn(TYPES), testing::PrintToStringParamName());

TEST_P(EveryType, IsAnsweredRightWrongAndNotAtAllInBothModes)
{
    QuizRig app(TABLET);
    const QJsonObject sample = type.sample(app.course);
    for (const bool isPractice : {false, true}) {
        SCOPED_TRACE(isPractice);
        app.results.clear();
        app.course.setPracticeMode(isPractice);
        // Three copies of one sample are answered right, wrong and not at all, in that order. The
        // results must come back in the same order.
        app.course.writePack({sample, sample, sample});
        app.open();
        app.start();
        app.student.answer(true);
        app.student.answer(false);
        const auto data = app.student.waitForExercise();
        // Each page is handed in untouched. A two-page exercise needs this twice before the third
        // result exists.
        for (int page = 0; page < type.pages; ++page)
            handIn({app, data, *Student::page(), false, isPractice}, type.checkButton, type.nextButton);
        app.wait(1s);

        ASSERT_EQ(app.results.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // For four questions the first result reads "++++" and the other two "----", so an
            // empty answer is marked as a wrong one and not left out.
            EXPECT_EQ(marksOf(app.results[i]), QString(type.questions, i == 0 ? '+' : '-'));
            EXPECT_EQ(app.results[i].correct, i == 0 ? type.questions : 0);
            EXPECT_EQ(app.results[i].eid, QString::number(101 + i));
            // Question ids count from 1, so the last id equals the number of questions.
            EXPECT_EQ(app.results[i].record.back()->id, QString::number(type.questions));
        }
        EXPECT_EQ(timesPlayed(app, "SoundAllinOne") > 0, isPractice);
    }
}

TEST_P(EveryType, IgnoresTapsWhileItSlidesIn)
{
    QuizRig app;
    app.course.writePack({type.sample(app.course)});
    app.start();
    app.waitUntil([&] { return app.isShown(type.nextButton); });
    app.wait(300ms);
    // Proves that the tap below really falls within the slide. Without this check the test could
    // pass merely because the page had already come to rest.
    ASSERT_TRUE(Tweener::isTweening(*Student::page()));
    app.tap(type.nextButton);
    // Nor does a press count that began too early.
    app.press(type.nextButton);
    app.student.waitForExercise();
    // The release comes after the slide, but its press came before the end, so the pair must not
    // count as a tap.
    app.release(type.nextButton);

    // Had an early tap been accepted, the first page would have been handed in empty and its
    // questions marked "-".
    app.student.answer(true);
    EXPECT_EQ(marksOf(resultOf(app)), QString(type.questions, '+'));
}

TEST_P(EveryType, DrummingOnAButtonIsOneTap)
{
    QuizRig app(TABLET);
    app.course.setPracticeMode(true);
    app.show(type.sample(app.course));
    const auto drum = [&](const char* name) {
        // Taken once, before the first tap, since the button may vanish while the drumming goes on
        // at the same spot.
        const QPointF middle = app.find(name)->stageBounds().center();
        for (const int offset : {-60, -50, 60, 0}) {
            app.tap(middle + QPointF(offset, 0));
            app.wait(120ms);
        }
    };
    // The next button comes up where the check button was, and the other way round.
    drum(type.checkButton);
    // Long enough for the feedback of every type to end and the next button to appear.
    app.wait(5s);
    ASSERT_TRUE(app.isShown(type.nextButton));
    drum(type.nextButton);
    app.wait(5s);
    // With a second page, drumming on next may only turn to it: its check button waits and no
    // result exists. With one page the exercise is over and has delivered exactly one result.
    EXPECT_EQ(app.isShown(type.checkButton), type.pages > 1);
    EXPECT_FALSE(app.isShown(type.nextButton));
    EXPECT_EQ(app.results.size(), type.pages > 1 ? 0u : 1u);
}

TEST_P(EveryType, ADoubleTapOnNextSkipsNothing)
{
    QuizRig app(TABLET);
    app.show(type.sample(app.course));
    const QPointF next = app.find(type.nextButton)->stageBounds().center();
    // The taps fall at about 0, 250, 700 and 1150 ms, and all four together may hand in only one
    // page. The next page must therefore ignore them while it arrives, or a two-page exercise
    // would already have a result.
    for (const auto pause : {250ms, 450ms, 450ms, 2000ms}) {
        app.tap(next);
        app.wait(pause);
    }
    EXPECT_EQ(app.results.size(), type.pages > 1 ? 0u : 1u);
}

TEST_P(EveryType, LeavesNothingRunningWhenItIsQuit)
{
    QuizRig app;
    app.course.setPracticeMode(true);
    app.course.writePack({type.sample(app.course)});
    // Zero means quitting with the pointer still down, and the other times mean quitting while the
    // feedback runs. One rig serves all three rounds, so the quiz must also start again after
    // being put away.
    for (const auto feedbackTime : {0ms, 300ms, 700ms}) {
        app.start();
        app.student.waitForExercise();
        type.blunder(app);
        app.wait(1s);
        if (feedbackTime > 0ms) {
            app.tap(type.checkButton);
            app.wait(feedbackTime);
        } else {
            // On a tile, where there are any.
            app.press(app.isShown("sortedPanel")      ? TestApp::Place(wordTiles(app, "sortedPanel")[0])
                      : app.isShown("dstLetterPanel") ? TestApp::Place(letterTiles(app, "dstLetterPanel")[0])
                                                      : TestApp::Place(300, 300));
            app.moveTo({400, 400});
        }
        // A weak pointer does not keep the page alive. If it has not expired after the quit, some
        // timer, tween or listener still holds the page.
        const std::weak_ptr page = Student::page();
        app.quiz->deposeQuiz();
        // Cleared after the quit, so that only sounds started later count against it.
        app.host.playedSounds.clear();
        app.moveTo({420, 420});
        // The pointer pressed before the quit is let go after it, when nothing of the page may
        // answer any more.
        app.release({420, 420});
        SoundChannel::stopAll();
        app.waitFrames(2);
        EXPECT_TRUE(page.expired());
        // No work left on the clock means that no timer or tween was forgotten.
        EXPECT_EQ(Clock::instance().timeToNextWork(), std::nullopt);
        EXPECT_EQ(app.host.playedSounds, QStringList());
    }
}

TEST_P(EveryType, GivesASecondTryWhenTheDataAllowsIt)
{
    QuizRig app;
    const QJsonObject sample = type.sample(app.course);
    app.show(sample); // to load the skins
    const auto data = [&] {
        auto copy = app.student.waitForExercise();
        // Only this copy allows a second try, which is why the component is built by hand below
        // and not by the quiz.
        copy.maxTries = 2;
        return copy;
    }();
    const auto page = Student::page()->symbol()->create<Container>();
    // The new page has the same button names as the quiz's own. Hiding the old one keeps taps and
    // checks by name on the new.
    Student::page()->setVisible(false);
    app.stage().addChild(page);
    const auto component = type.make(page);
    component->set_is_show_answer(true);
    ASSERT_TRUE(component->setup_exercise(data));
    component->start_exercise();

    type.blunder(app);
    tapCalmly(app, type.checkButton);
    // With a try left, a wrong check must not offer the way on.
    EXPECT_FALSE(app.isShown(type.nextButton));
    type.answer({app, data, *page, true, true});

    EXPECT_EQ(marksOf(*component->results()), QString(type.questions, '+'));
    // A sentence is read once more when it is handed in.
    EXPECT_EQ(component->results()->record.front()->try_times, type.answer == answerSentenceReordering ? 3 : 2);
    // The quiz does not know this component, so the test has to end it itself.
    component->destroy();
}

void takeScreenshots(const Type& type, Device device)
{
    QuizRig app(device);
    const auto shoot = [&](const char* moment) {
        app.screenshot(QString("%1-%2-%3").arg(type.name, moment, device.label()));
    };
    app.course.setPracticeMode(true);
    app.show(type.sample(app.course));
    shoot("dealt");
    type.blunder(app);
    shoot("half");
    tapCalmly(app, type.checkButton);
    // The two matching types are caught early in their blinking, at 250 ms. They are picked out by
    // their one page or eight questions, so changing those numbers in the table also changes this
    // wait.
    app.wait(type.pages == 1 || type.questions == 8 ? 250ms : 1300ms);
    shoot("feedback");
    app.wait(5s);
    EXPECT_TRUE(app.find<Button>(type.nextButton)->enabled());
}

TEST_P(EveryType, Screenshots)
{
    takeScreenshots(type, DESKTOP);
}

TEST_P(EveryType, TabletScreenshots)
{
    takeScreenshots(type, TABLET);
}

TEST(EveryModule, CanBePlayed)
{
    QuizRig app;
    // Every sentence and spelling module gets text, picture and sound alike, so each must pick out
    // the parts it presents and leave the others alone.
    const QJsonObject clue{{"text", "It is red and round. 它又红又圆。"},
                           {"image", app.course.picture("red")},
                           {"sound", app.course.sound("clue")}};
    QJsonArray heard = textPairs(4);
    heard[0] = item({{"text", "red"}, {"sound", clue["sound"]}}, text("红色"));
    QJsonArray heardColours = colourPairs(app.course);
    heardColours[0] = item({{"text", "red"}, {"sound", clue["sound"]}}, {{"image", clue["image"]}});
    QJsonArray phrases;
    for (const char* colour : {"red", "green", "orange", "blue"})
        phrases.append(
            item({{"image", app.course.picture(colour)}}, text(QString("a big %1 ball on the floor").arg(colour))));

    QJsonArray pack{wordMatching(heard, "MAT_LISTEN"), pictureMatching(heardColours, "MAT_IAQP_VP"),
                    pictureMatching(colourPairs(app.course, true), "MAT_SOUND_PICTURE"),
                    pictureMatching(phrases, "MAT_TEXT_PICTURE")};
    for (const char* module : {"SR_TEXT", "SR_PICTURE", "SR_LISTEN"})
        pack.append(sentences({"yes|,|I|like|it|."}, module, clue));
    for (const char* module : {"LR_I_LAO", "LR_I_VS", "LR_IP_VS", "LR_IQ_VS", "LR_IA_VS"})
        pack.append(spellings({"it's"}, module, clue));
    app.course.writePack(pack);
    app.start();

    for (qsizetype i = 0; i < pack.size(); ++i) {
        // Emptied before the exercise arrives, because a spoken clue plays by itself on arrival
        // and has to be counted.
        app.host.playedSounds.clear();
        const QString module = app.student.waitForExercise().config["module"].toString();
        app.screenshot("module-" + module);
        const bool speaks = QStringList{"MAT_LISTEN", "MAT_IAQP_VP", "SR_LISTEN", "LR_IA_VS"}.contains(module);
        // Exactly once for the modules that speak and not at all for the others, even where their
        // data contains the sound.
        EXPECT_EQ(timesPlayed(app, "clue"), int(speaks)) << module.toStdString();
        app.student.answer(true);
        EXPECT_THAT(marksOf(app.results.at(i)), Not(Contains('-'))) << module.toStdString();
    }
}

/// The pictures that a control on the stage shows as it stands, each drawn at 64 by 64, bottom first. A button shows
/// its look at rest.
QList<QImage> picturesOf(const Node& control)
{
    QList<QImage> pictures;
    // A button's look is not itself on the stage, so isShown() cannot be asked there. The flag
    // turns that test off for everything below a button. The lambda is held in a std::function so
    // that it can call itself.
    const std::function<void(const Node&, bool)> collect = [&](const Node& node, bool isInLook) {
        if (!isInLook && !node.isShown())
            return;
        if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node); bitmap && bitmap->artwork()) {
            // One common size lets equal artwork match pixel by pixel, however large each module
            // draws it.
            QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            const QRectF bounds = bitmap->artwork()->bounds();
            bitmap->artwork()->paint(
                {painter, QTransform::fromScale(64 / bounds.width(), 64 / bounds.height()), QRectF(0, 0, 64, 64)});
            pictures.append(picture);
        }
        // Returning here keeps the button's other states out of the list.
        if (const auto* button = dynamic_cast<const Button*>(&node))
            return collect(*button->look(Button::Up), true);
        if (const auto* container = dynamic_cast<const Container*>(&node)) {
            for (const auto& child : container->children())
                collect(*child, isInLook);
        }
    };
    collect(control, false);
    return pictures;
}

bool holdsAButton(const Node& node)
{
    const auto* container = dynamic_cast<const Container*>(&node);
    return dynamic_cast<const Button*>(&node) ||
           (container &&
            std::ranges::any_of(container->children(), [](const auto& child) { return holdsAButton(*child); }));
}

TEST(EveryModule, ThatSpeaksOnATapHasTheOneSoundControlAtRestAndWhilePlaying)
{
    QuizRig app;
    // One exercise of each kind loads the skins of all.
    app.course.writePack({TestCourse::choice("Pick yes"), wordMatching(textPairs(4)), pictureMatching(textPairs(4)),
                          sentences({"a|b"}), spellings({"ab"})});
    app.start();
    app.student.waitForExercise();
    // While the sound plays, the item controllers play their clip "pause" and the others swap two buttons.
    const struct {
        // The class of the page. The path then leads by child names to its sound control, and the
        // two names after it stay null where the control is a clip called "pause".
        const char* module = nullptr;
        QStringList path;
        const char* rest = nullptr;
        const char* playing = nullptr;
    } controls[] = {
        {"IM2_IA_VAIM", {"stem", "recording"}},         {"MC_LISTEN_WORD", {"stem", "recording"}},
        {"MC_LISTEN_TEXT", {"stem", "recording"}},      {"MAT_IAQP_VP", {"soundBtn"}},
        {"MAT_LISTEN", {"stem"}, "playbtn", "stopbtn"}, {"LR_IA_VS", {"stem", "recording"}, "pause_mc", "play_mc"},
    };
    QList<QImage> looks[2];
    for (const auto& control : controls) {
        // The bare page is created without a controller, so the test itself sets the state that a
        // controller would.
        const auto page = ClassSpace::instance().create<Container>(control.module);
        app.stage().addChild(page);
        std::shared_ptr<Container> node = page;
        for (const QString& step : control.path)
            node = node->child<Container>(step);
        for (const bool isPlaying : {false, true}) {
            if (!control.rest) {
                const auto pause = node->child<Clip>("pause");
                isPlaying ? pause->play() : pause->gotoAndStop(1);
                // Gives the clip time to leave its first frame, which is the look at rest.
                app.waitFrames(3);
            } else {
                node->child(control.rest)->setVisible(!isPlaying);
                node->child(control.playing)->setVisible(isPlaying);
            }
            const QList<QImage> pictures = picturesOf(*node);
            // Index 0 is the look at rest and 1 the look while playing. The first control fills
            // both, and the later ones are compared with it.
            QList<QImage>& look = looks[isPlaying];
            if (look.isEmpty())
                look = pictures;
            EXPECT_TRUE(pictures == look) << control.module << (isPlaying ? " playing" : " at rest");
        }
        page->removeFromParent();
    }
    // The disc, and the disc in a ring.
    EXPECT_EQ(looks[0].size(), 1);
    EXPECT_EQ(looks[1].size(), 2);

    // The heard sentence takes no tap, so it shows no button.
    const auto heard = ClassSpace::instance().create<Container>("SR_LISTEN")->child<Container>("stem");
    EXPECT_FALSE(holdsAButton(*heard));
}

TEST(EveryModule, AnExerciseThatCannotBeAnsweredFailsTheRun)
{
    // Six word pairs fail where four and eight can be played. The lists of three pairs plus one
    // without an answer have a valid length, so the empty answer is the only thing wrong with
    // them.
    const QJsonObject broken[] = {
        wordMatching({}),
        wordMatching(textPairs(6)),
        wordMatching(textPairs(3) << item(text("q"), {})),
        pictureMatching({}),
        pictureMatching(textPairs(3) << item(text("q"), {})),
        sentences({}),
        sentences({"it|is", ""}),
        spellings({}),
        spellings({"ice cream"}),
    };
    QuizRig app;
    for (const QJsonObject& exercise : broken) {
        app.course.writePack({exercise});
        app.start();
        app.wait(1s);
        // std::exchange() empties the list for the next round. Exactly one failure is expected, so
        // a broken exercise may neither pass unnoticed nor report twice.
        EXPECT_EQ(std::exchange(app.failures, {}).size(), 1) << &exercise - broken;
    }
    // Here the first word is fine and the second cannot be spelled, so the failure comes only when
    // the page turns. Nothing may be reported for the part already answered.
    app.show(spellings({"ice", "ice cream"}));
    app.tap("nextButton");
    app.wait(1s);
    EXPECT_EQ(app.failures.size(), 1);
    EXPECT_TRUE(app.reports.empty());
}

}
}
