#pragma once

#include "runtime/display/PictureLoader.h"
#include "util/IDestroyable.h"

namespace oru::exercise::item {

/// Fits a picture into a holder of the skin, which keeps its displayed size. The holder's own art is scaled along
/// with the picture, so it should be no more than a transparent square.
class ImageController : public Object, public IDestroyable {
public:
    explicit ImageController(std::shared_ptr<Container> view) : ImageController(std::move(view), std::nullopt) {}

    /// An empty address, or one that fails to load, leaves the holder empty.
    void initialize(const QString& url);
    void destroy() override;

    void setVisible(bool visible) { _view->setVisible(visible); }
    void setMouseEnabled(bool enabled) { _view->setInputEnabled(enabled); }
    const std::shared_ptr<Container>& viewObject() const { return _view; }

protected:
    /// With a window, only that part of each picture is shown.
    ImageController(std::shared_ptr<Container> view, std::optional<QRectF> window);

private:
    void onComplete();
    void restoreHolderSize();

    const std::shared_ptr<Container> _view;
    const std::optional<QRectF> _window;
    const std::shared_ptr<PictureLoader> _loader = std::make_shared<PictureLoader>();
    QSizeF _holderSize;
};

}
