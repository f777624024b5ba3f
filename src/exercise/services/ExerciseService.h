#pragma once

#include "exercise/services/Service.h"

#include <QJsonObject>

namespace oru::exercise {

/// Fixed answers to requests for exercises and their rewards.
class ExerciseService final : public Service {
public:
    int getExerciseId() const { return 0; }
    QList<int> getPackageExerciseIds() const { return {0}; }
    /// Replies only when the launcher is an application with data of its own.
    void getExerciseData(int id, const Reply& reply = {}) const;
    void getPackageExeData(int id, const Reply& reply = {}) const { getExerciseData(id, reply); }
    void finishQuestion(const Callback<>& done = {}) { done(); }
    /// Adds the rewards to the result.
    void finishExercise(QJsonObject& result, const Reply& reply = {});
    void continueExercise(const Callback<>& done = {}) { done(); }
    void setExerciseType(const QString&) {}
    void getChallengeExercise(const Reply& reply = {}) const { reply({}); }
    QJsonValue getChallengeData() const { return getData(); }
    void getLotteryData(const Reply& reply = {}) const;
    void sendSubjectiveData(const Callback<>& done) { done(); }
};

using IAppExerciseService = ExerciseService;

}
