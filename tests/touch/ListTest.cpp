/*
 * Drives a scrolling list with taps, drags and flings, and checks selection, layout, painting,
 * disposal and allocations. The List fixture puts a list on the stage, and its listeners write
 * what they hear into one string list. takeHeard returns that and empties it, so an expectation
 * covers just what happened since the last call. Size and data changes are committed on a frame
 * and a fling needs time to run out, so the tests wait between acting and checking.
 */
#include "support/TestApp.h"
#include "touch/swivo/MouseTapMediator.h"
#include "touch/swivo/ScrollListVerticalLayout.h"
#include "touch/swivo/ScrollViewportMouseContext.h"
#include "touch/viewcomponents/ListPanel.h"

#include <set>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime defines this function, so it is declared only in builds that have it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace oru::test {
namespace {

using namespace touch;

DataProvider rows(int count)
{
    std::vector<ListItem> items;
    items.reserve(count);
    // The data of a row is its index, so a test can tell from what it hears which row was hit.
    for (int i = 0; i < count; ++i)
        items.push_back({.label = QString("第 %1 行").arg(i), .data = i});
    return dataProviderOf(items);
}

/// A list whose window is 300 by 400 at (100, 100), with a row every 50 pixels.
struct List : testing::Test {
    List() { show(make<ScrollList>()); }

    void show(const std::shared_ptr<ScrollList>& shown)
    {
        // A test may call this again to put its own kind of list in place of the first one.
        if (list)
            list->removeFromParent();
        list = shown;
        list->setPadding({});
        list->setWidth(300);
        list->setHeight(400);
        list->setPos({100, 100});
        list->setDataProvider(rows(100));
        list->selectionChange.add({&app, [this] { heard << "change"; }});
        // A tap that changes the selection adds "change" and then the row's number, or "none" when
        // nothing is selected. A tap on the row already selected adds just the number.
        list->itemSelected.add({&app, [this](const ScrollListEvent& event) {
                                    const Item item = event.currentTarget.selectedItem();
                                    heard << (item ? QString::number(item->dataAs<int>()) : "none");
                                }});
        app.stage().addChild(list);
        app.waitFrames(3);
    }

    QString takeHeard() { return std::exchange(heard, {}).join(' '); }

