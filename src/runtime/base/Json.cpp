/*
 * Checks, reads and writes JSON by walking QJsonValue trees recursively. checkKinds follows each
 * path of a key table one name at a time and throws at the first value of the wrong kind, while
 * writeJson can pass every object member through a replacer before the text is made. Nothing is
 * kept between calls.
 */
#include "runtime/base/Json.h"

#include "runtime/base/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace oru::inline runtime {
namespace {

// The replacer gets object members only, not the top value or the rows of a list. What it returns
// is walked in turn, so members that it adds are passed to it as well.
QJsonValue replaced(const QJsonValue& value, const JsonReplacer& replacer)
{
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue item : value.toArray())
            list.append(replaced(item, replacer));
        return list;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto entry = object.begin(); entry != object.end(); ++entry)
        *entry = replaced(replacer(entry.key(), *entry), replacer);
    return object;
}

bool isOfKind(const QJsonValue& value, JsonKind kind)
{
    const double number = value.toDouble();
    switch (kind) {
    case JsonKind::Text:
        return value.isString();
    case JsonKind::Number:
        return value.isDouble();
    case JsonKind::WholeNumber:
        return value.isDouble() && std::trunc(number) == number && std::abs(number) <= std::numeric_limits<int>::max();
    case JsonKind::TextOrNumber:
        return value.isString() || value.isDouble();
    case JsonKind::Object:
        return value.isObject();
    case JsonKind::List:
        return value.isArray();
    }
    return false;
}

const char* nameOf(JsonKind kind)
{
    // Indexed by the enum's value, so the order must stay that of JsonKind.
    constexpr const char* names[] = {"text", "a number", "a whole number", "text or a number", "an object", "a list"};
    return names[int(kind)];
}

QString joined(const QString& at, const QString& name)
{
    return at.isEmpty() ? name : at + '/' + name;
}

/// Checks the values that the rest of a path reaches from a value that lies at `at`.
void checkPath(const QJsonValue& value, QStringView rest, const QString& at, JsonKind kind)
{
    if (rest.isEmpty()) {
        if (!isOfKind(value, kind))
            throw JsonKindError(at, QString("\"%1\" is not %2").arg(at, nameOf(kind)));
        return;
    }
    const qsizetype slash = rest.indexOf('/');
    const QStringView name = rest.first(slash < 0 ? rest.size() : slash);
    const QStringView after = slash < 0 ? QStringView() : rest.sliced(slash + 1);
    const auto step = [&](const QJsonValue& member, const QString& memberName) {
        if (!member.isUndefined())
            checkPath(member, after, joined(at, memberName), kind);
    };
    // A plain name steps only into an object: "rows/id" checks nothing when "rows" is a list.
    if (name != u"*") {
        if (value.isObject())
            step(value[name], name.toString());
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            step(member.value(), member.key());
    } else if (value.isArray()) {
        // Errors name the row by its index from 0, as in "rows/0/id".
        int row = 0;
        for (const QJsonValue item : value.toArray())
            step(item, QString::number(row++));
    }
}

}

void checkKinds(const QJsonValue& value, std::span<const JsonKey> keys, const QString& at)
{
    for (const JsonKey& key : keys)
        checkPath(value, QString::fromUtf8(key.path), at, key.kind);
}

QJsonValue parseJson(const QByteArray& text)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(text, &error);
    if (document.isNull())
        throw Error(QString("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString writeJson(const QJsonValue& value, const JsonReplacer& replacer)
{
    // Qt writes only objects and lists, so the value travels in a list whose brackets are cut off.
    QJsonArray wrapper;
    wrapper.append(replacer ? replaced(value, replacer) : value);
    // 5 becomes [5] and then 5; the compact form adds no space or line end, so one character goes
    // from each end.
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}

}
