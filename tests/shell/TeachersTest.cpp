/*
 * These tests work the teacher settings as a user does, through taps, typed text and the passing
 * of time, and then read the outcome off the screen or out of the store. The fixture puts two
 * teachers in the store and opens the list, and each test starts from there. The usual way on is
 * from a row to the box that asks for the teacher's code, and from there to the record. An alert
 * has to be answered before the test goes on, and answering it also gives its text for comparison.
 */
#include "app_driver/ShellDriver.h"
#include "runtime/text/TextField.h"

namespace oru::test {
namespace {

using namespace core;
using testing::ElementsAre;

constexpr auto ADD_ROW = "添加老师（课程顾问）...";
// Rows are found by their whole text, name and email together, so a renamed teacher needs another
// label.
constexpr auto WANG = "王老师(teacher1@example.com)";
constexpr auto LI = "李老师(teacher2@example.com)";

struct Teachers : testing::Test {
    Teachers()
    {
        app.start();
        app.openSettings("teacher_setting_item");
    }

    void tapRow(const QString& label) { app.go(app.findText(label)); }
    void openWang()
    {
        tapRow(WANG);
        app.enterCode();
    }
    // Asks the store again by id, so that a check sees what is stored now and does not lean on the
    // pointer taken at the start.
    UserPtr storedWang() { return app.store().findUser(wang->id); }

