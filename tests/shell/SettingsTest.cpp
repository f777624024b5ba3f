/*
 * Takes the first use forms and the settings panel through what they refuse, what they store and
 * what they leave behind when closed. First use tests start with an empty store, while the
 * settings fixture seeds its data before the start so that no first use form is in the way. Most
 * tests act on a page and then compare the shown text with the store, the registered mediators or
 * the opened addresses. Pages ignore taps while they move, so the waits and their lengths belong
 * to the checks.
 */
#include "app_driver/ShellDriver.h"
#include "core/notifications/FirstUseNfts.h"
#include "shell/settings/SchoolInfoMediator.h"
#include "shell/settings/SettingMainMenuMediator.h"

namespace oru::test {
namespace {

using namespace core;
using testing::ElementsAre;

TEST(FirstUse, AsksForASchoolAndATeacherOnlyOnce)
{
    ShellDriver app;
    app.start();
    app.wait(1s);
    // Neither the other tab nor a tap beside the panel may lead out of first use; the test tab
    // keeps its mark, frame 2.
    app.go("reportButtonCover");
    app.tapOutside();
    EXPECT_EQ(app.find<Clip>("testButton")->currentFrame(), 2);
    // The name has exactly four characters and the rule asks for more than four, so it is refused
    // at the limit. The two fields left empty add their own lines to the same alert.
    app.submit({{"school_name", "四个字名"}});
    EXPECT_EQ(app.confirmAlert(), "学校名称的长度必须大于4个字符\n学校地址的长度必须大于6个字符\n电话号码不能为空");
    EXPECT_TRUE(app.isShown("firstUseSchoolInfoSettingView"));
    EXPECT_FALSE(app.store().currentSchool());
    app.submit(app.schoolForm());
    EXPECT_TRUE(app.isShown("firstUseUserAddView"));

    // The school is already stored and the teacher is not, so first use goes on with the second
    // form only.
    app.restart();
    app.wait(1s);
    EXPECT_FALSE(app.isShown("school_name"));
    app.submit(app.teacherForm("王老师", "wang"));
    EXPECT_EQ(app.confirmAlert(), "请输入有效的电子邮箱地址");
    EXPECT_TRUE(app.isShown("firstUseUserAddView"));
    EXPECT_EQ(app.store().numberOfUsers(), 0);
    app.submit(app.teacherForm());
    EXPECT_FALSE(app.isPanelOpen());
    EXPECT_FALSE(app.facade().hasMediator(FirstUseNfts::NAME));

    // The second restart shows that both answers were really written, and that nothing is asked
    // again.
    app.restart();
    EXPECT_FALSE(app.isPanelOpen());
    EXPECT_EQ(app.store().currentSchool()->address, "上海市徐汇区幸福路88号");
    EXPECT_TRUE(app.store().findAllUsers().at(0)->checkPassword(app.CODE));
}

TEST(FirstUse, ASecondTapOnFinishDoesNothing)
{
    ShellDriver app(TABLET);
    app.start();
    app.wait(1s);
    for (const auto& form : {app.schoolForm(), app.teacherForm()}) {
        app.fillForm(form);
        // The button is held on to, because by the second tap its page is on the way out and the
        // name could find the next page's button. Handling the same form twice would show up as an
        // alert or a second user.
        const auto finish = app.find("finish_btn");
        app.tap(finish);
        app.waitFrames();
        app.go(finish);
        ASSERT_FALSE(app.hasAlert()) << app.alertText().toStdString();
    }
    EXPECT_FALSE(app.isPanelOpen());
    EXPECT_EQ(app.store().numberOfUsers(), 1);
}

struct Settings : testing::Test {
    Settings()
    {
        app.seed();
        app.start();
    }

