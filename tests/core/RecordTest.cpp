/*
 * Checks the rules and texts of the records by themselves, mostly without a started application.
 * The validation tests take a valid record, copy it, break one rule and compare the complaints,
 * joined into one text by describe(). Lengths and numbers are chosen at a limit and one past it,
 * so a shifted limit fails a case.
 */
#include "core/mobile/AppInfo.h"
#include "core/mobile/DeviceUtils.h"
#include "core/vo/SchoolVo.h"
#include "core/vo/TestResultVo.h"
#include "support/TestApp.h"

namespace oru::test {
namespace {

using namespace core;

// Pairs of a change and the complaint that it must cause. The change is a plain function pointer,
// so its lambda cannot capture anything.
template <class R>
using Breaches = std::initializer_list<std::pair<void (*)(R&), const char*>>;

QString letters(int count)
{
    return QString(count, u'字');
}

TEST(Records, StudentRules)
{
    // The limits are static. No application is started here to set them, so the test does it, and
    // they stay set for what runs later in the same process.
    std::tie(StudentVo::minAge, StudentVo::maxAge, StudentVo::minGrade, StudentVo::maxGrade) = std::tuple(5, 13, -1, 6);
    // An empty student breaks the rules together, which also pins the order of the complaints. A
    // missing age is reported under "grade".
    EXPECT_EQ(
        describe(StudentVo().validate()),
        "cname: 小朋友的名字长度必须大于1个字符; gender: 请选择小朋友的性别; parentName: 家长姓名长度必须大于1个字符; "
        "phone: 请输入有效的手机号码; email: 请输入有效的Email; grade: 请选择年级; grade: 请选择年龄; user: "
        "请选择监测老师");

    StudentVo valid;
    valid.cname = letters(2);
    valid.parentName = letters(5);
    valid.isGenderSet = true;
    valid.grade = -1;
    valid.setAge(13);
    valid.phone = "13800138000";
    valid.email = "a@example.com";
    valid.user = std::make_shared<UserVo>();
    // The age is kept as a year of birth: 13 years back from 2024.
    EXPECT_EQ(valid.birthYear, 2011);
    for (const auto& [change, expected] : Breaches<StudentVo>{
             {[](StudentVo&) {}, ""},
             {[](StudentVo& s) { s.cname = letters(6); }, "cname: 小朋友的名字长度不能超过5个字符"},
             {[](StudentVo& s) { s.parentName = letters(6); }, "parentName: 家长姓名长度不能超过5个字符"},
             {[](StudentVo& s) { s.grade = 7; }, "grade: 请选择年级"},
             {[](StudentVo& s) { s.setAge(14); }, "grade: 请选择年龄"},
         }) {
        StudentVo student = valid;
        change(student);
        EXPECT_EQ(describe(student.validate()), expected);
    }
}

TEST(Records, TeacherRules)
{
    UserVo valid;
    valid.name = letters(5);
    // 28 letters and the 12 characters of "@example.com" make 40, the longest address allowed; the
    // case below that prepends one letter makes 41.
    valid.email = QString(28, 'a') + "@example.com";
    valid.cellPhone = "13800138000";
    // With false, a teacher without a security code passes. The cases below use the full check, so
    // a code is set first.
    EXPECT_TRUE(valid.validateUser(false).empty());
    valid.setPassword("123456");
    for (const auto& [change, expected] : Breaches<UserVo>{
             {[](UserVo& u) { u.setPassword(letters(16)); }, ""},
             {[](UserVo& u) { u.name = letters(1); }, "name: 姓名长度必须大于1个字符"},
             {[](UserVo& u) { u.name = letters(6); }, "name: 姓名长度必须小于6个字符"},
             {[](UserVo& u) { u.email.prepend('a'); }, "name: Email长度必须小于41个字符"},
             {[](UserVo& u) { u.email = "a@"; }, "email: 请输入有效的电子邮箱地址"},
             {[](UserVo& u) { u.setPassword("12345"); }, "password: 安全码长度至少6个字符"},
             {[](UserVo& u) { u.setPassword(letters(17)); }, "password: 安全码长度少于17个字符"},
             {[](UserVo& u) { u.cellPhone = "123"; }, "cellPhone: 请输入有效的手机号码"},
         }) {
        UserVo teacher = valid;
        change(teacher);
        EXPECT_EQ(describe(teacher.validateUser()), expected);
    }
}

TEST(Records, SchoolRules)
{
    // The lengths of name, address and phone. The first two rows lie on the lower and upper
    // limits, the last two one past them.
    const std::tuple<int, int, int, QString> cases[] = {
        {5, 7, 1, ""},
        {20, 50, 20, ""},
        {4, 6, 0,
         "name: 学校名称的长度必须大于4个字符; address: 学校地址的长度必须大于6个字符; phone: 电话号码不能为空"},
        {21, 51, 21, "name: 学校名称限20个字符; address: 学校地址限50个字符; phone: 电话号码限20个字符"},
    };
    for (const auto& [name, address, phone, expected] : cases) {
        SchoolVo school;
        school.name = letters(name);
        school.address = letters(address);
        school.phone = letters(phone);
        EXPECT_EQ(describe(school.validate()), expected);
    }
}

TEST(Records, SecurityCodeKeepsItsStoredForm)
{
    UserVo teacher;
    // Without a stored code nothing matches, not even an empty entry.
    EXPECT_FALSE(teacher.checkPassword(""));
    // The stored form is the method, a salt and the digest of the salt followed by the code. With
    // the salt "12345" the code is therefore just "6".
    teacher.password = "md5|12345|e10adc3949ba59abbe56e057f20f883e"; // the digest of "123456"
    EXPECT_TRUE(teacher.checkPassword("6"));

    teacher.setPassword("秘密secret");
    EXPECT_THAT(teacher.password.toStdString(), testing::MatchesRegex("md5\\|[0-9a-f]{5}\\|[0-9a-f]{32}"));
    EXPECT_TRUE(teacher.checkPassword("秘密secret"));
    EXPECT_FALSE(teacher.checkPassword("秘密secret1"));
    EXPECT_FALSE(teacher.toString().contains("secret") || teacher.toString().contains("md5"));
}

TEST(Records, ResultTexts)
{
    TestResultVo result;
    // Level 2 is the last of the lower group and 3 the first of the upper one. A missing date and
    // a missing teacher add no text.
    result.startLevel = 2;
    EXPECT_EQ(result.startLevelStr() + result.createdAtStr() + result.userNameForDisplay(), "低年级组");
    result.startLevel = 3;
    result.createdAt = QDateTime({2024, 3, 4}, {23, 59});
    // The month has no leading zero, but the day has one.
    EXPECT_EQ(result.startLevelStr() + result.createdAtStr(), "高年级组2024/3/04");
}

TEST(AppInfo, VersionNumbers)
{
    const std::pair<QString, int> cases[] = {
        {"1.2.10", 1'002'010}, {"1.2.3.4", 2'003'004}, {"2.5", 2'005}, {"7b", 7}, {"", 0},
        {"1.x.3", 1'000'000},  {"1.2.x", 1'002'000}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(AppInfo{text}.versionNum(), number) << text;
    // Compared as numbers, 1,002,009 is below 1,002,010, though as text "1.2.9" would sort after
    // "1.2.10".
    EXPECT_TRUE(AppInfo{"1.2.9"}.isVersionOutdated("1.2.10"));
    EXPECT_FALSE(AppInfo{"1.2.9"}.isVersionOutdated("1.2.9"));
}

TEST(DeviceUtils, AnAppleDeviceIsToldByTheLastWordOfItsSystem)
{
    // The last word must be an iPhone, iPad or iPod with its model numbers. The same word at the
    // front does not count, nor does "iPad" alone.
    const std::pair<const char*, bool> cases[] = {
        {"iPhone OS 9.3 iPad3,4", true}, {"iPhone OS 8.1 iPhone5,2", true},
        {"iPhone OS 9.3 iPod5,1", true}, {"iPad3,4 Linux 5.10.43", false},
        {"Windows 10", false},           {"iPhone OS 9.3 iPad", false},
        {"iPhone OS 9.3 Mac,1", false},
    };
    for (const auto& [os, isIOS] : cases) {
        TestApp app;
        app.host.os = os;
        EXPECT_EQ(DeviceUtils::isIOS(), isIOS) << os;
    }
}

}
}
