/*
 * Checks the exercises and recordings of a course, and throws at the first fault with a message
 * for the course's writer. checkExercise looks at one exercise by itself; checkCourse looks at how
 * exercises make up packs and levels, and ends with the odds that guessing gets a child placed too
 * high. checkCourse does not call checkExercise, yet reads answers that the latter's rules provide
 * for, so the exercises must meet those rules first. checkSpeech stands apart and measures one
 * recording against its text.
 */
#include "coursepack/Checks.h"

#include "coursepack/Speech.h"

#include <numeric>

namespace oru::coursepack {
namespace {

/// The options of a question, and the pairs of a page of matching.
constexpr int PER_PAGE = 4;

/// A quiz moves a child up with 13 of 15 right and down with 8, so another number of exercises moves the bounds.
constexpr int EXERCISES = 15;
/// Random lines pass a page of matching 62% of the time.
constexpr int MOST_MATCHING = 2;
/// Spelling and sentence building, which luck rarely passes, from the second level up.
constexpr int FEWEST_BUILT = 4;
// The kinds are Choice, Letters, Sentence, WordMatching and PictureMatching. Another kind needs a
// new number here and a branch in luckOf.
constexpr int KINDS = 5;
/// A quiz moves a child up from a pack with more than 80% right, 13 of 15, and keeps one with 60%, 9 of 15.
constexpr int MOVING_UP = 13;
// In checkLuck this is the pass mark of the levels above the first, and MOVING_UP that of the
// first.
constexpr int STAYING = 9;
/// How often a child who only guesses may be placed above the first level.
constexpr double MOST_LUCK = 0.01;

[[noreturn]] void fault(const Exercise& exercise, int line, const QString& message)
{
    throw ExerciseError(exercise, line, message);
}

// The message is an argument, so it is built even when the check holds. Whatever it reads must
// therefore be valid in both cases.
void require(bool holds, const Exercise& exercise, int line, const QString& message)
{
    if (!holds)
        fault(exercise, line, message);
}

// Works on a copy, in which the key mark is cleared so that it cannot make two otherwise equal
// cells differ.
void requireDifferent(const Exercise& exercise, std::vector<Cell> cells)
{
    for (Cell& cell : cells)
        cell.isKey = false;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        const QString written = cell->text + cell->picture + cell->speech;
        require(!written.isEmpty(), exercise, cell->line, "an option or one side of a pair is empty");
        // The search covers only the cells before this one, and returns this one if none is equal.
        // With A, B, A the third finds the first, so the fault is placed at the repetition.
        require(std::find(cells.begin(), cell, *cell) == cell, exercise, cell->line,
                '"' + written + "\" is there twice");
    }
}

void checkChoice(const Exercise& exercise, const Question& question)
{
    const auto keys = std::ranges::count(question.answers, true, &Cell::isKey);
    require(keys > 0, exercise, question.line, "no option is marked as the key with \"*\"");
    require(keys == 1, exercise, question.line, "several options are marked as the key");
    require(question.answers.size() == PER_PAGE, exercise, question.line, "a question needs 4 options");
    requireDifferent(exercise, question.answers);
}

// Prompts are compared with prompts and answers with answers, as a repeated one would leave two
// right lines. checkExercise has already made sure that each pair has exactly one answer, so
// front() is valid.
void checkPairs(const Exercise& exercise)
{
    std::vector<Cell> prompts;
    std::vector<Cell> answers;
    for (const Question& pair : exercise.questions) {
        prompts.push_back(pair.prompt);
        answers.push_back(pair.answers.front());
    }
    requireDifferent(exercise, prompts);
    requireDifferent(exercise, answers);
}

void checkWord(const Exercise& exercise, const Question& question, const SkinIndex& skins)
{
    const QString& word = question.answers.front().text;
    require(word.size() > 1, exercise, question.line, "a word needs at least two letters");
    for (const QChar letter : word)
        require(skins.hasTile(letter), exercise, question.line, QString("there is no tile for \"%1\"").arg(letter));
}

// An Error about the module knows nothing of the course file, so it is thrown again with the
// exercise and its line.
Kind kindOf(const Exercise& exercise, const SkinIndex& skins)
{
    try {
        return skins.module(exercise.module).kind;
    } catch (const Error& error) {
        throw ExerciseError(exercise, exercise.line, error.message());
    }
}

bool isMatching(Kind kind)
{
    return kind == Kind::WordMatching || kind == Kind::PictureMatching;
}

// For faults of a whole pack, which no single exercise is to blame for.
[[noreturn]] void fail(const QString& file, int line, const QString& message)
{
    throw Error(QString("%1:%2: %3").arg(file).arg(line).arg(message));
}

/// What one pack must have, at its level counted from 0.
void checkPack(const Pack& pack, int level, const SkinIndex& skins)
{
    const std::vector<Exercise>& exercises = pack.exercises;
    // Index 15 is the sixteenth exercise, the first one too many, so the message points at it.
    if (exercises.size() > EXERCISES)
        fault(exercises[EXERCISES], exercises[EXERCISES].line,
              QString("a pack has %1 exercises, and this is one more").arg(EXERCISES));
    if (exercises.size() < EXERCISES)
        fault(exercises.back(), exercises.back().line,
              QString("the pack ends after %1 exercises, and needs %2: a child moves up with 13 right and down "
                      "with 8")
                  .arg(exercises.size())
                  .arg(EXERCISES));

    int matching = 0;
    int built = 0;
    // Counts questions with speech in the prompt or in an answer, each once; only whether it stays
    // 0 matters.
    int spoken = 0;
    QSet<Kind> kinds;
    for (const Exercise& exercise : exercises) {
        const Kind kind = kindOf(exercise, skins);
        kinds.insert(kind);
        const std::size_t questions = isMatching(kind) ? PER_PAGE : 1;
        if (exercise.questions.size() != questions) {
            const bool isOver = exercise.questions.size() > questions;
            // With too many questions the fault is placed at the first extra one, with too few at
            // the last one there is.
            fault(exercise, (isOver ? exercise.questions[questions] : exercise.questions.back()).line,
                  isMatching(kind) ? "a matching exercise has 4 pairs"
                                   : "an exercise has one question, as one right answer passes it");
        }
        for (const Question& question : exercise.questions) {
            spoken += !question.prompt.speech.isEmpty() ||
                      std::ranges::any_of(question.answers, [](const Cell& cell) { return !cell.speech.isEmpty(); });
            if (level > 0)
                continue;
            // The prompt goes in front so that faults come in reading order. The rule also keeps
            // Letters and Sentence out of the first level, as checkExercise wants text in their
            // answers.
            std::vector<Cell> cells = question.answers;
            cells.insert(cells.begin(), question.prompt);
            for (const Cell& cell : cells)
                require(cell.text.isEmpty(), exercise, cell.line, "the first level has nothing to read");
        }
        matching += isMatching(kind);
        // Checked inside the loop, so that the fault falls on the third matching exercise and not
        // on the pack.
        require(matching <= MOST_MATCHING, exercise, exercise.line,
                QString("a pack has at most %1 matching exercises, which luck passes often").arg(MOST_MATCHING));
        built += kind == Kind::Letters || kind == Kind::Sentence;
    }

    const int first = exercises.front().line;
    if (spoken == 0)
        fail(pack.file, first, "nothing in the pack is spoken");
    // Levels count from 0, so 1 is the second level here, and 2 below is the third.
    if (level >= 1 && built < FEWEST_BUILT)
        fail(pack.file, first,
             QString("the pack has %1 exercises of spelling or sentence building; from the second level up it needs "
                     "%2, as luck rarely passes them")
                 .arg(built)
                 .arg(FEWEST_BUILT));
    if (level >= 2 && kinds.size() < KINDS)
        fail(pack.file, first, "from the third level up a pack has every type of exercise");
}

/// The packs of a level have the same modules in the same order, so that it does not matter which is drawn.
void checkLevel(const Level& level)
{
    // The first pack is the model for the others, so a level needs at least one. Comparing it with
    // itself does no harm.
    const Pack& model = level.packs.front();
    for (const Pack& pack : level.packs) {
        for (std::size_t i = 0; i < std::min(pack.exercises.size(), model.exercises.size()); ++i) {
            const Exercise& exercise = pack.exercises[i];
            const Exercise& same = model.exercises[i];
            require(exercise.module == same.module, exercise, exercise.line,
                    QString("%1 where %2 has %3: the packs of a level have the same modules in the same order")
                        .arg(exercise.module, same.place(), same.module));
        }
    }
}

/// The chance that a child who knows no English gets at least one answer of the exercise right.
double luckOf(const Exercise& exercise, Kind kind)
{
    if (isMatching(kind))
        return chanceOfMatching(qsizetype(exercise.questions.size()));
    // The chance of at least one right answer is 1 less the chance that all are wrong. One choice
    // among four options gives 1 - 0.75 = 0.25.
    double allWrong = 1;
    for (const Question& question : exercise.questions) {
        // Runs of spaces are reduced to one, so that the split yields no empty words, which would
        // count as words to be put in order.
        const QString answer = question.answers.front().text.simplified();
        const QStringList words = answer.split(' ');
        if (kind == Kind::Choice)
            allWrong *= 1 - 1.0 / double(question.answers.size());
        else if (kind == Kind::Letters)
            allWrong *= 1 - chanceOfOrder(answer);
        else // The capital and the full stop give the first and the last word away.
            allWrong *= 1 - chanceOfOrder(words.mid(1, words.size() - 2));
    }
    return 1 - allWrong;
}

/// A child who guesses from the top level is placed at the first only by failing every level on the way down, each
/// with its luckiest pack, and then failing to move up from the first.
void checkLuck(const Course& course, const SkinIndex& skins)
{
    // The product of the chances to fail each level. If the luckiest packs pass with 0.004, 0.003
    // and 0.002, it is about 0.991, which leaves 0.9% and is just within MOST_LUCK.
    double atTheFirst = 1;
    // The exercise that is easiest to guess, to be named in the message. Of equally lucky ones the
    // first is kept.
    std::pair<double, const Exercise*> luckiest{0, nullptr};
    for (std::size_t level = 0; level < course.levels.size(); ++level) {
        double passing = 0;
        for (const Pack& pack : course.levels[level].packs) {
            std::vector<double> lucks;
            for (const Exercise& exercise : pack.exercises) {
                lucks.push_back(luckOf(exercise, kindOf(exercise, skins)));
                if (lucks.back() > luckiest.first)
                    luckiest = {lucks.back(), &exercise};
            }
            // The packs of a level are not averaged: the luckiest one counts, whichever a child
            // may draw.
            passing = std::max(passing, chanceOfPassing(lucks, level == 0 ? MOVING_UP : STAYING));
        }
        atTheFirst *= 1 - passing;
    }
    const Exercise& exercise = *luckiest.second;
    require(1 - atTheFirst < MOST_LUCK, exercise, exercise.line,
            QString("luck passes this %1% of the time, and a child who guesses from the top level would be placed "
                    "above the first %2% of the time, where at most %3% may")
                .arg(qRound(100 * luckiest.first))
                .arg(100 * (1 - atTheFirst), 0, 'f', 1)
                .arg(100 * MOST_LUCK));
}
}

