#pragma once

#include "coursepack/PackSource.h"
#include "coursepack/PictureMaker.h"
#include "coursepack/Recordings.h"
#include "coursepack/SkinIndex.h"

#include <QDir>

namespace oru::coursepack {

/// Turns one .pack file into a folder of the same name with its pack file, its pictures and its speech.
class PackBuilder {
public:
    /// The pack's folder is made inside `dataFolder`, where db.cfg lies. The course's own pictures and recordings lie
    /// beside the .pack file.
    PackBuilder(QString source, const QString& dataFolder, const QString& skinFolder, const QString& pictureLibrary);

    /// Speech from an earlier build is kept, and what is no longer used is removed from the pack's folder; a source
    /// is never removed. Mistakes throw an Error.
    void build();

    /// The path of a pack's file inside the data folder.
    static QString urlOf(const QString& packName) { return packName + "/pack.json"; }

private:
    QJsonObject exerciseJson(const Exercise& exercise);
    QJsonObject cellJson(const Cell& cell, Kind kind);
    /// Puts the recording that says the text in the pack's folder, or else the speech made for it, once it is found
    /// to be fit; gives the file's name there.
    QString speechFile(const QString& text);
    /// Notes that the pack needs this file of its folder, and gives the path by which it names it.
    QString use(const QString& file);

    QString _source;
    QString _name;
    QDir _data;
    QDir _folder;
    SkinIndex _skins;
    PictureMaker _pictures;
    Recordings _recordings;
    QSet<QString> _used;
};

}
