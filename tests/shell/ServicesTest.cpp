/*
 * Checks what the shell offers the screens through notifications: alerts, pick lists, the loading
 * lock, the report badge, the toolbar and the navigation bar, and also how a label is shortened.
 * Most tests send a notification to the facade, tap on the stage and then read what is shown.
 * Callbacks write into one shared list of strings, so its content proves which of them ran, how
 * often and in which order.
 */
#include "app_driver/ShellDriver.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LoadingNfts.h"
#include "core/notifications/NavibarNfts.h"
#include "core/notifications/ReportNfts.h"
#include "core/notifications/SelectControlNfts.h"
#include "shell/LoadingMediator.h"
#include "shell/SecurityBoxMediator.h"

namespace oru::test {
namespace {

using namespace core;
using testing::ElementsAre;

struct Shell : testing::Test {
    Shell() { app.start(); }

    // The lambda copies the name, since the argument may be gone when the callback runs, and
    // reaches the list through this.
    Callback<> note(const QString& call)
    {
        return {&app, [this, call] { calls.append(call); }};
    }
    // Row n carries the value 100 + n, so choosing row 1 leaves "101" in calls, while closing the
    // list leaves "cancel". A ticked value of -1 ticks no row.
    void showList(int rows, int ticked)
    {
        SelectRequest request{.selectedIndex = ticked, .onCancel = note("cancel")};
        request.onSelect = {&app, [this](const ListItem& item) { calls.append(QString::number(item.data)); }};
        for (int row = 0; row < rows; ++row)
            request.data.push_back({QString("第%1行").arg(row), 100 + row});
        app.facade().send(SelectControlNfts::SHOW_SELECT, request);
        app.waitFrames(2);
    }

