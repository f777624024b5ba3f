#include "runtime/base/Json.h"

#include "runtime/base/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace oru::inline runtime {
namespace {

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
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}

}
