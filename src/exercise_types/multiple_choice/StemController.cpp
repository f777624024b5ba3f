#include "exercise_types/multiple_choice/StemController.h"

#include "exercise/PackValues.h"

#include <QRegularExpression>

namespace oru::exercise_types::multiple_choice {
namespace {

QString formatUnderLine(QString text)
{
    static const QRegularExpression gap("(_+)");
    return text.replace(gap, "\\1 ");
}

void fill(auto& part, const QString& content)
{
    if (part && !content.isEmpty())
        part->initialize(content);
}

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
    fill(_text, formatUnderLine(exercise::asText(question["text"])));
    fill(_image, exercise::asText(question["image"]));
    fill(_sound, exercise::asText(question["sound"]));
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
