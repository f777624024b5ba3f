/*
 * Walks through the shell's pages and boxes once per device, filled with the longest names and
 * messages, and calls look() at each stop. It is one long path: first use, a restart with more
 * data, the settings pages, then bars, alerts and the lock sent straight to the facade. Each step
 * starts from the page the one before left open, so steps can't be reordered or dropped on their
 * own.
 */
#include "app_driver/ShellDriver.h"
#include "core/notifications/AlertNfts.h"
#include "core/notifications/LoadingNfts.h"
#include "core/notifications/NavibarNfts.h"
#include "runtime/text/TextField.h"

namespace oru::test {
namespace {

using namespace core;

struct ShellLook : testing::TestWithParam<Device> {
    void look(const QString& name) { app.look("shell-" + name); }

    ShellDriver app{GetParam()};
};

TEST_P(ShellLook, EveryPageAndBoxHoldsTheLongestTexts)
{
    const QString name = ShellDriver::LONGEST_NAME;
    const QString email = ShellDriver::LONGEST_EMAIL;
    const core::SchoolVo school = ShellDriver::longestSchool();
    const ShellDriver::Form longestSchool{
        {"school_name", school.name}, {"school_address", school.address}, {"school_phone", school.phone}};
    // In the raw string \n stays two characters, which the JSON parser turns into a line break, so
    // the update box has three lines to hold.
    app.server.answer(app.VERSION_PATH, {R"({"latestVersion": "1.1.0",
        "versionDescription": "1. 新增三个级别的练习\n2. 报告列表的搜索更快\n3. 修复了若干问题"})"});
    app.start();
    app.wait(1s);
    look("first-school");
    app.submit(longestSchool);
    look("first-teacher");
    app.go("finish_btn");
    look("refused");
    app.confirmAlert();
    app.submit(app.teacherForm(name, email, "1234567890123456"));
    const auto teacher = app.store().findAllUsers().at(0);
    // Twelve unsent reports bring the badge to two digits, which it shows on its second frame.
    for (int count = 0; count < 12; ++count)
        app.addReport("小明", teacher);
    app.addTeacher("司马相如如");
    app.addTeacher();
    app.restart();

    app.openSettings();
    look("menu");
    app.go("school_info_item");
    app.tap("school_name");
    look("school");
    app.go("back_btn");
    app.go("result_mode_item");
    look("mode");
    app.go("back_btn");
    app.go("about_item");
    look("about");
    // The iPad has no update button, so this part is skipped there.
    if (app.isShown("check_update_btn")) {
        app.go("check_update_btn");
        look("update");
        app.cancelAlert();
    }
    app.go("back_btn");

    app.go("teacher_setting_item");
    look("teachers");
    app.go(app.findAll("itemskin").back());
    app.fillForm(app.teacherForm(name, email, "1234567890123456"));
    look("add");
    app.go("back_btn");
    app.go(app.findAll("itemskin").front());
    // The empty code leaves the box open, and the next step types the real one into it.
    app.enterCode("");
    look("code");
    app.enterCode("1234567890123456");
    look("teacher");
    app.go("change_code_btn");
    app.fillForm({{"security_code", "123456"}, {"security_code_again", "123456"}});
    app.tap("finish_btn");
    look("change");
    app.wait(2s);
    app.go("back_btn");
    app.go("edit_btn");
    look("delete");
    app.go(app.findAll("itemskin").at(1));
    look("heirs");
    app.pick(name);
    look("confirm");
    // The deletion is followed up to its last question and cancelled there.
    app.cancelAlert();
    app.go("back_btn");
    app.go("finish_btn");

    // From here on no page is needed. Each new alert replaces the one before, so the message boxes
    // need no closing in between.
    app.facade().send(NavibarNfts::SHOW_NAVI, {});
    app.facade().send(NavibarNfts::UPDATE_TITLE, QString(name + "的测试报告"));
    look("bars");
    app.facade().send(
        AlertNfts::SHOW_ALERT,
        {.title = "发送失败", .content = "请检查网络并重新发送， 或网络正常后历史测试报告中完成发送操作。"});
    look("message");
    app.facade().send(AlertNfts::SHOW_ALERT, {.title = "报告发送", .content = "报告发送成功", .mark = AlertMark::Done});
    look("done");
    app.facade().send(AlertNfts::SHOW_ALERT,
                      {.type = AlertNfts::TYPE_OK_CANCEL, .title = "退出", .content = "确认退出程序吗？"});
    look("question");
    app.cancelAlert();
    // The lock comes last because it swallows every tap after it.
    app.facade().send(LoadingNfts::TYPE_LOCK_SCREEN);
    look("lock");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShellLook, testing::Values(DESKTOP, TABLET, IPAD),
                         [](const auto& test) { return test.param.label().toStdString(); });

}
}
