/*
 * Presses, drags and releases a pointer over a 400 by 400 ScrollViewport, and checks where its
 * content stands frame by frame. The fixture counts the change and end signals, which show how
 * long a movement lasts and that it ends once. Positions are negative because the content moves
 * left or up as it is scrolled.
 */
#include "support/TestApp.h"
#include "touch/swivo/ScrollListHolder.h"
#include "touch/swivo/ScrollViewport.h"

namespace oru::test {
namespace {

using namespace touch;

struct Viewport : testing::Test {
    Viewport()
    {
        content->setWidth(2000);
        content->setHeight(1000.7);
        viewport->setContent(content);
        viewport->scrollChange.add({&app, [this] { ++changes; }});
        viewport->scrollEnd.add({&app, [this] { ++ends; }});
        app.stage().addChild(viewport);
    }

    // Drags the content up by 100 in 16 ms and lets go. The count is cleared last, so that it
    // holds the frames of the fling and not the drag.
    void flingUp()
    {
        app.press({200, 390});
        app.wait(16ms);
        app.moveTo({200, 290});
        app.release({200, 290});
        changes = 0;
    }

    TestApp app;
    std::shared_ptr<ScrollViewport> viewport = ScrollViewport::initWithScrollRect({0, 0, 400, 400});
    std::shared_ptr<ScrollListHolder> content = std::make_shared<ScrollListHolder>();
    int changes = 0;
    int ends = 0;
};

TEST_F(Viewport, FlingsWithTheSpeedOfTheRelease)
{
    app.press({300, 100});
    for (const double x : {280, 260}) {
        app.wait(16ms);
        app.moveTo({x, 100});
    }
    app.wait(8ms);
    app.release({250, 100});
    // The content stays where the last move put it, 260 - 300 = -40; the release at 250 does not
    // shift it.
    EXPECT_EQ(content->pos(), QPointF(-40, 0));
    app.waitFrames();
    EXPECT_EQ(content->pos(), QPointF(-40 - 24.0625, 0));
}

TEST_F(Viewport, TheFastestFlingTakes31Frames)
{
    flingUp();
    app.waitFrames(30);
    EXPECT_EQ(ends, 0);
    app.waitFrames();
    EXPECT_EQ(changes, 31);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(content->y(), -100 - 299.7, 0.01);
    EXPECT_FALSE(Clock::instance().isTicking());
}

TEST_F(Viewport, ALongDragFlingsByItsLastMovesUnlessItRested)
{
    for (const Millis rest : {85ms, 0ms}) {
        viewport->reset();
        app.press({200, 390});
        for (int step = 1; step <= 30; ++step) {
            app.wait(10ms);
            app.moveTo({200, 390.0 - 10 * step});
        }
        app.wait(rest);
        app.release({200, 90});
        app.waitFrames();
        EXPECT_DOUBLE_EQ(content->y(), rest == 0ms ? -300 - 85 * 0.25 : -300);
        // The count runs on over both passes. The rested drag ends without a fling and makes it 1;
        // the second is still flinging after one frame, so it stays 1.
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Viewport, StopsDeadAtTheEdgesAndKeepsNoExcess)
{
    app.press({200, 10});
    app.moveTo({200, 700});
    EXPECT_EQ(content->y(), 0);
    // The 690 dragged beyond the edge is forgotten, so turning back by 10 moves the content by 10
    // at once.
    app.moveTo({200, 690});
    EXPECT_EQ(content->y(), -10);
    app.moveTo({200, 10});
    // 680 more would give -690, but the range ends at -600: the fraction of 1000.7 - 400 is
    // dropped.
    EXPECT_EQ(content->y(), -600);
}

TEST_F(Viewport, APressStopsAFlingAndARefreshMakesNoDragJump)
{
    flingUp();
    app.waitFrames();
    app.press({200, 200});
    app.waitFrames(5);
    EXPECT_EQ(content->y(), -160);
    EXPECT_EQ(ends, 0);

    viewport->refresh();
    // The refresh has put the content back to 0, and the drag goes on from there: -20, and not
    // -160 - 20 = -180.
    app.moveTo({200, 180});
    EXPECT_EQ(content->pos(), QPointF(0, -20));
}

TEST_F(Viewport, AnAnimatedScrollWaitsForTheStageAndTakesNineFrames)
{
    viewport->removeFromParent();
    viewport->scrollToPosition({0, -100});
    app.waitFrames(3);
    app.stage().addChild(viewport);
    // Each frame covers 42% of what is left: 100 leaves 58, then 33.64, and so on. The ninth would
    // leave about 0.74, and goes to the target instead.
    for (const double y : {-42.0, -66.36, -80.49, -88.68, -93.44, -96.19, -97.79, -98.72, -100.0}) {
        EXPECT_EQ(ends, 0);
        app.waitFrames();
        EXPECT_NEAR(content->y(), y, 0.01);
    }
    EXPECT_EQ(changes, 9);
    EXPECT_EQ(ends, 1);

    // The drag leaves the content at -200, so the scroll again has 100 to go and takes nine
    // frames. More changes would mean that the fling was still running.
    flingUp();
    viewport->scrollToPosition({0, -100});
    app.wait(1s);
    EXPECT_EQ(changes, 9);
    EXPECT_EQ(content->y(), -100);
}

}
}
