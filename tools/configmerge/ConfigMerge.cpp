/*
 * Lays a school's JSON settings over the shipped ones and refuses what the shipped file has no
 * place for. Both texts are parsed into objects, which Merge then walks together, going down
 * wherever both hold an object under the same key. The first fault ends the merge with an Error.
 */
#include "configmerge/ConfigMerge.h"

#include "runtime/base/Error.h"

#include <QJsonDocument>

#include <algorithm>

namespace oru::configmerge {
namespace {

QJsonObject objectOf(const ConfigFile& file)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.text, &error);
    if (document.isNull()) {
        const auto line = file.text.first(std::clamp<qsizetype>(error.offset, 0, file.text.size())).count('\n') + 1;
        throw Error(QString("%1:%2: not JSON: %3").arg(file.name).arg(line).arg(error.errorString()));
    }
    if (!document.isObject())
        throw Error(file.name + ": the file must hold one object, {…}, as its shipped file does");
    return document.object();
}

QString typeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return "true or false";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "a text";
    case QJsonValue::Array:
        return "a list";
    case QJsonValue::Object:
        return "an object";
    default:
        return "null";
    }
}

// An object keyed by whole numbers, such as ages, is a table that a school may add rows to.
bool isTable(const QJsonObject& object)
{
    // An empty object does not count as a table, so objects() can rely on a first row to compare a
    // new one with.
    const QStringList keys = object.keys();
    return !keys.isEmpty() && std::ranges::all_of(keys, [](const QString& key) {
        bool number = false;
        key.toInt(&number);
        return number;
    });
}

class Merge {
public:
    Merge(const ConfigFile& shipped, const ConfigFile& school) : _shipped(shipped.name), _school(school.name) {}

    // Starts from a copy of the shipped object, so keys that the school leaves out keep their
    // shipped values. The path grows on the way down, as in "a/b", and serves only the messages.
    QJsonObject objects(const QJsonObject& shipped, const QJsonObject& school, const QString& path) const
    {
        QJsonObject merged = shipped;
        for (auto entry = school.begin(); entry != school.end(); ++entry) {
            const QString key = path.isEmpty() ? entry.key() : path + '/' + entry.key();
            const bool known = shipped.contains(entry.key());
            if (!known && !isTable(shipped))
                throw Error(QString("%1: \"%2\" is not a key of %3, which has there: %4")
                                .arg(_school, key, _shipped, shipped.keys().join(", ")));
            // A new row takes the form of the others, and is taken whole.
            const QJsonValue given = known ? shipped.value(entry.key()) : *shipped.begin();
            if (entry->type() != given.type())
                throw Error(QString("%1: \"%2\" is %3, but %4 in %5")
                                .arg(_school, key, typeName(*entry), typeName(given), _shipped));
            const QJsonValue value = *entry;
            // Only objects under a known key are merged further. The inside of a new row is not
            // compared with the other rows, just its type.
            merged[entry.key()] = known && value.isObject() ? objects(given.toObject(), value.toObject(), key) : value;
        }
        return merged;
    }

private:
    QString _shipped;
    QString _school;
};

}

QJsonObject layOver(const ConfigFile& shipped, const ConfigFile& school)
{
    return Merge(shipped, school).objects(objectOf(shipped), objectOf(school), {});
}

}
