/*
 * Walks through one assessment by taps and waits, from the choice of an age to the report and the
 * registration of the student. Each step expects the page that the step before it leaves. The
 * fixed waits let a page come to rest before the next tap.
 */
#include "app_driver/AssessmentDriver.h"

namespace oru::test {

const QStringList AssessmentDriver::LEVEL_CODES = {"ASDCE1", "B1EDF2", "C2FEG3", "D3GFH4", "E4HGI5", "F5IHJ6"};

AssessmentDriver::AssessmentDriver(Device device) : ShellDriver(device)
{
    course.writeLadder(LEVEL_CODES);
}

void AssessmentDriver::chooseAge(const QString& label)
{
    go("assessmentStart/start");
    pick(label);
    wait(1200ms);
}

void AssessmentDriver::startTest(const QString& group)
{
    tap("selectTestingGrade/" + group);
    waitUntil([this] { return isShown("btn_close"); });
}

void AssessmentDriver::playPacks(const std::vector<int>& rightAnswers)
{
    for (const int right : rightAnswers)
        student.playPack(right);
}

void AssessmentDriver::waitForReport()
{
    // The animation, then the report's slide.
    wait(2200ms);
    wait(1200ms);
}

void AssessmentDriver::playWholeTest(const QString& age)
{
    chooseAge(age);
    startTest();
    // All five exercises of the first pack right, then three of five in the second.
    playPacks({5, 3});
    waitForReport();
}

void AssessmentDriver::quitTest()
{
    go("btn_close");
    go("appmediatoralert/ok_btn");
}

ShellDriver::Form AssessmentDriver::studentForm(const QString& name, const QString& email)
{
    return {{"studentName", name}, {"parentName", "李大明"}, {"cellPhone", "13912345678"}, {"email", email}};
}

void AssessmentDriver::registerStudent(const Form& form, const QString& grade, const QString& teacher)
{
    fillForm(form);
    // Tapped apart, because the form holds only the typed fields.
    tap("maleSelect");
    go("studentregistrationcontainer/grade");
    pick(grade);
    wait(800ms);
    go("studentregistrationcontainer/user");
    pick(teacher);
    wait(800ms);
    go("okBtn");
}

}
