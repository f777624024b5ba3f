#pragma once

#include <QJsonValue>

namespace oru::core {

/// The JSON form of a record that may be absent.
QJsonValue jsonOrNull(const auto& record)
{
    return record ? QJsonValue(record->getJsonObject()) : QJsonValue();
}

}
