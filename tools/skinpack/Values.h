#pragma once

#include <QHash>
#include <QString>

namespace oru::skinpack {

/// The constants and template parameters in force at one place of a skin.
using Values = QHash<QString, QString>;

/// Replaces each {name} by its value and each {sum} by its result; throws an Error for what it cannot work out.
QString substitute(const QString& text, const Values& values);

}
