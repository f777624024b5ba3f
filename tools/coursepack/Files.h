#pragma once

#include "runtime/assets/AssetFile.h"

#include <QString>

#include <vector>

namespace oru::coursepack {

/// Throws an Error that names the file. A file is written whole or not at all.
void writeFile(const QString& path, const QByteArray& bytes);

/// A line of a source file, with its number from 1.
struct Line {
    QString text;
    int number = 0;
};

/// The trimmed lines of a source file, without the empty ones and the comments.
std::vector<Line> readLines(const QString& path);

}
