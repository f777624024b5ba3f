/*
 * Fills the question area for one question at a time, using those of the text, picture and sound
 * parts that the page has. A missing part stays an empty optional and is skipped throughout.
 */
#include "exercise_types/multiple_choice/StemController.h"

#include "exercise/PackValues.h"

#include <QRegularExpression>

namespace oru::exercise_types::multiple_choice {
namespace {

// "I ___him" becomes "I ___ him", which gives word wrap a place to break after the gap. A run of
// underscores counts as one gap.
QString formatUnderLine(QString text)
{
    static const QRegularExpression gap("(_+)");
    return text.replace(gap, "\\1 ");
}

// The reset after destroy makes a second destroy, or a late startPlay, do nothing for this part.
void discard(auto& part)
{
    if (part)
        part->destroy();
    part.reset();
}

}

StemController::StemController(const Container& view)
{
    if (const auto field = view.findChild<TextField>("text")) {
        field->setWordWrap(true);
        field->setText({});
        _text.emplace(field, true);
    }
    if (const auto holder = view.findChild<Container>("img"))
        _image.emplace(holder);
    if (const auto button = view.findChild<Container>("recording"))
        _sound.emplace(button);
}

void StemController::initialize(const QJsonObject& question)
{
    // Each part is set, empty or not, so that none goes on showing the previous question's.
    if (_text)
        _text->initialize(formatUnderLine(exercise::asText(question["text"])));
    if (_image)
        _image->initialize(exercise::asText(question["image"]));
    if (_sound) {
        const QString sound = exercise::asText(question["sound"]);
        _sound->initialize(sound);
        _sound->setVisible(!sound.isEmpty());
    }
}

void StemController::startPlay()
{
    if (_sound)
        _sound->playSound();
}

void StemController::destroy()
{
    discard(_text);
    discard(_image);
    discard(_sound);
}

}
