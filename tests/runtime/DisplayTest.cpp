/*
 * Builds small scenes and checks how they are measured, which node the pointer finds, and what is
 * painted. Pointer cases press, move and release through the test app and compare the events
 * heard. Painting cases compare pixels or count the calls to a Probe. Many of them grab the window
 * twice, because the first grab teaches the painter which bitmaps are opaque and fills caches, and
 * only the second shows what it then leaves out. A scene shown on a stage goes away with its
 * TestApp, so cases in a loop start from a new one.
 */
#include "runtime/device/Toast.h"
#include "runtime/device/Window.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/display/Shape.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweener.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QPainter>
#include <QTouchEvent>

namespace oru::test {
namespace {

using testing::ElementsAre;

// The rect gives the position in the parent, but the fill starts at the box's own origin. Without
// another type the box is a Container, which can hold children; a Shape serves where it should
// draw without taking the pointer.
template <class T = Container>
std::shared_ptr<T> addBox(Container& parent, const QString& name, const QRectF& rect, const QColor& color = Qt::red)
{
    auto box = std::make_shared<T>();
    box->setName(name);
    box->setPos(rect.topLeft());
    box->graphics().fillRect({{}, rect.size()}, color);
    parent.addChild(box);
    return box;
}

/// Counts how often it is painted.
struct Probe : Node {
    QRectF contentBounds() const override { return {0, 0, 10, 10}; }
    void paintContent(const Canvas&) const override { ++painted; }

