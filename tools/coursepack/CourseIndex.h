#pragma once

#include <QJsonObject>

namespace oru::coursepack {

/// Makes the content of db.cfg from the list of levels and the .pack files beside it. Throws an Error for a missing
/// pack, or a code that two levels or two exercises share.
QJsonObject indexCourse(const QString& listFile);

}
