/*
 * Joins the parts of an answer into a sentence, and lays out the student's attempt with misplaced
 * parts in red. Both take the parts through one helper that capitalizes the first, and place
 * blanks by the same punctuation test. The joined string is both shown and compared, so its
 * spacing matters to the verdict.
 */
#include "exercise_types/sentence_reordering/SRTextUtil.h"

#include "exercise_types/sentence_reordering/SentenceReorderingExercise.h"
#include "util/StringUtilities.h"

#include <QRegularExpression>

namespace oru::exercise_types {
namespace {

QString partAt(const QStringList& parts, qsizetype i)
{
    return i == 0 ? StringUtilities::capitalizeFirstChar(parts[i]) : parts[i];
}

}

bool SRTextUtil::isPunctuation(const QString& text)
{
    static const QRegularExpression PUNCTUATION_PATTERN(R"(\A[[:punct:]]\z)");
    return PUNCTUATION_PATTERN.match(text).hasMatch();
}

QString SRTextUtil::arrayToSentence(const QStringList& parts)
{
    QString sentence;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = partAt(parts, i);
        if (i + 1 == parts.size())
            sentence += part;
        else if (isPunctuation(parts[i + 1]))
            sentence += part + parts[++i] + ' ';
        else if (!isPunctuation(part))
            sentence += part + ' ';
    }
    return sentence;
}

std::shared_ptr<TextField> SRTextUtil::createUserAnswerIndicateView(const SentenceReorderingExercise& item)
{
    const TextFormat black{.size = 26, .align = TextAlign::Center, .leftMargin = 12, .rightMargin = 12, .leading = 5};
    TextFormat red = black;
    red.color = Qt::red;

    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(black);
    field->setWidth(645);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setAutoSize(TextField::AutoSize::Center);

    const QStringList& parts = item.userAnswerParts;
    for (qsizetype i = 0; i < std::min(parts.size(), item.answerParts().size()); ++i) {
        QString text = partAt(parts, i);
        // One blank when the next part is no mark, and one more after a mark: none between "go"
        // and ".", two between "." and "Go".
        if (i + 1 < parts.size())
            text += QString(int(!isPunctuation(parts[i + 1])) + int(isPunctuation(parts[i])), ' ');
        const int begin = int(field->text().size());
        field->appendText(text);
        field->setTextFormat(parts[i] == item.answerParts()[i] ? black : red, begin);
    }
    return field;
}

}
