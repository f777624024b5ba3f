/*
 * Keeps an input's text, settings and viewport whether or not it is on a stage, and hands them to
 * an Editor that exists only while there is a stage with a surface. The text is read from the
 * editor when there is one and from the stored copy otherwise. One weak reference shared by the
 * inputs names the focused one, so taking the focus first releases it elsewhere.
 */
#include "runtime/text/NativeTextInput.h"

#include "runtime/text/Editor.h"

#include <QWidget>

namespace oru::inline runtime {
namespace {

Weak<NativeTextInput> focusedInput;

}

NativeTextInput::NativeTextInput(bool multiline) : _multiline(multiline) {}

NativeTextInput::~NativeTextInput() = default;

NativeTextInput* NativeTextInput::focused()
{
    return focusedInput.get();
}

QString NativeTextInput::text() const
{
    return _editor ? _editor->text() : _textOffStage;
}

void NativeTextInput::setText(const QString& text)
{
    _textOffStage = text;
    if (_editor)
        _editor->setText(text);
}

void NativeTextInput::setSettings(const InputSettings& settings)
{
    _settings = settings;
    if (_editor)
        _editor->apply();
}

void NativeTextInput::setViewport(const QRectF& viewport)
{
    _viewport = viewport;
    if (_editor)
        _editor->place(_viewport, _visible);
}

void NativeTextInput::setStage(Stage* stage)
{
    // The same stage again changes nothing, unless the editor is missing because the stage had no
    // surface the last time.
    if (stage == _stage.get() && bool(stage) == bool(_editor))
        return;
    const auto alive = keepAlive();
    releaseFocus();
    // Read after releaseFocus has committed a composition and before the editor goes, so that
    // typed text survives the change of stage.
    _textOffStage = text();
    _editor.reset();
    _stage = stage;
    if (!stage || !stage->surface())
        return;
    _editor = std::make_unique<Editor>(*this, *stage->surface(), _multiline);
    // The settings go in first because setText holds the text to them.
    _editor->apply();
    _editor->setText(_textOffStage);
    _editor->place(_viewport, _visible);
}

void NativeTextInput::setVisible(bool visible)
{
    const auto alive = keepAlive();
    if (!visible)
        releaseFocus();
    _visible = visible;
    setViewport(_viewport);
}

void NativeTextInput::assignFocus()
{
    const auto alive = keepAlive();
    if (NativeTextInput* other = focused(); other && other != this)
        other->releaseFocus();
    // The focus is asked for again, since listeners of the other input may have given it away
    // meanwhile. This also ends the call when the input already has it.
    if (!_editor || !_visible || focused())
        return;
    focusedInput = this;
    _editor->takeFocus();
    for (const EventType type : {FOCUS_IN, SOFT_KEYBOARD_ACTIVATING, SOFT_KEYBOARD_ACTIVATE})
        dispatchEvent(Event(type));
}

void NativeTextInput::releaseFocus()
{
    if (focused() != this)
        return;
    const Weak<NativeTextInput> self(this);
    const auto alive = keepAlive();
    // Cleared before the commit and the events, so that a nested releaseFocus returns at once.
    focusedInput = {};
    _editor->commitComposition();
    if (self && _editor)
        _editor->dropFocus();
    for (const EventType type : {FOCUS_OUT, SOFT_KEYBOARD_DEACTIVATE}) {
        if (self)
            dispatchEvent(Event(type));
    }
}

int NativeTextInput::selectionAnchorIndex() const
{
    return _editor ? _editor->selection().first : 0;
}

int NativeTextInput::selectionActiveIndex() const
{
    return _editor ? _editor->selection().second : 0;
}

void NativeTextInput::selectRange(int anchor, int active)
{
    if (_editor)
        _editor->select(anchor, active);
}

}
