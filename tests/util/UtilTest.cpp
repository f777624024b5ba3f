/*
 * Checks the helpers for listeners, timers, display trees, strings and maps. Most tests let
 * callbacks append to a string, so that one comparison shows what ran, how often and in which
 * order. The timer test moves the clock of a TestApp by hand, and the others call the helpers
 * directly.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "support/TestApp.h"
#include "util/CommonUtil.h"
#include "util/DictionaryUtil.h"
#include "util/EventUtil.h"
#include "util/IDestroyable.h"
#include "util/StringUtilities.h"
#include "util/StringUtils.h"

namespace oru::test {
namespace {

// Each handler adds its own digit, so "21" means that second ran once and then first ran once.
struct Counter : Object {
    void first() { heard += "1"; }
    void second() { heard += "2"; }

    QString heard;
};

// A type or listener left out matches everything. With nothing removed the two events would give
// "121": first and second for a, then first for b.
TEST(EventListenerManager, RemovesWhatMatchesTheArgumentsGiven)
{
    Counter counter;
    const Listener first{&counter, &Counter::first};
    const Listener second{&counter, &Counter::second};
    const struct {
        std::optional<EventType> type;
        Listener listener;
        const char* heard = nullptr;
    } cases[] = {{{}, {}, ""}, {"a", {}, "1"}, {{}, first, "2"}, {"a", first, "21"}};

    for (const auto& [type, listener, heard] : cases) {
        const auto parent = std::make_shared<Container>();
        const auto child = std::make_shared<Container>();
        parent->addChild(child);
        EventListenerManager manager;
        // A capturing listener runs on the way down to the child, so before second. The removal
        // below does not mention capture and still has to find it.
        manager.addEventListener(parent, "a", first, {.useCapture = true});
        manager.addEventListener(parent, "a", second);
        manager.addEventListener(parent, "b", first);
        // Added twice on purpose: it must run once for each event, as the single "1" for b in the
        // second case shows.
        manager.addEventListener(parent, "b", first);

        manager.removeEventListener(parent, type, listener);
        counter.heard.clear();
        // Dispatched at the child and bubbling, so that both the capturing and the bubbling
        // listeners of the parent are reached.
        child->dispatchEvent(Event("a", true));
        child->dispatchEvent(Event("b", true));
        EXPECT_EQ(counter.heard, heard);

        manager.clear();
        EXPECT_FALSE(parent->hasEventListener("a") || parent->hasEventListener("b"));
        EXPECT_FALSE(manager.hasEventListener(parent, "b", first));
    }
}

// Adding to a null target is passed over, whereas removing from one throws. A listener that was
// put on directly, without the manager, can still be removed through it.
TEST(EventListenerManager, CopesWithNullDroppedAndUnrecordedTargets)
{
    Counter counter;
    const Listener listener{&counter, &Counter::first};
    EventListenerManager manager;
    manager.addEventListener(nullptr, "a", listener);
    EXPECT_THAT([&] { manager.removeEventListener(nullptr); },
                testing::ThrowsMessage<Error>(testing::StrEq("传入的object不能为null！")));

    EventDispatcher direct;
    direct.addEventListener("a", listener);
    manager.removeEventListener(direct, "a", listener);
    EXPECT_FALSE(direct.hasEventListener("a"));

    auto dropped = std::make_shared<EventDispatcher>();
    // Shows that the manager does not keep its targets alive; clear must then cope with an entry
    // whose target is gone.
    const std::weak_ptr watcher = dropped;
    manager.addEventListener(dropped, "a", listener);
    dropped.reset();
    EXPECT_TRUE(watcher.expired());
    manager.clear();
}

TEST(CommonUtil, NamedTasksReplaceEachOtherAndDelayedCallsAreApart)
{
    TestApp app;
    QString ran;
    const auto note = [&](const QString& name) { return Callback<>(&app, [&ran, name] { ran += name; }); };

    CommonUtil::addTimerTask("x", 500ms, note("old"));
    app.wait(200ms);
    // Takes the place of "old", which would have run 300 ms from now. When it runs, it adds a task
    // under its own name, which must not be lost as the finished one is cleared away: 500 + 100 =
    // 600 ms until "again".
    CommonUtil::addTimerTask("x", 500ms, {&app, [&] { CommonUtil::addTimerTask("x", 100ms, note("again")); }});
    app.wait(599ms);
    EXPECT_EQ(ran, "");
    app.wait(1ms);
    EXPECT_EQ(ran, "again");

    ran.clear();
    // A delay of 0 ms still waits for the clock, so nothing has run by the first check below.
    CommonUtil::addTimerTask("x", 0ms, note("x"));
    CommonUtil::callLater(0ms, note("later"));
    CommonUtil::callLater(0ms, note("stopped"))->stop();
    CommonUtil::callLater(10ms, note("killed"));
    // Without a name it drops the named tasks and leaves the delayed calls alone, so "x" never
    // runs and "later" does.
    CommonUtil::killTimerTask();
    EXPECT_EQ(ran, "");
    // Long enough for the call with no delay, but not for the one with 10 ms, which the next line
    // then drops.
    app.wait();
    CommonUtil::killAllLaterTask();
    app.wait(1s);
    EXPECT_EQ(ran, "later");
}

TEST(CommonUtil, UnLoadTakesATreeApartLastChildFirst)
{
    struct Part : Container, IDestroyable {
        explicit Part(QString& order) : order(order) {}
        // Notes whether the part still has a parent as it is destroyed: "+" if so, "-" if it has
        // been taken out already.
        void destroy() override { order += name() + (parent() ? "+" : "-"); }
        QString& order;
    };
    QString order;
    Counter counter;
    const auto parent = std::make_shared<Container>();
    const auto tree = std::make_shared<Clip>();
    const auto bitmap = std::make_shared<Bitmap>(Artwork::box({5, 5}, {}));
    parent->addChild(tree);
    tree->addChild(bitmap);
    tree->play();
    for (const char* name : {"a", "b"}) {
        tree->addChild(std::make_shared<Part>(order));
        tree->children().back()->setName(name);
    }
    EventUtil::addEventListener(bitmap, "a", {&counter, &Counter::first});

    // With false the tree itself stays in its parent, but it is emptied and stopped, and the
    // bitmap loses its artwork and its listener.
    CommonUtil::unLoad(tree, false);
    EXPECT_EQ(order, "b-a-");
    EXPECT_EQ(tree->numChildren(), 0);
    EXPECT_EQ(tree->parent(), parent.get());
    EXPECT_FALSE(tree->isPlaying() || bitmap->artwork() || bitmap->hasEventListener("a"));

    CommonUtil::unLoad(tree);
    CommonUtil::unLoad(nullptr);
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST(StringUtils, TellsAddressesAndMobileNumbers)
{
    for (const char* text : {"a.b-c_1@x.example.cn", "LI@SCHOOL.INFO"})
        EXPECT_TRUE(StringUtils::isEmail(text)) << text;
    // The last part of the domain takes letters only; two and four are accepted above, one and
    // five are refused here. The case with a line break matters because a plain $ in a regular
    // expression also matches before a final one.
    for (const char* text : {"", "a@b.c", "a@b.comms", "a@b.c0m", "a b@c.cn", "李@b.cn", "a@-b.cn", "a@b.cn\n"})
        EXPECT_FALSE(StringUtils::isEmail(text)) << text;
    for (const char* text : {"13912345678", "14012345678", "15412345678", "16612345678", "17712345678", "18112345678",
                             "18412345678", "19912345678"})
        EXPECT_TRUE(StringUtils::isMobile(text)) << text;
    // The last number has a full-width 1 among its eleven characters, so a test for any Unicode
    // digit would let it through.
    for (const char* text : {"1234567890", "12812345678", "10012345678", "23912345678", "1391234567", "139123456789",
                             "013912345678", "+8613912345678", "139 1234567", "139１2345678"})
        EXPECT_FALSE(StringUtils::isMobile(text)) << text;

    EXPECT_EQ(StringUtils::trim(" \t a b \n"), "a b");
    EXPECT_EQ(StringUtilities::capitalizeFirstChar("i aM"), "I aM");
    EXPECT_EQ(StringUtilities::capitalizeFirstChar(""), "");
}

TEST(DictionaryUtil, MergesSubtractsAndFilters)
{
    struct Even : IFilter<int> {
        void setDataField(const QString&) override {}
        bool filter(const int& value) const override { return value % 2 == 0; }
    };
    using Map = QMap<char, int>;
    const Map a{{'x', 1}, {'y', 2}};
    const Map b{{'y', 3}, {'z', 4}};
    // Both maps have y: by default the value of the first, 2, is kept, and with false that of the
    // second, 3, replaces it. QMap sorts by key, so the order of the lists is fixed.
    EXPECT_EQ(DictionaryUtil::getValues(DictionaryUtil::merge(a, b)), QList({1, 2, 4}));
    EXPECT_EQ(DictionaryUtil::getValues(DictionaryUtil::merge(a, b, false)), QList({1, 3, 4}));
    EXPECT_EQ(DictionaryUtil::getKeys(DictionaryUtil::subtract(a, b)), QList{'x'});
    EXPECT_EQ(DictionaryUtil::filterValues(a, Even()), QList{2});
}

}
}
