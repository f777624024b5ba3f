#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <span>

namespace oru::inline runtime {

/// Gives the value to write for a key, at any depth.
using JsonReplacer = std::function<QJsonValue(const QString& key, const QJsonValue& value)>;

/// What the value of a key may be.
enum class JsonKind { Text, Number, WholeNumber, TextOrNumber, Object, List };

/// A key of a JSON file and the kind of value that it takes. The path joins the names of the keys by '/', and "*"
/// stands for every member of an object or every row of a list.
struct JsonKey {
    const char* path;
    JsonKind kind;
};

/// Throws a JsonKindError for the first key of the table whose value is of another kind, null included. A key that is
/// absent passes, and so does everything under a value that is not an object or a list: that value's own key says
/// what it must be. `at` is where the value lies in its file.
void checkKinds(const QJsonValue& value, std::span<const JsonKey> keys, const QString& at = {});

/// Reads a JSON object or list; throws an Error that says where the text is malformed.
QJsonValue parseJson(const QByteArray& text);

/// The compact text of any value, null included.
QString writeJson(const QJsonValue& value, const JsonReplacer& replacer = {});

}
