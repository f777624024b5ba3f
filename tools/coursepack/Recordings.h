#pragma once

#include "coursepack/CourseIndex.h"

#include <QDir>
#include <QMap>

#include <optional>

namespace oru::coursepack {

/// A school's own recordings, which the course speaks in place of the speech that it would make. Each is named
/// after the words it says, so that a sentence reworded in its words is never heard with the old ones.
class Recordings {
public:
    /// A folder that is not there holds none. Throws an Error for a file that is no MP3 file, or for two files that
    /// say the same words.
    explicit Recordings(const QString& folder);

    /// The path of the recording that says the text.
    std::optional<QString> find(const QString& text) const;

    /// Throws an Error that names a recording that no exercise of the course says.
    void requireSaid(const Course& course) const;

    /// The words of a text in lower case joined by "-", which is all of a recording's name that counts.
    static QString wordsOf(const QString& text);

private:
    QDir _folder;
    /// The file of each recording, by its words.
    QMap<QString, QString> _files;
};

}
