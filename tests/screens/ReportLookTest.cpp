#include "app_driver/ReportsDriver.h"
#include "runtime/text/TextField.h"

namespace oru::test {
namespace {

using namespace core;

struct ReportLook : testing::TestWithParam<Device> {
    /// Saves the screen, on which every text must fit its field.
    void look(const QString& name)
    {
        app.screenshot("reports-" + name + '-' + app.device.label());
        for (const QString& text : app.shownTexts()) {
            const auto field = std::static_pointer_cast<TextField>(app.findText(text));
            const std::string where = QString(name + ": " + text).toStdString();
            EXPECT_LE(field->textWidth() + 2 * TextField::GUTTER, field->localBounds().width() + 0.01) << where;
            EXPECT_EQ(field->numVisibleLines(), field->numLines()) << where;
        }
    }

    ReportsDriver app{GetParam()};
};

TEST_P(ReportLook, TheListTheReportAndTheSendOptionsHoldTheLongestTexts)
{
    const QString name = "欧阳娜娜娜";
    const QString email = "ouyang.nana.womanhood@sunshine-edu.co.cn";
    const QString levelName = "Level5 Advanced Young Explorers";
    const auto school = app.addSchool();
    school->name = QString("阳光少儿英语培训学校").repeated(2);
    school->address = QString("上海市徐汇区幸福南路").repeated(5);
    school->phone = "021-55550123-8888888";
    app.database().save(*school);
    const auto teacher = app.addTeacher("司马相如如");
    const auto heir = app.addTeacher(name);
    heir->email = email;
    app.database().save(*heir);
    for (int count = 0; count < 14; ++count) {
        const auto report = app.addReport(count % 2 ? name : "小明", count % 3 ? teacher : heir);
        report->resultLevelName = levelName;
        report->startLevel = count % 2 ? 4 : 0;
        report->reportTransferTimes = count % 3 ? 0 : 1;
        report->student->email = email;
        report->student->parentName = "诸葛亮亮亮";
        report->resultDesc = "Your English level is average for your age, but you can still do much better. Work "
                             "hard every day to improve your vocabulary, your listening and your speaking!";
        report->emailed = count % 4 == 1;
        app.database().save(*report->student);
        app.database().save(*report);
    }
    app.start();
    app.openReportTab();
    look("list");
    app.openReport(name, app.CODE);
    look("report");
    app.go(app.isShown("reportView/send") ? "reportView/send" : "reportView/reSend");
    look("options");
    app.tapOutside();
    app.go("navibar/backButton");

    const auto fresh = app.freshResult();
    fresh->resultLevelName = levelName;
    fresh->resultDesc = QString("Great work! ").repeated(16).trimmed();
    app.showFreshReport(fresh);
    look("fresh");
}

INSTANTIATE_TEST_SUITE_P(Screens, ReportLook, testing::Values(DESKTOP, TABLET, IPAD),
                         [](const auto& test) { return test.param.label().toStdString(); });

}
}
