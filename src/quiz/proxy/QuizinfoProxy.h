#pragma once

#include "exercise/ExerciseData.h"
#include "quiz/QuizAppFacade.h"
#include "runtime/mvc/Proxy.h"

#include <QJsonArray>

namespace oru::quiz {

/// Where the current run stands: its levels, its pack and the results so far.
class QuizinfoProxy final : public Proxy {
public:
    static constexpr auto NAME = QuizAppFacade::PROXY_QUIZ_DATA;

    QuizinfoProxy() : Proxy(NAME) {}

    int start_quiz_level() const { return _startLevel; }
    /// Begins a run.
    void set_start_quiz_level(int level);
    /// Differs from one run to the next.
    int runNumber() const { return _runNumber; }
    void clear();

    int current_quiz_level() const { return _currentLevel; }
    void set_current_quiz_level(int level);
    void levelUp(double score) { _levelScores[_currentLevel++] = score; }
    void levelDown(double score) { _levelScores[_currentLevel--] = score; }
    /// The score with which the run left a level, if it has.
    std::optional<double> getLevelScore(int level) const;
    int result_level() const { return _resultLevel; }
    void set_result_level(int level) { _resultLevel = level; }

    /// The pack's entry in the course.
    const QJsonObject& current_pack_info() const { return _packInfo; }
    void set_current_pack_info(const QJsonObject& pack);
    QString packFile() const;
    /// The pack file's content.
    const QJsonObject& quizData() const { return _pack; }
    void setQuizData(const QJsonObject& pack) { _pack = pack; }
    QJsonArray exercise_list() const { return _pack["data"].toArray(); }

    bool hasNext() const;
    void next() { ++_exerciseIndex; }
    std::optional<exercise::ExerciseData> current_exercise_data() const;
    /// The pack file and the code of the current exercise, for a message.
    QString exercisePlace() const;
    /// The name under which the running exercise's mediator is registered.
    QString currentShowForm() const { return exercise_list().at(_exerciseIndex)["show_form"].toString(); }

    void save_exercise_resault(const exercise::ExerciseResult& result) { _packResults.push_back(result); }
    /// The share of the pack's results that hold at least one right answer.
    double packScore() const;

private:
    static constexpr int NO_LEVEL = -1;

    int _runNumber = 0;
    int _startLevel = NO_LEVEL;
    int _currentLevel = NO_LEVEL;
    int _resultLevel = NO_LEVEL;
    std::map<int, double> _levelScores;
    QJsonObject _packInfo;
    QJsonObject _pack;
    int _exerciseIndex = 0;
    std::vector<exercise::ExerciseResult> _packResults;
};

}
