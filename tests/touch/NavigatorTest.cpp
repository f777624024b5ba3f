/*
 * Drives a ViewNavigator through pushes, replacements and pops on a test stage, and checks which
 * views are its children during a transition and after it. The fixture starts the navigator with
 * page a and logs two kinds of state event in heard. The tests move time on with app.wait, so what
 * they check before a wait is the start of a transition, and what they check after it is the end.
 */
#include "support/TestApp.h"
#include "touch/navora/ViewNavigator.h"
#include "touch/navora/ViewNavigatorStateEvent.h"
#include "touch/navora/ViewNoneTransition.h"
#include "touch/navora/ViewSlideUpDownTransition.h"

namespace oru::test {
namespace {

using namespace touch;
using testing::ElementsAre;

struct Navigator : testing::Test {
    Navigator()
    {
        // The navigator already holds a at this point, so the log begins with the first change
        // that a test makes.
        for (const EventType type :
             {ViewNavigatorStateEvent::VIEW_HIDE_START, ViewNavigatorStateEvent::VIEW_SHOW_DONE}) {
            navigator->addEventListener(type, {&app, [this](const ViewNavigatorStateEvent& event) {
                                                   heard << event.toString() + ':' + event.affectedViewView->name();
                                               }});
        }
        app.stage().addChild(navigator);
    }

    static std::shared_ptr<Node> page(const QString& name)
    {
        auto view = std::make_shared<Container>();
        view->setName(name);
        return view;
    }

    TestApp app;
    std::shared_ptr<Node> a = page("a"), b = page("b"), c = page("c");
    // Takes a, so the pages must stay declared above it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<ViewNavigator> navigator = std::make_shared<ViewNavigator>(a);
    QStringList heard;
};

TEST_F(Navigator, SlidesPagesInAndOut)
{
    EXPECT_EQ(navigator->pushView(b), b);
    EXPECT_EQ(b->x(), 1024);
    // The slide ends between 680 and 720 ms after the push. Until then both pages are children,
    // and the old one is removed only at the end.
    app.wait(680ms);
    EXPECT_THAT(navigator->children(), ElementsAre(a, b));
    app.wait(40ms);
    EXPECT_THAT(navigator->children(), ElementsAre(b));
    EXPECT_EQ(a->x(), -1024);
    EXPECT_EQ(heard.join(' '), "view_hide_start:a view_show_done:b");

    // c takes the place of b, so the stack is a, c and its length stays 2. With false the new view
    // enters from above.
    navigator->replaceView(c, {}, {}, std::make_shared<ViewSlideUpDownTransition>(*navigator, false));
    EXPECT_EQ(c->y(), -768);
    EXPECT_EQ(navigator->length(), 2);
    navigator->pushView(b);
    // Takes both b and c off the stack, but returns the one that was on top.
    EXPECT_EQ(navigator->popToFirstView(), b);
    EXPECT_EQ(a->x(), -1024);
    app.wait(2s);
    EXPECT_THAT(navigator->children(), ElementsAre(a));

    EXPECT_EQ(navigator->popToFirstView(), nullptr);
    EXPECT_EQ(navigator->popAll(), a);
    EXPECT_EQ(navigator->popView(), nullptr);
    app.wait(1s);
    EXPECT_EQ(navigator->numChildren(), 0);
}

TEST_F(Navigator, ACancelledChangeChangesNothing)
{
    navigator->addEventListener(ViewNavigatorEvent::VIEW_CHANGING,
                                {&app, [](Event& event) { event.preventDefault(); }});
    EXPECT_EQ(navigator->pushView(b), nullptr);
    EXPECT_EQ(navigator->popView(), nullptr);
    EXPECT_EQ(navigator->currentView(), a);
    EXPECT_THAT(navigator->children(), ElementsAre(a));
}

TEST_F(Navigator, AViewShownAgainWhileItLeavesStays)
{
    const ViewNavigator::Transition transitions[] = {navigator->defaultTransition(),
                                                     std::make_shared<ViewSlideUpDownTransition>(*navigator),
                                                     std::make_shared<ViewNoneTransition>(*navigator)};
    for (const auto& out : transitions) {
        for (const auto& back : transitions) {
            navigator->pushView(b, {}, {}, out);
            // Too short for the default slide to end, so the pop catches a while it is still
            // leaving. If the end of the first transition still took effect, a would be removed or
            // left out of place.
            app.wait(100ms);
            navigator->popView(back);
            app.wait(2s);
            EXPECT_THAT(navigator->children(), ElementsAre(a));
            EXPECT_EQ(a->pos(), QPointF());
        }
    }
}

TEST_F(Navigator, MakesAViewOfAClassAgainWhenItIsUncovered)
{
    struct Page : Container, IView {
        void resize() override {}
        ViewNavigator* navigator() const override { return owner; }
        void setNavigator(ViewNavigator* navigator) override { owner = navigator; }
        std::any context() const override { return given; }
        void setContext(const std::any& context) override { given = context; }
        std::any viewReturnObject() const override { return std::any_cast<int>(given) + 1; }
        ViewDestructionPolicy destructionPolicy() const override { return ViewDestructionPolicy::AUTO; }
        void setDestructionPolicy(ViewDestructionPolicy) override {}

        ViewNavigator* owner = nullptr;
        std::any given;
    };
    const ViewClass pageClass = [] { return std::make_shared<Page>(); };
    // A weak pointer keeps no page alive, so it shows whether the navigator lets go of the covered
    // one.
    const std::weak_ptr<Node> first = navigator->pushView(
        pageClass, [](Node& view) { view.setName("made"); }, 7);
    navigator->pushView(b);
    app.wait(1s);
    EXPECT_TRUE(first.expired());
    navigator->popView();
    // This is a second instance: the setup function has named it again, and it has been given the
    // context 7 again, hence 7 + 1 = 8 below.
    EXPECT_EQ(navigator->popView()->name(), "made");
    EXPECT_EQ(std::any_cast<int>(navigator->poppedViewReturnedObject()), 8);
}

}
}
