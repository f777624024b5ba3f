/*
 * Breaks the quiz's files, or asks for a level that has no pack, and checks that the run ends with
 * one failure that names the cause. Each test goes through expectFailureNaming(), which also wants
 * that failure logged, no report made and no exercise page left. The start-up and pack tests then
 * put the intact bytes back and check that the quiz works again without a new rig.
 */
#include "exercise/GameEvent.h"
#include "quiz_driver/QuizRig.h"
#include "runtime/base/Json.h"

namespace oru::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One way to break a file: replace its content or remove it. In the tables below {} as the content
// means removal, which is not the same as an empty file.
struct Damage {
    QString file;
    /// Without any, the file is missing.
    std::optional<QByteArray> content;

    void apply(TestHome& home) const { content ? home.write(file, *content) : home.remove(file); }
    std::string label() const { return (file + ' ' + content.value_or("missing")).toStdString(); }
};

// Wraps the exercises as a pack file does. packOf({}) is a well-formed pack with nothing in it,
// and packOf({7}) holds an entry that is not an object.
QByteArray packOf(const QJsonArray& exercises)
{
    return writeJson(QJsonObject{{"data", exercises}}).toUtf8();
}

void expectFailureNaming(const QuizRig& app, const QString& file)
{
    // Guards failures[0]. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(app.failures.size(), 1);
    EXPECT_TRUE(app.failures[0].contains(file)) << app.failures[0];
    EXPECT_TRUE(app.hasLogged(app.failures[0]));
    EXPECT_THAT(app.reports, IsEmpty());
    EXPECT_FALSE(Student::page());
}

TEST(QuizFailure, ABrokenStartUpIsReportedAndCanBeTriedAgain)
{
    const QString config = "exercise-resources/quizapp.cfg";
    const QString course = "exercise-resources/exdata/db.cfg";
    const QString skin = "exercise-resources/skin/appskin.pak";
    const Damage damages[] = {
        {skin, TestHome::fixture("sampler.pak")}, // first, while no frame is in the class space
        {skin, "not a skin"},
        {config, {}},
        {config, "{"},
        {config, R"({"skin": "1024"})"},
        {course, {}},
        {course, R"({"course": {"units": []}, "tpls": []})"},
        {course, R"({"course": {"units": [{"packs": 1}]}, "tpls": []})"},
        {course, R"({"course": {"units": [{"packs": []}]}})"},
    };
    for (const Damage& damage : damages) {
        // One label holds a whole skin file, so the trace is cut to 100 characters.
        SCOPED_TRACE(damage.label().substr(0, 100));
        QuizRig app;
        app.course.writeLadder();
        // Read after the course is written and before the damage, since these bytes are what
        // repairs the file.
        const QByteArray intact = app.home.read(damage.file);
        damage.apply(app.home);
        app.create();
        // Holds on to the first quiz, because the retry creates another one while this one is
        // still to be checked.
        const auto failed = app.quiz;
        // Runs inside the failure event, so a new quiz must be able to start while the failed one
        // is still reporting. The captured references stay valid because the event arrives during
        // app.wait() below.
        const auto tryAgain = [&] {
            app.home.write(damage.file, intact);
            app.create();
        };
        failed->addEventListener(quiz::OruEvent::QUIZ_FAILED, {&app, tryAgain});
        app.wait();
        // The first event comes from the broken quiz, the second from the one made after the
        // repair.
        EXPECT_THAT(app.events, ElementsAre("ORU_QUIZ_FAILED", "ORU_INITIALIZED"));
        EXPECT_FALSE(failed->isReady());
        expectFailureNaming(app, damage.file);
    }
}

TEST(QuizFailure, ABrokenPackEndsTheRunWithoutAPlacement)
{
    const QString pack = TestCourse::packFile(1);
    // A valid question, with the right answer starred, so the exercises built on it are broken by
    // their type, module or lack of questions and not by this.
    const QJsonObject question = TestCourse::question({}, {"*yes", "no"});
    // Puts a sound exercise first, so the quiz meets the broken one in the middle of the pack.
    const auto afterAGoodOne = [](const QJsonObject& broken) { return packOf({TestCourse::choice("Good"), broken}); };
    const Damage damages[] = {
        {pack, {}},
        {pack, "{\"data\": ["},
        {pack, "[]"},
        {pack, packOf({})},
        {pack, packOf({7})},
        {pack, afterAGoodOne(TestCourse::exercise("Cloze", "EA4_IQ_SGF", {question}))},
        {pack, afterAGoodOne(TestCourse::exercise("multi_choice", "NO_SUCH_MODULE", {question}))},
        {pack, afterAGoodOne(TestCourse::exercise("multi_choice", "tryagain", {question}))},
        {pack, afterAGoodOne(TestCourse::exercise("multi_choice", "SoundAllinOneRight", {question}))},
        {pack, afterAGoodOne(TestCourse::exercise("multi_choice", "EA4_IQ_SGF", {}))},
        {pack, afterAGoodOne(TestCourse::choice("No options", {}))},
        {pack, afterAGoodOne(TestCourse::choice("No key", {"a", "b"}))},
        {pack, afterAGoodOne(TestCourse::choice("Key out of reach", {"a", "b", "c", "d", "*e"}))},
        {"exercise-resources/skin/multi_choice.pak", {}},
        {"exercise-resources/skin/background.pak", "not a skin"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.label());
        QuizRig app;
        // Two levels of one exercise: a right answer to First scores 1 of 1 and leads up to level
        // 1, whose pack is the damaged file.
        app.course.write({{QJsonArray{TestCourse::choice("First")}}, {QJsonArray{TestCourse::choice("Second")}}});
        const QByteArray intact = app.home.read(damage.file);
        app.start();
        // The damage waits until First is on the screen, so it strikes a quiz that has started
        // properly.
        app.student.waitForExercise();
        damage.apply(app.home);
        app.student.answer(true);
        // The wait runs before the search. Packs that open with the sound exercise need one more
        // answer to reach the broken one; the others have failed by now.
        if (app.wait(); app.findText("Good"))
            app.student.answer(true);
        app.wait(2s);
        expectFailureNaming(app, damage.file);

        app.home.write(damage.file, intact);
        app.start(1);
        app.student.answer(true);
        // One report in all: the failed run added none, and the repaired run from level 1 adds its
        // own.
        EXPECT_EQ(app.reports.size(), 1);
    }
}

TEST(QuizFailure, AnExerciseThatGivesUpEndsTheRun)
{
    QuizRig app;
    app.show(TestCourse::choice("First"));
    // The event is sent from the page itself, as an exercise would do it, and the failure is there
    // without any waiting.
    Student::page()->dispatchEvent(exercise::GameEvent(QString("stuck"), exercise::GameEvent::GAME_FAILED));
    expectFailureNaming(app, TestCourse::packFile(0) + ", exercise 101: stuck");
}

TEST(QuizFailure, ALevelThatCannotBePlayedIsReported)
{
    // Level -1 lies below the course, level 1 exists but has no packs, and level 2 lies past the
    // end.
    for (const int level : {-1, 1, 2}) {
        QuizRig app;
        app.course.write({{QJsonArray{TestCourse::choice("First")}}, {}});
        app.start(level);
        app.wait(2s);
        expectFailureNaming(app, QString("db.cfg: there is no pack at level %1").arg(level));
    }
}

}
}