// One page of four gives 1 - 9/24 = 0.625. Further pages count as independent: eight pairs make
// two pages and give 1 - 0.375² = 0.86.
double chanceOfMatching(qsizetype pairs)
{
    // 9 of the 24 ways to join four pairs have no right line.
    return 1 - std::pow(9.0 / 24, double(pairs) / PER_PAGE);
}

double chanceOfPassing(const std::vector<double>& lucks, int passes)
{
    std::vector<double> exactly(lucks.size() + 1);
    exactly[0] = 1;
    for (const double luck : lucks) {
        // Runs downwards because each entry needs its lower neighbour as it was before this
        // exercise. Upwards, one exercise could be counted several times.
        for (std::size_t passed = lucks.size(); passed > 0; --passed)
            exactly[passed] = exactly[passed] * (1 - luck) + exactly[passed - 1] * luck;
        exactly[0] *= 1 - luck;
    }
    // More passes than exercises puts the start at the end of the table, and the sum is 0. The 0.0
    // makes the sum a double; with 0 it would be cut to whole numbers.
    return std::accumulate(exactly.begin() + std::min<std::ptrdiff_t>(passes, std::ssize(exactly)), exactly.end(), 0.0);
}

void checkExercise(const Exercise& exercise, const SkinIndex& skins)
{
    const Kind kind = kindOf(exercise, skins);
    for (const Question& question : exercise.questions) {
        // The checks further down read answers.front(), so every kind other than Choice is held to
        // exactly one answer first.
        if (kind == Kind::Choice)
            checkChoice(exercise, question);
        else
            require(question.answers.size() == 1, exercise, question.line, "only multiple choice has options");

        if (kind == Kind::Sentence)
            require(question.answers.front().text.contains(' '), exercise, question.line,
                    "a sentence needs at least two words");
        if (kind == Kind::Letters)
            checkWord(exercise, question, skins);
    }

    const std::vector<Question>& pairs = exercise.questions;
    // Several pages of four are accepted for a single exercise here; checkPack then limits those
    // in a pack to one page.
    if (kind == Kind::WordMatching)
        require(pairs.size() % PER_PAGE == 0, exercise, pairs.back().line,
                "the number of pairs must be a multiple of 4");
    if (kind == Kind::PictureMatching && pairs.size() > PER_PAGE)
        fault(exercise, pairs[PER_PAGE].line, "there is room for only 4 pairs");
    if (isMatching(kind))
        checkPairs(exercise);
}

