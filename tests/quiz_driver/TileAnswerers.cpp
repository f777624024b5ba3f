#include "exercise_types/sentence_reordering/SentenceReorderingExercise.h"
#include "quiz_driver/Moves.h"

namespace oru::test {
namespace {

using exercise_types::SentenceReorderingExercise;

/// Takes out the answer that has been dealt, since the questions may have been shuffled. A wrong student lays it
/// backwards and leaves its first part out, which is wrong even when it reads the same both ways.
template <class Parts>
Parts takePartsToTap(const Task& task, QList<Parts>& answers, const Parts& dealt)
{
    const auto found =
        std::ranges::find_if(answers, [&](const Parts& answer) { return std::ranges::is_permutation(answer, dealt); });
    if (found == answers.end())
        throw Error("the page shows no question of exercise " + task.data.code);
    Parts parts = answers.takeAt(found - answers.begin());
    if (!task.right) {
        std::ranges::reverse(parts);
        parts.resize(parts.size() - 1);
    }
    return parts;
}

}

void answerSentenceReordering(const Task& task)
{
    QList<QStringList> answers;
    for (const QJsonValue item : task.data.data)
        answers.append(SentenceReorderingExercise(item).answerParts());
    while (!answers.isEmpty()) {
        task.app.wait(); // for the pictures and sounds
        tapWords(task.app, takePartsToTap(task, answers, words(task.app, "unsortedPanel")));
        handIn(task, "check", "nextBtn");
    }
}

void answerLetterRearranging(const Task& task)
{
    QStringList answers;
    for (const QJsonValue item : task.data.data)
        answers.append(SentenceReorderingExercise(item).answerParts().first());
    while (!answers.isEmpty()) {
        tapLetters(task.app, takePartsToTap(task, answers, letters(task.app, "srcLetterPanel")));
        handIn(task, "checkButton", "nextButton");
    }
}

}