    // Declared first, so it exists before the constructor shows a list and is destroyed after that
    // list.
    TestApp app;
    std::shared_ptr<ScrollList> list;
    QStringList heard;
};

TEST_F(List, ATapSelectsTheRowUnderTheFingerWhenScaledAndScrolled)
{
    list->setScale(1.5);
    app.drag({200, 600}, {200, 300});
    app.wait(1s);
    EXPECT_EQ(takeHeard(), "");
    // At scale 1.5 the drag of 300 moves the content by 200, so passing -300 also takes a fling.
    ASSERT_LT(list->scrollPosition().y(), -300);

    // This picks a row that lies wholly in the window. At a scroll of -420, 420 / 50 gives 8, so
    // row 15 is taken, whose top is at 750 - 420 = 330 of the 400.
    const auto row = list->getRendererAt(int(-list->scrollPosition().y() / 50) + 7);
    const QString number = QString::number(row->data()->dataAs<int>());
    app.tap(row);
    app.tap(row);
    EXPECT_EQ(takeHeard(), "change " + number + ' ' + number);
    app.waitFrames(2);
    EXPECT_EQ(row->skinState(), BasicStateEnum::SELECTED);
    app.screenshot("touch-list");

    // Rows are 48 high and 50 apart, so one pixel above a row lies in the gap, where a tap clears
    // the selection.
    app.tap(row->localToGlobal({10, -1}));
    EXPECT_EQ(takeHeard(), "change none");
}

TEST_F(List, ATapIsShortAndNearlyInOnePlace)
{
    // The finger must end less than 12 away in a straight line: (8, 8) is 11.3 and passes, (9, 9)
    // is 12.7 and fails. It may stay down for 500 ms but not 501. The list's corner counts as
    // inside, while a move of 10 from 395 to 405 fails because the list ends at 400.
    const struct {
        QPointF from, to;
        Millis time;
        bool isTap;
    } cases[] = {
        {{200, 110}, {208, 118}, 0ms, true},   {{200, 110}, {209, 119}, 0ms, false},
        {{200, 110}, {211.9, 110}, 0ms, true}, {{200, 110}, {212, 110}, 0ms, false},
        {{200, 110}, {200, 110}, 500ms, true}, {{200, 110}, {200, 110}, 501ms, false},
        {{100, 100}, {100, 100}, 0ms, true},   {{395, 110}, {405, 110}, 0ms, false},
    };
    for (const auto& [from, to, time, isTap] : cases) {
        app.press(from);
        app.wait(time);
        app.release(to);
        EXPECT_EQ(!takeHeard().isEmpty(), isTap) << to.x() << ' ' << time.count();
    }

    app.press({200, 110});
    app.stage().pointer().cancel();
    EXPECT_EQ(takeHeard(), "");
}

TEST_F(List, TakesNoTapsWhileSelectionIsOffOrItIsDisabled)
{
    for (const bool on : {false, true}) {
        list->setSelectionEnabled(on);
        app.waitFrames();
        app.tap({200, 110});
        EXPECT_EQ(takeHeard(), on ? "change 0" : "");
    }
    list->setEnabled(false);
    app.waitFrames();
    app.tap({200, 160});
    // On an enabled list this drag would scroll, so the position must still be 0 afterwards.
    app.drag({200, 400}, {200, 200});
    EXPECT_EQ(takeHeard(), "");
    EXPECT_EQ(list->scrollPosition().y(), 0);
}

TEST_F(List, NewItemsReuseTheRowsAndStartAtTheTopWithNoSelection)
{
    const auto first = list->getRendererAt(0);
    app.tap(first);
    app.drag({200, 400}, {200, 200});
    takeHeard();
    // Nothing has waited for the drag to settle, so the new items must also end its motion. The
    // height and both sets of items change before a frame passes, and only the last set may show.
    list->setHeight(120);
    list->setDataProvider(rows(7));
    list->setDataProvider(rows(3));
    app.wait(1s);
    EXPECT_EQ(list->rendererAmount(), 3);
    EXPECT_EQ(list->getRendererAt(0), first);
    EXPECT_EQ(first->data(), list->itemAt(0));
    EXPECT_FALSE(first->selected());
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(takeHeard(), "");
    EXPECT_EQ(first->stageBounds().top(), 100);
    // Three rows of 48 and two gaps of 2 make 148.
    EXPECT_EQ(list->layout()->getContentHeight(), 148);

    int passes = 0;
    list->commitContentChangeDone.add({&app, [&] { ++passes; }});
    list->setDataProvider(nullptr);
    app.waitFrames();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(list->rendererAmount(), 0);
}

TEST_F(List, RowsOfVariableHeightAreMeasuredAtTheirOwnWidth)
{
    const auto layout = std::make_shared<ScrollListVerticalLayout>();
    layout->setUseVariableHeight(true);
    list->setLayout(layout);
    list->setDataProvider(nullptr);
    list->draw();
    list->setDataProvider(dataProviderOf({{"一"}, {QString(15, u'一')}, {QString(30, u'一')}}));
    list->draw();
    // Fifteen characters still fit on one line of the 300 wide list, so that row is as high as the
    // row with one character. Thirty need more lines.
    EXPECT_EQ(list->getRendererAt(1)->height(), list->getRendererAt(0)->height());
    EXPECT_GT(list->getRendererAt(2)->height(), list->getRendererAt(0)->height());
}

TEST_F(List, MayBeDroppedInsideAnyOfItsHandlers)
{
    for (const auto signal : {&ScrollList::selectionChange, &ScrollList::scrollStart, &ScrollList::scrollChange,
                              &ScrollList::scrollEnd, &ScrollList::commitContentChangeDone}) {
        for (const bool disposes : {false, true}) {
            show(make<ScrollList>());
            const std::weak_ptr<ScrollList> watched = list;
            // The list is taken out of the fixture first and then leaves the stage. The temporary
            // pointer may be the last owner, so the list can be destroyed while its own signal is
            // still being sent.
            const auto drop = [&] {
                if (disposes)
                    list->dispose();
                std::exchange(list, nullptr)->removeFromParent();
            };
            app.drag({200, 400}, {200, 200});
            ((*list).*signal).addOnce({&app, drop});
            // The list is dropped only in the handler, so the running fling, the tap and the new
            // height must between them raise whichever signal this round listens to. The list may
            // be gone before the later steps.
            app.waitFrames(2);
            app.tap({200, 320});
            if (list)
                list->setHeight(390);
            app.wait(1s);
            // No timer, listener or pending update may keep the dropped list alive, and none may
            // keep the clock ticking.
            EXPECT_TRUE(watched.expired());
            EXPECT_FALSE(Clock::instance().isTicking());
        }
    }
}

/// A row that takes input itself and notes when it is painted.
struct OwnRow : DefaultScrollListItemRenderer {
    using DefaultScrollListItemRenderer::DefaultScrollListItemRenderer;

