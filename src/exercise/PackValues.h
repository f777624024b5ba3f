#pragma once

#include <QJsonValue>
#include <QString>

namespace oru::exercise {

/// Packs are written by hand, so a flag may be true, a number other than 0 or a text that is not empty.
bool asFlag(const QJsonValue& value);
/// A text or a number as text; empty when absent.
QString asText(const QJsonValue& value);
/// A number, or a text that holds one, without its fraction; 0 for anything else.
int asInt(const QJsonValue& value);

}
