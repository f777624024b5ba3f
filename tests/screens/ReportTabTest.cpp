/*
 * Drives the report tab through its list: searching, clearing the search, opening a report,
 * sending from a row, and reloading after changes elsewhere. Three reports are stored before the
 * app starts, and the tests compare the names in the rows, the heard search notifications and the
 * lock on the screen. Searches run against a real database file, which some tests hold from a
 * second connection or break by renaming a table. Because loading locks the screen for a while, a
 * test settles the list before it goes on tapping.
 */
#include "app_driver/ReportsDriver.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LoadingNfts.h"
#include "touch/swivo/DefaultScrollListItemRenderer.h"

namespace oru::test {
namespace {

using namespace core;
using testing::ElementsAre;

// The teacher is seeded by a member initialiser, and the reports and the start follow in the
// constructor body. The list shows the newest first, so the rows read in the reverse of the order
// in which the reports are added here.
struct ReportTab : testing::Test {
    ReportTab()
    {
        app.addReport("小明", teacher);
        app.addReport("大明", teacher);
        app.addReport("小红", teacher);
        app.start();
    }

    // Sends the same notification for whichever view index it is given, then waits for the list to
    // settle, so that a lock left from loading does not swallow the next tap.
    void switchTo(int view)
    {
        app.facade().send(AppNfts::SWITCH_VIEW, view);
        app.settleList();
    }

