/*
 * Shows the text in a drawn field while idle and swaps in the platform's input while the user
 * edits. A click, edit() or a request left waiting for the stage leads to openEdit, which takes
 * _field off the display tree and lays _input over the same place. closeEdit reads what was typed
 * back into _text and restores the field; completeEdit does this for a finished edit and announces
 * a changed text. Restyling setters store a value and call redraw, which does nothing off the
 * stage, so joining the stage draws whatever has accumulated.
 */
#include "touch/viewcomponents/NativeText.h"

#include "runtime/events/MouseEvent.h"
#include "runtime/log/Logger.h"
#include "util/StringUtils.h"

#include <cmath>

namespace oru::touch {
namespace {

constexpr Logger logger("NativeText");
constexpr QRgb PROMPT_COLOR = 0xBEBEBE;
constexpr double SPARE_HEIGHT = 10;

constexpr EventType INPUT_EVENTS[] = {
    Event::CHANGE,
    NativeTextInput::FOCUS_IN,
    NativeTextInput::FOCUS_OUT,
    KeyboardEvent::KEY_DOWN,
    KeyboardEvent::KEY_UP,
    NativeTextInput::SOFT_KEYBOARD_ACTIVATING,
    NativeTextInput::SOFT_KEYBOARD_ACTIVATE,
    NativeTextInput::SOFT_KEYBOARD_DEACTIVATE,
};

// One scale for all controls. It affects only the size handed to the input in updateInput; the
// drawn field keeps the plain size.
double fontSizeScale = 1;

// Adding and removing a listener both ask this, so a listener is sought on the same dispatcher
// that received it.
bool comesFromInput(EventType type)
{
    return std::ranges::count(INPUT_EVENTS, type) > 0;
}

double lineHeightOf(const TextFormat& format)
{
    const auto sample = std::make_shared<TextField>();
    sample->setDefaultTextFormat(format);
    sample->setText("QQQ");
    return sample->lineMetrics(0).ascent + sample->lineMetrics(0).descent;
}

}

NativeText::NativeText(int numberOfLines, bool trimWhiteSpaceForNonPassword)
    : _numberOfLines(numberOfLines), _trims(trimWhiteSpaceForNonPassword),
      _input(std::make_shared<NativeTextInput>(numberOfLines > 1))
{
    setMouseChildren(false);
    // Until it is first drawn, the field must not enlarge the screen that holds it.
    _field->setHeight(0);
    _field->setMultiline(numberOfLines > 1);
    _field->setWordWrap(numberOfLines > 1);
    addChild(_field);

    Container::addEventListener(Event::ADDED_TO_STAGE, {this, [this] {
                                                            // Order matters: openEdit refuses while _isEditable
                                                            // is false, and the exchange clears a waiting
                                                            // request before serving it, so it opens one edit
                                                            // only.
                                                            _isEditable = true;
                                                            redraw();
                                                            if (std::exchange(_editsOnStage, false))
                                                                edit();
                                                        }});
    Container::addEventListener(MouseEvent::CLICK, {this, &NativeText::openEdit});
    // The priority lets other listeners read the finished text.
    _input->addEventListener(NativeTextInput::FOCUS_OUT, {this, &NativeText::completeEdit}, {.priority = 1});
    _input->addEventListener(NativeTextInput::SOFT_KEYBOARD_DEACTIVATE, {this, &NativeText::completeEdit});
    _input->addEventListener(KeyboardEvent::KEY_DOWN, {this, &NativeText::handleKey}, {.priority = 1});
}

NativeText::~NativeText()
{
    // Cleared first, so that a focus-out raised by taking the input off the stage finds no edit to
    // complete in a half-destroyed control.
    _isEditing = false;
    _input->setStage(nullptr);
}

std::shared_ptr<NativeText> NativeText::copyFromTextField(const TextField& field)
{
    auto control = std::make_shared<NativeText>();
    control->setTextFormat(field.defaultTextFormat());
    control->setPos(field.pos());
    control->setWidth(field.width());
    control->setText(field.text());
    return control;
}

void NativeText::setFontSizeScale(double scale)
{
    fontSizeScale = scale;
}

void NativeText::addEventListener(EventType type, const Listener& listener, ListenerOptions options)
{
    if (comesFromInput(type))
        _input->addEventListener(type, listener, options);
    else
        Container::addEventListener(type, listener, options);
}

void NativeText::removeEventListener(EventType type, const Listener& listener, bool useCapture)
{
    if (comesFromInput(type))
        _input->removeEventListener(type, listener, useCapture);
    else
        Container::removeEventListener(type, listener, useCapture);
}

void NativeText::setText(const QString& text)
{
    // An open edit shows the new text too. _textAtStart stays, so the end of the edit still
    // compares with the text it began with.
    _input->setText(text);
    restyle(_text, text);
}

TextFormat NativeText::promptTextFormat() const
{
    // Without a prompt format of its own the prompt follows the text: a bold format of size 20
    // gives an upright, regular prompt of size 20 in PROMPT_COLOR.
    TextFormat derived = _format;
    derived.color = rgb(PROMPT_COLOR);
    derived.bold = derived.italic = false;
    return _promptFormat.value_or(derived);
}

void NativeText::setEditable(bool editable)
{
    _isEditable = editable;
    // Turning editing off also withdraws an edit that waits for the stage; turning it on never
    // creates one.
    _editsOnStage = _editsOnStage && editable;
    if (!editable && _isEditing)
        closeEdit();
}

void NativeText::edit()
{
    // Off the stage this leaves a request and openEdit returns at once. If an edit is already
    // open, only the selection is renewed.
    _editsOnStage = !stage();
    openEdit();
    if (_isEditing)
        _input->selectRange(0, int(_input->text().size()));
}

void NativeText::setWidth(double width)
{
    _field->setWidth(width);
    restyle(_width, width);
}

void NativeText::setPos(QPointF pos)
{
    Container::setPos(pos);
    redraw();
}

void NativeText::setVisible(bool visible)
{
    Container::setVisible(visible);
    redraw();
}

void NativeText::setTextFormat(const TextFormat& format)
{
    // The exchange stores the new format and yields the old one, so setting an equal format sends
    // no event.
    if (std::exchange(_format, format) != format)
        dispatchEvent(Event(TEXT_FORMAT_CHANGED));
}

void NativeText::redraw()
{
    if (!stage())
        return;
    const double line = lineHeightOf(_format);
    const double border = _borderThickness;
    // With a line height of 18, one line and a border of 2, this gives 18 + 4 + 10 = 32.
    _height = line * _numberOfLines + 2 * border + SPARE_HEIGHT;
    if (border > 0) {
        graphics().clear();
        graphics().strokeRect({0, 0, _width - border, _height}, {rgb(_borderColor), border}, _borderCornerSize / 2.0);
    }

    // An empty text shows the prompt, unmasked even in a password field so that it can be read.
    const bool prompts = _text.isEmpty();
    _field->setDefaultTextFormat(prompts ? promptTextFormat() : _format);
    _field->setDisplayAsPassword(_settings.displayAsPassword && !prompts);
    _field->setText(prompts ? _prompt : _text);
    _field->setPos({border, border});
    // Adding 0.5 before the floor rounds to the nearest whole number: a width of 200 with a border
    // of 3 gives 192.5, hence 193.
    _field->setWidth(std::floor(_width - 2.5 * border + 0.5));
    _field->setHeight(std::floor((2 * line - _format.size) * _numberOfLines + 0.5) + SPARE_HEIGHT);
    updateInput();
}

void NativeText::updateInput()
{
    _settings.format = _format;
    // Scaled from _format each time, so repeated calls do not compound. The fraction is dropped:
    // 15 at a scale of 1.5 becomes 22.
    _settings.format.size = int(_format.size * fontSizeScale);
    _settings.prompt = _prompt;
    _settings.promptColor = promptTextFormat().color;
    _input->setSettings(_settings);
}

void NativeText::openEdit()
{
    if (!_isEditable || _isEditing || !stage())
        return;
    logger.debug("active edit");
    _isEditing = true;
    _textAtStart = _text;

    // Taken while the field is still in the tree, since its place on the stage depends on its
    // parents. Only the left and top edges move in: x 100 and width 200 with a border of 2 become
    // 102 and 198.
    const QRectF viewport = _field->stageBounds().adjusted(_borderThickness, _borderThickness, 0, 0);
    removeChild(*_field);
    _input->setViewport(viewport);
    logger.debug("viewport x:{0},y:{1},width:{2},height:{3}", viewport.x(), viewport.y(), viewport.width(),
                 viewport.height());
    logger.debug("native textsize x:{0},y:{1},width:{2},height:{3}", x(), y(), width(), height());
    updateInput();
    _input->setText(_text == _prompt ? QString() : _text);
    _input->setStage(stage());
    _input->setVisible(true);
    _input->assignFocus();
}

void NativeText::closeEdit()
{
    const auto alive = keepAlive();
    // Must precede hiding the input: a focus-out raised there calls completeEdit, which would
    // otherwise close the same edit again.
    _isEditing = false;
    // Hide first: giving the focus up commits what an input method is still composing.
    _input->setVisible(false);
    const bool isPassword = _settings.displayAsPassword;
    // Passwords are kept exactly as typed, since a space at either end may belong to them.
    _text = _trims && !isPassword ? StringUtils::trim(_input->text()) : _input->text();
    // Not the text: it is a child's or a parent's name, phone or e-mail.
    logger.debug("inactive edit");
    addChild(_field);
    redraw();
}

void NativeText::completeEdit()
{
    // Losing the focus, the soft keyboard's closing and a key can all report the end of one edit;
    // only the first gets past here.
    if (!_isEditing)
        return;
    closeEdit();
    if (_text != _textAtStart)
        dispatchEvent(NativeTextEvent(NativeTextEvent::CHANGE_COMPLETED));
}

void NativeText::handleKey(const KeyboardEvent& event)
{
    if (event.key != Key::Enter && event.key != Key::Next)
        return;
    // Read before completeEdit clears _isEditing. The name holds only once the texts are compared
    // below, so one key press sends at most one of the two events.
    const bool isEnteredUnchanged = event.key == Key::Enter && _isEditing;
    completeEdit();
    if (isEnteredUnchanged && _text == _textAtStart)
        dispatchEvent(NativeTextEvent(NativeTextEvent::ENTERED_UNCHANGED));
}

}
