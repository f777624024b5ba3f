#pragma once

#include "exercise/media/item/ImageController.h"
#include "exercise_types/multiple_choice/TextController.h"
#include "runtime/display/Clip.h"
#include "util/EventListenerManager.h"

#include <QJsonObject>

namespace oru::exercise_types::multiple_choice {

/// How the options of an exercise show their texts and their answers.
struct OptionStyle {
    bool hasCommonSize = false;
    /// Square brackets mark what is underlined.
    bool useUnderLine = false;
    bool isShowAnswer = false;
};

/// One option clip. It takes one tap for each question, and answers with a bubbling event.
class OptionController final : public Object {
public:
    static constexpr EventType TYPE_CORRECT_EVENT = "type_correct_event";
    static constexpr EventType TYPE_WRONG_EVENT = "type_wrong_event";

    OptionController(std::shared_ptr<Clip> view, OptionStyle style);

    /// Gives the font size of the text, or 0 when the clip has no text field.
    int initialize(const QJsonObject& component);
    /// Leaves the clip empty and untappable, for a question that has no use for it.
    void clear();
    void fontSizeConsistency(int size);
    void disable();
    void showAnswer();
    void destroy();

private:
    void answer();

    const std::shared_ptr<Clip> _view;
    const OptionStyle _style;
    std::optional<TextController> _text;
    std::optional<exercise::item::ImageController> _image;
    bool _isKey = false;
    EventListenerManager _listeners;
};

}
