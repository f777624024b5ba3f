#pragma once

#include "app_driver/ShellDriver.h"
#include "quiz_driver/Student.h"
#include "quiz_driver/TestCourse.h"

namespace oru::test {

/// The whole application on a small course, with what the teacher and the child do in one test: all by real taps.
class AssessmentDriver : public ShellDriver {
public:
    /// The level codes that the shipped result descriptions know, lowest first.
    static const QStringList LEVEL_CODES;

    /// Writes a ladder of six levels with those codes, each with one pack of five exercises.
    explicit AssessmentDriver(Device device = DESKTOP);

    TestCourse course{home};
    Student student{*this};

    /// From the start page: picks the age and waits until the start-level page has come to rest.
    void chooseAge(const QString& label = "7岁");
    /// Taps a start group's button and waits until the test's close button shows.
    void startTest(const QString& group = "lowLevel");
    /// Plays one pack for each count of right answers; the last one ends the test.
    void playPacks(const std::vector<int>& rightAnswers);
    /// Waits until the finish animation has ended and the report has come to rest.
    void waitForReport();
    /// Chooses an age, a start group and plays a test that places the child at level 1 from the low group.
    void playWholeTest(const QString& age = "7岁");

    /// Taps the close button of the test and answers the question.
    void quitTest();
    bool isTestShown() const { return isShown("levelTestView/btn_close"); }

    /// What a teacher types into the registration form; gender, grade and teacher are chosen apart.
    static Form studentForm(const QString& name = "李小明", const QString& email = "parent@example.com");
    /// Fills the open registration form, chooses a boy, a grade and a teacher, and saves.
    void registerStudent(const Form& form = studentForm(), const QString& grade = "小学二年级",
                         const QString& teacher = "王老师");
    bool isRegistrationOpen() const { return isShown("studentregistrationcontainer"); }
};

}
