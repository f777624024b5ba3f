/*
 * Drives the report tab as a finger would and checks what counts as a tap, how the list scrolls,
 * when its scroll bar shows and what a row displays. The fixture seeds a teacher and reports,
 * starts the app and opens the tab, so each test begins with a fresh list at its top. Some tests
 * run once on each of three devices. Presses, moves and waits are sent one by one, because the
 * outcome depends on distance and time.
 */
#include "app_driver/ReportsDriver.h"
#include "core/notifications/AlertNfts.h"
#include "core/notifications/ReportContainerNfts.h"
#include "screens/reports/ReportListItemRenderer.h"

namespace oru::test {
namespace {

using namespace core;

/// A report tab whose list is longer than its window.
struct ReportList : testing::Test {
    // The members are built first, so the app exists and the teacher is seeded before the reports
    // are added. The reports have to be there before the app starts.
    explicit ReportList(int reports = 30, Device device = DESKTOP) : app(device)
    {
        for (int number = 0; number < reports; ++number)
            app.addReport(QString("学生%1").arg(number), teacher);
        app.start();
        app.openReportTab();
    }

    // Lies 200 to the left of the middle of the row, where a press meets the row itself and not
    // its send button.
    QPointF pointIn(const QString& studentName) const
    {
        return app.row(studentName)->stageBounds().center() - QPointF(200, 0);
    }
    /// How far the thumb stands below the top of its track.
    double thumbOffset() const
    {
        return app.findShown("block")->stageBounds().y() - app.findShown("bar")->stageBounds().y();
    }

