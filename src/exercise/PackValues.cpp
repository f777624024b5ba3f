/*
 * Reads loosely typed JSON values as flags, texts and whole numbers.
 */
#include "exercise/PackValues.h"

#include <QVariant>

#include <limits>

namespace oru::exercise {

bool asFlag(const QJsonValue& value)
{
    return value.isArray() || value.isObject() || value.toBool() || value.toDouble() != 0 ||
           !value.toString().isEmpty();
}

QString asText(const QJsonValue& value)
{
    return value.toVariant().toString();
}

int asInt(const QJsonValue& value)
{
    const double number = value.toVariant().toDouble();
    // The text "12.9" gives 12, and 3000000000 gives 0 because it lies outside the range of int.
    return std::abs(number) <= std::numeric_limits<int>::max() ? int(number) : 0;
}

}
