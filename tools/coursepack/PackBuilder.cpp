/*
 * Builds the folder of one pack: each exercise is read, checked and turned into JSON, and on the
 * way its cells write their pictures and speech into the folder. Every such file is entered in a
 * shared set of used names, which decides at the end what may be deleted. The pack's JSON is
 * therefore written after all cells have succeeded, and the clearing out comes last. A mistake
 * throws before either step, so the earlier pack.json and the files it names are still there.
 */
#include "coursepack/PackBuilder.h"

#include "coursepack/Checks.h"
#include "coursepack/Files.h"
#include "coursepack/Speech.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace oru::coursepack {
namespace {

/// Differs from the name of any speech that is made, so that a copy left from a recording that was taken away is never
/// taken for made speech.
QString recordedFileName(const QString& text)
{
    // The digest is taken of the words, not of the text, so "Hello!" and "hello" share a file. It
    // also parts texts whose first 24 characters are the same.
    const QString words = Recordings::wordsOf(text);
    const QByteArray digest = QCryptographicHash::hash(words.toUtf8(), QCryptographicHash::Sha1);
    return words.left(24) + "-recorded-" + digest.toHex().left(8) + ".mp3";
}

}

// The members are set in the order of their declaration: _name needs _source, and _folder needs
// _data and _name. Only the last extension is dropped, so "unit.1.pack" becomes "unit.1", the name
// that the course index uses too.
PackBuilder::PackBuilder(QString source, const QString& dataFolder, const QString& skinFolder,
                         const QString& pictureLibrary)
    : _source(std::move(source)), _name(QFileInfo(_source).completeBaseName()), _data(dataFolder),
      _folder(_data.filePath(_name)), _skins(skinFolder),
      _pictures(QFileInfo(_source).dir().filePath("pictures"), pictureLibrary),
      _recordings(QFileInfo(_source).dir().filePath("recordings"))
{}

void PackBuilder::build()
{
    _folder.mkpath(".");
    QJsonArray exercises;
    for (const Exercise& exercise : readPackSource(_source)) {
        checkExercise(exercise, _skins);
        exercises.append(exerciseJson(exercise));
    }
    writeFile(_data.filePath(urlOf(_name)), QJsonDocument(QJsonObject{{"data", exercises}}).toJson());

    // _used is complete only now. The filter leaves pack.json and files of other types alone.
    for (const QString& file : _folder.entryList({"*.mp3", "*.svg"}, QDir::Files)) {
        if (!_used.contains(file))
            _folder.remove(file);
    }
}

QJsonObject PackBuilder::exerciseJson(const Exercise& exercise)
{
    const auto [kind, showForm] = _skins.module(exercise.module);
    // Errors from drawing and speaking know nothing of the source, so the exercise and the cell's
    // line are added here.
    const auto json = [&, kind = kind](const Cell& cell) {
        try {
            return cellJson(cell, kind);
        } catch (const Error& error) {
            throw ExerciseError(exercise, cell.line, error.message());
        }
    };
    QJsonArray items;
    for (const Question& question : exercise.questions) {
        QJsonArray components;
        for (const Cell& answer : question.answers) {
            QJsonObject component = json(answer);
            component["id"] = components.size() + 1;
            if (kind == Kind::Choice)
                component["is_key"] = answer.isKey;
            if (kind == Kind::Sentence)
                component["text"] = answer.text.simplified().replace(' ', '|');
            components.append(component);
        }
        items.append(
            QJsonObject{{"id", items.size() + 1}, {"question", json(question.prompt)}, {"components", components}});
    }
    const QJsonObject params{{"module", exercise.module}, {"Shuffle", false}, {"OptionShuffle", kind == Kind::Choice}};
    return {{"code", exercise.code}, {"show_form", showForm}, {"params", params}, {"data", items}};
}

// What a cell lacks gets no key at all, since picture matching tells its cells apart by their keys.
QJsonObject PackBuilder::cellJson(const Cell& cell, Kind kind)
{
    QJsonObject json;
    if (!cell.text.isEmpty()) {
        // Escaping comes before the line breaks, or else the "<br>" would be escaped too. "a < b"
        // becomes "a &lt; b".
        const bool isHtml = kind == Kind::Choice || kind == Kind::WordMatching;
        json["text"] = isHtml ? cell.text.toHtmlEscaped().replace('\n', "<br>") : cell.text;
    }
    if (!cell.picture.isEmpty()) {
        const QString file = QString(cell.picture).replace(' ', '-') + ".svg";
        writeFile(_folder.filePath(file), _pictures.draw(cell.picture));
        json["image"] = use(file);
    }
    if (!cell.speech.isEmpty())
        json["sound"] = use(speechFile(cell.speech));
    return json;
}

QString PackBuilder::speechFile(const QString& text)
{
    const std::optional<QString> recording = _recordings.find(text);
    QString file = recording ? recordedFileName(text) : speechFileName(text);
    // Made speech can be reused because its name depends on its text and on how it is made. A
    // recording's name depends on its words alone, so it is copied anew in each build, in case the
    // school has replaced the sound.
    const bool isKept = !recording && _folder.exists(file);
    const QByteArray sound = recording ? readFile(*recording) : isKept ? readFile(_folder.filePath(file)) : speak(text);
    // A file kept from an earlier build is held to the same measure.
    try {
        checkSpeech(text, Pcm::decode(sound));
    } catch (const Error& error) {
        throw Error((recording ? *recording : _name + '/' + file) + ": " + error.message());
    }
    // Reached only after the check has passed, so unfit sound is not written to the folder, where
    // the next build would find it.
    if (!isKept)
        writeFile(_folder.filePath(file), sound);
    return file;
}

QString PackBuilder::use(const QString& file)
{
    _used.insert(file);
    return "$EXDATAROOT$" + _name + '/' + file;
}

}