    ShellDriver app;
};

TEST_F(Settings, APageTakesNoTapsWhileItMovesAndItsMediatorGoesWithIt)
{
    const auto isRegistered = [&](const char* name) { return app.facade().hasMediator(name); };
    app.openSettings();
    const QRectF panel = app.find("settingPanel")->stageBounds();
    // The panel's middle lies a tenth of its height above the middle of the stage. A panel 500
    // high would be centred at 384 - 50 = 334.
    EXPECT_NEAR(panel.center().y(), 384 - panel.height() / 10, 0.01);
    // tap() does not wait for the page to arrive, so the next tap falls into the movement and must
    // not open the other page.
    app.tap("school_info_item");
    app.go("about_item");
    EXPECT_FALSE(app.isShown("aboutPage"));

    app.tap("back_btn");
    // The second tap comes while the page is leaving and has to be ignored. The mediator stays
    // registered until the movement ends, hence one check now and one after the wait.
    app.tap("back_btn");
    EXPECT_TRUE(isRegistered(shell::SchoolInfoMediator::MEDIATOR_NAME));
    app.wait(1s);
    EXPECT_FALSE(isRegistered(shell::SchoolInfoMediator::MEDIATOR_NAME));

    // Pages also leave without a tap, which would have ended the edit by itself.
    app.go("school_info_item");
    app.tap("school_name");
    app.facade().send(SettingNfts::POP_VIEW);
    EXPECT_EQ(NativeTextInput::focused(), nullptr);
    app.wait(1s);
    app.go("school_info_item");
    app.tap("school_name");
    // Sent with false, the exit is finished at once: the checks below have no wait before them and
    // still expect the panel, the focus and both mediators to be gone.
    app.facade().send(SettingNfts::EXIT_SETTING, false);
    EXPECT_FALSE(app.isPanelOpen());
    EXPECT_EQ(NativeTextInput::focused(), nullptr);
    EXPECT_FALSE(isRegistered(shell::SchoolInfoMediator::MEDIATOR_NAME));
    EXPECT_FALSE(isRegistered(shell::SettingMainMenuMediator::MEDIATOR_NAME));

    app.openSettings();
    app.go("settingListView/finish_btn");
    EXPECT_FALSE(app.isPanelOpen());
}

TEST_F(Settings, ARefusedSchoolShowsEveryMessageAndStoresNothing)
{
    app.openSettings("school_info_item");
    // A phone number of one space counts as empty.
    app.submit({{"school_name", "四个字名"}, {"school_address", "太短"}, {"school_phone", " "}});
    EXPECT_EQ(app.confirmAlert(), "学校名称的长度必须大于4个字符\n学校地址的长度必须大于6个字符\n电话号码不能为空");
    EXPECT_EQ(app.textOf("school_name"), "四个字名");
    EXPECT_EQ(app.store().currentSchool()->name, "阳光少儿英语学校");
    // The refused text stays in the open form, but a page opened anew is filled from the store.
    app.go("back_btn");
    app.go("school_info_item");
    EXPECT_EQ(app.textOf("school_name"), "阳光少儿英语学校");
}

TEST_F(Settings, TheSchoolPhoneTakesTheSignsOfAPhoneNumber)
{
    app.openSettings("school_info_item");
    EXPECT_TRUE(app.inputHintsOf("school_phone").testFlag(Qt::ImhDialableCharactersOnly));
    EXPECT_FALSE(app.inputHintsOf("school_name").testFlag(Qt::ImhLatinOnly));
}

TEST_F(Settings, SavingInTheMiddleOfAnEditStoresWhatWasTyped)
{
    app.openSettings("school_info_item");
    app.fill("school_name", "");
    app.tap("school_name");
    app.type("<b>星星</b>");
    // Composed text is still held by the input method and not yet part of the field. Saving must
    // take it in as well, which is why the stored name ends in 学校.
    app.compose("学校");
    app.go("finish_btn");
    EXPECT_TRUE(app.isShown("settingListView"));
    EXPECT_EQ(app.store().realodAndGetcurrentSchool()->name, "<b>星星</b>学校");
    app.go("school_info_item");
    // The tags were typed as plain text and must be shown as typed, not read as markup.
    EXPECT_TRUE(app.findText("<b>星星</b>学校"));
}

TEST_F(Settings, TheDisplayModeIsStoredAtOnceAndTheMarkFollowsTheStore)
{
    const auto& updates = app.hear(LocalDataNfts::RESULT_DISPAY_MODE_UPDATED);
    app.openSettings("result_mode_item");
    // Standard is already the current mode, so tapping it stores nothing and sends no update.
    app.tap("mode_standard");
    EXPECT_EQ(updates.count(), 0);
    app.tap("mode_code");
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(app.store().appConfig()->resultDisplayMode, AppConfigVo::RESULT_DISPLAY_MODE_CODE);

    // The report list reloads for the new mode, under the loading lock.
    app.wait(800ms);
    // With the write refused the store still says code, so the mark must stay there and not follow
    // the tap.
    app.refuseWrites("AppConfig");
    app.tap("mode_standard");
    EXPECT_EQ(app.confirmAlert(), "保存失败，请重试");
    EXPECT_TRUE(app.isShown("mode_code/check"));
    EXPECT_FALSE(app.isShown("mode_standard/check"));
}

TEST_F(Settings, TheVersionCheckShowsEachOutcome)
{
    app.openSettings("about_item");
    EXPECT_EQ(app.textOf("version"), "version 1.0.0");
    app.go("check_update_btn");
    EXPECT_EQ(app.confirmAlert(), "您已经是最新版本了!");

    app.server.answer(app.VERSION_PATH, {.manner = TestServer::Answer::Silent});
    app.go("check_update_btn");
    // This tap falls on the lock and must not leave the page; the later update checks still find
    // their button there.
    app.go("back_btn");
    EXPECT_TRUE(app.isLocked());
    app.waitUntil([&] { return !app.isLocked(); });
    EXPECT_EQ(app.confirmAlert(), "未检测到正确的网络连接！");
    EXPECT_FALSE(app.isShown("newVersionIndicator"));

    app.server.answer(app.VERSION_PATH, {R"({"latestVersion": "1.1.0", "versionDescription": "<u>新</u> &amp;",
                                             "appURL": "https://oru.example/get"})"});
    app.go("check_update_btn");
    EXPECT_EQ(app.textOf("ok_btn_text"), "立即更新");
    EXPECT_EQ(app.confirmAlert(), "<u>新</u> &amp;");
    // OK opens the address but leaves the box open, so it has to be closed before the home page
    // can be tapped.
    app.cancelAlert();
    app.tap("home_page");
    EXPECT_THAT(app.host.openedUrls, ElementsAre("https://oru.example/get", "https://www.oru.example"));
    EXPECT_TRUE(app.isShown("toolbar/newVersionIndicator"));
}

// The address is a setting, and a file address would be opened by whatever program the desktop gives it to.
TEST(AboutPage, OpensTheHomePageOnlyAsAWebAddress)
{
    // Each address gets an app of its own, because the setting is put in place before the start.
    for (const auto& [homePage, opened] : {std::pair{"file:///etc/passwd", QStringList{}},
                                           {"https://oru.example/", QStringList{"https://oru.example/"}}}) {
        ShellDriver app;
        app.setSetting("homePage", homePage);
        app.seed();
        app.start();
        app.openSettings("about_item");
        app.tap("home_page");
        EXPECT_EQ(app.host.openedUrls, opened) << homePage;
    }
}

TEST_F(Settings, TwelveQuickTapsOnTheVersionOpenTheConsole)
{
    const auto tapVersion = [&](int times) {
        for (int taps = 0; taps < times; ++taps) {
            app.tap("version");
            // Taps in a run are 999 ms apart. The extra 1 ms further down makes one gap 1000 ms,
            // which is enough to make the next tap a slow one.
            app.wait(999ms);
        }
    };
    app.openSettings("about_item");
    tapVersion(5);
    app.wait(1ms);
    tapVersion(1 + 11); // the slow tap does not count
    EXPECT_FALSE(app.isShown("console"));
    app.wait(5s);
    tapVersion(1);
    // The console is 500 wide and ends at the right edge of the stage: 524 + 500 = 1024.
    EXPECT_EQ(app.find("console")->stageBounds(), QRectF(524, 0, 500, 300));
}

TEST(NewVersion, IsMarkedEverywhereButOnIOS)
{
    for (const Device& device : {TABLET, IPAD}) {
        // One value decides all four checks: the three marks and the update button are there on
        // the tablet and absent on the iPad.
        const bool expected = device.kind != Device::IPad;
        ShellDriver app(device);
        app.start();
        app.completeFirstUse();
        app.sql("UPDATE AppConfig SET usage_since_upgrade_warning = 1");
        app.openSettings();
        EXPECT_EQ(app.isShown("toolbar/newVersionIndicator"), expected);
        EXPECT_EQ(app.isShown("settingListView/newVersionIndicator"), expected);
        app.go("about_item");
        EXPECT_EQ(app.isShown("aboutPage/newVersionIndicator"), expected);
        EXPECT_EQ(app.isShown("check_update_btn"), expected);
    }
}

}
}
