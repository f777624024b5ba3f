#pragma once

#include "exercise/media/ImageController.h"

namespace oru::exercise_types {

/// Shows a picture at its natural size, where its loader stands.
class SentenceReorderingImageController final : public exercise::ImageController {
public:
    using ImageController::ImageController;

private:
    void resetViewPosition() override {}
    void setViewDimenssionPosition() override {}
};

}
