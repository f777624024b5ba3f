#pragma once

#include "exercise/ExerciseData.h"
#include "runtime/assets/AssetWorker.h"

namespace oru::exercise_types {

/// One question whose answer is put together from parts: a sentence, or a word to spell.
class SentenceReorderingExercise {
public:
    /// The questions of an exercise, in the order of play. Throws when there is none, or when one has no answer.
    static std::vector<SentenceReorderingExercise> listOf(const exercise::ExerciseData& data);

    explicit SentenceReorderingExercise(const QJsonValue& item);

    /// A text or a path that the item does not have is empty.
    const QString& questionText() const { return _questionText; }
    const QString& questionAudioPath() const { return _questionAudioPath; }
    const QString& questionImagePath() const { return _questionImagePath; }
    const QString& answerId() const { return _answerId; }
    const QString& answerAudioPath() const { return _answerAudioPath; }
    const QStringList& answerParts() const { return _answerParts; }
    QString answerText() const;
    std::vector<Asset> resList() const;
    /// Equal parts may change places.
    bool isUserAnswerRight() const;

    QString id;
    QStringList userAnswerParts;

private:
    QString _questionText;
    QString _questionAudioPath;
    QString _questionImagePath;
    QString _answerId;
    QString _answerAudioPath;
    QStringList _answerParts;
};

}
