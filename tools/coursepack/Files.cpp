/*
 * Reads source files as numbered lines and writes results in one step, with an Error that names
 * the path when the encoding or the writing fails.
 */
#include "coursepack/Files.h"

#include "runtime/base/Error.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace oru::coursepack {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The bytes go to a temporary file until commit() puts it in place, so a failure before that
    // leaves an older file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error("cannot write " + path);
}

std::vector<Line> readLines(const QString& path)
{
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(readFile(path));
    if (decode.hasError())
        throw Error(path + ": the file must be saved as UTF-8");

    std::vector<Line> lines;
    int number = 0;
    for (const QString& written : text.split('\n')) {
        // Counted before the filter, so that skipped lines still move the number on.
        const Line line{written.trimmed(), ++number};
        if (!line.text.isEmpty() && !line.text.startsWith('#'))
            lines.push_back(line);
    }
    return lines;
}

}
