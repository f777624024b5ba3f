#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>

namespace oru::inline runtime {

/// Gives the value to write for a key, at any depth.
using JsonReplacer = std::function<QJsonValue(const QString& key, const QJsonValue& value)>;

/// Reads a JSON object or list; throws an Error that says where the text is malformed.
QJsonValue parseJson(const QByteArray& text);

/// The compact text of any value, null included.
QString writeJson(const QJsonValue& value, const JsonReplacer& replacer = {});

}
