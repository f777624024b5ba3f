/*
 * Scales a picture along its longer side to the holder's size at scale 1, then gives the holder
 * back the width and height it had. Those are measured at the start of each load and put back both
 * at once and on completion.
 */
#include "exercise/media/item/ImageController.h"

namespace oru::exercise::item {

ImageController::ImageController(std::shared_ptr<Container> view, std::optional<QRectF> window)
    : _view(std::move(view)), _window(window)
{
    _view->addChild(_loader);
    _loader->addEventListener(Event::COMPLETE, {this, &ImageController::onComplete});
}

void ImageController::initialize(const QString& url)
{
    if (_loader->content() && url == _loader->url())
        return;
    // The loader is a child of the holder, so the size is taken before unload() empties it.
    _holderSize = {_view->width(), _view->height()};
    _loader->unload();
    _loader->setClipRect(std::nullopt);
    _loader->setScale(1);
    _loader->setPos({});
    // Now too, or a picture that never arrives would leave the holder shrunk for all that follow.
    restoreHolderSize();
    if (!url.isEmpty())
        _loader->load(url);
}

void ImageController::destroy()
{
    _loader->unload();
    _loader->removeFromParent();
}

void ImageController::onComplete()
{
    _view->setScale(1);
    _loader->setClipRect(_window);
    const QSizeF picture = _loader->localBounds().size();
    // Keeps the divisions below away from a zero width or height.
    if (!picture.isEmpty()) {
        const bool isWide = picture.width() > picture.height();
        // In a holder of 100 by 100, a picture of 400 by 200 gets the scale 100 / 400 = 0.25 and
        // shows as 100 by 50.
        _loader->setScale(isWide ? _view->width() / picture.width() : _view->height() / picture.height());
        _loader->setPos({std::abs(_loader->width() - _loader->height()), 0});
    }
    restoreHolderSize();
}

void ImageController::restoreHolderSize()
{
    // One side at zero is enough to count as empty; the holder then keeps the scale it has.
    if (_holderSize.isEmpty())
        return;
    _view->setWidth(_holderSize.width());
    _view->setHeight(_holderSize.height());
}

}
