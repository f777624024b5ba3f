#pragma once

#include "runtime/base/Error.h"

#include <vector>

namespace oru::coursepack {

/// One side of a question, or one option: any of a text, a {picture} and some <speech>.
struct Cell {
    QString text;
    QString picture;
    QString speech;
    bool isKey = false;
    /// Where its picture, its speech or else its text is written, so that a mistake in it names that line.
    int line = 0;

    /// The same content, wherever it is written.
    bool operator==(const Cell& other) const
    {
        return text == other.text && picture == other.picture && speech == other.speech && isKey == other.isKey;
    }
};

/// What stands before an equals sign, and the answers after it.
struct Question {
    Cell prompt;
    std::vector<Cell> answers;
    /// The line of the equals sign, which holds the answers.
    int line = 0;

    bool operator==(const Question& other) const { return prompt == other.prompt && answers == other.answers; }
};

/// An exercise as it was written.
struct Exercise {
    int code = 0;
    QString module;
    std::vector<Question> questions;
    QString file;
    /// The line of its code and module.
    int line = 0;

    QString place() const { return file + ':' + QString::number(line); }
};

/// A mistake in an exercise, named with the line that holds it.
class ExerciseError : public Error {
public:
    ExerciseError(const Exercise& exercise, int line, const QString& message)
        : Error(QString("%1:%2: exercise %3: %4").arg(exercise.file).arg(line).arg(exercise.code).arg(message))
    {}
};

/// Reads a .pack file, whose form docs/course.md describes.
std::vector<Exercise> readPackSource(const QString& path);

}
