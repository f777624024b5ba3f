#pragma once

#include "runtime/display/Stage.h"
#include "runtime/text/TextFormat.h"

namespace oru::inline runtime {

class Editor;

/// Number is for mobile numbers, which are digits only, and Phone for any other, like "021-5555 0123".
enum class SoftKeyboardType { Default, Number, Email, Contact, Url, Punctuation, Phone };
enum class ReturnKeyLabel { Default, Done, Go, Next, Search };
enum class AutoCapitalize { None, Word, Sentence, All };

struct InputSettings {
    /// Its font, size, colour, posture, weight and alignment count.
    TextFormat format;
    AutoCapitalize autoCapitalize = AutoCapitalize::None;
    bool autoCorrect = false;
    QString locale = "en_US";
    /// In UTF-16 code units; 0 for no limit.
    int maxChars = 0;
    /// The characters allowed, like "0-9a-f"; a leading "^" names the forbidden ones instead.
    std::optional<QString> restrict;
    ReturnKeyLabel returnKeyLabel = ReturnKeyLabel::Default;
    SoftKeyboardType softKeyboardType = SoftKeyboardType::Default;
    bool displayAsPassword = false;
    /// Shown while the input is empty, so that an input that has the focus still says what it asks for.
    QString prompt;
    QColor promptColor = Qt::gray;
};

/// The platform's text input, floating over the stage outside the display tree. Besides the events named here it
/// dispatches Event::CHANGE and the KeyboardEvents. It loses the focus at a press anywhere else.
class NativeTextInput final : public EventDispatcher {
public:
    static constexpr EventType FOCUS_IN = "focusIn";
    static constexpr EventType FOCUS_OUT = "focusOut";
    static constexpr EventType SOFT_KEYBOARD_ACTIVATING = "softKeyboardActivating";
    static constexpr EventType SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr EventType SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    explicit NativeTextInput(bool multiline = false);
    ~NativeTextInput() override;

    /// The input that has the keyboard focus, or null.
    static NativeTextInput* focused();

    /// Without what an input method is still composing; releaseFocus commits that.
    QString text() const;
    void setText(const QString& text);
    const InputSettings& settings() const { return _settings; }
    void setSettings(const InputSettings& settings);

    /// In stage coordinates.
    QRectF viewport() const { return _viewport; }
    void setViewport(const QRectF& viewport);
    Stage* stage() const { return _stage.get(); }
    /// Puts the input over a stage, or with null takes it off.
    void setStage(Stage* stage);
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// Takes the focus and opens the soft keyboard, when the input is on a stage and visible.
    void assignFocus();
    /// Commits what is being composed, gives the focus up and closes the soft keyboard.
    void releaseFocus();

    int selectionAnchorIndex() const;
    int selectionActiveIndex() const;
    void selectRange(int anchor, int active);

private:
    bool _multiline;
    QString _textOffStage;
    InputSettings _settings;
    QRectF _viewport;
    bool _visible = true;
    Weak<Stage> _stage;
    std::unique_ptr<Editor> _editor;
};

}