    ShellDriver app{TABLET};
    // Members are initialised in the order they are declared and before the constructor's body, so
    // seed() needs app above it and has finished when start() runs.
    const UserPtr teacher = app.seed();
    QStringList calls;
};

TEST_F(Shell, OnlyOkOfAQuestionCallsBackAndItLeavesTheBoxOpen)
{
    const AlertRequest question{.type = AlertNfts::TYPE_OK_CANCEL, .onClose = note("ok")};
    app.facade().send(AlertNfts::SHOW_ALERT, question);
    // OK calls back but keeps the question open, which is why there is still a box for the next
    // line to cancel. Cancelling adds nothing to calls.
    app.confirmAlert();
    app.cancelAlert();
    EXPECT_FALSE(app.hasAlert());
    app.facade().send(AlertNfts::SHOW_ALERT, question);
    app.tapOutside();
    EXPECT_FALSE(app.hasAlert());
    // A plain message closes on OK without calling onClose, so "message" must be missing from the
    // list below.
    app.facade().send(AlertNfts::SHOW_ALERT, {.onClose = note("message")});
    app.confirmAlert();
    EXPECT_FALSE(app.hasAlert());
    EXPECT_THAT(calls, ElementsAre("ok"));
}

TEST_F(Shell, TheNewestAlertWinsAndASendersViewCanBeShownAgain)
{
    // The test keeps this view and sends the same object in both rounds. The second round proves
    // that a view taken off by a newer alert can be put back.
    const auto view = std::make_shared<Container>();
    view->graphics().fillRect({0, 0, 200, 100}, Qt::white);
    for (int round = 0; round < 2; ++round) {
        app.facade().send(AlertNfts::SHOW_ALERT, {.type = AlertNfts::TYPE_SECURITY_CODE, .vo = teacher});
        const QRectF box = app.find("securityCheckBox")->stageBounds();
        EXPECT_EQ(box.center().x(), 640);
        // The free height is halved and then multiplied by 0.6, which puts the box above the
        // middle. A box 300 high would have its top at (800 - 300) / 2 * 0.6 = 150 instead of 250.
        EXPECT_NEAR(box.top(), (800 - box.height()) / 2 * 0.6, 0.01);
        // Gives the code field the keyboard focus, so that the replacement has a focus to clear as
        // well as a box and its mediator to remove.
        app.tap("code_input");
        app.facade().send(AlertNfts::SHOW_ALERT, {.type = AlertNfts::TYPE_GENERIC, .view = view});
        // The same count in both rounds shows that replaced alerts do not pile up in the
        // container.
        EXPECT_EQ(app.find<Container>("appmediatoralert")->numChildren(), 2);
        EXPECT_EQ(view->stageBounds().center(), QPointF(640, 400));
        EXPECT_FALSE(app.facade().hasMediator(shell::SecurityBoxMediator::NAME));
        EXPECT_EQ(NativeTextInput::focused(), nullptr);
    }
}

TEST_F(Shell, AMessageBoxHasRoomForAllItsLines)
{
    // The box counts a message's lines by its breaks, so no line of the longest messages may wrap.
    const QString longest = "请检查网络并重新发送， 或网络正常后历史测试报告中完成发送操作。";
    const QString refusals = QStringList{"小朋友的名字长度不能超过5个字符",
                                         "家长姓名长度必须大于1个字符",
                                         "请输入有效的电子邮箱地址",
                                         "请输入有效的手机号码",
                                         "请选择小朋友的性别",
                                         "请选择监测老师",
                                         "email已被占用",
                                         "请先填写学校信息",
                                         "保存失败，请重试"}
                                 .join('\n');
    for (const QString& message : {QString(), longest, refusals}) {
        app.facade().send(AlertNfts::SHOW_ALERT, {.content = message});
        const auto content = app.find<TextField>("content");
        const QRectF ok = app.find("ok_btn")->stageBounds();
        // An empty message has no break, so the formula would demand one line of it; only the
        // layout checks below apply to it. The refusals have 8 breaks and so need 9 lines.
        if (!message.isEmpty()) {
            EXPECT_EQ(content->numLines(), message.count('\n') + 1) << message.toStdString();
        }
        EXPECT_EQ(content->numVisibleLines(), content->numLines());
        EXPECT_LE(content->stageBounds().bottom(), ok.top());
        EXPECT_TRUE(app.find("messagebox/bg")->stageBounds().contains(ok));
    }
}

TEST_F(Shell, AMessageWithoutATitleTakesTheTitlesPlace)
{
    app.facade().send(AlertNfts::SHOW_ALERT, {.title = "错误", .content = "请输入有效的手机号码"});
    // Both numbers are read now, because the next alert replaces this box.
    const double titleTop = app.find("messagebox/title")->y();
    const double titledHeight = app.find("messagebox/bg")->height();
    app.facade().send(AlertNfts::SHOW_ALERT, {.content = "请输入有效的手机号码"});
    EXPECT_EQ(app.find("messagebox/content")->y(), titleTop);
    EXPECT_LT(app.find("messagebox/bg")->height(), titledHeight);
}

TEST_F(Shell, ThePickListChoosesEvenTheTickedRowButNotAGap)
{
    showList(3, 1);
    const QRectF first = app.findAll("selectlistitem").front()->stageBounds();
    // These three taps land one unit below the first row, far below it and on the title. None of
    // them may choose a row or close the list, so none leaves a trace in calls.
    app.go(first.bottomLeft() + QPointF(50, 1));
    app.go(first.bottomLeft() + QPointF(50, 300));
    app.go("selectPanel/title");
    ASSERT_EQ(app.findAll("ico").size(), 1u);
    EXPECT_TRUE(app.find("ico")->overlaps(*app.findText("第1行")->parent()));
    // Choosing the row that is already ticked still counts as a choice and calls back with 101.
    app.pick("第1行");
    EXPECT_FALSE(app.isShown("selectPanel"));

    showList(3, -1);
    EXPECT_FALSE(app.isShown("ico"));
    app.tapOutside();
    EXPECT_FALSE(app.isShown("selectPanel"));

    showList(30, -1);
    app.pick("第29行");
    EXPECT_THAT(calls, ElementsAre("101", "cancel", "129"));
}

TEST_F(Shell, TheScrollThumbShowsWhileAListMovesAndStaysAtTheTopWhenAllFits)
{
    // Three rows fit in the list and twelve do not, which covers both places where the thumb can
    // end up.
    for (const int rows : {3, 12}) {
        showList(rows, -1);
        EXPECT_FALSE(app.isShown("block"));
        app.press({640, 600});
        // The finger goes up in 19 steps of 20, from 580 to 220, far enough to bring the twelve
        // rows to their end. The release is at the last point reached.
        for (double y = 580; y > 200; y -= 20) {
            app.moveTo({640, y});
            app.waitFrames();
        }
        // With nothing to scroll the thumb still shows during the drag but stays at the top of its
        // bar. With twelve rows its lower edge meets the bar's lower edge.
        if (rows == 3)
            EXPECT_TRUE(app.isShown("block") && app.find("block")->y() == app.find("bar")->y());
        else
            EXPECT_NEAR(app.find("block")->stageBounds().bottom(), app.find("bar")->stageBounds().bottom(), 0.01);
        app.release({640, 220});
        app.wait(3s);
        EXPECT_FALSE(app.isShown("block"));
    }
    // A drag that starts and ends on the list is no tap, so it neither chooses nor cancels.
    // Replacing the first list by the second does not call onCancel either.
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(Shell, TheLockSwallowsTapsAndDoesNotNest)
{
    app.facade().send(AlertNfts::SHOW_ALERT, {});
    app.facade().send(LoadingNfts::TYPE_LOCK_SCREEN);
    app.facade().send(LoadingNfts::TYPE_LOCK_SCREEN);
    // The tap is aimed at the OK button but ends at the lock, so the alert underneath stays.
    app.confirmAlert();
    EXPECT_TRUE(app.hasAlert());
    // One unlock is enough after two locks: the lock is a state and not a count.
    app.facade().send(LoadingNfts::TYPE_UNLOCK_SCREEN, true);
    app.confirmAlert();
    EXPECT_FALSE(app.hasAlert());

    app.facade().send(LoadingNfts::TYPE_LOCK_SCREEN);
    // Leaving the program also takes the lock off, with no unlock notification.
    app.host.dispatchEvent(Event(Host::EXITING));
    EXPECT_FALSE(app.isLocked());
}

// Whatever the lock waits for, the teacher is not left behind it.
TEST_F(Shell, ALockThatNothingTakesOffEndsWithTheFailureAlert)
{
    app.facade().send(LoadingNfts::TYPE_LOCK_SCREEN);
    // Stops one millisecond short of the limit, so the next wait of 1 ms crosses it exactly.
    app.wait(shell::LoadingMediator::LONGEST_WAIT - 1ms);
    EXPECT_TRUE(app.isLocked());
    EXPECT_FALSE(app.hasAlert());
    app.wait(1ms);
    EXPECT_FALSE(app.isLocked());
    EXPECT_EQ(app.alertTitle(), "加载失败");
    EXPECT_EQ(app.confirmAlert(), "未能加载相关数据和素材");

    // Taken off in time, it gives up nothing later.
    app.facade().send(LoadingNfts::TYPE_LOCK_SCREEN);
    app.facade().send(LoadingNfts::TYPE_UNLOCK_SCREEN, true);
    app.wait(shell::LoadingMediator::LONGEST_WAIT);
    EXPECT_FALSE(app.hasAlert());
}

// Whatever looks at the settings only in passing goes on without them.
TEST_F(Shell, TheTabsSwitchWhileTheSettingsCannotBeRead)
{
    // With the table renamed, queries on AppConfig fail while the rest of the database goes on
    // working.
    app.sql("ALTER TABLE AppConfig RENAME TO hidden_settings");
    app.tap("reportButtonCover");
    app.wait(1s);
    EXPECT_FALSE(app.isLocked());
    EXPECT_FALSE(app.hasAlert());
    app.tap("testButtonCover");
    EXPECT_TRUE(app.isShown("assessmentStart/start"));
    EXPECT_FALSE(app.hasAlert());
}

TEST_F(Shell, TheBadgeCountsUnsentReports)
{
    EXPECT_FALSE(app.isShown("unreadReportCount"));
    // Runs up to 10 to cross the change of frame: 9 is still on frame 1 and 10 is on frame 2.
    for (int count = 1; count <= 10; ++count) {
        app.facade().send(ReportNfts::SAVE_REPORT, app.addReport("小明", teacher));
        EXPECT_EQ(app.textOf("unreadReportCount/count"), QString::number(count));
        EXPECT_EQ(app.find<Clip>("unreadReportCount")->currentFrame(), count < 10 ? 1 : 2);
    }
    // This goes past the app straight into the table. The notification after it has an empty body,
    // so the badge must count again from the store to disappear.
    app.sql("UPDATE test_results SET emailed = 1");
    app.facade().send(InternalNfts::REPORT_DELIVERY_SUCCESS, {});
    EXPECT_FALSE(app.isShown("unreadReportCount"));
}

TEST_F(Shell, TheToolbarMarksTheTabAndTakesNoTapsUnderTheMask)
{
    // Gives the frames of the test tab and the report tab, in that order. Frame 2 marks the
    // current tab, so (2, 1) means the test tab is open.
    const auto frames = [&] {
        return std::pair(app.find<Clip>("testButton")->currentFrame(), app.find<Clip>("reportButton")->currentFrame());
    };
    app.facade().send(AppNfts::MASK_VISIBILITY, true);
    app.go("reportButtonCover");
    EXPECT_EQ(frames(), std::pair(2, 1));
    app.facade().send(AppNfts::MASK_VISIBILITY, false);
    app.go("reportButtonCover");
    app.wait(2s);
    app.openSettings();
    // Opening the settings does not move the mark: the report tab stays current, with its list
    // still behind the panel.
    EXPECT_EQ(frames(), std::pair(1, 2));
    EXPECT_TRUE(app.isShown("report_list_big_background"));
    EXPECT_TRUE(app.isPanelOpen());
}

TEST_F(Shell, TheNavigationBarCallsTheLatestActionAndForgetsItsTitle)
{
    app.facade().send(NavibarNfts::SHOW_NAVI, {note("old")});
    app.facade().send(NavibarNfts::UPDATE_TITLE, "新的测试");
    EXPECT_NEAR(app.findText("新的测试")->stageBounds().center().x(), 640, 0.01);
    app.facade().send(NavibarNfts::HIDE_NAVI);
    app.facade().send(NavibarNfts::SHOW_NAVI, {note("new")});
    app.tap("backButton");
    // The second SHOW_NAVI came without a title, so the one from before the bar was hidden must
    // not come back.
    EXPECT_EQ(app.textOf("navibar/title"), "");
    EXPECT_THAT(calls, ElementsAre("new"));
}

TEST(ViewUtils, ALabelIsShortenedUntilItFits)
{
    const TestApp app;
    const QString label = "王老师😀😀(teacher@example.com)";
    const auto field = std::make_shared<TextField>();
    // The same field is reused from narrow to wide and gets the full label each time, so the text
    // has to grow back as room appears.
    for (int width = 0; width < 300; ++width) {
        field->setWidth(width);
        shell::ViewUtils::setTextFieldLabel(*field, label);
        const QString shown = field->text();
        // The text needs its own width plus 4. An empty field is accepted only below a width of
        // 30.
        ASSERT_TRUE(shown.isEmpty() ? width < 30 : field->textWidth() + 4 <= width) << width;
        // Taking the three dots off must leave a beginning of the label: "王老师..." gives "王老师".
        ASSERT_TRUE(shown.isEmpty() || shown == label || (shown.endsWith("...") && label.startsWith(shown.chopped(3))));
        // Each emoji is two UTF-16 units, and a cut between them would leave half a pair.
        ASSERT_TRUE(shown.isValidUtf16());
    }
    EXPECT_EQ(field->text(), label);
}

}
}
