/*
 * Reads a shipped and a school config file, merges them with layOver and writes the result as
 * JSON. Wrong usage exits with 2, and an Error with 1 and its message on stderr.
 */
#include "configmerge/ConfigMerge.h"
#include "runtime/assets/AssetFile.h"

#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: configmerge SHIPPED SCHOOL OUTPUT\n", stderr);
        return 2;
    }
    const QString shipped = QString::fromLocal8Bit(argv[1]);
    const QString school = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    try {
        const QJsonObject merged =
            oru::configmerge::layOver({shipped, oru::readFile(shipped)}, {school, oru::readFile(school)});
        const QByteArray text = QJsonDocument(merged).toJson();
        // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed
        // run leaves an earlier output as it was.
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            throw oru::Error("cannot write " + output);
    } catch (const oru::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
