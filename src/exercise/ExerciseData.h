#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace oru::exercise {

/// The input of one exercise, read from an exercise object of a pack file.
struct ExerciseData {
    explicit ExerciseData(const QJsonObject& exercise, QJsonValue previousQuestion = {}, int tries = 1,
                          bool isInTeacherCenter = false);

    int level;
    int maxTries;
    QString code;
    QString show_form;
    /// The exercise's "params".
    QJsonObject config;
    /// The question items.
    QJsonArray data;
    std::optional<QJsonArray> last_answer;
    QJsonValue preQuestionData;
    QJsonObject explain;
    std::optional<QJsonArray> learning_point;
    QJsonValue student_answer;
    bool marked;
    bool inTeacherCenter;
    QString name;
    bool isShowAnswer = false;
    bool isSubjective;
    int subjectiveStatus;
    std::optional<QJsonArray> subjectiveMarkTeachers;
};

}
