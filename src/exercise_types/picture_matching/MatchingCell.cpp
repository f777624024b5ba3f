/*
 * Builds the clip for one side of a matching item and fills it according to its type. The cell
 * looks after its own picture, sound and pointer looks, while its public line fields are left for
 * the controller, which uses them to draw and colour the lines.
 */
#include "exercise_types/picture_matching/MatchingCell.h"

#include "exercise/PackValues.h"
#include "exercise/media/MCMiddlePlacer.h"
#include "exercise/media/TextFit.h"
#include "runtime/display/Button.h"
#include "runtime/display/Shape.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/skins/ClassSpace.h"

namespace oru::exercise_types {
namespace {

using namespace exercise;

/// By type and side.
constexpr const char* SYMBOLS[][2] = {{"PicContainer", "PicContainer1"},
                                      {"SoundChoose", "SoundChoose"},
                                      {"WordContainer", "WordContainer"},
                                      {"TextContainer", "TextContainer"}};

// Releasing the button leads back to "over", since the pointer is still on the picture.
constexpr std::pair<EventType, const char*> PICTURE_LOOKS[] = {{MouseEvent::ROLL_OVER, "over"},
                                                               {MouseEvent::ROLL_OUT, "normal"},
                                                               {MouseEvent::MOUSE_DOWN, "down"},
                                                               {MouseEvent::MOUSE_UP, "over"}};

}

// The clip's symbol is looked up by type and side, so the order of both enums has to match
// SYMBOLS.
MatchingCell::MatchingCell(Type type, const QJsonObject& content, Side row, int item, std::optional<int> colorSlot)
    : myType(type), side(row), cellNum(item), lineColor(colorSlot),
      viewComponent(ClassSpace::instance().create<Clip>(SYMBOLS[type][row]))
{
    viewComponent->setName((side == SIDE_UP ? "up" : "down") + QString::number(cellNum));
    viewComponent->setUseHandCursor(true);
    if (type == TYPE_IMG) {
        setPicture(content["image"].toString());
        return;
    }
    if (type == TYPE_SND)
        _sound.emplace(viewComponent).initialize(content["sound"].toString());
    else
        setText(asText(content["text"]));
    MCMiddlePlacer::place(*viewComponent);
}

void MatchingCell::setPicture(const QString& path)
{
    _picture.emplace(viewComponent->child<Container>("img")).initialize(path);
    viewComponent->setMouseChildren(false);
    // The lambda keeps a reference into PICTURE_LOOKS, which lives as long as the program.
    for (const auto& look : PICTURE_LOOKS)
        _listeners.addEventListener(viewComponent, look.first, {this, [this, &look] { showPicture(look.second); }});
}

// Needs a colour slot, as value() throws without one. Slot 2 shows the button named color2 and
// hides the other buttons.
void MatchingCell::setText(const QString& text)
{
    const auto back = viewComponent->child(QString("color%1").arg(lineColor.value()));
    for (const auto& child : viewComponent->children()) {
        if (dynamic_cast<Button*>(child.get()))
            child->setVisible(child == back);
    }
    const QRectF area = back->boundsIn(*viewComponent);
    // The transparent shape becomes the field's mask, so text cannot show outside the visible
    // button.
    const auto window = std::make_shared<Shape>();
    window->graphics().fillRect(area, Qt::transparent);
    viewComponent->addChild(window);

    const auto field = viewComponent->child<TextField>("textBox");
    field->setText(text);
    // Shrunk before it is centred, because the position depends on the final size: a field of 120
    // by 40 in an area centred on (100, 30) goes to (40, 10).
    shrinkToFit(*field);
    field->setMouseEnabled(false);
    field->setPos(area.center() - QPointF(field->width(), field->height()) / 2);
    field->setMask(window);
}

void MatchingCell::checkStopSound()
{
    if (_sound)
        _sound->stopSound();
}

void MatchingCell::showPicture(const QString& label)
{
    if (_picture)
        viewComponent->gotoAndStop(label);
}

void MatchingCell::destroy()
{
    _listeners.clear();
    if (_picture)
        _picture->destroy();
    if (_sound)
        _sound->destroy();
}

}
