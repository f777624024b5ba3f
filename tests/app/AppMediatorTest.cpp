/*
 * Drives the whole application through AppDriver: a test starts it, sends notifications or host
 * events, taps, presses the back key and lets time pass. Results are read from the notifications
 * heard, the named display layers, the host's records, the server's requests and the database. The
 * device given to AppDriver selects the platform's behaviour, and without one the tests expect
 * that of a desktop. The last test checks the arithmetic of scaling and placing.
 */
#include "app_driver/AppDriver.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/BackgroundNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LaunchNfts.h"
#include "core/notifications/LoadingNfts.h"
#include "core/notifications/SettingNfts.h"
#include "core/proxy/MobileNativeFuncProxy.h"
#include "runtime/events/MouseEvent.h"

namespace oru::test {
namespace {

using namespace core;

TEST(AppMediator, SwitchesTheMainView)
{
    AppDriver app;
    app.seed();
    app.start();
    const auto& backgrounds = app.hear(BackgroundNfts::SWITCH_BACKGOURND);
    const auto& settings = app.hear(InternalNfts::SHOW_APP_SETTING);
    for (const auto notice : {LaunchNfts::LAUNCH_REPORT, LaunchNfts::LAUNCH_TEST, LaunchNfts::LAUNCH_SETTING})
        app.facade().send(notice);
    // The match is exact: the report and the test each switch the background once, in this order,
    // and the settings add no third switch.
    EXPECT_THAT(backgrounds.bodies, testing::ElementsAre(BackgroundNfts::TYPE_REPORT, BackgroundNfts::TYPE_NORMAL));
    EXPECT_EQ(settings.count(), 1);
    EXPECT_THROW(app.facade().send(AppNfts::SWITCH_VIEW, 3), IllegalStateError);
}

TEST(AppMediator, StacksItsLayersAndLendsThemOut)
{
    AppDriver app;
    app.seed();
    app.start();
    const auto& root = *app.find("appmediatorbgpanel")->parent();
    QStringList layers;
    for (const auto& layer : root.children())
        layers.append(layer->name());
    // The order of the children is the stacking order, so the loading layer, being last, lies over
    // the alerts.
    EXPECT_THAT(layers, testing::ElementsAre("appmediatorbgpanel", "appmediatormask", "appmediatormainbody",
                                             "appmediatortoolbar", "appmediatorpoppanel", "appmediatoralert",
                                             "appmediatorloading"));

    const auto popLayer = app.find<Container>("appmediatorpoppanel");
    const auto view = std::make_shared<Container>();
    app.facade().send(AppNfts::ADD_VIEW_TO_POP_LAYER, view);
    app.facade().send(LaunchNfts::LAUNCH_SETTING);
    // Adding a view that is already there must make it the layer's last child again, even after
    // the settings were launched.
    app.facade().send(AppNfts::ADD_VIEW_TO_POP_LAYER, view);
    EXPECT_EQ(popLayer->children().back(), view);
    app.facade().send(AppNfts::REMOVE_VIEW_FROM_POP_LAYER, view);
    // Removing a view that has already left, and adding a null one, must both pass without an
    // exception.
    app.facade().send(AppNfts::REMOVE_VIEW_FROM_POP_LAYER, view);
    app.facade().send(AppNfts::ADD_VIEW_TO_POP_LAYER, nullptr);
    EXPECT_EQ(view->parent(), nullptr);

    int taps = 0;
    const auto target = std::make_shared<Container>();
    target->graphics().fillRect({300, 300, 200, 200}, Qt::white);
    target->addEventListener(MouseEvent::CLICK, {&app, [&] { ++taps; }});
    app.find<Container>("appmediatormainbody")->addChild(target);
    app.facade().send(SettingNfts::EXIT_SETTING, false);
    // Both taps hit the same point, one locked and one unlocked, so a count of 1 shows that the
    // lock swallowed the first.
    app.facade().send(AppNfts::LOCK_SCREEN);
    app.tap({400, 400});
    app.facade().send(AppNfts::UNLOCK_SCREEN);
    app.tap({400, 400});
    EXPECT_EQ(taps, 1);
}

TEST(AppMediator, QuitsOnASecondBackKeyWithinThreeSeconds)
{
    AppDriver app(TABLET);
    app.start();
    app.host.pressBackKey();
    // After a full 3 s the second press counts as a new first one and brings the second toast. The
    // third comes 2999 ms after it and quits.
    app.wait(3s);
    app.host.pressBackKey();
    app.wait(2999ms);
    EXPECT_EQ(app.host.toasts, QStringList(2, "再按一次返回键退出应用"));
    EXPECT_FALSE(app.host.hasQuit);
    app.host.pressBackKey();
    EXPECT_TRUE(app.host.hasQuit);
}

TEST(AppMediator, FollowsTheLifeCycleOfATablet)
{
    AppDriver app(TABLET);
    app.seed();
    app.launch();
    app.host.dispatchEvent(Event(Host::ACTIVATE)); // before there is a database
    app.wait(1s);
    app.host.dispatchEvent(Event(Host::ACTIVATE));
    app.wait();
    EXPECT_TRUE(app.host.keepsAwake);
    EXPECT_EQ(app.store().numberOfUsers(), 1);

    app.host.dispatchEvent(Event(Host::EXITING));
    // Counted right after the exit event, so an unchanged number a minute later shows that the
    // requests have stopped.
    const auto probes = app.server.requestsTo("/").size();
    app.wait(60s);
    EXPECT_EQ(app.server.requestsTo("/").size(), probes);
    EXPECT_FALSE(app.host.keepsAwake);
    EXPECT_EQ(Clock::instance().frameRate(), 1);
    EXPECT_THROW(app.store().numberOfUsers(), DatabaseError);

    // Activation undoes the exit: the database answers again and the frame rate goes from 1 back
    // to 60.
    app.host.dispatchEvent(Event(Host::ACTIVATE));
    EXPECT_EQ(app.store().numberOfUsers(), 1);
    EXPECT_EQ(Clock::instance().frameRate(), 60);
}

TEST(AppMediator, ADesktopLeavesTheBackKeyAndActivationAloneButLetsGoOnExit)
{
    AppDriver app;
    app.seed();
    app.start();
    // Lowered by hand, since a rate still at 60 could not show whether activation had set it.
    Clock::instance().setFrameRate(1);
    app.host.dispatchEvent(Event(Host::ACTIVATE));
    EXPECT_EQ(Clock::instance().frameRate(), 1);
    EXPECT_FALSE(app.host.keepsAwake);

    // Raised again, so that the 1 expected below can only come from the exit.
    Clock::instance().setFrameRate(60);
    app.facade().send(LoadingNfts::TYPE_LOCK_SCREEN);
    app.host.pressBackKey(); // the platform's own action: the application exits
    EXPECT_TRUE(app.host.toasts.isEmpty());
    EXPECT_TRUE(app.host.hasQuit);
    EXPECT_FALSE(app.isShown("loadingMC"));
    EXPECT_EQ(Clock::instance().frameRate(), 1);
    EXPECT_THROW(app.store().numberOfUsers(), DatabaseError);
}

TEST(AppMediator, AnIPadRunsAnalyticsAndIsNotAskedForItsPosition)
{
    AppDriver app(IPAD);
    app.setSetting("analyticsKey", "key");
    app.start();
    app.host.dispatchEvent(Event(Host::DEACTIVATE));
    app.host.dispatchEvent(Event(Host::ACTIVATE));
    // The whole list is compared, so an extra call or another order fails too. The key set above
    // must arrive as an argument of the second call.
    EXPECT_EQ(app.host.extensionCalls, (QList<QVariantList>{{16}, {1, "key"}, {9}, {17}, {16}}));
    EXPECT_TRUE(app.host.positionRequest.expired());
    EXPECT_FALSE(DeviceUtils::allowVersionCheck());
}

TEST(DeviceProxy, ScalesAndPlacesOnAWideScreen)
{
    AppDriver app({Device::Android, {2560, 1536}});
    app.start();
    const auto& device = MobileNativeFuncProxy::of(app.facade());
    EXPECT_EQ(std::pair(device.scale(), device.maxScale()), std::pair(2.0, 2.5));
    const auto node = std::make_shared<Container>();
    node->graphics().fillRect({0, 0, 60, 40}, Qt::black);
    device.placeObjToUpperRight(*node, 10, 45);
    // At a scale of 2 the 60 by 40 node covers 120 by 80, and the offset of 10 puts its top at 20.
    EXPECT_EQ(node->stageBounds(), QRectF(2410, 20, 120, 80));
    device.scaleAndCenterDisplayObjectPoint(*node);
    // Centred by its scaled size: (2560 - 120) / 2 = 1220 and (1536 - 80) / 2 = 728.
    EXPECT_EQ(node->pos(), QPointF(1220, 728));
    // With the flag, the scale is applied once more to the size of 120 by 80: (2560 - 240) / 2 =
    // 1160 and (1536 - 160) / 2 = 688.
    EXPECT_EQ(device.centerDisplayObjectPoint(*node, true), QPointF(1160, 688));
}

}
}
