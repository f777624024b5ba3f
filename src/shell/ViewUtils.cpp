/*
 * Holds stateless helpers that fetch parts of a skin, fit or replace text fields, and draw dimmed
 * areas. Two of the lookups also put the part in its starting look: a clip goes to frame 1, and a
 * button loses its hover state.
 */
#include "shell/ViewUtils.h"

#include "runtime/skins/ClassSpace.h"
#include "runtime/text/TextFormat.h"

namespace oru::shell {

namespace {
// Lighter than typed text, yet dark enough to read.
constexpr QRgb PROMPT_COLOR = 0x627185;
}

std::shared_ptr<Clip> ViewUtils::createView(const QString& symbol)
{
    return ClassSpace::instance().create<Clip>(symbol);
}

std::shared_ptr<Clip> ViewUtils::getClipById(const Container& container, const QString& name)
{
    auto clip = container.child<Clip>(name);
    toogleClip(*clip, true);
    return clip;
}

std::shared_ptr<Button> ViewUtils::getButtonById(const Container& container, const QString& name)
{
    auto button = container.child<Button>(name);
    disableButtonOverstate(*button);
    return button;
}

std::shared_ptr<Node> ViewUtils::getNewVersionIndicator(const Container& container)
{
    return container.findChild("newVersionIndicator");
}

void ViewUtils::setTextFieldLabel(TextField& field, const QString& label)
{
    const auto neededWidth = [&] { return field.textWidth() + 2 * TextField::GUTTER; };
    field.setText(label);
    if (label.isEmpty())
        return;
    int length = int(label.size());
    // An average taken over the whole label; the return for an empty one keeps this from dividing
    // by zero.
    const double charWidth = neededWidth() / length;
    while (neededWidth() > field.width()) {
        // Cuts by the estimated excess but by at least one character, so the loop ends. Twenty
        // characters needing 200 in a field of 120 give 10 each: the first cut leaves 20 - 8 = 12,
        // and if those with the dots need 132, the next leaves 10.
        length = std::min(length - 1, int(length - (neededWidth() - field.width()) / charWidth));
        if (length < 0)
            return field.setText("");
        // label[length] is the first character cut; if it is the second half of a surrogate pair,
        // the first half must go too.
        if (label[length].isLowSurrogate() && length > 0)
            --length;
        field.setText(label.left(length) + "...");
    }
}

std::shared_ptr<touch::NativeText> ViewUtils::getNativeTextById(Container& container, const QString& name)
{
    const auto field = container.child<TextField>(name);
    auto input = touch::NativeText::copyFromTextField(*field);
    input->setName(name);
    input->setText("");
    input->setPrompt(field->text());
    TextFormat promptFormat = input->promptTextFormat();
    promptFormat.color = rgb(PROMPT_COLOR);
    input->setPromptTextFormat(promptFormat);

    // The control is only as tall as its font, so it is put on the field's line and takes taps on the field's whole
    // box.
    const double spare = field->height() - field->textHeight() - 2 * TextField::GUTTER;
    // With 20 to spare, a middle-aligned field gives an offset of 10: the control sits 10 lower,
    // and its tap area starts at -10, back at the field's top.
    const double offset = field->verticalAlign() == TextField::VerticalAlign::Middle ? std::round(spare / 2) : 0;
    input->setY(field->y() + offset);
    input->graphics().fillRect({0, -offset, field->width(), field->height()}, Qt::transparent);

    container.removeChild(*field);
    container.addChild(input);
    return input;
}

QString ViewUtils::voErrorsToString(const core::ValidationErrors& errors)
{
    QStringList messages;
    for (const auto& error : errors)
        messages.append(error.message);
    return messages.join('\n');
}

void ViewUtils::dim(Container& container, const QRectF& area)
{
    // Without the clear, repeated calls would stack the 0.4 black and darken the area further.
    container.graphics().clear();
    container.graphics().fillRect(area, rgb(0x000000, 0.4));
}

std::shared_ptr<Container> ViewUtils::createNewMask(const QRectF& area)
{
    auto mask = std::make_shared<Container>();
    dim(*mask, area);
    mask->setInputEnabled(false);
    return mask;
}

void ViewUtils::scaleToBound(Node& node, const QRectF& bound)
{
    // A node 200 wide and a bound of 100 give a factor of 0.5; neither side of the node may be
    // zero.
    node.setScale(bound.width() / node.width(), bound.height() / node.height());
}

}
