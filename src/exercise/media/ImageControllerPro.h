#pragma once

#include "exercise/ExerciseConstants.h"
#include "exercise/media/item/ImageController.h"

namespace oru::exercise {

/// Fits the top left 200 by 200 of a picture into a holder of the skin.
class ImageControllerPro final : public item::ImageController {
public:
    explicit ImageControllerPro(std::shared_ptr<Container> view)
        : item::ImageController(std::move(view), QRectF(0, 0, ResourceImgSize::WIDTH, ResourceImgSize::HEIGHT))
    {}
};

}
