#pragma once

#include "runtime/text/TextField.h"

namespace oru::exercise_types {

class SentenceReorderingExercise;

/// The rules by which a sentence is taken apart and put together.
class SRTextUtil {
public:
    static constexpr char SEPERATOR = '|';

    static QString trimWhitespace(const QString& text) { return text.trimmed(); }
    /// Whether the text is one ASCII punctuation mark.
    static bool isPunctuation(const QString& text);
    /// Begins with a capital. A mark is glued to the part before it and followed by a blank, even at the end.
    static QString arrayToSentence(const QStringList& parts);
    /// The student's sentence, with the parts that are out of place in red.
    static std::shared_ptr<TextField> createUserAnswerIndicateView(const SentenceReorderingExercise& item);
};

}
