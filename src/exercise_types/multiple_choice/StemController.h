#pragma once

#include "exercise/media/ImageControllerPro.h"
#include "exercise/media/item/SoundController.h"
#include "exercise/media/item/TextController.h"

#include <QJsonObject>

namespace oru::exercise_types::multiple_choice {

/// The question's text, picture and sound, as far as the page has a place for each.
class StemController {
public:
    explicit StemController(const Container& view);

    /// What the question lacks is emptied, and the sound button hidden.
    void initialize(const QJsonObject& question);
    void startPlay();
    void destroy();

private:
    std::optional<exercise::item::TextController> _text;
    std::optional<exercise::ImageControllerPro> _image;
    std::optional<exercise::item::SoundController> _sound;
};

}
