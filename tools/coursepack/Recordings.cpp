/*
 * Matches a school's sound files to the texts of the course by their words alone. The constructor
 * reduces each file name to a key, and a lookup reduces the text in the same way, so case and
 * punctuation play no part on either side. The folder is listed once, so files added later are not
 * seen by an existing object.
 */
#include "coursepack/Recordings.h"

#include "runtime/base/Error.h"

#include <QRegularExpression>

namespace oru::coursepack {

Recordings::Recordings(const QString& folder) : _folder(folder)
{
    // Notes about the recordings may lie beside them.
    for (const QString& file : _folder.entryList(QDir::Files, QDir::Name)) {
        if (file.endsWith(".txt", Qt::CaseInsensitive))
            continue;
        if (!file.endsWith(".mp3", Qt::CaseInsensitive))
            throw Error(_folder.filePath(file) + ": a recording is an MP3 file");
        const QString words = wordsOf(file.chopped(4));
        // With this refused, a text without words finds no recording, and cells without speech can
        // be looked up harmlessly in requireSaid.
        if (words.isEmpty())
            throw Error(_folder.filePath(file) + ": a recording is named after the words it says");
        if (_files.contains(words))
            throw Error(_folder.filePath(file) + ": " + _files[words] + " says the same words");
        _files[words] = file;
    }
}

std::optional<QString> Recordings::find(const QString& text) const
{
    const auto file = _files.find(wordsOf(text));
    if (file == _files.end())
        return std::nullopt;
    return _folder.filePath(*file);
}

// Takes the whole course, because a recording that one pack does not use may be said in another.
void Recordings::requireSaid(const Course& course) const
{
    QSet<QString> said;
    for (const Level& level : course.levels) {
        for (const Pack& pack : level.packs) {
            for (const Exercise& exercise : pack.exercises) {
                for (const Question& question : exercise.questions) {
                    said.insert(wordsOf(question.prompt.speech));
                    for (const Cell& answer : question.answers)
                        said.insert(wordsOf(answer.speech));
                }
            }
        }
    }
    for (const auto& [words, file] : _files.asKeyValueRange()) {
        if (!said.contains(words))
            throw Error(QString("%1: no exercise says \"%2\": a recording is named after the words it says, so a "
                                "reworded sentence needs a recording of its own, and this one can be taken away")
                            .arg(_folder.filePath(file), QString(words).replace('-', ' ')));
    }
}

QString Recordings::wordsOf(const QString& text)
{
    static const QRegularExpression between(R"([^\p{L}\p{N}]+)");
    return text.toLower().split(between, Qt::SkipEmptyParts).join('-');
}

}