    void initialize() override { _height = 48; }
    void createChildren() override { graphics().fillRect({0, 0, 300, 48}, Qt::white); }
    void paintContent(const Canvas&) const override { painted.insert(_data->dataAs<int>()); }

    // Static because the list makes its rows from a class name, so the test holds none of them. It
    // must be emptied before a painting is measured.
    static inline std::set<int> painted;
};

TEST_F(List, PaintsOnlyTheRowsInTheWindow)
{
    list->setItemRenderer(qualifiedName<OwnRow>());
    app.waitFrames();
    list->scrollPositionToIndex(50);
    app.wait(1s);
    OwnRow::painted.clear();
    app.grab();
    // The window of 400 holds 400 / 50 = 8 rows, from 50 to 57. A row painted just outside it
    // would show up here.
    EXPECT_THAT(OwnRow::painted, testing::ElementsAre(50, 51, 52, 53, 54, 55, 56, 57));
}

TEST_F(List, ASubclassChoosesItsTapRuleAndItsFling)
{
    struct Taps : MouseTapMediator {
        bool acceptsTarget(const EventDispatcher& target) const override
        {
            return dynamic_cast<const OwnRow*>(&target);
        }
    };
    struct NoFling : BaseScrollViewportStrategy {
        // With a factor of 0 the list stops where the finger leaves it, which makes the position
        // below exact.
        void setScrollValues() override { _vectorMultiplier = 0; }
    };
    struct OwnList : ScrollList {
        using ScrollList::ScrollList;
        std::shared_ptr<ITapMediator> getDefaultTapMediator() override { return std::make_shared<Taps>(); }
        std::shared_ptr<IScrollViewportContext> getDefaultScrollContext() override
        {
            return std::make_shared<ScrollViewportMouseContext>(std::make_shared<NoFling>());
        }
    };
    const auto own = make<OwnList>();
    own->setItemRenderer(qualifiedName<OwnRow>());
    show(own);
    app.drag({200, 400}, {200, 200});
    app.wait(1s);
    app.tap({200, 170});
    // The drag scrolls by exactly 200. The tap is 70 below the list's top, so it hits 270 in the
    // content, and row 5 covers 250 to 298.
    EXPECT_EQ(takeHeard(), "change 5");
}

TEST_F(List, ScrollsWithoutAllocating)
{
#ifdef __SANITIZE_ADDRESS__
    // The hooks are plain function pointers, so their lambdas cannot capture and the counter must
    // be static. Being thread-local, it leaves out what other threads allocate.
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    // What the window does about a repaint is Qt's affair.
    app.stage().paintRequested.removeAll();
    const auto gesture = [&] {
        const int before = allocations;
        Pointer& pointer = app.stage().pointer();
        pointer.press({200, 480});
        for (int step = 1; step <= 30; ++step) {
            Clock::instance().advance(10ms);
            pointer.move({200, 480.0 - 10 * step});
        }
        pointer.release({200, 180});
        // The time for the fling to run out is part of the measured gesture.
        Clock::instance().advance(1s);
        return allocations - before;
    };
    // This also proves that the hook counts at all; otherwise the zero below would mean nothing.
    EXPECT_GT(gesture(), 0) << "the first gesture makes the listener lists";
    EXPECT_EQ(gesture(), 0);
    // Two drags of 300 make 600, so going beyond 700 shows that flings were measured too.
    EXPECT_LT(list->scrollPosition().y(), -700);
#else
    GTEST_SKIP() << "allocations are counted by the address sanitizer";
#endif
}

TEST(ListPanel, SizesItsListOnceItHasASize)
{
    TestApp app;
    const auto panel = make<ListPanel>();
    app.waitFrames();
    EXPECT_EQ(panel->contentList()->width(), 100);
    panel->setWidth(500);
    app.waitFrames();
    EXPECT_EQ(panel->contentList()->width(), 300);
    panel->setContentListSize({0, 0, 200, 250});
    // No frame is waited for: a size given directly takes effect at once.
    EXPECT_EQ(panel->contentList()->height(), 250);
}

}
}
