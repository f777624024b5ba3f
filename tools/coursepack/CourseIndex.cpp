#include "coursepack/CourseIndex.h"

#include "coursepack/Files.h"
#include "coursepack/PackBuilder.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace oru::coursepack {

QJsonObject indexCourse(const QString& listFile)
{
    static const QRegularExpression levelLine(R"(\A(\S+)\s+([^=]*[^=\s])\s*=(.+)\z)");
    QJsonArray units;
    QSet<QString> levelCodes;
    QHash<int, QString> placeOfCode;
    QMap<QString, QJsonObject> templates;

    for (const Line& line : readLines(listFile)) {
        const QString place = QString("%1:%2: ").arg(listFile).arg(line.number);
        const QRegularExpressionMatch level = levelLine.match(line.text);
        if (!level.hasMatch())
            throw Error(place + "a level is written as CODE Name = pack | pack");
        const QString code = level.captured(1);
        if (levelCodes.contains(code))
            throw Error(place + "another level has the code " + code);
        levelCodes.insert(code);

        QJsonArray packs;
        for (const QString& written : level.captured(3).split('|')) {
            const QString name = written.trimmed();
            packs.append(QJsonObject{{"id", name}, {"url", PackBuilder::urlOf(name)}});
            for (const Exercise& exercise : readPackSource(QFileInfo(listFile).dir().filePath(name + ".pack"))) {
                if (placeOfCode.contains(exercise.code))
                    throw ExerciseError(exercise, "the code is already used at " + placeOfCode[exercise.code]);
                placeOfCode[exercise.code] = exercise.place;
                templates[exercise.module] = {{"module", exercise.module}};
            }
        }
        units.append(QJsonObject{{"ename", code}, {"cname", level.captured(2)}, {"packs", packs}});
    }
    if (units.isEmpty())
        throw Error(listFile + ": the course has no level");

    QJsonArray tpls;
    std::ranges::copy(templates, std::back_inserter(tpls));
    return {{"course", QJsonObject{{"units", units}}}, {"tpls", tpls}};
}

}
