/*
 * Parses a .pack file into exercises. Lines that follow a heading are gathered until one holds an
 * equals sign, which completes a question; the question is then split into its prompt and answers,
 * and each of these into key mark, picture, speech and remaining text. The line numbers travel
 * along with the gathered text, because blank lines and comments are already gone and the numbers
 * may have gaps. The first mistake throws, so a caller gets the whole pack or nothing.
 */
#include "coursepack/PackSource.h"

#include "coursepack/Files.h"

#include <QRegularExpression>

namespace oru::coursepack {
namespace {

/// Some source text, which may run over several lines, with the number of each of its lines.
struct Written {
    QString text;
    QList<int> lines;

    int lineAt(qsizetype at) const { return lines[text.left(at).count('\n')]; }
};

/// A cell's text as its parts are cut out of it, beside a copy in which they are blanked, whose places stay those of
/// the source.
class CellText {
public:
    explicit CellText(const Written& written) : _written(written), _text(written.text), _blanked(written.text) {}

    /// Takes the first match out of the text and gives what its brackets hold, and the line it was on.
    std::pair<QString, int> cut(const QRegularExpression& brackets)
    {
        // The content comes from _text, but the line from _blanked, since cutting shifts the
        // places in _text. Line breaks survive the blanking, as lineAt counts them. Without a
        // match the line is 0, which no source line has, and readCell takes that to mean the part
        // is absent.
        const QRegularExpressionMatch match = brackets.match(_text);
        if (!match.hasMatch())
            return {};
        _text.remove(match.capturedStart(), match.capturedLength());
        const QRegularExpressionMatch inPlace = brackets.match(_blanked);
        for (qsizetype at = inPlace.capturedStart(); at < inPlace.capturedEnd(); ++at) {
            if (_blanked[at] != '\n')
                _blanked[at] = ' ';
        }
        return {match.captured(1).simplified(), _written.lineAt(inPlace.capturedStart())};
    }

    /// The line of the first match in what is left, or else of its first letter.
    int lineOf(const QRegularExpression& pattern) const
    {
        const QRegularExpressionMatch match = pattern.match(_blanked);
        return _written.lineAt(match.hasMatch() ? match.capturedStart() : 0);
    }

    QString text() const { return _text; }

private:
    // Only a reference, so the Written has to outlive this object.
    const Written& _written;
    QString _text;
    QString _blanked;
};

Cell readCell(const Exercise& exercise, const Written& written)
{
    static const QRegularExpression key(R"(\A\s*(\*))");
    static const QRegularExpression picture(R"(\{([^{}]+)\})");
    static const QRegularExpression speech("<([^<>]+)>");
    static const QRegularExpression sign("[{}<>=|]");
    static const QRegularExpression letter(R"(\S)");

    CellText text(written);
    Cell cell;
    // The key mark goes first, while it must still stand at the very start. After the picture was
    // cut, the star in "{cat} * cat" would wrongly count as one.
    cell.isKey = !text.cut(key).first.isEmpty();
    int pictureLine = 0;
    int speechLine = 0;
    std::tie(cell.picture, pictureLine) = text.cut(picture);
    std::tie(cell.speech, speechLine) = text.cut(speech);
    cell.text = text.text().trimmed();
    cell.line = pictureLine ? pictureLine : speechLine ? speechLine : text.lineOf(letter);
    // One picture and one speech have been cut by now, so a second of either shows up here by its
    // bracket, as does a second "=" of the question.
    if (const auto stray = sign.match(cell.text); stray.hasMatch())
        throw ExerciseError(exercise, text.lineOf(sign), "there is a stray \"" + stray.captured() + '"');
    return cell;
}

Question readQuestion(const Exercise& exercise, const Written& written)
{
    // The caller hands over the text as soon as a line has an "=", so one is always found and
    // stands on the last line. The answers after it thus need just that one line number.
    const qsizetype equals = written.text.indexOf('=');
    const int line = written.lineAt(equals);
    Question question{.prompt = readCell(exercise, {written.text.left(equals), written.lines}), .line = line};
    for (const QString& answer : written.text.mid(equals + 1).split('|'))
        question.answers.push_back(readCell(exercise, {answer, {line}}));
    return question;
}

}

std::vector<Exercise> readPackSource(const QString& path)
{
    // Nine digits at most keep the code within an int. Any line of a number and one word counts as
    // a heading, even in the middle of a prompt.
    static const QRegularExpression heading(R"(\A(\d{1,9})\s+(\w+)\z)");
    std::vector<Exercise> exercises;
    Written unfinished;
    // Run at each new heading and at the end of the file. It names the first line still waiting
    // for its "=", or the heading if the exercise has no question at all.
    const auto requireFinished = [&] {
        const Exercise& last = exercises.back();
        if (!unfinished.text.isEmpty() || last.questions.empty())
            throw ExerciseError(last, unfinished.lines.value(0, last.line), "a question needs \"=\" and its answer");
    };

    for (const Line& line : readLines(path)) {
        if (const auto match = heading.match(line.text); match.hasMatch()) {
            if (!exercises.empty())
                requireFinished();
            exercises.push_back(
                {.code = match.captured(1).toInt(), .module = match.captured(2), .file = path, .line = line.number});
        } else if (exercises.empty()) {
            throw Error(QString("%1:%2: an exercise begins with its code and its module").arg(path).arg(line.number));
        } else {
            unfinished.text += line.text + '\n';
            unfinished.lines.append(line.number);
            // The exchange hands over the gathered lines and leaves unfinished empty for the next
            // question.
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
