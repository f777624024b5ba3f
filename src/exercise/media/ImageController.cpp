/*
 * Starts a picture load for an address and turns the loader's outcome into events: one once the
 * load is requested, then one for success or failure. A loaded picture is clipped and set to a
 * fixed thumbnail size and place. The listeners stay in place between loads until destroy() clears
 * them.
 */
#include "exercise/media/ImageController.h"

#include "exercise/ExerciseConstants.h"
#include "exercise/media/TestElementEvent.h"
#include "runtime/events/ErrorEvent.h"

namespace oru::exercise {
namespace {

constexpr double THUMBNAIL_SIZE = 96;
constexpr QPointF THUMBNAIL_POS(2, 2);

}

void ImageController::initialize(const QString& url)
{
    // The address alone is not enough: without content the same address is loaded again.
    if (_loader.content() && url == _loader.url())
        return;
    resetViewPosition();
    // Listening starts before load(), so that an outcome reported during that call is still heard.
    _listeners.addEventListener(_loader, Event::COMPLETE, {this, &ImageController::onComplete});
    _listeners.addEventListener(_loader, ErrorEvent::IO_ERROR, {this, &ImageController::onError});
    _listeners.addEventListener(_loader, ErrorEvent::SECURITY_ERROR, {this, &ImageController::onError});
    _loader.load(url);
    dispatchEvent(TestElementEvent(TestElementEvent::LOAD_IMAGE_START));
}

void ImageController::destroy()
{
    _listeners.clear();
    _loader.unload();
}

void ImageController::resetViewPosition()
{
    // The shift is half the scaled size: a width of 100 at a scale of 0.5 adds 100 * 0.5 / 2 = 25
    // to x.
    _loader.setPos(_loader.pos() +
                   QPointF(_loader.width() * _loader.scaleX(), _loader.height() * _loader.scaleY()) / 2);
}

void ImageController::setViewDimenssionPosition()
{
    _loader.setClipRect(QRectF(0, 0, ResourceImgSize::WIDTH, ResourceImgSize::HEIGHT));
    _loader.setWidth(THUMBNAIL_SIZE);
    _loader.setHeight(THUMBNAIL_SIZE);
    _loader.setPos(THUMBNAIL_POS);
}

void ImageController::onComplete()
{
    // Listeners are told first, so their handlers run before the picture is clipped and sized.
    dispatchEvent(TestElementEvent(TestElementEvent::LOAD_IMAGE_COMPLETE));
    setViewDimenssionPosition();
}

void ImageController::onError()
{
    dispatchEvent(TestElementEvent(TestElementEvent::LOAD_IMAGE_ERROR));
}

}
