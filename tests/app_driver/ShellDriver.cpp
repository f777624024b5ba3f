#include "app_driver/ShellDriver.h"

#include "runtime/text/TextField.h"
#include "touch/viewcomponents/NativeText.h"

namespace oru::test {

namespace {
constexpr auto ROW_LABELS = "selectPanel/selectlistitem/label";
}

ShellDriver::Form ShellDriver::schoolForm()
{
    return {{"school_name", "阳光少儿英语学校"},
            {"school_address", "上海市徐汇区幸福路88号"},
            {"school_phone", "021-55550123"}};
}

ShellDriver::Form ShellDriver::teacherForm(const QString& name, const QString& email, const QString& code)
{
    return {{"teacher_name", name},
            {"email", email},
            {"phone", "13800138000"},
            {"security_code", code},
            {"security_code_again", code}};
}

void ShellDriver::go(const Place& place)
{
    tap(place);
    wait(800ms);
}

void ShellDriver::fillForm(const Form& form)
{
    for (const auto& [name, text] : form)
        fill(name, text);
}

core::SchoolVo ShellDriver::longestSchool()
{
    core::SchoolVo school;
    school.name = QString("阳光少儿英语培训学校").repeated(2);
    school.address = QString("上海市徐汇区幸福南路").repeated(5);
    school.phone = "021-55550123-8888888";
    return school;
}

void ShellDriver::submit(const Form& form)
{
    fillForm(form);
    go("finish_btn");
}

void ShellDriver::look(const QString& name)
{
    screenshot(name + '-' + device.label());
    for (const QString& text : shownTexts()) {
        const auto field = std::static_pointer_cast<TextField>(findText(text));
        const std::string where = QString(name + ": " + text).toStdString();
        EXPECT_LE(field->textWidth() + 2 * TextField::GUTTER, field->localBounds().width() + 0.01) << where;
        EXPECT_EQ(field->numVisibleLines(), field->numLines()) << where;
    }
}

QString ShellDriver::textOf(const QString& path) const
{
    if (const auto control = std::dynamic_pointer_cast<touch::NativeText>(find(path)))
        return control->text();
    return find<TextField>(path)->text();
}

void ShellDriver::completeFirstUse()
{
    wait(800ms);
    submit(schoolForm());
    submit(teacherForm());
}

void ShellDriver::openSettings(const QString& entry)
{
    go("settingButtonCover");
    if (!entry.isEmpty())
        go(entry);
}

QString ShellDriver::confirmAlert()
{
    QString text = alertText();
    go("appmediatoralert/ok_btn");
    return text;
}

void ShellDriver::enterCode(const QString& code)
{
    fill("securityCheckBox/code_input", code);
    go("securityCheckBox/ok_btn");
}

QStringList ShellDriver::choices() const
{
    QStringList labels;
    for (const auto& label : findAll(ROW_LABELS))
        labels.append(static_cast<const TextField&>(*label).text());
    return labels;
}

void ShellDriver::pick(const QString& label)
{
    waitFrames(2);
    const QStringList labels = choices();
    const auto found = std::ranges::find_if(labels, [&](const QString& text) { return text.startsWith(label); });
    if (found == labels.end())
        throw Error("the pick list has no row \"" + label + '"');
    const auto row = findAll(ROW_LABELS)[found - labels.begin()];
    const QRectF window = find("selectPanel/bodyContainer")->stageBounds();
    for (int drags = 0; !window.contains(row->stageBounds().center()); ++drags) {
        if (drags == labels.size())
            throw Error("the row \"" + label + "\" does not scroll into sight");
        const double direction = row->stageBounds().y() > window.center().y() ? -1 : 1;
        drag(window.center(), window.center() + QPointF(0, direction * window.height() / 4), 40);
        wait(2s);
    }
    tap(row);
}

}
