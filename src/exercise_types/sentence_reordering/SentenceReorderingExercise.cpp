/*
 * Reads the questions out of the exercise data and judges the answers given to them. The answer
 * text is cut at the separator into trimmed parts, which are dealt as words and joined again into
 * the sentence. An answer is judged by that joined form, not part by part.
 */
#include "exercise_types/sentence_reordering/SentenceReorderingExercise.h"

#include "exercise/ArrayUtilities.h"
#include "exercise/PackValues.h"
#include "exercise_types/sentence_reordering/SRTextUtil.h"

namespace oru::exercise_types {

using namespace exercise;

std::vector<SentenceReorderingExercise> SentenceReorderingExercise::listOf(const ExerciseData& data)
{
    if (data.data.isEmpty())
        throw Error("there is no item");
    const QJsonArray items = asFlag(data.config["Shuffle"]) ? ArrayUtilities::randomize(data.data) : data.data;
    std::vector<SentenceReorderingExercise> questions;
    for (const QJsonValue item : items) {
        // Doing nothing would answer such a question right.
        if (const auto& question = questions.emplace_back(item); question.answerParts().value(0).isEmpty())
            throw Error("the item \"" + question.id + "\" has no answer");
    }
    return questions;
}

SentenceReorderingExercise::SentenceReorderingExercise(const QJsonValue& item)
    : id(asText(item["id"])), _questionText(asText(item["question"]["text"])),
      _questionAudioPath(item["question"]["sound"].toString()),
      _questionImagePath(item["question"]["image"].toString()), _answerId(asText(item["components"][0]["id"]))
{
    // The text "I | am|." gives the parts "I", "am" and "."; one that begins with the separator
    // has an empty first part, which listOf() refuses.
    const QJsonValue answer = item["components"][0];
    if (const QString text = asText(answer["text"]); !text.isEmpty()) {
        for (const QString& part : text.split(SRTextUtil::SEPERATOR))
            _answerParts.append(SRTextUtil::trimWhitespace(part));
        _answerAudioPath = answer["sound"].toString();
    }
}

QString SentenceReorderingExercise::answerText() const
{
    return SRTextUtil::arrayToSentence(_answerParts);
}

std::vector<Asset> SentenceReorderingExercise::resList() const
{
    std::vector<Asset> assets;
    // The path is also the key, since the component looks its sounds up by path.
    for (const QString& path : {_questionAudioPath, _questionImagePath, _answerAudioPath}) {
        if (!path.isEmpty())
            assets.push_back({.source = path, .key = path});
    }
    return assets;
}

bool SentenceReorderingExercise::isUserAnswerRight() const
{
    // Both sides are joined by the same rules, so the blank after a final mark and the capital of
    // the first word cannot make them differ.
    return SRTextUtil::arrayToSentence(userAnswerParts) == answerText();
}

}
