/*
 * Checks the shipped course, partly by reading its data and partly by playing it. levelsOf and
 * exercisesOf turn the course file and the pack files it points to into JSON, which the tests of
 * shape, speech and luck walk by level and pack. chanceByLuck feeds chanceOfPassing, which feeds
 * the estimate of how often a guesser is placed too high. The listening test reads the course's
 * text source instead, where a question stands beside the passage spoken for it. The last tests
 * play packs in a QuizRig and look at its results and reports.
 */
#include "coursepack/Checks.h"
#include "coursepack/CourseIndex.h"
#include "coursepack/Speech.h"
#include "quiz/consts/ConfigConstants.h"
#include "quiz/consts/ExerciseType.h"
#include "quiz_driver/QuizRig.h"
#include "runtime/base/Json.h"
#include "runtime/sound/Pcm.h"

#include <QRegularExpression>

namespace oru::test {
namespace {

using quiz::ConfigConstants;
using Type = quiz::ExerciseType;

constexpr int LEVELS = 6;
constexpr int PACKS = 3;
constexpr int EXERCISES = 15;
// The level index at which the test of a child who knows nothing starts. The guesser's estimate
// climbs no further either, so level index 5 takes no part in it.
constexpr int HIGH_GROUP = 4;

QJsonValue levelsOf(const TestHome& home)
{
    return parseJson(home.read(ConfigConstants::COURSE_FILE))["course"]["units"];
}

QJsonArray exercisesOf(const TestHome& home, int level, int pack)
{
    const QString url = levelsOf(home)[level]["packs"][pack]["url"].toString();
    return parseJson(home.read(ConfigConstants::EXERCISE_DATA_DIR_PATH + '/' + url))["data"].toArray();
}

/// The chance that a child who knows no English gets at least one answer of an exercise right.
double chanceByLuck(const QJsonValue& exercise)
{
    const QString form = exercise["show_form"].toString();
    const QJsonArray questions = exercise["data"].toArray();
    if (form == Type::APPNAME_MATCHING || form == Type::APPNAME_PIC_MATCHING)
        return coursepack::chanceOfMatching(questions.size());

    // The chance of missing all questions, taken as independent. Two questions with four choices
    // each leave 0.75 * 0.75 = 0.5625, so the result is 0.4375. With no questions it stays 1 and
    // the result is 0.
    double allWrong = 1;
    for (const QJsonValue question : questions) {
        const QString answer = question["components"][0]["text"].toString();
        // A sentence such as "I|am|a|boy." becomes four words, of which sliced(1, 2) keeps "am"
        // and "a" to be ordered by luck. The slice needs at least two words.
        const QStringList words = answer.split('|');
        if (form == Type::APPNAME_MULTIPLE_CHOICE)
            allWrong *= 1 - 1.0 / double(question["components"].toArray().size());
        else if (form == Type::APPNAME_LETTER_REORDERING)
            allWrong *= 1 - coursepack::chanceOfOrder(answer);
        else // The capital and the full stop give the first and the last word away.
            allWrong *= 1 - coursepack::chanceOfOrder(words.sliced(1, words.size() - 2));
    }
    return 1 - allWrong;
}

/// The chance of passing at least so many exercises of the luckiest pack of a level.
double chanceOfPassing(const TestHome& home, int level, int exercises)
{
    // Keeping the luckiest pack makes the result an upper bound, whichever pack of the level a
    // child is given.
    double best = 0;
    for (int pack = 0; pack < PACKS; ++pack) {
        std::vector<double> lucks;
        for (const QJsonValue exercise : exercisesOf(home, level, pack))
            lucks.push_back(chanceByLuck(exercise));
        best = std::max(best, coursepack::chanceOfPassing(lucks, exercises));
    }
    return best;
}

TEST(ShippedCourse, HasTheLevelsThatReportsDescribe)
{
    const TestHome home;
    QStringList levels;
    for (const QJsonValue level : levelsOf(home).toArray()) {
        levels.append(level["ename"].toString() + ' ' + level["cname"].toString());
        EXPECT_EQ(level["packs"].toArray().size(), PACKS);
    }
    EXPECT_EQ(levels.join(", "),
              "ASDCE1 Level0, B1EDF2 Level1, C2FEG3 Level2, D3GFH4 Level3, E4HGI5 Level4, F5IHJ6 Level5");
}

// Parents read them, so the sentence of the oldest children at Level2 and Level4 keeps "continue to improve".
TEST(ShippedCourse, TheReportsDescribeALevelInCorrectEnglish)
{
    const TestHome home;
    const QByteArray config = home.read("oru-result-config.txt");
    const QJsonValue descriptions = parseJson(config)["assessmentResultDescription"];
    const QString ninth =
        "Your English level is OK, but you need to work hard to continue to improve your vocabulary and grammar.";
    EXPECT_EQ(descriptions["C2FEG3"]["13"], ninth);
    EXPECT_EQ(descriptions["E4HGI5"]["13"], ninth);
    // This searches the raw text, so the wording is caught in any entry of the file, not just in
    // the two above.
    EXPECT_FALSE(config.contains("continue improve"));
}

TEST(ShippedCourse, PacksOfALevelShareOneRigorousShapeAndNoExercise)
{
    const TestHome home;
    // Lives across the levels, so an exercise may not come back anywhere in the course, not just
    // within its level.
    QSet<QString> seen;
    for (int level = 0; level < LEVELS; ++level) {
        // Equal module lists collapse into one entry, so a final size of 1 means that the packs
        // have the same modules in the same order.
        QSet<QStringList> mixes;
        for (int pack = 0; pack < PACKS; ++pack) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", pack " << pack);
            QStringList modules;
            QHash<QString, int> forms;
            int heard = 0;
            for (const QJsonValue exercise : exercisesOf(home, level, pack)) {
                const QString form = exercise["show_form"].toString();
                const bool isMatching = form == Type::APPNAME_MATCHING || form == Type::APPNAME_PIC_MATCHING;
                // The same picture or speech has the same file name in every pack's folder.
                const QString content = writeJson(exercise["data"], [](const QString&, const QJsonValue& value) {
                    // Keeps what follows the last '/', so "p1/cat.svg" and "p2/cat.svg" become
                    // equal and a copied exercise is noticed. A string without a slash stays
                    // whole.
                    return value.isString() ? value.toString().section('/', -1) : value;
                });
                EXPECT_EQ(exercise["data"].toArray().size(), isMatching ? 4 : 1) << content.toStdString();
                EXPECT_TRUE(level > 0 || !content.contains("\"text\"")) << content.toStdString();
                EXPECT_FALSE(seen.contains(content)) << content.toStdString();
                seen.insert(content);
                modules.append(exercise["params"]["module"].toString());
                ++forms[form];
                heard += content.contains("\"sound\"");
            }
            mixes.insert(modules);
            EXPECT_EQ(modules.size(), EXERCISES);
            EXPECT_GT(heard, 0);
            // This has to come before the two checks below: operator[] of a QHash inserts a
            // missing key with 0, which would raise size() and hide a form that the pack lacks.
            EXPECT_TRUE(level < 2 || forms.size() == 5);
            EXPECT_LE(forms[Type::APPNAME_MATCHING] + forms[Type::APPNAME_PIC_MATCHING], 2);
            EXPECT_GE(forms[Type::APPNAME_LETTER_REORDERING] + forms[Type::APPNAME_SENTENCE_REORDERING], level ? 4 : 0);
        }
        EXPECT_EQ(mixes.size(), 1) << "level " << level;
    }
}

