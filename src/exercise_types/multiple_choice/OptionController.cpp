/*
 * Drives one option clip that is reused for question after question. Setting it up fills it and
 * starts the listening; the first click ends the listening and sends the verdict upwards as an
 * event. Text and picture are optional parts, present only if the clip has a place for them.
 */
#include "exercise_types/multiple_choice/OptionController.h"

#include "exercise/PackValues.h"
#include "runtime/events/MouseEvent.h"

namespace oru::exercise_types::multiple_choice {
namespace {

using exercise::asText;

constexpr std::pair<EventType, const char*> POINTER_FRAMES[] = {
    {MouseEvent::MOUSE_OVER, "over"}, {MouseEvent::MOUSE_OUT, "normal"}, {MouseEvent::MOUSE_DOWN, "down"}};

// For "the [cat] sat" the brackets vanish and cat is underlined in dark red.
QString formatOptionText(QString text)
{
    return text.replace('[', "<font color='#960C0C'><u>").replace(']', "</u></font>");
}

}

OptionController::OptionController(std::shared_ptr<Clip> view, OptionStyle style)
    : _view(std::move(view)), _style(style)
{
    _view->setMouseChildren(false);
    const auto target = _view->findChild<Container>("target");
    if (const auto field = target ? target->findChild<TextField>("text") : nullptr)
        _text.emplace(field, style.hasCommonSize);
    if (const auto holder = _view->findChild<Container>("img"))
        _image.emplace(holder);
}

int OptionController::initialize(const QJsonObject& component)
{
    // Drops the handlers left from the previous question, which would otherwise pile up.
    disable();
    _isKey = exercise::asFlag(component["is_key"]);
    if (_image)
        _image->initialize(asText(component["image"]));

    _view->gotoAndStop("normal");
    _view->setUseHandCursor(true);
    for (const auto& [type, frame] : POINTER_FRAMES)
        _listeners.addEventListener(_view, type, {this, [this, label = frame] { _view->gotoAndStop(label); }});
    // A click, not a release: a finger that slid here from another option or from the speaker chose nothing.
    _listeners.addEventListener(_view, MouseEvent::CLICK, {this, &OptionController::answer});

    const QString text = asText(component["text"]);
    return _text ? _text->initialize(_style.useUnderLine ? formatOptionText(text) : text) : 0;
}

void OptionController::clear()
{
    // Setting up empties the contents but also starts listening again, hence the disable after it.
    initialize({});
    disable();
}

void OptionController::fontSizeConsistency(int size)
{
    if (_text)
        _text->fontSizeConsistency(size);
}

// The pointer handlers go too, so a later hover cannot replace the frame that shows the verdict.
void OptionController::disable()
{
    _view->setUseHandCursor(false);
    _listeners.clear();
}

void OptionController::showAnswer()
{
    if (_isKey)
        _view->gotoAndPlay("success");
}

void OptionController::destroy()
{
    disable();
    if (_text)
        _text->destroy();
    if (_image)
        _image->destroy();
}

void OptionController::answer()
{
    disable();
    _view->gotoAndPlay(!_style.isShowAnswer ? "down" : _isKey ? "correct" : "wrong");
    // Sent last, because a listener may set this option up for the next question at once, and any
    // step after it would disturb that.
    _view->dispatchEvent(Event(_isKey ? TYPE_CORRECT_EVENT : TYPE_WRONG_EVENT, true));
}

}
