/*
 * Maps the user record to the "users" table, digests and checks its security code, applies the
 * input rules and writes the record as JSON. setPassword fills two fields: validateUser measures
 * the typed code in `clearpassword`, while checkPassword reads the stored text in `password`.
 * toString takes the object from getJsonObject and passes it through writeJsonWithoutPasswords, so
 * its text shows no digest.
 */
#include "core/vo/UserVo.h"

#include "core/constant/FieldConstants.h"
#include "runtime/base/Json.h"
#include "runtime/clock/Clock.h"
#include "runtime/log/Logger.h"
#include "util/StringUtils.h"

#include <QCryptographicHash>

namespace oru::core {
namespace {

constexpr Logger logger("UserVo");

constexpr int SALT_LENGTH = 5;
constexpr int PASSWORD_MIN_LEN = 6;

// The digest comes back as 32 hexadecimal characters, so it can never contain DELIM.
QString md5(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

}

// The kind is built on the first call and lives until the program ends, so the reference stays
// valid. `clearpassword` has no column here, which keeps the typed code out of the table.
const RecordKind& UserVo::kind()
{
    static const auto kind = RecordKind::of<UserVo>("UserVo", "users",
                                                    {
                                                        Column::field("name", &UserVo::name),
                                                        Column::field("email", &UserVo::email),
                                                        Column::field("cellPhone", &UserVo::cellPhone),
                                                        Column::field("password", &UserVo::password),
                                                        Column::field("markedForDeletion", &UserVo::markedForDeletion),
                                                    });
    return kind;
}

void UserVo::setPassword(const QString& code)
{
    // The salt is the first five hexadecimal digits of a digest of the clock's count.
    const QString salt = md5(QString::number(Clock::instance().now().count())).left(SALT_LENGTH);
    clearpassword = code;
    // checkPassword finds the salt and digest by position and repeats the same salt + code order.
    // Changing either here makes codes that are already stored fail.
    password = QStringList{"md5", salt, md5(salt + code)}.join(DELIM);
}

bool UserVo::checkPassword(const QString& code) const
{
    // An empty field is logged but not returned on: splitting it gives a single part, so the size
    // test below answers false.
    if (password.isEmpty())
        logger.error("error on check passwd");
    const QStringList parts = password.split(DELIM);
    // The size test comes first because it guards the access to parts 1 and 2.
    return parts.size() >= 3 && md5(parts[1] + code) == parts[2];
}

ValidationErrors UserVo::validateUser(bool testCode) const
{
    using Limit = FieldConstants;
    // Messages name the first length that is refused, hence the + 1 on upper limits. With
    // PASSWORD_MIN_LEN at 6, a code of five characters breaks the rule and one of six passes. As
    // `clearpassword` has no column, a user read from the table passes the code rules only after
    // setPassword, or with `testCode` false.
    return brokenRules({
        {name.size() < 2, "name", "姓名长度必须大于1个字符"},
        {name.size() > Limit::NAME_MAX_LEN, "name", QString("姓名长度必须小于%1个字符").arg(Limit::NAME_MAX_LEN + 1)},
        {email.size() > Limit::EMAIL_MAX_LEN, "name",
         QString("Email长度必须小于%1个字符").arg(Limit::EMAIL_MAX_LEN + 1)},
        {!StringUtils::isEmail(email), "email", "请输入有效的电子邮箱地址"},
        {testCode && clearpassword.size() < PASSWORD_MIN_LEN, "password",
         QString("安全码长度至少%1个字符").arg(PASSWORD_MIN_LEN)},
        {testCode && clearpassword.size() > Limit::PASSWORD_MAX_LEN, "password",
         QString("安全码长度少于%1个字符").arg(Limit::PASSWORD_MAX_LEN + 1)},
        {!StringUtils::isMobile(cellPhone), "cellPhone", "请输入有效的手机号码"},
    });
}

UserPtr UserVo::clone() const
{
    auto copy = std::make_shared<UserVo>();
    copy->id = id;
    copy->name = name;
    copy->email = email;
    return copy;
}

QJsonObject UserVo::getJsonObject() const
{
    return {{"id", id},
            {"name", name},
            {"email", email},
            {"cellPhone", cellPhone},
            {"password", password},
            {"markedForDeletion", markedForDeletion}};
}

QString UserVo::toString() const
{
    return "UserVo " + writeJsonWithoutPasswords(getJsonObject());
}

QString writeJsonWithoutPasswords(const QJsonValue& value)
{
    return writeJson(value, [](const QString& key, const QJsonValue& field) {
        // The key stays in the output with an empty string as its value; other fields pass
        // unchanged.
        return key == "password" || key == "saltPassword" ? QJsonValue("") : field;
    });
}

}