// An exercise whose sound does not load can still be tapped through, so playing it would not tell.
TEST(ShippedCourse, AllSpeechIsThereAndEquallyLoud)
{
    const TestHome home;
    // The group captures the path between the root marker and the closing quote. Searching the
    // written JSON finds a sound at any depth, but relies on writeJson putting no space after the
    // colon.
    const QRegularExpression sound(R"("sound":"\$EXDATAROOT\$([^"]+))");
    int sounds = 0;
    // One counter walks all packs: 17 gives level 17 / 3 = 5 and pack 17 % 3 = 2.
    for (int pack = 0; pack < LEVELS * PACKS; ++pack) {
        for (const auto& match : sound.globalMatch(writeJson(exercisesOf(home, pack / PACKS, pack % PACKS)))) {
            const QString file = ConfigConstants::EXERCISE_DATA_DIR_PATH + '/' + match.captured(1);
            EXPECT_NEAR(coursepack::loudnessOf(Pcm::decode(home.read(file)).samples), -19, 2) << file.toStdString();
            ++sounds;
        }
    }
    // If the pattern matched nothing, the loop would check nothing and pass, so at least 19 sounds
    // are asked for.
    EXPECT_GT(sounds, LEVELS * PACKS);
}

/// Whether the question names whom it asks about by a name that the passage says, before any pronoun, and never as
/// "the boy": the child hears one man's voice whoever speaks.
bool namesWhomItAsksAbout(const QString& question, const QString& passage)
{
    static const QRegularExpression notLetters("[^A-Za-z']+");
    static const QStringList unnamed{"boy", "girl", "speaker"};
    static const QStringList pronouns{"he", "his", "him", "she", "her", "they", "their", "them"};
    const QStringList said = passage.split(notLetters, Qt::SkipEmptyParts);
    const QStringList words = question.split(notLetters, Qt::SkipEmptyParts);
    bool named = false;
    // In "What does Tom want for his lunch?" the capital of Tom sets named, if the passage says
    // Tom, and "his" is then allowed. "What does he want?" fails at "he". A question with neither
    // a name nor a pronoun passes.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = words[i].section('\'', 0, 0);
        if (unnamed.contains(word.toLower()) || (pronouns.contains(word.toLower()) && !named))
            return false;
        if (i > 0 && word[0].isUpper()) {
            if (!said.contains(word))
                return false;
            named = true;
        }
    }
    return true;
}

// A recording that says "I" names its speaker, "Hi, I'm Tom.", so that a question can ask about Tom.
TEST(ShippedCourse, AListeningQuestionNamesWhomItAsksAboutAsTheRecordingDoes)
{
    const coursepack::Course course = coursepack::readCourse(ORU_SOURCE_DIR "/assets/course/course.txt");
    QStringList unnamed;
    int asked = 0;
    for (const coursepack::Level& level : course.levels) {
        for (const coursepack::Pack& pack : level.packs) {
            for (const coursepack::Exercise& exercise : pack.exercises) {
                if (exercise.module != "MC_LISTEN_TEXT")
                    continue;
                const coursepack::Cell& prompt = exercise.questions.front().prompt;
                if (!namesWhomItAsksAbout(prompt.text, prompt.speech))
                    unnamed.append(QString::number(exercise.code) + ": " + prompt.text);
                ++asked;
            }
        }
    }
    // Fails if the module name above stops matching, when the loop would skip the exercises and
    // leave the list empty.
    EXPECT_GT(asked, LEVELS);
    EXPECT_EQ(unnamed.join('\n'), QString());
}

TEST(ShippedCourse, AGuesserAlmostNeverLandsAboveTheLowestLevel)
{
    // To end at the lowest level is to pass fewer than 9 at each level above it, and fewer than 13 there.
    const TestHome home;
    // Ending lowest takes five failures, so their chances are multiplied. With a chance of 0.001
    // to pass at each of the five levels, lowest would be about 0.995, and the remaining 0.005 is
    // under the limit of 0.01.
    double lowest = 1 - chanceOfPassing(home, 0, 13);
    for (int level = 1; level <= HIGH_GROUP; ++level)
        lowest *= 1 - chanceOfPassing(home, level, 9);
    RecordProperty("percent", std::to_string(100 * (1 - lowest)));
    EXPECT_LT(1 - lowest, 0.01);
}

TEST(ShippedCourse, AChildWhoKnowsNothingIsPlacedAtTheLowestLevel)
{
    QuizRig rig;
    rig.start(HIGH_GROUP);
    for (int level = HIGH_GROUP; level >= 0; --level)
        rig.student.playPack(0);

    EXPECT_THAT(rig.results, Each(testing::Field(&exercise::ExerciseResult::correct, 0)));
    ASSERT_EQ(rig.reports.size(), 1u);
    EXPECT_EQ(rig.reports[0].resultLevelName, "Level0");
}

class ShippedPack : public testing::TestWithParam<int> {};

TEST_P(ShippedPack, AChildWhoKnowsEverythingScoresFullMarks)
{
    QuizRig rig;
    const QJsonArray pack = exercisesOf(rig.home, GetParam() / PACKS, GetParam() % PACKS);
    rig.course.writePack(pack);
    rig.start();
    for (const QJsonValue exercise : pack) {
        const int code = exercise["code"].toInt();
        rig.student.waitForExercise();
        rig.wait();
        rig.screenshot(QString("course-%1").arg(code, 4, 10, QChar('0')));
        rig.student.answer(true);
        // Here correct counts questions, not exercises: 4 for a matching exercise and 1 for
        // another, going by the shape test above.
        EXPECT_EQ(rig.results.back().correct, exercise["data"].toArray().size()) << "exercise " << code;
    }

    EXPECT_EQ(rig.reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(All, ShippedPack, testing::Range(0, LEVELS* PACKS));

}
}
