#include "coursepack/Checks.h"

#include "coursepack/Speech.h"

namespace oru::coursepack {
namespace {

/// The options of a question, and the pairs of a page of matching.
constexpr int PER_PAGE = 4;

void require(bool holds, const QString& message)
{
    if (!holds)
        throw Error(message);
}

void requireDifferent(std::vector<Cell> cells)
{
    for (Cell& cell : cells)
        cell.isKey = false;
    for (const Cell& cell : cells) {
        const QString written = cell.text + cell.picture + cell.speech;
        require(!written.isEmpty(), "an option or one side of a pair is empty");
        require(std::ranges::count(cells, cell) == 1, '"' + written + "\" is there twice");
    }
}

void checkChoice(const Question& question)
{
    const auto keys = std::ranges::count(question.answers, true, &Cell::isKey);
    require(keys > 0, "no option is marked as the key with \"*\"");
    require(keys == 1, "several options are marked as the key");
    require(question.answers.size() == PER_PAGE, "a question needs 4 options");
    requireDifferent(question.answers);
}

void checkPairs(const std::vector<Question>& pairs)
{
    std::vector<Cell> prompts;
    std::vector<Cell> answers;
    for (const Question& pair : pairs) {
        prompts.push_back(pair.prompt);
        answers.push_back(pair.answers.front());
    }
    requireDifferent(prompts);
    requireDifferent(answers);
}

void checkWord(const QString& word, const SkinIndex& skins)
{
    require(word.size() > 1, "a word needs at least two letters");
    for (const QChar letter : word)
        require(skins.hasTile(letter), QString("there is no tile for \"%1\"").arg(letter));
}

}

void checkExercise(const Exercise& exercise, const SkinIndex& skins)
{
    const Kind kind = skins.module(exercise.module).kind;
    for (const Question& question : exercise.questions) {
        if (kind == Kind::Choice)
            checkChoice(question);
        else
            require(question.answers.size() == 1, "only multiple choice has options");

        const QString answer = question.answers.front().text;
        if (kind == Kind::Sentence)
            require(answer.contains(' '), "a sentence needs at least two words");
        if (kind == Kind::Letters)
            checkWord(answer, skins);
    }

    if (kind == Kind::WordMatching)
        require(exercise.questions.size() % PER_PAGE == 0, "the number of pairs must be a multiple of 4");
    if (kind == Kind::PictureMatching)
        require(exercise.questions.size() <= PER_PAGE, "there is room for only 4 pairs");
    if (kind == Kind::WordMatching || kind == Kind::PictureMatching)
        checkPairs(exercise.questions);
}

void checkSpeech(const QString& text, const Pcm& recording)
{
    const Voicing voicing = voicingOf(recording);
    require(voicing.end > voicing.start, "no voice can be heard");
    require(voicing.start <= MOST_SILENCE,
            QString("%1 s of silence before the voice, more than %2").arg(voicing.start, 0, 'f', 2).arg(MOST_SILENCE));
    require(voicing.silenceAfter() <= MOST_SILENCE, QString("%1 s of silence after the voice, more than %2")
                                                        .arg(voicing.silenceAfter(), 0, 'f', 2)
                                                        .arg(MOST_SILENCE));
    const double pace = wordsPerMinute(text, voicing);
    require(!isSentence(text) || (pace >= SLOWEST && pace <= FASTEST),
            QString("spoken at %1 words a minute, not %2 to %3").arg(qRound(pace)).arg(SLOWEST).arg(FASTEST));
}

}
