/*
 * Walks the panel, forms, alerts and pick lists by naming controls with a path, tapping them and
 * letting time pass. Steps that move a page go through go(), so the next step finds the new page
 * at rest. The legibility checks work on pixels: look() and groundOf() take one picture of the
 * screen with a text and one without it, and groundBehind() compares the two. What it finds is the
 * ground against which look() measures the contrast of the text.
 */
#include "app_driver/ShellDriver.h"

#include "runtime/text/TextField.h"
#include "touch/viewcomponents/NativeText.h"

#include <QHash>

#include <cmath>
#include <optional>

namespace oru::test {

namespace {
// Shared by choices() and pick(), so that an index into the labels of the one is also an index
// into the nodes of the other.
constexpr auto ROW_LABELS = "selectPanel/selectlistitem/label";

// Each sRGB channel is made linear before it is weighted; black gives 0 and white gives 1.
double luminance(QColor color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The order of the colours does not matter. Equal colours give 1, and black on white gives 1.05 /
// 0.05 = 21.
double contrast(QColor a, QColor b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// What lies behind a text, from two pictures of the screen: with the text and without it. Nothing when the text is
/// see-through (a switched-off button), covered, or dimmed by what lies over it.
std::optional<QColor> groundBehind(const QImage& with, const QImage& without, const TextField& field)
{
    // The parents count too: a see-through one fades the text, and its ink would no longer show in
    // the colour of its format.
    for (const Node* node = &field; node; node = node->parent()) {
        if (node->alpha() < 1)
            return std::nullopt;
    }
    const QColor ink(field.textFormat().color);
    // The three channel differences may add up to 6, such as 2 in each.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 6;
    };
    const double ratio = with.devicePixelRatio();
    const QRectF bounds = field.stageBounds();
    // Stage units become picture pixels, rounded outwards. The cut with the picture's own
    // rectangle keeps pixel() within range for a text that is partly off the screen.
    const QRect box = QRectF(bounds.topLeft() * ratio, bounds.size() * ratio).toAlignedRect() & with.rect();
    QHash<QRgb, int> behind;
    bool inked = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb shown = with.pixel(x, y);
            // A pixel that is the same in both pictures was not touched by the text. A covered
            // text changes none, so it ends without ink.
            if (shown == without.pixel(x, y))
                continue;
            ++behind[without.pixel(x, y)];
            inked = inked || near(QColor(shown), ink);
        }
    }
    if (!inked)
        return std::nullopt;
    QRgb ground = 0;
    int most = 0;
    for (auto it = behind.cbegin(); it != behind.cend(); ++it) {
        // The blurred edges of letters lie on the same ground as their cores, so the commonest
        // colour wins over stray ones from a picture or a gradient.
        if (it.value() > most)
            std::tie(ground, most) = std::pair(it.key(), it.value());
    }
    return QColor(ground);
}

/// Large text, of 18 points or of 14 points in bold (24 and 18.67 pixels), is read at a lower contrast.
double leastContrastOf(const TextFormat& format)
{
    constexpr double LARGE = 24;
    constexpr double LARGE_BOLD = 18.67;
    // A bold text of size 20 needs 3, a plain one of the same size 4.5.
    return format.size >= LARGE || (format.bold && format.size >= LARGE_BOLD) ? 3 : 4.5;
}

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

// The name has 20 characters, the address 50 and the phone 20, the most that SchoolVo accepts.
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
    const QImage screen = grab();
    for (const QString& text : shownTexts()) {
        const auto field = std::static_pointer_cast<TextField>(findText(text));
        const std::string where = QString(name + ": " + text).toStdString();
        // The gutter is counted on both sides, and the 0.01 allows for rounding.
        EXPECT_LE(field->textWidth() + 2 * TextField::GUTTER, field->localBounds().width() + 0.01) << where;
        EXPECT_EQ(field->numVisibleLines(), field->numLines()) << where;
        // The text is hidden for one picture only and shown again at once, so the first picture
        // stays a fair match for the texts that follow.
        field->setVisible(false);
        const QImage without = grab();
        field->setVisible(true);
        // Without a ground there is nothing to measure, and the contrast of this text goes
        // unchecked.
        if (const auto ground = groundBehind(screen, without, *field)) {
            EXPECT_GE(contrast(field->textFormat().color, *ground), leastContrastOf(field->textFormat())) << where;
        }
    }
}

std::optional<QColor> ShellDriver::groundOf(const QString& text)
{
    const auto field = std::static_pointer_cast<TextField>(findText(text));
    if (!field)
        throw Error("no text \"" + text + "\" is shown");
    const QImage screen = grab();
    field->setVisible(false);
    const QImage without = grab();
    field->setVisible(true);
    return groundBehind(screen, without, *field);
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
    // Read before the tap, while the alert is still up.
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
    // The first label that begins so wins: "1" would also pick a row "10" that stands above it.
    const auto found = std::ranges::find_if(labels, [&](const QString& text) { return text.startsWith(label); });
    if (found == labels.end())
        throw Error("the pick list has no row \"" + label + '"');
    const auto row = findAll(ROW_LABELS)[found - labels.begin()];
    const QRectF window = find("selectPanel/bodyContainer")->stageBounds();
    // The middle of the row must lie within the list's window. As many drags as there are rows are
    // tried before giving up, so a row that never comes into sight cannot hang the test.
    for (int drags = 0; !window.contains(row->stageBounds().center()); ++drags) {
        if (drags == labels.size())
            throw Error("the row \"" + label + "\" does not scroll into sight");
        // A row below the middle is reached by dragging up, by a quarter of the window each time.
        const double direction = row->stageBounds().y() > window.center().y() ? -1 : 1;
        drag(window.center(), window.center() + QPointF(0, direction * window.height() / 4), 40);
        wait(2s);
    }
    tap(row);
}

}
