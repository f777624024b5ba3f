/*
 * Reads an exercise object into typed fields once, at construction. Missing "params" or "explain"
 * become empty objects and missing "data" an empty array, so they look the same as empty ones.
 */
#include "exercise/ExerciseData.h"

#include "exercise/PackValues.h"

namespace oru::exercise {
namespace {

// Keeps absent and empty apart: a value that is not an array gives nullopt, while [] gives a list
// of size zero.
std::optional<QJsonArray> asList(const QJsonValue& value)
{
    return value.isArray() ? std::optional(value.toArray()) : std::nullopt;
}

}

ExerciseData::ExerciseData(const QJsonObject& exercise, QJsonValue previousQuestion, int tries, bool isInTeacherCenter)
    : level(asInt(exercise["level"])), maxTries(tries), code(asText(exercise["code"])),
      show_form(asText(exercise["show_form"])), config(exercise["params"].toObject()), data(exercise["data"].toArray()),
      last_answer(asList(exercise["last_answer"])), preQuestionData(std::move(previousQuestion)),
      explain(exercise["explain"].toObject()), learning_point(asList(exercise["learning_point"])),
      student_answer(exercise["student_answer"]), marked(asFlag(exercise["marked"])),
      inTeacherCenter(isInTeacherCenter), name(asText(exercise["name"])),
      isSubjective(asFlag(exercise["is_subjective"])), subjectiveStatus(asInt(exercise["subjective_status"])),
      subjectiveMarkTeachers(asList(exercise["subjective_mark_teachers"]))
{}

}
