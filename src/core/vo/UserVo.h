#pragma once

#include "core/vo/Validation.h"
#include "runtime/db/Record.h"

#include <QJsonObject>

namespace oru::core {

/// A teacher, with a personal security code.
struct UserVo : Record {
    static constexpr QChar DELIM = u'|';

    static const RecordKind& kind();

    /// Keeps the code in `clearpassword`, and its salted digest in `password`.
    void setPassword(const QString& code);
    bool checkPassword(const QString& code) const;
    /// The rules for the security code apply only with `testCode`.
    ValidationErrors validateUser(bool testCode = true) const;
    /// A new record with the same id, name and e-mail address, and nothing else.
    std::shared_ptr<UserVo> clone() const;
    QJsonObject getJsonObject() const;
    QString toString() const;

    QString name;
    QString email;
    QString cellPhone;
    /// "md5|salt|digest".
    QString password;
    bool markedForDeletion = false;
    /// The code as typed; never stored.
    QString clearpassword;
};

using UserPtr = std::shared_ptr<UserVo>;

/// The JSON text of a value, with every stored security code emptied at any depth.
QString writeJsonWithoutPasswords(const QJsonValue& value);

}
