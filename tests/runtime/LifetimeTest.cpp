/*
 * Checks what becomes of events, timers, tweens, signals and notifications when a listener, an
 * owner or a receiver goes away, often in the middle of a delivery. Most tests put boxes on the
 * stage of a TestApp, drive them with tap and wait, and compare a list of what was heard with the
 * expected order. A callback is tied to an owner, and the end of that owner must silence it; those
 * marked unowned have none. The Facade test gathers its results in a list at namespace scope that
 * its mediators and commands share.
 */
#include "runtime/base/Guard.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/mvc/Command.h"
#include "runtime/mvc/Mediator.h"
#include "runtime/tween/Tweener.h"
#include "support/TestApp.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

// The fill gives the box an area that a tap can hit. The parent keeps the box, so a caller may
// ignore the returned pointer.
std::shared_ptr<Container> addBox(Container& parent)
{
    auto box = std::make_shared<Container>();
    box->graphics().fillRect({0, 0, 100, 100}, Qt::red);
    parent.addChild(box);
    return box;
}

TEST(Events, CaptureDownThenBubbleUpByPriority)
{
    TestApp app;
    const auto outer = addBox(app.stage());
    const auto inner = addBox(*outer);
    QStringList heard;
    // The name is copied into the listener, which runs long after the argument is gone; the list
    // is shared by reference.
    const auto note = [&](const QString& name) { return Listener(&app, [&heard, name] { heard.append(name); }); };
    const Listener twice = note("target");
    outer->addEventListener(MouseEvent::CLICK, note("bubble"));
    outer->addEventListener(MouseEvent::CLICK, note("urgent"), {.priority = 1});
    outer->addEventListener(MouseEvent::CLICK, note("capture"), {.useCapture = true});
    inner->addEventListener(MouseEvent::CLICK, twice);
    // The same listener added again must not be heard twice: "target" stands once in the expected
    // list.
    inner->addEventListener(MouseEvent::CLICK, twice);
    // Runs first of the bubbling listeners on outer, as 2 comes before 1 and 0. Stopping the
    // propagation spares the other listeners of the same node, so "urgent" and "bubble" are still
    // heard, but "stage" is not.
    outer->addEventListener(MouseEvent::CLICK, {&app, [](Event& event) { event.stopPropagation(); }}, {.priority = 2});
    app.stage().addEventListener(MouseEvent::CLICK, note("stage"));

    app.tap(inner);
    EXPECT_THAT(heard, ElementsAre("capture", "target", "urgent", "bubble"));
}

TEST(Lifetime, AHandlerMayDropItsOwnScreenAndOwner)
{
    // Closing drops the view and then, through holder, the pointer by which the test keeps the
    // screen itself. The count comes last and still reads a member, so the test needs the owner to
    // last until its handler returns.
    struct Screen : Object {
        void close(const MouseEvent&)
        {
            view->removeFromParent();
            view.reset();
            holder->reset();
            *closed += 1;
        }

        std::shared_ptr<Container> view;
        std::shared_ptr<Screen>* holder = nullptr;
        int* closed = nullptr;
    };
    TestApp app;
    int closed = 0;
    auto screen = std::make_shared<Screen>();
    screen->holder = &screen;
    screen->closed = &closed;
    screen->view = addBox(app.stage());
    // The inner box and the view around it both call close for one press. The first call ends the
    // owner, so the press that bubbles on to the view must find no one, and the count stays at 1.
    addBox(*screen->view)->addEventListener(MouseEvent::MOUSE_DOWN, {screen.get(), &Screen::close});
    screen->view->addEventListener(MouseEvent::MOUSE_DOWN, {screen.get(), &Screen::close});
    // Taken before the tap, as close empties the member. It expires only if the finished dispatch
    // holds the view no longer either.
    const std::weak_ptr view = screen->view;

    app.tap({50, 50});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(view.expired());
}

TEST(Lifetime, NothingReachesAnOwnerThatIsGone)
{
    TestApp app;
    auto owner = std::make_unique<Object>();
    // One callback goes to every kind of scheduler below, and its owner is gone before any of them
    // has a chance to run it.
    const Callback<> forbidden{owner.get(), [] { FAIL(); }};
    const auto box = addBox(app.stage());
    Timer timer;
    Signal<> signal;
    timer.repeat(10ms, forbidden);
    signal.add(forbidden);
    Clock::instance().post(forbidden);
    Clock::instance().addFrameListener(forbidden);
    Tweener::add(*box, {.x = 5, .duration = 50ms, .onComplete = forbidden});
    // Here the target of the tween dies while the owner of the callback lives on, so the end of
    // the target alone has to stop the tween.
    Tweener::add(*owner, {.duration = 50ms, .onStart = {&app, [] { FAIL(); }}});
    // The timer is a temporary and ends with this statement. Its callback has a living owner, so
    // it is the end of the timer that must cancel the start.
    std::make_unique<Timer>()->start(0ms, {&app, [] { FAIL(); }});

    owner.reset();
    signal.dispatch();
    app.wait(100ms);
    // It is not enough that dead callbacks stay silent: the repeating timer and the frame listener
    // must also leave nothing scheduled.
    EXPECT_EQ(Clock::instance().timeToNextWork(), std::nullopt);
}

