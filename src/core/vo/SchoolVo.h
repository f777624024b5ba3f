#pragma once

#include "core/vo/Validation.h"
#include "runtime/db/Record.h"

#include <QJsonObject>

namespace oru::core {

/// The one school.
struct SchoolVo : Record {
    static constexpr int NAME_MIN_LENGTH = 4;
    static constexpr int NAME_MAX_LENGTH = 20;
    static constexpr int ADDRESS_MIN_LENGTH = 6;
    static constexpr int ADDRESS_MAX_LENGTH = 50;
    static constexpr int PHONE_MAX_LENGTH = 20;

    static const RecordKind& kind();

    ValidationErrors validate() const;
    QJsonObject getJsonObject() const;
    QString toString() const;

    QString name = "";
    QString address = "";
    QString phone = "";
};

using SchoolPtr = std::shared_ptr<SchoolVo>;

}
