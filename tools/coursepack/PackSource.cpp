#include "coursepack/PackSource.h"

#include "coursepack/Files.h"

#include <QRegularExpression>

namespace oru::coursepack {
namespace {

/// Takes the first match out of the text and gives what its brackets hold.
QString cut(QString& text, const QRegularExpression& brackets)
{
    const QRegularExpressionMatch match = brackets.match(text);
    if (match.hasMatch())
        text.remove(match.capturedStart(), match.capturedLength());
    return match.captured(1).simplified();
}

Cell readCell(const Exercise& exercise, QString text)
{
    static const QRegularExpression key(R"(\A\s*(\*))");
    static const QRegularExpression picture(R"(\{([^{}]+)\})");
    static const QRegularExpression speech("<([^<>]+)>");
    static const QRegularExpression sign("[{}<>=|]");

    Cell cell;
    cell.isKey = !cut(text, key).isEmpty();
    cell.picture = cut(text, picture);
    cell.speech = cut(text, speech);
    cell.text = text.trimmed();
    if (const auto stray = sign.match(text); stray.hasMatch())
        throw ExerciseError(exercise, "there is a stray \"" + stray.captured() + '"');
    return cell;
}

Question readQuestion(const Exercise& exercise, const QString& text)
{
    Question question{.prompt = readCell(exercise, text.section('=', 0, 0))};
    for (const QString& answer : text.section('=', 1).split('|'))
        question.answers.push_back(readCell(exercise, answer));
    return question;
}

}

std::vector<Exercise> readPackSource(const QString& path)
{
    static const QRegularExpression heading(R"(\A(\d{1,9})\s+(\w+)\z)");
    std::vector<Exercise> exercises;
    QString unfinished;
    const auto requireFinished = [&] {
        if (!unfinished.isEmpty() || exercises.back().questions.empty())
            throw ExerciseError(exercises.back(), "a question needs \"=\" and its answer");
    };

    for (const Line& line : readLines(path)) {
        const QString place = path + ':' + QString::number(line.number);
        if (const auto match = heading.match(line.text); match.hasMatch()) {
            if (!exercises.empty())
                requireFinished();
            exercises.push_back({.code = match.captured(1).toInt(), .module = match.captured(2), .place = place});
        } else if (exercises.empty()) {
            throw Error(place + ": an exercise begins with its code and its module");
        } else {
            unfinished += line.text + '\n';
            if (line.text.contains('='))
                exercises.back().questions.push_back(readQuestion(exercises.back(), std::exchange(unfinished, {})));
        }
    }
    if (exercises.empty())
        throw Error(path + ": the pack has no exercise");
    requireFinished();
    return exercises;
}

}
