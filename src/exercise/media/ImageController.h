#pragma once

#include "exercise/Controller.h"
#include "runtime/display/PictureLoader.h"
#include "util/EventListenerManager.h"

namespace oru::exercise {

/// Loads a picture into its view, and reports by TestElementEvents on it.
class ImageController : public Controller, public IInitialize<QString> {
public:
    explicit ImageController(const std::shared_ptr<PictureLoader>& view) : Controller(view), _loader(*view) {}

    void initialize(const QString& url) override;
    void destroy() override;

protected:
    /// Runs before each load.
    virtual void resetViewPosition();
    /// Runs when the picture has loaded.
    virtual void setViewDimenssionPosition();

private:
    void onComplete();
    void onError();

    PictureLoader& _loader;
    EventListenerManager _listeners;
};

}
