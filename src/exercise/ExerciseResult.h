#pragma once

#include "runtime/base/Object.h"

#include <QJsonArray>

#include <optional>
#include <vector>

namespace oru::exercise {

/// The outcome of one question.
struct ExerciseRecord {
    QString id;
    int score = 0;
    bool correct = false;
    int try_times = 0;
    QJsonValue choice;
    /// One of the APPNAME_ values of ExerciseConstants.
    QString type;
    QString eid;
    bool errorbank = false;
};

/// The outcome of one exercise.
class ExerciseResult {
public:
    void addQuestionRecord(const ExerciseRecord& question) { _questions.push_back(question); }
    /// Counts the added records into `correct` and `finished`, and lays `total` of them out in `record`.
    void formatResult();

    Millis spend_time{};
    QString result;
    int total = 0;
    int correct = 0;
    std::vector<std::optional<ExerciseRecord>> record;
    int finished = 0;
    QJsonArray vocabulary;
    QString type;
    QString eid;

private:
    std::vector<ExerciseRecord> _questions;
};

}
