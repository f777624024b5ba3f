/*
 * Answers exercise requests on the spot: with the application's own data, with rewards worked out
 * from the correct answers, or with a fixed set of prizes.
 */
#include "exercise/services/ExerciseService.h"

#include <QJsonArray>

namespace oru::exercise {

void ExerciseService::getExerciseData(int, const Reply& reply) const
{
    if (reply && application())
        reply(application()->mockData());
}

void ExerciseService::finishExercise(QJsonObject& result, const Reply& reply)
{
    // A missing or non-numeric count becomes 0. With 7 correct, money and experience are 7 and
    // intelligence is 14.
    const int correct = result.value("correct").toInt();
    result["money"] = correct;
    result["experience"] = correct;
    result["intelligence"] = 2 * correct;
    reply(result);
}

void ExerciseService::getLotteryData(const Reply& reply) const
{
    QJsonArray prizes;
    for (const bool win : {false, false, true})
        prizes.append(QJsonObject{{"amount", 5}, {"itemView", QJsonValue()}, {"type", "gold"}, {"win", win}});
    reply(prizes);
}

}