    // Has to be declared before the teacher, who is seeded from it.
    ReportsDriver app;
    const UserPtr teacher = app.seed();
};

/// The same list on each size of screen, whose pixels are the stage's.
struct ReportListOn : ReportList, testing::WithParamInterface<Device> {
    ReportListOn() : ReportList(30, GetParam()) {}
};

TEST_P(ReportListOn, APressAndAReleaseAreATapOnlyWhenCloseAndQuick)
{
    struct Case {
        QPointF moved;
        Millis held;
        bool isTap;
    };
    // A tap stays less than 12 away, counted in whole units, and lasts at most 500 ms. So (8.9,
    // 8.9) still passes, because (8, 8) is 11.3 away, while (8, 9) is just over 12 and fails.
    const Case cases[] = {
        {{0, 0}, 0ms, true},   {{8, 8}, 0ms, true},    {{9, 9}, 0ms, false},    {{11.9, 0}, 0ms, true},
        {{12, 0}, 0ms, false}, {{0, 12}, 0ms, false},  {{8.9, 8.9}, 0ms, true}, {{8, 9}, 0ms, false},
        {{0, 0}, 500ms, true}, {{0, 0}, 501ms, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.moved.x() << ", " << test.moved.y() << " after " << test.held.count());
        const QPointF start = pointIn("学生28");
        app.press(start);
        app.wait(test.held);
        app.release(start + test.moved);
        app.wait(1s);
        // This check box belongs to the alert that a tapped row opens, so it shows whether the
        // gesture was taken as a tap.
        EXPECT_EQ(app.isShown("securityCheckBox"), test.isTap);
        // An alert left open would cover the list and catch the press of the next case.
        if (app.hasAlert())
            app.tapOutside();
    }
}

TEST_P(ReportListOn, ASlightDragScrollsAndOpensNothing)
{
    const double top = app.row("学生29")->stageBounds().top();
    const QPointF start = pointIn("学生27");
    app.press(start);
    for (const double moved : {5, 10, 14}) {
        app.moveTo(start - QPointF(0, moved));
        // Gives the list frames between the moves, so that it follows the drag step by step. The
        // last step of 14 is beyond the 12 that a tap allows.
        app.waitFrames();
    }
    app.release(start - QPointF(0, 14));
    app.wait(1s);
    app.screenshot("report-list-dragged-" + GetParam().label());
    EXPECT_FALSE(app.hasAlert());
    // The row must have moved up by more than 10, so most of the short drag has to reach the list.
    EXPECT_LT(app.row("学生29")->stageBounds().top(), top - 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReportListOn, testing::Values(DESKTOP, TABLET, IPAD),
                         [](const auto& device) { return device.param.label().toStdString(); });

TEST_F(ReportList, ASendButtonIsNoTapOnItsRow)
{
    const auto& alerts = app.hear(AlertNfts::SHOW_ALERT);
    app.go(std::static_pointer_cast<Container>(app.row("学生29"))->child("sendButton"));
    // A tap on the row as well would have raised a second alert, so the count shows that the
    // button kept the press to itself.
    ASSERT_EQ(alerts.count(), 1);
    EXPECT_EQ(alerts.bodies[0].type, AlertNfts::TYPE_GENERIC);
    EXPECT_TRUE(app.hasSendOptions());
}

TEST_F(ReportList, ATapAfterScrollingOpensTheRowUnderTheFinger)
{
    const QRectF window = app.find("reportListContentFrame")->stageBounds();
    app.drag(window.center(), window.center() - QPointF(0, window.height() / 2), 20);
    // The list has to come to rest first, or the row picked below might move away from the finger.
    app.wait(3s);
    const auto& opened = app.hear(ReportContainerNfts::VIEW_REPORT_DETAILS);
    const QString below = app.rowNames().at(int(app.rows().size()) / 2);
    app.openReport(below);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.bodies[0]->studentCName, below);
}

TEST_F(ReportList, TheScrollBarShowsOnlyWhileTheListIsAwayFromItsTop)
{
    const QRectF window = app.find("reportListContentFrame")->stageBounds();
    const QPointF middle = window.center();
    app.press(middle);
    // A press alone shows no bar while the list is at its top.
    EXPECT_FALSE(app.isShown("bar"));
    app.moveTo(middle - QPointF(0, 30));
    app.waitFrames();
    app.moveTo(middle - QPointF(0, 60));
    app.waitFrames();
    EXPECT_TRUE(app.isShown("bar"));
    app.release(middle - QPointF(0, 60));
    app.wait(5s);
    EXPECT_FALSE(app.isShown("bar"));

    // At the next press the thumb stands as far down as the list has been scrolled.
    const double scrolled = window.top() - app.rows().front()->stageBounds().top();
    // More than the 60 of the drag, as the list coasts on after the release. The checks that
    // follow mean nothing unless it has really moved.
    ASSERT_GT(scrolled, 60);
    app.press(middle);
    EXPECT_TRUE(app.isShown("bar"));
    // The thumb moves as far as the list does, one to one: a list scrolled by 80 puts it 80 below
    // the top of the track.
    EXPECT_NEAR(thumbOffset(), scrolled, 1);
    app.moveTo(middle + QPointF(0, 20));
    app.waitFrames();
    EXPECT_LT(thumbOffset(), scrolled);
    app.release(middle + QPointF(0, 20));
    app.waitFrames();
    // The bar outlasts the release for a while, and goes only after the list has been left alone.
    EXPECT_TRUE(app.isShown("bar"));
    app.wait(5s);
    EXPECT_FALSE(app.isShown("bar"));
}

// Three rows are fewer than the window can hold, so there is nothing to scroll.
struct ShortReportList : ReportList {
    ShortReportList() : ReportList(3) {}
};

TEST_F(ShortReportList, AListThatFitsShowsNoScrollBarAndIgnoresTapsBelowItsRows)
{
    const QRectF window = app.find("reportListContentFrame")->stageBounds();
    app.drag(window.center(), window.center() - QPointF(0, 100), 10);
    EXPECT_FALSE(app.isShown("bar"));
    app.wait(3s);
    // Close to the bottom of the window, where no row reaches.
    app.go(QPointF(window.center().x(), window.bottom() - 20));
    EXPECT_FALSE(app.hasAlert());
}

TEST_F(ShortReportList, ARowTellsWhetherItsReportWasSent)
{
    EXPECT_TRUE(app.canSend("学生1"));
    app.sql("UPDATE test_results SET emailed = 1");
    // The change was made in the database behind the back of the running app, so only a new start
    // is sure to read it.
    app.restart();
    app.openReportTab();
    EXPECT_FALSE(app.canSend("学生1"));
}

TEST_F(ShortReportList, ARowDecidesItsOwnHeight)
{
    const auto row = touch::make<screens::ReportListItemRenderer>();
    // A renderer made outside any list already has the height of a row in the list, so the height
    // does not come from the list. Setting it is refused, so that the skin alone decides.
    EXPECT_EQ(row->height(), app.rows().front()->height());
    EXPECT_THAT([&] { row->setHeight(10); },
                testing::ThrowsMessage<IllegalStateError>(
                    testing::StrEq("should not set the height here. should set it via ReportListItemRendererSkin")));
}

}
}
