#include "robustness/Monkey.h"

#include "app_driver/ShellDriver.h"
#include "quiz_driver/QuizRig.h"
#include "quiz_driver/TestCourse.h"
#include "robustness/Soak.h"
#include "runtime/text/NativeTextInput.h"
#include "touch/navora/ViewSlideTransition.h"

namespace oru::test {
namespace {

// A million in all under `make soak`: two runs of the application and four of the quiz.
constexpr int APP_ACTIONS = 250'000;
constexpr int QUIZ_ACTIONS = 125'000;
constexpr int SHORT_RUN = 2000;
constexpr int HOMECOMING = 250;
// A whole test takes a while, even with help.
constexpr int APP_HOMECOMING = 1000;
// How often the server changes its manner.
constexpr int SERVER_SPELL = 300;

struct AppRun {
    Device device;
    bool isFirstUse;
    bool isPractice;
};

class AppMonkey : public testing::TestWithParam<AppRun> {};

bool isHome(const ShellDriver& app)
{
    const char* covers[] = {"selectPanel", "securityCheckBox", "sendReportOptionPanel", "studentregistrationcontainer"};
    return app.isShown("assessmentStart/start") && app.isShown("testButtonCover") && !app.isPanelOpen() &&
           !app.hasAlert() && !app.isLocked() &&
           std::ranges::none_of(covers, [&](const char* cover) { return app.isShown(cover); });
}

/// What a teacher does to get back to the start page from wherever a child has left the application.
void goHome(ShellDriver& app, Monkey& monkey, int visit)
{
    // Taken in turn, topmost first: the panel lies over the navigation bar.
    const char* ways[] = {"cancelButton", "back_btn",           "settingListView/finish_btn",
                          "btn_close",    "navibar/backButton", "testButtonCover"};
    for (int step = 0; step < 40 && !isHome(app); ++step) {
        monkey.note("going home from: " + app.shownTexts().join(" | "));
        // A page of the panel takes no taps until it has slid in, on the frame after its slide's end.
        if (app.isPanelOpen())
            app.wait(touch::ViewSlideTransition::DURATION + 100ms);
        if (NativeTextInput::focused())
            app.pressKey(Qt::Key_Return);
        const auto way = std::ranges::find_if(ways, [&](const char* path) { return app.isShown(path); });
        if (app.isShown("securityCheckBox") || app.isShown("selectPanel") || app.isShown("sendReportOptionPanel"))
            app.tapOutside();
        else if (app.hasAlert())
            app.go(app.isShown("appmediatoralert/ok_btn") ? "appmediatoralert/ok_btn" : "appmediatoralert/cancel_btn");
        else if (app.isLocked())
            app.wait(5s);
        // The teacher's form lies over the school's, which may still be leaving.
        else if (app.isShown("firstUseUserAddView"))
            app.submit(ShellDriver::teacherForm("王老师", QString("home%1@example.com").arg(visit)));
        else if (app.isShown("firstUseSchoolInfoSettingView"))
            app.submit(ShellDriver::schoolForm());
        else if (way != std::end(ways))
            app.go(*way);
        else
            app.wait(1s);
    }
    if (!isHome(app))
        app.screenshot("monkey-stuck");
    ASSERT_TRUE(isHome(app)) << "stuck at: " << app.shownTexts().join(" | ").toStdString() << ", after:\n"
                             << monkey.history().toStdString();
}

/// The server answers well, trickles, breaks off mid-reply or keeps quiet, by turns.
void changeTheServer(AppDriver& app, Monkey& monkey)
{
    using Answer = TestServer::Answer;
    const std::pair<const char*, Answer::Manner> manners[] = {{"answers", Answer::Whole},
                                                              {"trickles", Answer::Trickle},
                                                              {"breaks off", Answer::CutOff},
                                                              {"is silent", Answer::Silent}};
    const auto& [name, manner] = manners[monkey.below(std::size(manners))];
    monkey.note(QString("the server %1").arg(name));
    app.server.answer(AppDriver::REPORT_PATH, {.body = R"({"status": "ok"})", .manner = manner, .delay = 2s});
    app.server.answer(AppDriver::VERSION_PATH,
                      {.body = R"({"latestVersion": "1.0.0"})", .manner = manner, .delay = 2s});
}

/// From just after the middle of the run to three quarters of it, every read of the database fails. A damaged
/// database stops the start-up by design, so the tables come back before the application starts again.
class DatabaseOutage {
public:
    /// The teacher must find the start page while the database still fails, too.
    static bool isEnding(int action, int actions) { return action == actions * 3 / 4; }

    void update(AppDriver& app, Monkey& monkey, int action, int actions)
    {
        // A first use cannot be finished without a database, so the teacher has been home first.
        if (action == actions / 2 + 1)
            set(app, monkey, true);
        else if (isEnding(action, actions))
            end(app, monkey);
    }