TEST(Lifetime, AnErrorEndsItsEventAndTheLoopGoesOn)
{
    TestApp app;
    // Takes off whatever listens for uncaught errors, so that the log alone is judged here.
    uncaughtErrors().removeAll();
    const auto box = addBox(app.stage());
    int clicks = 0;
    // The error ends the MOUSE_DOWN, so the second listener must not run. The CLICK of the same
    // tap is an event of its own and still arrives.
    box->addEventListener(MouseEvent::MOUSE_DOWN, {&app, [] { throw Error("broken {0}"); }});
    box->addEventListener(MouseEvent::MOUSE_DOWN, {&app, [] { FAIL(); }});
    box->addEventListener(MouseEvent::CLICK, {&app, [&] { ++clicks; }});
    app.tap(box);
    EXPECT_TRUE(app.hasLogged("uncaught error: broken {0}"));
    EXPECT_EQ(clicks, 1);
}

TEST(Signal, HonoursOnceRemovalAndItsOwnEndInMidDispatch)
{
    auto signal = std::make_unique<Signal<int>>();
    QList<int> heard;
    const Callback<int> removed{unowned, [] { FAIL(); }};
    signal->addOnce({unowned, [&](int value) { heard.append(-value); }});
    // On 1 it removes a listener whose turn in this dispatch is still to come; on 2 it destroys
    // the signal that is calling it. The first dispatch thus gives -1 and 1, and the second gives
    // nothing, as the once listener is spent and the last one is no longer reached.
    signal->add({unowned, [&](int value) { value == 1 ? signal->remove(removed) : signal.reset(); }});
    signal->add(removed);
    signal->add({unowned, [&](int value) { heard.append(value); }});
    signal->dispatch(1);
    signal->dispatch(2);
    EXPECT_THAT(heard, ElementsAre(-1, 1));
}

TEST(Tweener, StartsFromItsFirstUpdateAndIsReplacedByProperty)
{
    TestApp app;
    const auto box = addBox(app.stage());
    QStringList done;
    // Loses its place to the later tween of x and must not report completion. The tween of y moves
    // another property and goes on beside it.
    Tweener::add(*box, {.x = 999, .duration = 100ms, .onComplete = {&app, [&] { done.append("replaced"); }}});
    Tweener::add(*box, {.y = 50, .duration = 100ms, .onComplete = {&app, [&] { done.append("y"); }}});
    Tweener::add(*box, {.x = 0, .duration = 500ms, .easing = QEasingCurve::Linear, .onComplete = {&app, [&] {
                                                                                                      done.append("x");
                                                                                                  }}});
    // Set after the tweens were added but before their first update, so x runs from 1000. Halfway
    // through its 500 ms it stands at 500, while y has ended at 50 after 100 ms.
    box->setX(1000);

    app.wait(250ms);
    EXPECT_EQ(box->pos(), QPointF(500, 50));
    app.wait(250ms);
    EXPECT_EQ(box->x(), 0);
    EXPECT_THAT(done, ElementsAre("y", "x"));
    EXPECT_FALSE(Clock::instance().isTicking());
}

constexpr Notice<QString> PING{"ping"};
QStringList received;

// Removes its victim first and only then notes what it heard. A mediator that is its own victim
// therefore reads its name after it has been taken off the facade, within its own handler.
struct Listening : Mediator {
    Listening(const QString& name, QString victim = {}) : Mediator(name), victim(std::move(victim))
    {
        listen(PING, {this, &Listening::onPing});
    }

    void onPing(const QString& body, const QString& type)
    {
        facade().removeMediator(victim);
        received.append(name() + body + type);
    }

    QString victim;
};

struct Noting : Command {
    void execute(const Notification& note) override { received.append(facade().key() + note.body(PING)); }
};

// The same command added twice has to run twice, which gives two entries for one notification.
struct NotingTwice : MacroCommand {
    NotingTwice()
    {
        addSubCommand<Noting>();
        addSubCommand<Noting>();
    }
};

TEST(Facade, DeliversInOrderWithinOneCoreWhileReceiversLeave)
{
    Facade core("core");
    Facade other("other");
    EXPECT_THROW(Facade("core"), IllegalStateError);
    other.registerMediator(std::make_shared<Listening>("stranger"));
    // The order of registration is the order of delivery. On the first send "self" leaves and is
    // still noted, the command notes twice, and "killer" removes "victim" before its turn. With
    // the command removed too, only "killer" hears the second send; "stranger" belongs to the
    // other core and hears neither.
    core.registerMediator(std::make_shared<Listening>("self", "self"));
    core.registerCommand<NotingTwice>(PING);
    core.registerMediator(std::make_shared<Listening>("killer", "victim"));
    core.registerMediator(std::make_shared<Listening>("victim"));

    core.send(PING, "1", "t");
    core.removeCommand(PING);
    core.send(PING, "2");
    EXPECT_THAT(received, ElementsAre("self1t", "core1", "core1", "killer1t", "killer2"));
}

}
}
