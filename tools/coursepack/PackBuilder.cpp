#include "coursepack/PackBuilder.h"

#include "coursepack/Checks.h"
#include "coursepack/Files.h"
#include "coursepack/Speech.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace oru::coursepack {

PackBuilder::PackBuilder(QString source, const QString& dataFolder, const QString& skinFolder,
                         const QString& pictureLibrary)
    : _source(std::move(source)), _name(QFileInfo(_source).completeBaseName()), _data(dataFolder),
      _folder(_data.filePath(_name)), _skins(skinFolder),
      _pictures(QFileInfo(_source).dir().filePath("pictures"), pictureLibrary)
{}

void PackBuilder::build()
{
    _folder.mkpath(".");
    QJsonArray exercises;
    for (const Exercise& exercise : readPackSource(_source)) {
        try {
            checkExercise(exercise, _skins);
            exercises.append(exerciseJson(exercise));
        } catch (const Error& error) {
            throw ExerciseError(exercise, error.message());
        }
    }
    writeFile(_data.filePath(urlOf(_name)), QJsonDocument(QJsonObject{{"data", exercises}}).toJson());

    for (const QString& file : _folder.entryList({"*.mp3", "*.svg"}, QDir::Files)) {
        if (!_used.contains(file))
            _folder.remove(file);
    }
}

QJsonObject PackBuilder::exerciseJson(const Exercise& exercise)
{
    const auto [kind, showForm] = _skins.module(exercise.module);
    QJsonArray items;
    for (const Question& question : exercise.questions) {
        QJsonArray components;
        for (const Cell& answer : question.answers) {
            QJsonObject component = cellJson(answer, kind);
            component["id"] = components.size() + 1;
            if (kind == Kind::Choice)
                component["is_key"] = answer.isKey;
            if (kind == Kind::Sentence)
                component["text"] = answer.text.simplified().replace(' ', '|');
            components.append(component);
        }
        items.append(QJsonObject{
            {"id", items.size() + 1}, {"question", cellJson(question.prompt, kind)}, {"components", components}});
    }
    const QJsonObject params{{"module", exercise.module}, {"Shuffle", false}, {"OptionShuffle", kind == Kind::Choice}};
    return {{"code", exercise.code}, {"show_form", showForm}, {"params", params}, {"data", items}};
}

// What a cell lacks gets no key at all, since picture matching tells its cells apart by their keys.
QJsonObject PackBuilder::cellJson(const Cell& cell, Kind kind)
{
    QJsonObject json;
    if (!cell.text.isEmpty()) {
        const bool isHtml = kind == Kind::Choice || kind == Kind::WordMatching;
        json["text"] = isHtml ? cell.text.toHtmlEscaped().replace('\n', "<br>") : cell.text;
    }
    if (!cell.picture.isEmpty()) {
        const QString file = QString(cell.picture).replace(' ', '-') + ".svg";
        writeFile(_folder.filePath(file), _pictures.draw(cell.picture));
        json["image"] = use(file);
    }
    if (!cell.speech.isEmpty()) {
        const QString file = speechFileName(cell.speech);
        if (!_folder.exists(file))
            writeFile(_folder.filePath(file), speak(cell.speech));
        // A file kept from an earlier build, or put in place by hand, is held to the same measure.
        try {
            checkSpeech(cell.speech, Pcm::decode(readFile(_folder.filePath(file))));
        } catch (const Error& error) {
            throw Error(_name + '/' + file + ": " + error.message());
        }
        json["sound"] = use(file);
    }
    return json;
}

QString PackBuilder::use(const QString& file)
{
    _used.insert(file);
    return "$EXDATAROOT$" + _name + '/' + file;
}

}