    void end(AppDriver& app, Monkey& monkey) { set(app, monkey, false); }

private:
    void set(AppDriver& app, Monkey& monkey, bool on)
    {
        if (std::exchange(_isOn, on) == on)
            return;
        monkey.note(on ? "the database becomes unreadable" : "the database is readable again");
        for (const char* table : {"AppConfig", "schools", "users", "students", "test_results"}) {
            app.sql(on ? QString("ALTER TABLE %1 RENAME TO unreadable_%1").arg(table)
                       : QString("ALTER TABLE unreadable_%1 RENAME TO %1").arg(table));
        }
    }

    bool _isOn = false;
};

void answerSomehow(Student& student, Monkey& monkey)
{
    const bool right = monkey.below(2) == 0;
    monkey.note(right ? "answer right" : "answer wrong");
    try {
        student.answer(right);
    } catch (const Error&) {
        // The monkey had already half answered it: not a fault of the application.
    }
}

TEST_P(AppMonkey, CannotBreakTheApplicationAndTheStartPageCanBeReached)
{
    const std::uint32_t seed = Soak::seed("application monkey");
    const int actions = Soak::stretch(SHORT_RUN, APP_ACTIONS);
    ShellDriver app(GetParam().device);
    TestCourse(app.home).setPracticeMode(GetParam().isPractice);
    if (!GetParam().isFirstUse)
        app.seed();
    app.start();
    Monkey monkey(app, seed);
    Student student(app);
    DatabaseOutage outage;
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        // Now and then a child who knows the answers, so that tests end and the report and its forms are reached.
        if (Student::page() && monkey.below(8) != 0)
            answerSomehow(student, monkey);
        else
            monkey.act();
        // Quitting ends the process; the teacher starts the application again, on a database that works.
        if (app.host.hasQuit)
            outage.end(app, monkey);
        if (std::exchange(app.host.hasQuit, false))
            app.restart();
        if (action % SERVER_SPELL == 0)
            changeTheServer(app, monkey);
        if (action % APP_HOMECOMING == 0 || action == actions || DatabaseOutage::isEnding(action, actions)) {
            goHome(app, monkey, action);
            app.log = {};
        }
        outage.update(app, monkey, action, actions);
        // Every box comes with the dimmed screen that cancels it.
        if (app.isShown("securityCheckBox") && !app.isShown("alertmediator_mask"))
            ADD_FAILURE() << "a security box without its mask";
        if (HasFailure())
            ADD_FAILURE() << "at action " << action << " of seed " << seed << ", after:\n"
                          << monkey.history().toStdString();
    }
    std::printf("reached %s\n", qPrintable(QStringList(monkey.seen().begin(), monkey.seen().end()).join(' ')));
}

INSTANTIATE_TEST_SUITE_P(Hosts, AppMonkey, testing::Values(AppRun{DESKTOP, false, false}, AppRun{TABLET, true, true}),
                         [](const auto& run) {
                             return (run.param.device.kind == Device::Desktop ? "Desktop" : "Tablet") +
                                    std::string(run.param.isFirstUse ? "FromFirstUse" : "") +
                                    (run.param.isPractice ? "InPractice" : "");
                         });

struct QuizRun {
    Device device;
    bool isPractice;
};

class QuizMonkey : public testing::TestWithParam<QuizRun> {};

TEST_P(QuizMonkey, CannotBreakATestAndANewOneCanAlwaysStart)
{
    const std::uint32_t seed = Soak::seed("quiz monkey");
    const int actions = Soak::stretch(SHORT_RUN, QUIZ_ACTIONS);
    QuizRig rig(GetParam().device);
    rig.course.setPracticeMode(GetParam().isPractice);
    Monkey monkey(rig, seed);
    constexpr int LEVELS = 6;
    rig.start(monkey.below(LEVELS));
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        monkey.act();
        const bool isOver = !rig.reports.empty();
        // As the level-test view does when a test ends or the teacher closes it.
        if (isOver || action % HOMECOMING == 0) {
            rig.quiz->deposeQuiz();
            rig.reports = {};
            rig.results = {};
            rig.events = {};
            rig.log = {};
            rig.start(monkey.below(LEVELS));
            ASSERT_NO_THROW(rig.student.waitForExercise()) << "at action " << action << " of seed " << seed;
        }
        ASSERT_THAT(rig.failures, testing::IsEmpty()) << "at action " << action << " of seed " << seed;
    }
    std::printf("reached %s\n", qPrintable(QStringList(monkey.seen().begin(), monkey.seen().end()).join(' ')));
}

INSTANTIATE_TEST_SUITE_P(HostsAndModes, QuizMonkey,
                         testing::Values(QuizRun{DESKTOP, false}, QuizRun{DESKTOP, true}, QuizRun{TABLET, false},
                                         QuizRun{TABLET, true}),
                         [](const auto& run) {
                             return (run.param.device.kind == Device::Desktop ? "Desktop" : "Tablet") +
                                    std::string(run.param.isPractice ? "Practice" : "Test");
                         });

}
}