void checkCourse(const Course& course, const SkinIndex& skins)
{
    // Kept over all packs and levels, so an exercise may not return anywhere in the course. The
    // pointers stay valid because the course is not changed meanwhile.
    std::vector<const Exercise*> seen;
    for (std::size_t level = 0; level < course.levels.size(); ++level) {
        for (const Pack& pack : course.levels[level].packs) {
            checkPack(pack, int(level), skins);
            for (const Exercise& exercise : pack.exercises) {
                for (const Exercise* other : seen)
                    require(exercise.questions != other->questions, exercise, exercise.line,
                            "the same as exercise " + QString::number(other->code) + " at " + other->place());
                seen.push_back(&exercise);
            }
        }
        checkLevel(course.levels[level]);
    }
    // Comes last, as it relies on checkPack having let through only packs with 15 exercises of
    // known modules.
    checkLuck(course, skins);
}

// The errors name neither file nor line, so the caller has to add which recording is meant.
void checkSpeech(const QString& text, const Pcm& recording)
{
    const Voicing voicing = voicingOf(recording);
    // Must come first: the silences and the pace are measured from the start and end of the voice,
    // which mean nothing if none was found.
    if (voicing.end <= voicing.start)
        throw Error("no voice can be heard");
    if (voicing.start > MOST_SILENCE)
        throw Error(
            QString("%1 s of silence before the voice, more than %2").arg(voicing.start, 0, 'f', 2).arg(MOST_SILENCE));
    if (voicing.silenceAfter() > MOST_SILENCE)
        throw Error(QString("%1 s of silence after the voice, more than %2")
                        .arg(voicing.silenceAfter(), 0, 'f', 2)
                        .arg(MOST_SILENCE));
    // The silence at the end has a lower bound as well as an upper one, unlike that before the
    // voice.
    if (voicing.silenceAfter() < LEAST_SILENCE_AFTER)
        throw Error(QString("%1 s of silence after the voice, less than %2")
                        .arg(voicing.silenceAfter(), 0, 'f', 2)
                        .arg(LEAST_SILENCE_AFTER));
    const double pace = wordsPerMinute(text, voicing);
    // The pace is judged only for sentences; a single word is let through at any speed.
    if (isSentence(text) && (pace < SLOWEST || pace > FASTEST))
        throw Error(QString("spoken at %1 words a minute, not %2 to %3").arg(qRound(pace)).arg(SLOWEST).arg(FASTEST));
    const double loudness = loudnessOf(recording.samples);
    // Too loud and too quiet are both refused. The gain in the message is the target less the
    // measured value, so a voice 4 dB too quiet is told 4.0 and one too loud gets a negative
    // number.
    if (std::abs(loudness - LOUDNESS) > LOUDNESS_SPREAD)
        throw Error(QString("the voice is at %1 dB, where all speech is at %2 ± %3 dB: change its gain by %4 dB")
                        .arg(loudness, 0, 'f', 1)
                        .arg(LOUDNESS)
                        .arg(LOUDNESS_SPREAD)
                        .arg(LOUDNESS - loudness, 0, 'f', 1));
}

}
