/*
 * Checks when a component does its postponed work, how it leaves and regains its state, and how a
 * label fits text into its size. Changes are collected and take effect on the next frame or on a
 * direct draw, so the tests look at the component both before and after that point.
 */
#include "support/TestApp.h"
#include "touch/swivo/Label.h"

namespace oru::test {
namespace {

using namespace touch;

/// A component that writes down its steps.
struct Probe : SwivoComponent {
    using SwivoComponent::invalidateAt;
    using SwivoComponent::SwivoComponent;

    void initialize() override { steps << "initialize"; }
    void createChildren() override { steps << "children"; }
    void initializeDisplay() override { steps << "display"; }
    void updateDisplay() override { steps << "update"; }
    void invalidateSize() override { steps << QString("%1x%2").arg(width()).arg(height()); }

    QStringList steps;
};

TEST(SwivoComponent, RunsItsUpdatesInOrderOnTheNextFrameAndNoneAfterDisposal)
{
    TestApp app;
    const auto probe = make<Probe>();
    probe->setWidth(20);
    probe->setHeight(30);
    probe->setHeight(30);
    // Registered after the size changes, yet it must run before the update and size steps.
    probe->invalidateAt({unowned, [&] { probe->steps << "first"; }}, 0);
    EXPECT_EQ(probe->steps.join(' '), "initialize children display");
    app.waitFrames();
    // Three size calls give two size steps, since the repeated height changes nothing. Both steps
    // read 20x30 because they run on the frame, when width and height are already set.
    EXPECT_EQ(probe->steps.join(' '), "initialize children display first update 20x30 20x30");
    EXPECT_FALSE(Clock::instance().isTicking());

    probe->steps.clear();
    // This leaves an update waiting for the next frame, which the disposal must discard.
    probe->setWidth(1);
    probe->dispose();
    app.waitFrames();
    EXPECT_TRUE(probe->steps.isEmpty());
}

TEST(SwivoComponent, ReturnsToItsStateWhenEnabledAgain)
{
    TestApp app;
    const auto component = make<SwivoComponent>();
    component->setSkinState(BasicStateEnum::SELECTED);
    component->setEnabled(false);
    // The second call must not make the component forget the state it has to return to.
    component->setEnabled(false);
    // The change is still pending, so the old value is reported until draw commits it.
    EXPECT_TRUE(component->enabled());
    component->draw();
    EXPECT_EQ(component->skinState(), BasicStateEnum::SELECTED_DISABLED);
    component->setEnabled(true);
    component->draw();
    EXPECT_EQ(component->skinState(), BasicStateEnum::SELECTED);
}

TEST(Label, CutsOneLineOrBreaksSeveral)
{
    TestApp app;
    const auto label = make<Label>();
    const auto lines = [&] {
        label->draw();
        QStringList texts;
        for (const auto& line : label->children())
            texts << static_cast<TextLine&>(*line).text();
        return texts.join('|');
    };
    // Each of these characters is 14 wide.
    label->setText("一二三四五六七八九十");
    EXPECT_EQ(lines(), "一二三四...");
    // Three characters would take 42 of the 45, but not even one fits beside the dots.
    label->setWidth(45);
    EXPECT_EQ(lines(), "...");
    label->setAutosize(true);
    EXPECT_EQ(lines(), "一二三四五六七八九十");
    EXPECT_NEAR(label->width(), 140, 1);

    label->setWidth(90);
    label->setMultiline(true);
    label->setTextAlign(TextAlign::Center);
    ASSERT_EQ(lines(), "一二三四五六|七八九十");
    // Six characters take 84 of the 90, and the other four take 56. Half of 84 - 56 is 14, so the
    // second line is centred on the longest line and not on the 90 that was set.
    EXPECT_NEAR(label->children()[1]->x(), 14, 1);
    label->setAutosize(false);
    // Without autosize the height is a limit, and a second line that does not fit is left out.
    label->setHeight(30);
    EXPECT_EQ(lines(), "一二三四五六");
}

}
}
