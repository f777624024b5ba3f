#pragma once

#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/NativeTextInput.h"
#include "runtime/text/TextField.h"
#include "touch/viewcomponents/NativeTextEvent.h"

namespace oru::touch {

enum class FontPosture { Normal, Italic };
enum class FontWeight { Normal, Bold };

/// The text-entry control: it draws its text or a prompt, and a tap opens the platform's text input over it.
class NativeText : public Container {
public:
    static constexpr EventType TEXT_FORMAT_CHANGED = "textFormatChanged";

    explicit NativeText(int numberOfLines = 1, bool trimWhiteSpaceForNonPassword = true);
    ~NativeText() override;

    /// A control with the field's format, place, width and text. The caller puts it on the display tree.
    static std::shared_ptr<NativeText> copyFromTextField(const TextField& field);
    /// The floating input lies outside the display tree, so it has to be told how the screens are scaled.
    static void setFontSizeScale(double scale);

    /// Listeners for text changes, focus, keys and the soft keyboard go to the floating input.
    void addEventListener(EventType type, const Listener& listener, ListenerOptions options = {}) override;
    void removeEventListener(EventType type, const Listener& listener, bool useCapture = false) override;

    /// What is being typed counts only when the edit has ended.
    const QString& text() const { return _text; }
    void setText(const QString& text);
    void setPrompt(const QString& prompt) { restyle(_prompt, prompt); }
    TextFormat promptTextFormat() const;
    void setPromptTextFormat(const TextFormat& format) { restyle(_promptFormat, format); }
    bool isEditing() const { return _isEditing; }
    /// False ends an open edit silently, keeping what was typed. Joining the stage makes the control editable again.
    void setEditable(bool editable);
    /// Opens an edit as a tap does, with the text selected so that typing replaces it; a control that is not on the
    /// stage yet opens it when it joins.
    void edit();

    double width() const override { return _width; }
    void setWidth(double width) override;
    /// Follows from the font, the number of lines and the border, once the control is on the stage.
    double height() const override { return _height; }
    void setHeight(double) override {}
    void setPos(QPointF pos) override;
    void setVisible(bool visible) override;

    int borderThickness() const { return _borderThickness; }
    void setBorderThickness(int thickness) { restyle(_borderThickness, thickness); }
    QRgb borderColor() const { return _borderColor; }
    void setBorderColor(QRgb color) { restyle(_borderColor, color); }
    int borderCornerSize() const { return _borderCornerSize; }
    void setBorderCornerSize(int size) { restyle(_borderCornerSize, size); }
    void setFontFamily(const QString& family) { restyle(_format.font, family); }
    void setFontSize(int size) { restyle(_format.size, size); }
    void setFontPosture(FontPosture posture) { restyle(_format.italic, posture == FontPosture::Italic); }
    void setFontWeight(FontWeight weight) { restyle(_format.bold, weight == FontWeight::Bold); }
    void setDisplayAsPassword(bool password) { restyle(_settings.displayAsPassword, password); }

    // These count from the next redraw or the next edit.
    void setTextFormat(const TextFormat& format);
    void setColor(const QColor& color) { _format.color = color; }
    void setTextAlign(TextAlign align) { _format.align = align; }
    void setMaxChars(int limit) { _settings.maxChars = limit; }
    void setAutoCapitalize(AutoCapitalize mode) { _settings.autoCapitalize = mode; }
    void setAutoCorrect(bool correct) { _settings.autoCorrect = correct; }
    void setLocale(const QString& locale) { _settings.locale = locale; }
    void setRestrict(const std::optional<QString>& allowed) { _settings.restrict = allowed; }
    void setReturnKeyLabel(ReturnKeyLabel label) { _settings.returnKeyLabel = label; }
    void setSoftKeyboardType(SoftKeyboardType type) { _settings.softKeyboardType = type; }

    int selectionActiveIndex() const { return _input->selectionActiveIndex(); }
    int selectionAnchorIndex() const { return _input->selectionAnchorIndex(); }
    void assignFocus() { _input->assignFocus(); }
    void selectRange(int anchor, int active) { _input->selectRange(anchor, active); }

private:
    template <class Property, class T>
    void restyle(Property& property, const T& value)
    {
        property = value;
        redraw();
    }

    void redraw();
    void updateInput();
    void openEdit();
    void closeEdit();
    void completeEdit();
    void handleKey(const KeyboardEvent& event);

    const int _numberOfLines;
    const bool _trims;
    const std::shared_ptr<NativeTextInput> _input;
    const std::shared_ptr<TextField> _field = std::make_shared<TextField>();
    TextFormat _format{.size = 15};
    std::optional<TextFormat> _promptFormat;
    InputSettings _settings;
    QString _text;
    QString _prompt;
    QString _textAtStart;
    double _width = 0;
    double _height = 0;
    int _borderThickness = 0;
    QRgb _borderColor = 0;
    int _borderCornerSize = 0;
    bool _isEditable = false;
    bool _isEditing = false;
    bool _editsOnStage = false;
};

}
