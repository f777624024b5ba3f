#include "core/vo/SchoolVo.h"

#include "runtime/base/Json.h"

namespace oru::core {

const RecordKind& SchoolVo::kind()
{
    static const auto kind = RecordKind::of<SchoolVo>("SchoolVo", "schools",
                                                      {
                                                          Column::field("name", &SchoolVo::name),
                                                          Column::field("address", &SchoolVo::address),
                                                          Column::field("phone", &SchoolVo::phone),
                                                      });
    return kind;
}

ValidationErrors SchoolVo::validate() const
{
    return brokenRules({
        {name.size() <= NAME_MIN_LENGTH, "name", QString("学校名称的长度必须大于%1个字符").arg(NAME_MIN_LENGTH)},
        {name.size() > NAME_MAX_LENGTH, "name", QString("学校名称限%1个字符").arg(NAME_MAX_LENGTH)},
        {address.size() <= ADDRESS_MIN_LENGTH, "address",
         QString("学校地址的长度必须大于%1个字符").arg(ADDRESS_MIN_LENGTH)},
        {address.size() > ADDRESS_MAX_LENGTH, "address", QString("学校地址限%1个字符").arg(ADDRESS_MAX_LENGTH)},
        {phone.isEmpty(), "phone", "电话号码不能为空"},
        {phone.size() > PHONE_MAX_LENGTH, "phone", QString("电话号码限%1个字符").arg(PHONE_MAX_LENGTH)},
    });
}

QJsonObject SchoolVo::getJsonObject() const
{
    return {{"id", id}, {"name", name}, {"address", address}, {"phone", phone}};
}

QString SchoolVo::toString() const
{
    return "SchoolVo " + writeJson(getJsonObject());
}

}