    // Mutable, since painting is const and still has to be counted.
    mutable int painted = 0;
};

TEST(Node, MeasuresHiddenChildrenAndScalesToASize)
{
    const auto root = std::make_shared<Container>();
    const auto group = addBox(*root, "group", {10, 20, 50, 50});
    const auto hidden = addBox(*group, "hidden", {60, 0, 40, 10});
    hidden->setVisible(false);
    // The hidden child reaches from 60 to 100, past the group's own 50, and counts although it is
    // not shown.
    EXPECT_EQ(group->width(), 100);

    group->setWidth(200);
    // Going from 100 to 200 wide doubles the horizontal scale only: the left edge is 10 + 60 * 2 =
    // 130 and the width 40 * 2 = 80, while y and height stay.
    EXPECT_EQ(hidden->boundsIn(*root), QRectF(130, 20, 80, 10));
    // The way back: (132 - 10) / 2 - 60 = 1, and 25 - 20 = 5.
    EXPECT_EQ(hidden->globalToLocal({132, 25}), QPointF(1, 5));
    // The hidden box ends at x 210 and y 30, so a box at (209, 29) shares one pixel with it and
    // one at x 211 none.
    EXPECT_TRUE(hidden->overlaps(*addBox(*root, "near", {209, 29, 5, 5})));
    EXPECT_FALSE(hidden->overlaps(*addBox(*root, "far", {211, 20, 5, 5})));
    group->setClipRect(QRectF(0, 0, 30, 300));
    // A clip replaces the content as the measure, even where it is larger: 30 * 2 = 60 wide, and
    // 300 high over content of 50.
    EXPECT_EQ(QSizeF(group->width(), group->height()), QSizeF(60, 300));
    // The root already holds this node through the group, so adding it here would close a circle.
    EXPECT_THROW(hidden->addChild(root), IllegalStateError);
}

TEST(Pointer, FindsItsTargetByTheHitRules)
{
    using Change = void (*)(Container & panel, Container & top);
    // Changes to one scene, with the node then found at (50, 50). The panel's own drawing is 1 by
    // 1, so there it is hit through its children or not at all.
    const std::pair<Change, const char*> cases[] = {
        {[](Container&, Container&) {}, "top"},
        {[](Container& panel, Container&) {
             // The shape lies above top but takes no pointer itself: the hit goes to the panel
             // that holds it, not to the box below.
             addBox<Shape>(panel, "shape", {0, 0, 99, 99});
         },
         "panel"},
        {[](Container& panel, Container&) { panel.setMouseChildren(false); }, "panel"},
        {[](Container& panel, Container&) { panel.setInputEnabled(false); }, "floor"},
        {[](Container& panel, Container&) { panel.setClipRect(QRectF(0, 0, 9, 9)); }, "floor"},
        {[](Container&, Container& top) { top.setMouseEnabled(false); }, "under"},
        {[](Container&, Container& top) { top.setVisible(false); }, "under"},
        {[](Container& panel, Container& top) {
             // The point is outside the mask, so top is not hit there, just as if it were hidden.
             top.setMask(addBox<Shape>(panel, "mask", {0, 0, 9, 9}));
         },
         "under"},
        {[](Container& panel, Container& top) {
             // With nothing else under the point, a child that takes no mouse passes the hit to
             // its parent.
             top.setMouseEnabled(false);
             panel.child("under")->removeFromParent();
         },
         "panel"},
    };
    for (const auto& [change, expected] : cases) {
        const auto stage = std::make_shared<Stage>(QSize(100, 100));
        addBox(*stage, "floor", {0, 0, 99, 99});
        const auto panel = addBox(*stage, "panel", {0, 0, 1, 1});
        addBox(*panel, "under", {0, 0, 99, 99});
        // top is added before the change runs, so whatever the change adds to the panel lies above
        // it. Its transparent fill still counts as a hit.
        change(*panel, *addBox(*panel, "top", {0, 0, 99, 99}, Qt::transparent));
        EXPECT_EQ(stage->pointer().targetAt({50, 50}).name(), expected);
    }
}

TEST(Pointer, AWobbleIsATapAndADragCarriesItsNode)
{
    for (const Device device : {DESKTOP, TABLET, IPAD}) {
        TestApp app(device);
        const auto window = addBox(app.stage(), "window", {0, 0, 300, 300});
        const auto tile = addBox(*window, "tile", {100, 100, 50, 50});
        window->setClipRect(QRectF(0, 0, 300, 300));
        QStringList heard;
        for (const EventType type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
            tile->addEventListener(type, {&app, [&](Event& event) { heard.append(event.toString()); }});

        app.press({149, 110});
        // 4 across and 3 down make a distance of 5, and x 153 is past the tile's right edge at
        // 150. Still the tile hears no move, and the release and click are its own.
        app.moveTo({153, 113});
        app.release({153, 113});
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("mouseUp", "click"));
        // Pressed on the window and released on the tile: it hears the move and the release but no
        // click, as the press was not its own.
        app.drag({20, 20}, tile, 1);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("mouseMove", "mouseUp"));

        tile->addEventListener(MouseEvent::MOUSE_DOWN, {tile.get(), &Node::startDrag});
        app.drag({110, 110}, {510, 410}, 1);
        // The pointer went 400 right and 300 down, and so did the tile from (100, 100). That is
        // outside the window's clip, yet the tile must still hear the release that ends the drag.
        EXPECT_EQ(tile->pos(), QPointF(500, 400));
        EXPECT_THAT(heard, testing::Contains("mouseUp"));
    }
}

TEST(Pointer, IgnoresASecondFinger)
{
    TestApp app(TABLET);
    QStringList clicked;
    app.stage().addEventListener(
        MouseEvent::CLICK, {&app, [&](Event& event) { clicked.append(dynamic_cast<Node&>(*event.target()).name()); }});
    addBox(app.stage(), "first", {0, 0, 100, 100});
    addBox(app.stage(), "second", {200, 0, 100, 100});

    app.press("first");
    // Another finger taps inside "second" while the first is still down. Neither its press nor its
    // release may click that box or end the first press.
    for (const auto state : {QEventPoint::Pressed, QEventPoint::Released}) {
        QTouchEvent touch(QEvent::TouchUpdate, nullptr, {}, {{7, state, {250, 50}, {250, 50}}});
        // Called through QObject, where event() is public; a widget class has it protected.
        static_cast<QObject&>(app.window()).event(&touch);
    }
    app.release("first");
    EXPECT_THAT(clicked, ElementsAre("first"));
}

TEST(Painting, RestsWhileNothingMoves)
{
    TestApp app;
    const auto paintsAfter = [&](Millis time) {
        const int before = app.window().paintCount();
        app.wait(time);
        // Waiting moves the clock, and this lets Qt deliver the paint that was asked for. Requests
        // made in the meantime are merged into one.
        QApplication::processEvents();
        return app.window().paintCount() - before;
    };
    const auto box = addBox(app.stage(), "box", {0, 0, 50, 50});
    const auto hidden = addBox(app.stage(), "hidden", {0, 0, 50, 50});
    hidden->setVisible(false);
    Tweener::add(*box, {.x = 100, .duration = 100ms});
    Toast::show(app.stage(), "再按一次", 200ms);
    // The tween and the toast both run their course within this second, so their many changes end
    // in a single paint.
    EXPECT_EQ(paintsAfter(1s), 1);
    EXPECT_FALSE(app.isShown("toast"));

    hidden->setX(5);
    // The tween has left the box at 100 already. Neither setting the same value, moving a hidden
    // node nor moving the pointer over the box may cause a paint.
    box->setX(100);
    app.moveTo(box);
    EXPECT_EQ(paintsAfter(10s), 0);
    // No work is left waiting, so a finished tween or toast must not keep the clock busy.
    EXPECT_EQ(Clock::instance().timeToNextWork(), std::nullopt);
}

TEST(Painting, SkipsWhatIsClippedCoveredOrCached)
{
    TestApp app;
    const auto holder = addBox(app.stage(), "holder", {0, 0, 100, 100});
    const auto probe = std::make_shared<Probe>();
    holder->addChild(probe);
    // Counts over two grabs and starts again from 0, so 2 means painted each time, 1 only in the
    // first grab and 0 not at all.
    const auto timesPainted = [&] {
        app.grab();
        app.grab();
        return std::exchange(probe->painted, 0);
    };
    EXPECT_EQ(timesPainted(), 2);
    holder->setCacheAsBitmap(true);
    EXPECT_EQ(timesPainted(), 1);
    // Moving the holder, even by part of a pixel, must reuse its bitmap without painting the probe
    // again.
    holder->setX(3.4);
    EXPECT_EQ(timesPainted(), 0);

    holder->setCacheAsBitmap(false);
    // The probe covers 0 to 10 and the clip starts at 20, so nothing of it can show.
    holder->setClipRect(QRectF(20, 20, 50, 50));
    EXPECT_EQ(timesPainted(), 0);

    holder->setClipRect({});
    const auto cover = std::make_shared<Bitmap>(Artwork::box({1024, 768}, {.fill = Qt::blue}));
    app.stage().addChild(cover);
    EXPECT_EQ(timesPainted(), 1); // once, to learn that the cover is opaque

    // Drawn into the bitmap of what holds it, as the sky of a celebration is.
    const auto sky = std::make_shared<Container>();
    sky->addChild(cover);
    sky->setCacheAsBitmap(true);
    app.stage().addChild(sky);
    EXPECT_EQ(timesPainted(), 1);
}

TEST(Painting, AppliesMasksOpacityShadowsAndChangesInsideACache)
{
    TestApp app;
    const auto masked = addBox(app.stage(), "masked", {0, 0, 100, 100});
    masked->setMask(addBox<Shape>(app.stage(), "mask", {0, 0, 50, 100}, Qt::green));
    addBox(app.stage(), "faint", {100, 0, 100, 100}, Qt::black)->setAlpha(0.4);
    addBox(app.stage(), "raised", {300, 0, 100, 100})->setDropShadow(DropShadow());
    const auto cached = addBox(app.stage(), "cached", {500, 0, 100, 100});
    cached->setCacheAsBitmap(true);
    // Fills the cache before the blue box is added. Without this grab the test could not tell
    // whether a change inside refreshes the bitmap.
    app.grab();
    addBox(*cached, "added", {0, 0, 10, 10}, Qt::blue);

    const QImage image = app.grab();
    EXPECT_EQ(image.pixelColor(25, 50), QColor(Qt::red));
    // The mask ends at x 50, so the background shows here. Its green is nowhere drawn: x 25 is the
    // red of the masked box.
    EXPECT_EQ(image.pixelColor(75, 50), QColor(Qt::white));
    // Black at 0.4 over white leaves 255 * 0.6 = 153.
    EXPECT_NEAR(image.pixelColor(150, 50).red(), 153, 2);
    // Just below the box, which ends at y 100, so what darkens this pixel is the shadow.
    EXPECT_LT(image.pixelColor(350, 101).red(), 235);
    EXPECT_EQ(image.pixelColor(505, 5), QColor(Qt::blue));
}

/// An opaque square on the panel, over a node that reaches a little way past it.
void addUnderCover(Container& panel, const std::shared_ptr<Node>& under)
{
    panel.addChild(under);
    const auto cover = std::make_shared<Bitmap>(Artwork::box({100, 100}, {.fill = Qt::darkGreen}));
    // The cover takes 400 to 500 across and 200 to 300 down in the panel; cases place their node
    // by these edges.
    cover->setPos({400, 200});
    panel.addChild(cover);
}

/// A screen, a dim over it and a panel with a header: what the panel hides is left out, and nothing else changes.
TEST(Painting, LeavesOutWhatOpaquePixelsAboveHideAndNothingElse)
{
    // One change to the panel, and whether the probe beneath it must then go unpainted. The
    // picture may not change in either case.
    struct Case {
        const char* name;
        std::function<void(Container& panel)> change;
        bool hidesProbe;
    };
    const Case cases[] = {
        {"as it is", [](Container&) {}, true},
        {"between pixels",
         [](Container& panel) {
             panel.setPos({203.4, 150.6});
         },
         true},
        {"enlarged", [](Container& panel) { panel.setScale(1.25); }, true},
        {"past the edge",
         [](Container& panel) {
             // The panel now begins at 700.4, right of the probe, which ends at 410.
             panel.setPos({700.4, 150});
         },
         false},
        {"faded", [](Container& panel) { panel.setAlpha(0.99); }, false},
        {"clipped", [](Container& panel) { panel.setClipRect(QRectF(0, 0, 90, 90)); }, false},
        {"turned", [](Container& panel) { panel.setRotation(5); }, false},
        {"masked",
         [](Container& panel) {
             // Needs the panel to be on the stage already, as the mask goes into its parent.
             panel.setMask(addBox<Shape>(*panel.parent(), "mask", {200, 150, 90, 90}, Qt::green));
         },
         false},
        {"a dimmed button over the label",
         [](Container& panel) {
             const auto button = std::make_shared<Button>();
             button->setLook(Button::Up, std::make_shared<Bitmap>(Artwork::box({100, 100}, {.fill = Qt::white})));
             button->setPos({100, 80});
             // Disabled, the button is drawn see-through although its look is opaque. The label
             // under it must not be left out, or the second grab would differ.
             button->setEnabled(false);
             panel.addChild(button);
         },
         true},
        // Rounded to whole pixels, its place and its size both grow, and its last column lands past the cover.
        {"a picture one pixel past a cover",
         [](Container& panel) {
             const auto picture = std::make_shared<Bitmap>(Artwork::box({20.5, 20.5}, {.fill = Qt::red}));
             // From 479.5 with a width of 20.5 it should end at 500, the cover's edge. Rounded,
             // 480 + 21 = 501, so one column shows and must be drawn.
             picture->setPos({479.5, 250});
             addUnderCover(panel, picture);
         },
         true},
        {"a shadow past a cover",
         [](Container& panel) {
             const auto raised = std::make_shared<Container>();
             raised->graphics().fillRect({0, 0, 70, 70}, Qt::red);
             // The box ends at (495, 295), inside the cover, but its shadow is moved by 8 and
             // reaches (503, 303). Judged by the box alone, it would be left out and the shadow
             // lost.
             raised->setPos({425, 225});
             raised->setDropShadow(DropShadow{.offset = {8, 8}, .color = Qt::black});
             addUnderCover(panel, raised);
         },
         true},
    };
    for (const Case& test : cases) {
        TestApp app;
        app.stage().addChild(std::make_shared<Bitmap>(Artwork::box({1024, 768}, {.fill = Qt::blue})));
        const auto probe = std::make_shared<Probe>();
        // In the panel's terms this is (200, 150), well below the header and far from the rounded
        // corners, which are not opaque.
        probe->setPos({400, 300});
        app.stage().addChild(probe);
        const auto dim = std::make_shared<Shape>();
        dim->graphics().fillRect({0, 0, 1024, 768}, rgb(0x000000, 0.4));
        app.stage().addChild(dim);
        const auto panel = std::make_shared<Container>();
        panel->setPos({200, 150});
        panel->addChild(std::make_shared<Bitmap>(Artwork::box({600, 400}, {.fill = QColor(0x806020), .radius = 20})));
        panel->addChild(std::make_shared<Bitmap>(Artwork::box({600, 60}, {.fill = Qt::white, .radius = 20})));
        addBox(*panel, "label", {50, 100, 200, 40}, Qt::red);
        app.stage().addChild(panel);
        // Runs when the panel is complete and on the stage, so added nodes lie on top and the
        // parent can be reached.
        test.change(*panel);

        const QImage drawn = app.grab(); // learns which bitmaps are opaque
        // Forgets the first grab, in which the probe may be painted before the covers are known.
        probe->painted = 0;
        EXPECT_EQ(app.grab(), drawn) << test.name;
        EXPECT_EQ(probe->painted == 0, test.hidesProbe) << test.name;
    }
}

/// What a cached node holds is drawn into its bitmap as vectors, so a picture in it hides no more than it covers
/// there, however it is cached where it is shown on its own.
TEST(Painting, DrawsACachedNodeTheSameWhereverElseItsPicturesAreShown)
{
    const auto holderPixels = [](bool shownElsewhere) {
        TestApp app;
        // One artwork for both pictures, so that whatever is kept for it is shared between them.
        const auto artwork = Artwork::box({100, 100}, {.fill = Qt::blue});
        if (shownElsewhere) {
            const auto alone = std::make_shared<Bitmap>(artwork);
            alone->setPos({600, 0});
            app.stage().addChild(alone);
        }
        const auto holder = addBox(app.stage(), "holder", {0, 0, 200, 200});
        const auto picture = std::make_shared<Bitmap>(artwork);
        // Between pixels, so the outermost pixels are only partly covered and the holder's red has
        // to show through them. The other picture sits on whole pixels.
        picture->setPos({10.5, 10.5});
        holder->addChild(picture);
        holder->setCacheAsBitmap(true);
        app.grab();
        // Cuts out the holder alone; the other picture starts at x 600 and would make the images
        // differ anyway.
        return app.grab().copy(0, 0, 200, 200);
    };
    const QImage alone = holderPixels(false);
    EXPECT_EQ(holderPixels(true), alone);
}

/// A bitmap's rows of one colour are filled and the rest copied or blended: together, the same pixels as the drawing.
TEST(Painting, ShowsABitmapExactlyWhateverOfItIsOneColour)
{
    // A line across, and a line down a part or the whole of the height.
    const auto stripes = [](QSizeF size, bool rounded, double down) {
        // The values are captured by copy, since the artwork is painted long after this call has
        // returned.
        return std::make_shared<Artwork>(size, [=](const Canvas& canvas) {
            QPainter& painter = canvas.inLocal();
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x3366cc));
            painter.drawRoundedRect(QRectF({}, size), rounded ? 16 : 0, rounded ? 16 : 0);
            painter.fillRect(QRectF(0, size.height() * 0.8, size.width(), 2), Qt::red);
            // For 300 by 200 the green line takes x 100 to 103. At 0.3 it ends at y 60, which
            // leaves rows of one colour below it; at 1 it crosses the whole height, and no row is
            // of one colour.
            painter.fillRect(QRectF(size.width() / 3, 0, 3, size.height() * down), Qt::green);
        });
    };
    const struct {
        const char* name;
        std::shared_ptr<const Artwork> artwork;
    } cases[] = {
        {"one colour", Artwork::box({300, 200}, {.fill = Qt::darkCyan})},
        {"one colour, rounded", Artwork::box({300, 200}, {.fill = Qt::darkCyan, .radius = 24})},
        {"striped", stripes({300, 200}, false, 0.3)},
        {"striped, rounded", stripes({300, 200}, true, 0.3)},
        {"striped all the way down", stripes({300, 200}, true, 1)},
        {"fading", Artwork::box({300, 200}, {.fill = Qt::white, .fillTo = Qt::black, .radius = 8})},
    };
    for (const auto& test : cases) {
        TestApp app;
        const auto bitmap = std::make_shared<Bitmap>(test.artwork);
        bitmap->setPos({40, 30});
        app.stage().addChild(bitmap);
        // The first grab is thrown away, so that the one compared is drawn with what is known
        // about the bitmap by then.
        app.grab();
        const QImage shown = app.grab().copy(40, 30, 300, 200).convertToFormat(QImage::Format_RGB32);

        QImage expected(300, 200, QImage::Format_RGB32);
        expected.fill(Qt::white);
        // The temporary painter ends with this statement, so the image is complete when it is
        // compared. White stands for the empty stage around rounded corners.
        QPainter(&expected).drawImage(0, 0,
                                      Raster::render({300, 200}, test.artwork->bounds(),
                                                     [&](const Canvas& canvas) { test.artwork->paint(canvas); }));
        EXPECT_EQ(shown, expected) << test.name;
    }
}

}
}
