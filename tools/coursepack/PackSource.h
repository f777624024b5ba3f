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

    bool operator==(const Cell&) const = default;
};

/// What stands before an equals sign, and the answers after it.
struct Question {
    Cell prompt;
    std::vector<Cell> answers;
};

/// An exercise as it was written.
struct Exercise {
    int code = 0;
    QString module;
    std::vector<Question> questions;
    /// The file and the line.
    QString place;
};

/// A mistake in an exercise, with its place.
class ExerciseError : public Error {
public:
    ExerciseError(const Exercise& exercise, const QString& message)
        : Error(QString("%1: exercise %2: %3").arg(exercise.place, QString::number(exercise.code), message))
    {}
};

/// Reads a .pack file, whose form docs/course.md describes.
std::vector<Exercise> readPackSource(const QString& path);

}
