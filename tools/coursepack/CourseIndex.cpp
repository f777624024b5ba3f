/*
 * Turns the written list of levels into a Course in memory, and a Course into the JSON index of
 * the data folder. readCourse goes through the list line by line and reads the exercises of each
 * pack as it meets its name, so the first mistake in the list or in a pack ends the reading with
 * an Error. Levels and packs keep their written order from the list through to the JSON.
 */
#include "coursepack/CourseIndex.h"

#include "coursepack/Files.h"
#include "coursepack/PackBuilder.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace oru::coursepack {

Course readCourse(const QString& listFile)
{
    // "A1 First Steps = colours | animals" gives the code "A1", the name "First Steps" without the
    // blank before "=", and two packs.
    static const QRegularExpression levelLine(R"(\A(\S+)\s+([^=]*[^=\s])\s*=(.+)\z)");
    Course course;
    QSet<QString> levelCodes;
    // Spans the packs of all levels, so a code is unique in the whole course. A pack listed twice
    // fails as well, since it has at least one exercise and that code comes back.
    QHash<int, QString> placeOfCode;

    for (const Line& line : readLines(listFile)) {
        const QString place = QString("%1:%2: ").arg(listFile).arg(line.number);
        const QRegularExpressionMatch written = levelLine.match(line.text);
        if (!written.hasMatch())
            throw Error(place + "a level is written as CODE Name = pack | pack");
        Level level{.code = written.captured(1), .name = written.captured(2)};
        if (levelCodes.contains(level.code))
            throw Error(place + "another level has the code " + level.code);
        levelCodes.insert(level.code);

        for (const QString& name : written.captured(3).split('|')) {
            Pack pack{.name = name.trimmed()};
            pack.file = QFileInfo(listFile).dir().filePath(pack.name + ".pack");
            pack.exercises = readPackSource(pack.file);
            for (const Exercise& exercise : pack.exercises) {
                if (placeOfCode.contains(exercise.code))
                    throw ExerciseError(exercise, exercise.line,
                                        "the code is already used at " + placeOfCode[exercise.code]);
                placeOfCode[exercise.code] = exercise.place();
            }
            level.packs.push_back(std::move(pack));
        }
        course.levels.push_back(std::move(level));
    }
    if (course.levels.empty())
        throw Error(listFile + ": the course has no level");
    return course;
}

QJsonObject indexOf(const Course& course)
{
    QJsonArray units;
    // Keyed by module, so a module that many exercises use is listed once.
    QMap<QString, QJsonObject> templates;
    for (const Level& level : course.levels) {
        QJsonArray packs;
        for (const Pack& pack : level.packs) {
            packs.append(QJsonObject{{"id", pack.name}, {"url", PackBuilder::urlOf(pack.name)}});
            for (const Exercise& exercise : pack.exercises)
                templates[exercise.module] = {{"module", exercise.module}};
        }
        units.append(QJsonObject{{"ename", level.code}, {"cname", level.name}, {"packs", packs}});
    }
    QJsonArray tpls;
    std::ranges::copy(templates, std::back_inserter(tpls));
    return {{"course", QJsonObject{{"units", units}}}, {"tpls", tpls}};
}

}
