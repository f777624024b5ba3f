/*
 * Drives the student form that opens from a report's send button and checks its fields, pick
 * lists, refusals and what it stores. The fixture's constructor runs a whole assessment through
 * the driver and leaves the form open, so every test body starts from there. Input goes in as taps
 * and text, and results are read back from shown text, clip frames, recorded notifications or the
 * database. Tests that need a second form close and reopen it through the fixture's helper.
 */
#include "app_driver/AssessmentDriver.h"
#include "core/constant/DebugUtils.h"
#include "core/notifications/SelectControlNfts.h"
#include "runtime/display/Clip.h"

namespace oru::test {
namespace {

using namespace core;

/// A fresh result of a seven-year-old, whose send button has opened the form.
struct StudentRegistration : testing::Test {
    StudentRegistration()
    {
        app.course.writePack({TestCourse::choice("Pick yes")});
        app.seed();
        // Stored after seed() and before start(), so this teacher comes second in the pick list,
        // at index 1.
        other = app.addTeacher("李老师");
        app.start();
        app.chooseAge("7岁");
        app.startTest();
        app.student.answer(true);
        app.waitForReport();
        app.go("reportView/send");
    }

    // Packs both frames into one number, male in the tens and female in the units. Frame 1 is
    // unchosen and frame 2 chosen, so 11 means neither and 21 means male only.
    int gender() const
    {
        return app.find<Clip>("maleSelect")->currentFrame() * 10 + app.find<Clip>("femaleSelect")->currentFrame();
    }
    // An ASSERT in here returns only from this helper, so after a failure the calling test still
    // runs on.
    void cancelAndSendAgain()
    {
        app.go("cancelButton");
        ASSERT_FALSE(app.isRegistrationOpen());
        ASSERT_TRUE(app.isShown("reportView/send"));
        app.go("reportView/send");
    }

