/*
 * Builds the exercise JSON that the tests share and condenses what comes back. Small pieces are
 * nested: text and item make one question with its answer, the list builders repeat them, and the
 * outer functions add the exercise type and module. A test shows such a sample in a QuizRig and
 * afterwards reads the result, the marks or the sounds played.
 */
#pragma once

#include "exercise/ExerciseConstants.h"
#include "quiz_driver/Moves.h"
#include "quiz_driver/QuizRig.h"
#include "runtime/sound/SoundChannel.h"

namespace oru::test {

using exercise::ExerciseConstants;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

inline QJsonObject item(const QJsonObject& question, const QJsonObject& answer)
{
    // The answer is wrapped in an array even though there is just one.
    return {{"question", question}, {"components", QJsonArray{answer}}};
}

inline QJsonObject text(const QString& content)
{
    return {{"text", content}};
}

/// Question n reads "qn" and its answer "an".
inline QJsonArray textPairs(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(item(text(QString("q%1").arg(i)), text(QString("a%1").arg(i))));
    return items;
}

inline QJsonObject wordMatching(const QJsonArray& items, const QString& module = "MAT_TEXT")
{
    return TestCourse::exercise(ExerciseConstants::APPNAME_MATCHING, module, items);
}

inline QJsonObject pictureMatching(const QJsonArray& items, const QString& module = "MAT_IQP_VP")
{
    return TestCourse::exercise(ExerciseConstants::APPNAME_PIC_MATCHING, module, items);
}

/// Four colours, each a word or a sound with its picture.
inline QJsonArray colourPairs(TestCourse& course, bool areHeard = false)
{
    QJsonArray items;
    for (const char* colour : {"red", "green", "lightsalmon", "blue"})
        items.append(item(areHeard ? QJsonObject{{"sound", course.sound(colour)}} : text(colour),
                          {{"image", course.picture(colour)}}));
    return items;
}

// Every answer becomes an item of its own with the same question, in the order given.
inline QJsonArray answerItems(const QStringList& answers, const QJsonObject& question)
{
    QJsonArray items;
    for (const QString& answer : answers)
        items.append(item(question, text(answer)));
    return items;
}

// Each string is one question, its tiles separated by bars: "it|is" makes two tiles.
inline QJsonObject sentences(const QStringList& answers, const QString& module = "SR_TEXT",
                             const QJsonObject& question = text("Who are you?"))
{
    return TestCourse::exercise(ExerciseConstants::APPNAME_SENTENCE_REORDERING, module, answerItems(answers, question));
}

inline QJsonObject spellings(const QStringList& answers, const QString& module = "LR_I_VS",
                             const QJsonObject& question = {})
{
    return TestCourse::exercise(ExerciseConstants::APPNAME_LETTER_REORDERING, module, answerItems(answers, question));
}

/// Waits for the result of the exercise that has been handed in.
inline exercise::ExerciseResult resultOf(QuizRig& app)
{
    // A result left from an earlier exercise ends this wait at once, so clear the results before
    // handing in another.
    app.waitUntil([&] { return !app.results.empty(); });
    return app.results.back();
}

/// One character for each record: "+" when it is right, "-" when it is wrong.
inline QString marksOf(const exercise::ExerciseResult& result)
{
    // Marks keep the order of the records: right, wrong, wrong gives "+--".
    QString marks;
    for (const auto& record : result.record)
        marks += record.value().correct ? '+' : '-';
    return marks;
}

inline int timesPlayed(const TestApp& app, const QString& sound)
{
    // Matches any part of the name, so "SE_" counts all sounds that contain it.
    return int(app.host.playedSounds.filter(sound).size());
}

}
