#pragma once

#include "coursepack/PackSource.h"

#include <QJsonObject>

namespace oru::coursepack {

struct Pack {
    QString name;
    QString file;
    std::vector<Exercise> exercises;
};

struct Level {
    QString code;
    QString name;
    std::vector<Pack> packs;
};

/// The levels, lowest first, as the course's sources write them.
struct Course {
    std::vector<Level> levels;
};

/// Reads the list of levels and the .pack files beside it. Throws an Error for a missing pack, or a code that two
/// levels or two exercises share.
Course readCourse(const QString& listFile);

/// The content of db.cfg.
QJsonObject indexOf(const Course& course);

}