    // The order of these members counts: the teachers are made through app, and all three exist
    // before the constructor's body starts the program and opens the list.
    ShellDriver app{TABLET};
    const UserPtr wang = app.seed();
    const UserPtr li = app.addTeacher("李老师", "654321");
};

TEST_F(Teachers, ANewTeacherIsRefusedWithEveryMessageUntilTheFormIsRight)
{
    tapRow(ADD_ROW);
    // Every field is wrong here, and the two codes differ by one trailing blank. The mismatch is
    // reported alone, before the other messages.
    app.submit({{"teacher_name", "张"},
                {"email", "zhang"},
                {"phone", "123"},
                {"security_code", " 12345 "},
                {"security_code_again", " 12345"}});
    EXPECT_EQ(app.confirmAlert(), "两次输入的安全码不一致");
    // Only the second code changes, so the rest of the form stands as it was. The codes now agree
    // but still count as too short: " 12345 " has seven characters, five without its outer blanks.
    app.submit({{"security_code_again", " 12345 "}});
    EXPECT_EQ(app.confirmAlert(),
              "姓名长度必须大于1个字符\n请输入有效的电子邮箱地址\n安全码长度至少6个字符\n请输入有效的手机号码");
    EXPECT_EQ(app.textOf("email"), "zhang");
    EXPECT_EQ(app.textOf("security_code"), " 12345 ");
    // Only the email is wrong now, being Li's. The name holds a tag and the code has outer blanks
    // for the checks further down.
    app.submit(app.teacherForm("<b>张", li->email, " abcdef "));
    EXPECT_EQ(app.confirmAlert(), "email已被占用");
    EXPECT_EQ(app.store().numberOfUsers(), 2);

    app.submit({{"email", "zhang@example.com"}});
    tapRow("<b>张(zhang@example.com)");
    // The code was entered as " abcdef " and opens the record without the blanks.
    app.enterCode("abcdef");
    EXPECT_EQ(app.textOf("head_name"), "<b>张");
}

// Else the code holds a line break that nobody can type, and its teacher is locked out of every report.
TEST_F(Teachers, ACodePastedWithALineBreakIsStoredAsItCanBeTyped)
{
    tapRow(ADD_ROW);
    app.fillForm(app.teacherForm("张老师", "zhang@example.com", ""));
    for (const auto* field : {"security_code", "security_code_again"}) {
        app.tap(field);
        // The stored code must come out as "abc123xyz", which is what is typed further down.
        app.paste("abc123\nxyz");
        app.pressKey(Qt::Key_Return);
    }
    app.go("finish_btn");
    tapRow("张老师(zhang@example.com)");
    app.enterCode("abc123xyz");
    EXPECT_EQ(app.textOf("head_name"), "张老师");
}

// Else a pinyin input method would compose Chinese in them.
TEST_F(Teachers, FieldsOfLatinTextSaySoToTheInputMethod)
{
    const std::pair<const char*, Qt::InputMethodHints> newForm[] = {
        {"email", Qt::ImhEmailCharactersOnly | Qt::ImhLatinOnly},
        {"phone", Qt::ImhDigitsOnly},
        {"security_code", Qt::ImhHiddenText | Qt::ImhLatinOnly},
        {"security_code_again", Qt::ImhHiddenText | Qt::ImhLatinOnly},
    };
    tapRow(ADD_ROW);
    // testFlags wants all the listed hints to be set and allows others beside them.
    for (const auto& [field, hints] : newForm)
        EXPECT_TRUE(app.inputHintsOf(field).testFlags(hints)) << field;
    // A name is written in Chinese, so its field must leave composing possible.
    EXPECT_FALSE(app.inputHintsOf("teacher_name").testFlag(Qt::ImhLatinOnly));
    app.go("back_btn");
    openWang();
    EXPECT_TRUE(app.inputHintsOf("email").testFlags(Qt::ImhEmailCharactersOnly | Qt::ImhLatinOnly));
    EXPECT_TRUE(app.inputHintsOf("phone").testFlag(Qt::ImhDigitsOnly));
}

TEST_F(Teachers, ARecordOpensOnlyWithItsOwnCode)
{
    tapRow(WANG);
    // Closes the box without an answer, so that the second opening shows whether it starts without
    // the tip.
    app.tapOutside();
    tapRow(WANG);
    EXPECT_FALSE(app.isShown("tip"));
    app.enterCode("654321");
    EXPECT_TRUE(app.isShown("securityCheckBox/tip"));
    EXPECT_EQ(app.textOf("code_input"), "654321");
    EXPECT_FALSE(app.isShown("userInfoView"));
    // Blanks around the right code do no harm.
    app.enterCode(" 123456 ");
    EXPECT_FALSE(app.hasAlert());
    EXPECT_EQ(app.textOf("email"), wang->email);
}

// Else the first keys of a teacher who types at once are lost, and so are those after a wrong code.
TEST_F(Teachers, TheCodeBoxTakesTheKeysWithoutATapAndAgainAfterAWrongCode)
{
    tapRow(WANG);
    // No field is tapped first. type() throws when no text input is open, so the box must have
    // taken the focus by itself.
    app.type("654321");
    app.go("securityCheckBox/ok_btn");
    ASSERT_TRUE(app.isShown("securityCheckBox/tip"));
    // The wrong code is still in the box, as the test of the wrong code shows, so these keys must
    // replace it. Added to it, they would make another wrong code.
    app.type("123456");
    app.go("securityCheckBox/ok_btn");
    EXPECT_FALSE(app.hasAlert());
    EXPECT_EQ(app.textOf("email"), wang->email);
}

// Else it reads as a chosen teacher, not as the row that adds one.
TEST_F(Teachers, TheAddRowIsARowOfTheListInItsOwnLightBlue)
{
    // The static cast holds because findText matches nothing but text fields.
    const auto label = std::static_pointer_cast<TextField>(app.findText(ADD_ROW));
    EXPECT_EQ(label->textFormat().color, QColor(0x6699CC));
    EXPECT_EQ(app.groundOf(ADD_ROW), app.groundOf(WANG));
}

TEST_F(Teachers, NoCodeIsRightForATeacherWhoIsGone)
{
    // The list on the screen still has the row, so the box can be opened, but even the code that
    // was right brings the tip.
    app.database().markForDeletion(*wang);
    openWang();
    EXPECT_TRUE(app.isShown("securityCheckBox/tip"));
}

TEST_F(Teachers, ARefusedEditPutsBackOnlyWhatWasWrong)
{
    openWang();
    app.submit({{"teacher_name", "王小明"}, {"email", li->email}, {"phone", "1"}});
    EXPECT_EQ(app.confirmAlert(), "请输入有效的手机号码\nemail已被占用");
    // The good name stays as typed, while the email and the phone return to their stored values.
    // Nothing is stored yet, not even the name.
    EXPECT_THAT((QStringList{app.textOf("teacher_name"), app.textOf("email"), app.textOf("phone")}),
                ElementsAre("王小明", wang->email, wang->cellPhone));
    EXPECT_EQ(storedWang()->name, "王老师");

    app.go("finish_btn");
    EXPECT_TRUE(app.findText("王小明(teacher1@example.com)"));
    EXPECT_TRUE(storedWang()->checkPassword(app.CODE));
}

TEST_F(Teachers, AChangedCodeIsConfirmedAndThenTheOnlyRightOne)
{
    openWang();
    app.go("change_code_btn");
    // "123" and "124" differ; "123" twice agrees but is too short. Both refusals empty the two
    // fields and leave the old code valid.
    for (const auto& [again, message] :
         {std::pair{"124", "两次输入的安全码不一致"}, {"123", "安全码长度至少6个字符"}}) {
        app.submit({{"security_code", "123"}, {"security_code_again", again}});
        EXPECT_EQ(app.confirmAlert(), message);
        EXPECT_EQ(app.textOf("security_code") + app.textOf("security_code_again"), "");
        EXPECT_TRUE(storedWang()->checkPassword(app.CODE));
    }
    app.fillForm({{"security_code", "new code"}, {"security_code_again", "new code"}});
    app.tap("finish_btn");
    // tap() lets no time pass, so this counts from the press: after 499 ms the tip still stands
    // and the record is not back yet.
    app.wait(499ms);
    EXPECT_TRUE(app.isShown("securityCodeView/tip"));
    EXPECT_FALSE(app.isShown("userInfoView"));
    app.go("finish_btn");
    EXPECT_FALSE(app.isShown("securityCodeView"));

    app.go("back_btn");
    // This enters the old code, which now brings the tip. The box stays open for the new one.
    openWang();
    EXPECT_TRUE(app.isShown("securityCheckBox/tip"));
    app.enterCode("new code");
    EXPECT_TRUE(app.isShown("userInfoView"));
}

TEST_F(Teachers, GoingBackAfterAChangeOfCodeLeavesOnePageOnly)
{
    openWang();
    app.go("change_code_btn");
    app.fillForm({{"security_code", "new code"}, {"security_code_again", "new code"}});
    app.tap("finish_btn");
    // No time passes between the two taps, so the page is told to go back while its own return
    // after the change is still to come. The wait lets both run out, and the record must still be
    // there.
    app.tap("back_btn");
    app.wait(3s);
    EXPECT_TRUE(app.isShown("userInfoView"));
}

TEST_F(Teachers, ADeletedTeachersReportsPassToTheHeir)
{
    const int report = app.addReport("小明", wang)->id;
    app.go("edit_btn");
    EXPECT_FALSE(app.findText(ADD_ROW));
    tapRow(WANG);
    // The teacher to be deleted is not offered as the heir.
    EXPECT_THAT(app.choices(), ElementsAre(LI));
    app.tapOutside();
    tapRow(WANG);
    app.pick(LI);
    // Neither a tap outside the choices nor a refusal in the alert deletes anyone.
    app.cancelAlert();
    EXPECT_EQ(app.store().numberOfUsers(), 2);

    tapRow(WANG);
    app.pick(LI);
    EXPECT_EQ(app.confirmAlert(), "王老师 被删除后，其所有的历史测试报告将转给 李老师");
    EXPECT_FALSE(app.findText(WANG));
    EXPECT_EQ(app.store().findTestResult(report)->user->id, li->id);

    tapRow(LI);
    EXPECT_EQ(app.confirmAlert(), "不能删除全部老师（课程顾问）");
    app.go("cancel_btn");
    EXPECT_TRUE(app.findText(ADD_ROW));
}

TEST_F(Teachers, AFailedDeletionSaysSo)
{
    app.refuseWrites("users");
    app.go("edit_btn");
    tapRow(WANG);
    app.pick(LI);
    // The first alert asks whether to delete; the second reports the failure.
    app.confirmAlert();
    EXPECT_EQ(app.confirmAlert(), "保存失败，请重试");
    EXPECT_TRUE(app.findText(WANG));
}

// A list hears presses on the stage, so nothing but its own care keeps it from those that were meant for others.
TEST_F(Teachers, TheListIgnoresTapsWhileItIsCoveredOrLeaving)
{
    // Kept as a bare point, so that later taps land there whatever covers the row by then.
    const QPointF row = app.findText(LI)->stageBounds().topLeft() + QPointF(10, 20);
    tapRow(WANG);
    app.go(row);
    EXPECT_FALSE(app.hasAlert());

    const auto addRow = app.findText(ADD_ROW);
    app.tap(addRow);
    // Two taps at one moment must open one page: a single step back has to reach the list again.
    app.tap(addRow);
    app.go(row);
    EXPECT_FALSE(app.hasAlert());
    app.go("back_btn");
    EXPECT_TRUE(app.isShown("userManagementView"));

    app.tap("back_btn");
    app.go(row);
    EXPECT_FALSE(app.hasAlert());
}

}
}