    ReportsDriver app{TABLET};
    const UserPtr teacher = app.seed();
};

// A busy file is not a broken one: the teacher hears who has it, nothing stays locked, and the tab works again
// once the other program lets go.
TEST_F(ReportTab, AFileThatAnotherProgramHoldsGivesItsOwnAlertAndTheTabWorksOnceItIsLetGo)
{
    Database other;
    other.open(app.databasePath());
    // An exclusive transaction on a second connection makes the file busy for the app until
    // COMMIT, so the search that opening the tab starts cannot read its rows.
    other.execute("BEGIN EXCLUSIVE");
    app.openReportTab();
    EXPECT_EQ(app.alertTitle(), "数据正在使用中");
    EXPECT_EQ(app.confirmAlert(), "数据正被另一个程序使用，请稍后再试");
    EXPECT_FALSE(app.isLocked());

    other.execute("COMMIT");
    // Going to another page first makes the next opening a real change of view, which loads the
    // list anew.
    switchTo(AppNfts::ASSESSMENT_MAIN_PAGE_INDEX);
    app.openReportTab();
    EXPECT_FALSE(app.hasAlert());
    EXPECT_THAT(app.rowNames(), ElementsAre("小红", "大明", "小明"));
}

// Return is how the teacher asks again, so it searches on the same text too.
TEST_F(ReportTab, ASearchThatMetAHeldFileIsMadeAgainByReturnOnTheSameText)
{
    app.openReportTab();
    Database other;
    other.open(app.databasePath());
    other.execute("BEGIN EXCLUSIVE");
    app.search("明");
    EXPECT_EQ(app.alertTitle(), "数据正在使用中");
    app.confirmAlert();
    // The failed search leaves the earlier rows in place. Had it emptied the list or filtered it,
    // the teacher could take the result for an answer.
    EXPECT_THAT(app.rowNames(), ElementsAre("小红", "大明", "小明"));

    other.execute("COMMIT");
    app.search("明");
    EXPECT_FALSE(app.hasAlert());
    EXPECT_THAT(app.rowNames(), ElementsAre("大明", "小明"));
}

TEST_F(ReportTab, TheSearchFindsByPartOfTheNameAndTheClearButtonBringsAllBack)
{
    app.openReportTab();
    EXPECT_THAT(app.rowNames(), ElementsAre("小红", "大明", "小明"));
    EXPECT_FALSE(app.isShown("searchBox/clear"));

    app.search("明");
    EXPECT_THAT(app.rowNames(), ElementsAre("大明", "小明"));
    EXPECT_TRUE(app.isShown("searchBox/clear"));
    // What is typed here is part of a student's name, so it must not end up in the log.
    EXPECT_FALSE(app.hasLogged("明"));

    // Emptying the field by hand searches at once and leaves the button.
    app.search("");
    app.waitFrames(2);
    EXPECT_EQ(app.rowNames().size(), 3);
    EXPECT_TRUE(app.isShown("searchBox/clear"));

    app.search("红");
    // Listening starts after the search for "红", so the count begins at zero and covers just what
    // the clear button causes.
    const auto& searches = app.hear(InternalNfts::SEARCH_REPORT);
    app.tap("searchBox/clear");
    EXPECT_EQ(app.textOf("searchField"), "");
    EXPECT_FALSE(app.isShown("searchBox/clear"));
    EXPECT_TRUE(app.isLocked());
    // The clear button empties the field and locks at once, but its search waits 500 ms: none
    // after 499 ms, one with an empty text a millisecond later.
    app.wait(499ms);
    EXPECT_EQ(searches.count(), 0);
    app.wait(1ms);
    EXPECT_THAT(searches.bodies, ElementsAre(""));
    app.settleList();
    EXPECT_EQ(app.rowNames().size(), 3);
}

// The field keeps the first five of 17000 characters, and the search runs on the short text
// without an alert or a lasting lock.
TEST_F(ReportTab, ALongPasteIntoTheSearchIsCutToTheLengthOfAName)
{
    app.openReportTab();
    app.search(QString("明").repeated(17000));
    EXPECT_EQ(app.textOf("searchField"), "明明明明明");
    EXPECT_FALSE(app.hasAlert());
    EXPECT_FALSE(app.isLocked());
}

TEST_F(ReportTab, TheLockStaysTenMillisecondsForEachListedReport)
{
    // The counts 3 to 36 add 34 reports to the three of the fixture, which makes 37 in all.
    for (int count = 3; count < 37; ++count)
        app.addReport(QString("学生%1").arg(count), teacher);
    // The delays are ten milliseconds for each match: no name contains "没有", two contain "小", and
    // the empty text matches all 37, hence 370 ms.
    const std::pair<const char*, Millis> cases[] = {{"没有", 0ms}, {"小", 20ms}, {"", 370ms}};
    app.openReportTab();
    for (const auto& [text, delay] : cases) {
        SCOPED_TRACE(text);
        // The listeners are made anew for each case, so the counts of one search do not carry over
        // into the next.
        const auto& results = app.hear(InternalNfts::SEARCH_REPORT_RESULT);
        const auto& unlocks = app.hear(LoadingNfts::TYPE_UNLOCK_SCREEN);
        // Taken before the text is filled in, so that the wait below can tell when the new rows
        // have replaced the old ones. This needs neighbouring cases with different rows.
        const QStringList before = app.rowNames();
        app.fill("searchField", text);
        ASSERT_EQ(results.count(), 1);
        EXPECT_TRUE(app.isLocked());
        // The list lays its rows out on a later frame, and the delay runs from there.
        app.waitUntil([&] { return app.rowNames() != before; });
        // With no match there is no moment before the unlocking to look at, and delay - 1ms would
        // be negative.
        if (delay > 0ms) {
            app.wait(delay - 1ms);
            EXPECT_EQ(unlocks.count(), 0);
        }
        app.wait(1ms);
        EXPECT_EQ(unlocks.count(), 1);
        EXPECT_FALSE(app.isLocked());
    }
}

// The first half changes how results are displayed and expects one search, 500 ms after the tap.
// The second half opens a report, so the list is no longer in front, and a changed teacher must
// then cause no search.
TEST_F(ReportTab, ChangesOfTeachersAndOfTheDisplayModeReloadTheListWhileItIsInFront)
{
    app.openReportTab();
    EXPECT_EQ(app.textOf("listitem/levelResult"), "Level2");
    switchTo(AppNfts::ASSESSMENT_MAIN_PAGE_INDEX);
    const auto& searches = app.hear(InternalNfts::SEARCH_REPORT);
    app.openSettings("result_mode_item");
    app.tap("mode_code");
    app.wait(499ms);
    EXPECT_EQ(searches.count(), 0);
    app.wait(1ms);
    EXPECT_EQ(searches.count(), 1);
    app.settleList();
    app.go("back_btn");
    app.go("finish_btn");

    app.openReportTab();
    EXPECT_EQ(app.textOf("listitem/levelResult"), "C2FEG3");
    app.openReport("小明");
    // Reopening the tab has searched as well, so the count is compared with its value at this
    // point and not with a fixed number.
    const int before = searches.count();
    app.facade().send(LocalDataNfts::USER_UPDATED, teacher);
    app.wait(1s);
    EXPECT_EQ(searches.count(), before);
    EXPECT_TRUE(app.isShown("reportView"));
}

TEST_F(ReportTab, ShowingTheTabAgainReturnsFromAReportToTheReloadedList)
{
    app.openReportTab();
    app.openReport("大明");
    ASSERT_TRUE(app.isShown("reportView"));
    const auto& searches = app.hear(InternalNfts::SEARCH_REPORT);
    app.facade().send(AppNfts::SWITCH_VIEW, AppNfts::REPORT_LIST_VIEW_INDEX);
    EXPECT_FALSE(app.isShown("reportView"));
    EXPECT_TRUE(app.isLocked());
    app.settleList();
    EXPECT_EQ(searches.count(), 1);
    EXPECT_EQ(app.rowNames().size(), 3);
}

// Else the row of the last report opened stays marked as chosen until the list is loaded again.
TEST_F(ReportTab, ARowIsMarkedWhileItsReportOpensAndNotAfterItsReportIsLeft)
{
    // The selected state belongs to the renderer that wraps the row, hence the step to the parent.
    // Casting to a reference throws if the parent is of another type, so the test fails there and
    // does not read a wrong object.
    const auto isMarked = [this](const QString& studentName) {
        return dynamic_cast<const touch::IScrollListItemRenderer&>(*app.row(studentName)->parent()).selected();
    };
    app.openReportTab();
    app.go(app.row("大明"));
    EXPECT_TRUE(isMarked("大明"));
    app.enterCode();
    app.go("navibar/backButton");
    EXPECT_FALSE(isMarked("大明"));
    // The same row must open a second time, which would be in doubt if it still counted as chosen.
    app.openReport("大明");
    EXPECT_TRUE(app.isShown("reportView"));
}

TEST_F(ReportTab, ARowsSendButtonSendsItsReportWithoutTheCode)
{
    app.openReportTab();
    // The button is looked up inside the row of this student, since other rows have a child with
    // the same name.
    app.go(std::static_pointer_cast<Container>(app.row("大明"))->child("sendButton"));
    EXPECT_FALSE(app.isShown("securityCheckBox"));
    app.choose("ccParent");
    EXPECT_EQ(app.confirmAlert(), "报告发送成功");
    EXPECT_FALSE(app.canSend("大明"));
    EXPECT_TRUE(app.canSend("小明"));
    EXPECT_EQ(app.server.requestsTo(AppDriver::REPORT_PATH).size(), 1);
}

TEST_F(ReportTab, AReportSentFromItsScreenLosesItsSendButtonInTheList)
{
    app.openReportTab();
    // The first row's code prompt is dismissed by tapping outside. The report opened afterwards
    // must be the second one, not the one whose opening was given up.
    app.go(app.row("小明"));
    app.tapOutside();
    app.openReport("大明");
    EXPECT_EQ(app.textOf("navibar/title"), "大明的测试报告");
    app.go("reportView/send");
    app.choose("userOnly");
    app.confirmAlert();
    app.go("navibar/backButton");
    EXPECT_TRUE(app.isShown("toolbar"));
    EXPECT_FALSE(app.canSend("大明"));
    EXPECT_TRUE(app.canSend("小明"));
}

TEST_F(ReportTab, AFailedSearchTakesTheLockOffWithAnAlertAndChangesNothingStored)
{
    // Reads the table afresh on each call, so it may be called only while the table has its own
    // name: before the first renaming and after the second.
    const auto stored = [this] { return app.sql("SELECT id, emailed, student_c_name FROM test_results").rows; };
    const auto before = stored();
    // With the table gone under its name, the search fails with an SQL error and not with a busy
    // file, which leads to a different alert.
    app.sql("ALTER TABLE test_results RENAME TO hidden_results");
    app.openReportTab();
    EXPECT_EQ(app.alertTitle(), "加载失败");
    EXPECT_EQ(app.confirmAlert(), "未能加载相关数据和素材");
    EXPECT_FALSE(app.hasAlert());

    // If the lock had stayed on after the failure, neither the other tab nor the settings would
    // answer these taps.
    app.tap("testButtonCover");
    EXPECT_TRUE(app.isShown("assessmentStart/start"));
    app.openSettings();
    EXPECT_TRUE(app.isPanelOpen());
    app.go("settingListView/finish_btn");

    app.sql("ALTER TABLE hidden_results RENAME TO test_results");
    app.openReportTab();
    EXPECT_FALSE(app.hasAlert());
    EXPECT_EQ(app.rowNames().size(), 3);
    EXPECT_EQ(stored(), before);
}

// Uses its own driver because the fixture above is fixed to the tablet. Tapping into the field
// hides the clear button here, although the text "明" has not been removed.
TEST(IPadReportTab, TappingIntoTheSearchHidesTheClearButton)
{
    ReportsDriver ipad{IPAD};
    ipad.seed();
    ipad.start();
    ipad.openReportTab();
    ipad.search("明");
    EXPECT_TRUE(ipad.isShown("searchBox/clear"));
    ipad.tap("searchField");
    EXPECT_FALSE(ipad.isShown("searchBox/clear"));
}

}
}