    AssessmentDriver app;
    UserPtr other;
};

TEST_F(StudentRegistration, TheDevelopersSwitchOpensTheFormWithTheFirstStoredStudent)
{
    ASSERT_FALSE(DebugUtils::doesPrefillStudentInfo);
    app.addReport("小红", other);
    DebugUtils::doesPrefillStudentInfo = true;
    cancelAndSendAgain();
    EXPECT_EQ(app.textOf("studentName"), "小红");
    // The switch is static and would stay on for later tests in the process. The check above is an
    // EXPECT, so a failure there still reaches this reset.
    DebugUtils::doesPrefillStudentInfo = false;
    cancelAndSendAgain();
    EXPECT_EQ(app.textOf("studentName"), "");
}

TEST_F(StudentRegistration, TheNumberAndTheAddressSayToTheInputMethodThatTheyAreLatin)
{
    EXPECT_TRUE(app.inputHintsOf("cellPhone").testFlag(Qt::ImhDigitsOnly));
    EXPECT_TRUE(app.inputHintsOf("email").testFlags(Qt::ImhEmailCharactersOnly | Qt::ImhLatinOnly));
    EXPECT_FALSE(app.inputHintsOf("studentName").testFlag(Qt::ImhLatinOnly));
}

TEST_F(StudentRegistration, AnEmptyFormListsEveryProblemAndStaysAsItWas)
{
    EXPECT_TRUE(app.isRegistrationOpen());
    for (const char* field : {"studentName", "parentName", "cellPhone", "email", "grade", "user"})
        EXPECT_EQ(app.textOf(field), "") << field;
    EXPECT_EQ(gender(), 11);

    // Too short to be accepted, so the phone message still appears and the kept text can be
    // checked after the refusal.
    app.fill("cellPhone", "12345");
    app.go("okBtn");
    EXPECT_EQ(app.alertTitle(), "错误");
    EXPECT_EQ(app.confirmAlert(), "小朋友的名字长度必须大于1个字符\n"
                                  "请选择小朋友的性别\n"
                                  "家长姓名长度必须大于1个字符\n"
                                  "请输入有效的手机号码\n"
                                  "请输入有效的Email\n"
                                  "请选择年级\n"
                                  "请选择监测老师");
    EXPECT_TRUE(app.isRegistrationOpen());
    EXPECT_EQ(app.textOf("cellPhone"), "12345");
    EXPECT_EQ(app.database().find<StudentVo>().size(), 0u);
}

TEST_F(StudentRegistration, TheFormRegistersTheChildAtTheAgeOfTheTest)
{
    // Six characters go in and the field keeps the first five, which is also the name that gets
    // stored.
    app.fill("studentName", "欧阳娜娜娜娜");
    EXPECT_EQ(app.textOf("studentName"), "欧阳娜娜娜");
    // The second tap has to undo the first: the result is 21, not 22.
    app.tap("femaleSelect");
    app.tap("maleSelect");
    EXPECT_EQ(gender(), 21);
    app.registerStudent({{"parentName", "李大明"}, {"cellPhone", "13912345678"}, {"email", "parent@example.com"}},
                        "小学二年级", "李老师");

    EXPECT_FALSE(app.isRegistrationOpen());
    EXPECT_TRUE(app.isShown("sendReportOptionPanel"));
    const auto students = app.database().find<StudentVo>();
    ASSERT_EQ(students.size(), 1u);
    EXPECT_EQ(students[0]->cname, "欧阳娜娜娜");
    // The form has no age field; the 7 comes from the age chosen in the fixture before the
    // assessment began.
    EXPECT_EQ(students[0]->age(), 7);
    EXPECT_EQ(students[0]->grade, 2);
    EXPECT_TRUE(students[0]->isMale);
    EXPECT_EQ(students[0]->parentName, "李大明");
    ASSERT_TRUE(students[0]->user);
    EXPECT_EQ(students[0]->user->id, other->id);
    // The result was made before the child had a name, so registering must also write the name and
    // the chosen teacher into that row, in both user columns.
    EXPECT_EQ(app.sql("SELECT student_c_name, user_id_fk, user_vo_id FROM test_results").rows,
              (std::vector<QVariantList>{{"欧阳娜娜娜", other->id, other->id}}));
}

TEST_F(StudentRegistration, ThePickListsStartAtTheShownRow)
{
    // This is a reference to a recording that goes on growing, so it is taken before the first
    // list opens and read after the last.
    const auto& lists = app.hear(SelectControlNfts::SHOW_SELECT);
    app.go("studentregistrationcontainer/grade");
    app.pick("小学一年级");
    app.wait(800ms);
    app.go("studentregistrationcontainer/grade");
    app.tapOutside();
    app.go("studentregistrationcontainer/user");
    app.pick("李老师");
    app.wait(800ms);
    app.go("studentregistrationcontainer/user");
    app.tapOutside();

    ASSERT_EQ(lists.count(), 4);
    EXPECT_EQ(lists.bodies[0].title, "选择年级");
    EXPECT_EQ(lists.bodies[0].selectedIndex, -1);
    // Indexes count from 0, and -1 means nothing is chosen yet. The first school year is the third
    // row of its list, hence 2.
    EXPECT_EQ(lists.bodies[1].selectedIndex, 2);
    EXPECT_EQ(lists.bodies[2].title, "选择老师");
    EXPECT_EQ(lists.bodies[2].selectedIndex, -1);
    EXPECT_EQ(lists.bodies[3].selectedIndex, 1);
    EXPECT_EQ(app.textOf("grade"), "小学一年级");
    EXPECT_EQ(app.textOf("user"), "李老师(teacher2@example.com)");
}

TEST_F(StudentRegistration, ANewFormKeepsOnlyTheTeacherWhileThatTeacherExists)
{
    app.fillForm(AssessmentDriver::studentForm());
    app.tap("femaleSelect");
    app.go("studentregistrationcontainer/user");
    app.pick("李老师");
    app.wait(800ms);
    const QString label = app.textOf("user");

    cancelAndSendAgain();
    for (const char* field : {"studentName", "parentName", "cellPhone", "email", "grade"})
        EXPECT_EQ(app.textOf(field), "") << field;
    EXPECT_EQ(gender(), 11);
    EXPECT_EQ(app.textOf("user"), label);

    // The row stays in the table and only its mark changes, so the reopened form has to look at
    // the mark to drop the teacher.
    app.sql(QString("UPDATE users SET marked_for_deletion = 1 WHERE id = %1").arg(other->id));
    cancelAndSendAgain();
    EXPECT_EQ(app.textOf("user"), "");
}

TEST_F(StudentRegistration, ASecondTapOnCancelWhileThePanelFallsLeavesTheResultShown)
{
    // The point is taken while the button is at rest, because the second tap must land on the same
    // spot of the stage after the panel has started to move.
    const QPointF cancel = app.find("cancelButton")->stageBounds().center();
    app.tap(cancel);
    app.wait(100ms);
    app.tap(cancel);
    app.wait(2s);

    EXPECT_FALSE(app.isRegistrationOpen());
    EXPECT_TRUE(app.isShown("reportView/send"));
    app.go("reportView/send");
    EXPECT_TRUE(app.isRegistrationOpen());
}

}
}
