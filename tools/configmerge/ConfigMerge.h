#pragma once

#include <QJsonObject>
#include <QString>

namespace oru::configmerge {

/// A config file as read, with the name by which its errors call it.
struct ConfigFile {
    QString name;
    QByteArray text;
};

/// The shipped file with the school's keys laid over it: objects are merged key by key, anything else is replaced
/// whole. Throws an Error that names the school's file and the key when that file is not JSON, has a key that the
/// shipped one lacks, or gives a value of another type.
QJsonObject layOver(const ConfigFile& shipped, const ConfigFile& school);

}
