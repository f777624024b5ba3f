/*
 * Turns the questions added so far into the totals and the record list of a result.
 */
#include "exercise/ExerciseResult.h"

namespace oru::exercise {

void ExerciseResult::formatResult()
{
    correct = int(std::ranges::count_if(_questions, &ExerciseRecord::correct));
    finished = int(_questions.size());
    record.assign(_questions.begin(), _questions.end());
    // With `total` 5 and three questions, two empty slots follow; with `total` 2 the third is cut,
    // though `finished` stays 3.
    record.resize(std::max(total, 0));
}

}
