#include "quiz_driver/Moves.h"

namespace oru::test {

// A wrong student joins every question to the answer of the next.

void answerWordMatching(const Task& task)
{
    constexpr int PAIRS = 4;
    for (int page = 0; page < task.data.data.size() / PAIRS; ++page) {
        // Each item adds its question and then its answer.
        const auto cells = task.page.child<Container>("optionContainer")->children();
        for (int item = 0; item < PAIRS; ++item)
            join(task.app, cells.at(2 * item), cells.at(2 * ((item + !task.right) % PAIRS) + 1));
        handIn(task, "checkBtn", "nextQueston");
    }
}

void answerPictureMatching(const Task& task)
{
    const auto area = task.page.child<Container>("matchContainer");
    const int count = int(task.data.data.size());
    for (int item = 0; item < count && (task.right || count > 1); ++item) {
        join(task.app, area->child(QString("up%1").arg(item)),
             area->child(QString("down%1").arg((item + !task.right) % count)));
    }
    handIn(task, "checkAnswer", "nextQueston");
}

}
