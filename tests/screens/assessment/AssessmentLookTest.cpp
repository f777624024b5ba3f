/*
 * Shows the pages of a whole test on three devices with the longest texts and calls look at each
 * stop, from the start page to the filled registration form. The teacher is stored before the app
 * starts, so that the form can offer the long name in its list.
 */
#include "app_driver/AssessmentDriver.h"
#include "runtime/display/Clip.h"

namespace oru::test {
namespace {

struct AssessmentLook : testing::TestWithParam<Device> {
    void look(const QString& name) { app.look("assessment-" + name); }

    AssessmentDriver app{GetParam()};
};

TEST_P(AssessmentLook, EveryPageOfATestHoldsTheLongestTexts)
{
    const QString name = AssessmentDriver::LONGEST_NAME;
    const QString email = AssessmentDriver::LONGEST_EMAIL;
    app.seed();
    const auto teacher = app.addTeacher(name);
    app.sql(QString("UPDATE users SET email = '%1' WHERE id = %2").arg(email).arg(teacher->id));
    app.start();
    look("start");
    app.go("assessmentStart/start");
    look("ages");
    app.pick("13岁");
    app.wait(1200ms);
    look("groups");
    app.startTest();
    app.student.waitForExercise();
    look("test");
    app.go("levelTestView/btn_close");
    look("quit");
    app.cancelAlert();
    app.playPacks({5, 3});
    // Looks the celebration up anew on each call and gives null until it is on show, so it must be
    // waited for before its frame is read.
    const auto party = [&] { return app.findShown("finishTestMC"); };
    app.waitUntil([&] { return party() != nullptr; });
    for (const auto& [frame, moment] : {std::pair{2, "start"}, {60, "middle"}, {118, "end"}}) {
        // Waits for at least the wanted frame, since a step of time may pass over the exact one.
        app.waitUntil([&, frame = frame] { return std::static_pointer_cast<Clip>(party())->currentFrame() >= frame; });
        look(QString("finish-") + moment);
    }
    app.waitForReport();
    look("report");

    app.go("reportView/send");
    look("form");
    // The form is sent empty first, to get the alert of a refused registration in the picture.
    app.go("okBtn");
    look("refused");
    app.confirmAlert();
    app.fillForm({{"studentName", name}, {"parentName", name}, {"cellPhone", "13912345678"}, {"email", email}});
    app.tap("femaleSelect");
    app.go("studentregistrationcontainer/grade");
    app.pick("幼儿园中班");
    app.wait(800ms);
    app.go("studentregistrationcontainer/user");
    app.pick(name);
    app.wait(800ms);
    look("filled");
}

INSTANTIATE_TEST_SUITE_P(Screens, AssessmentLook, testing::Values(DESKTOP, TABLET, IPAD),
                         [](const auto& test) { return test.param.label().toStdString(); });

}
}
