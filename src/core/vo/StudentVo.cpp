#include "core/vo/StudentVo.h"

#include "core/constant/FieldConstants.h"
#include "core/vo/JsonForm.h"
#include "runtime/clock/Clock.h"
#include "util/StringUtils.h"

namespace oru::core {

const RecordKind& StudentVo::kind()
{
    static const auto kind = RecordKind::of<StudentVo>("StudentVo", "students",
                                                       {
                                                           Column::field("cname", &StudentVo::cname),
                                                           Column::field("isMale", &StudentVo::isMale),
                                                           Column::field("grade", &StudentVo::grade),
                                                           Column::field("birthYear", &StudentVo::birthYear),
                                                           Column::field("parentName", &StudentVo::parentName),
                                                           Column::field("phone", &StudentVo::phone),
                                                           Column::field("email", &StudentVo::email),
                                                           Column::reference(&StudentVo::user),
                                                       });
    return kind;
}

int StudentVo::currentYear()
{
    return Clock::instance().date().date().year();
}

ValidationErrors StudentVo::validate() const
{
    constexpr int LONGEST = FieldConstants::NAME_MAX_LEN;
    return brokenRules({
        {cname.size() < 2, "cname", "小朋友的名字长度必须大于1个字符"},
        {cname.size() > LONGEST, "cname", QString("小朋友的名字长度不能超过%1个字符").arg(LONGEST)},
        {!isGenderSet, "gender", "请选择小朋友的性别"},
        {parentName.size() < 2, "parentName", "家长姓名长度必须大于1个字符"},
        {parentName.size() > LONGEST, "parentName", QString("家长姓名长度不能超过%1个字符").arg(LONGEST)},
        {!StringUtils::isMobile(phone), "phone", "请输入有效的手机号码"},
        {!StringUtils::isEmail(email), "email", "请输入有效的Email"},
        {grade < minGrade || grade > maxGrade, "grade", "请选择年级"},
        {age() < minAge || age() > maxAge, "grade", "请选择年龄"},
        {!user, "user", "请选择监测老师"},
    });
}

QJsonObject StudentVo::getJsonObject() const
{
    return {{"id", id},       {"cname", cname},         {"isMale", isMale},
            {"grade", grade}, {"birthYear", birthYear}, {"parentName", parentName},
            {"phone", phone}, {"email", email},         {"user", jsonOrNull(user)}};
}

QString StudentVo::toString() const
{
    return "StudentVo " + writeJsonWithoutPasswords(getJsonObject());
}

}
