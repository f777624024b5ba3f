#include "runtime/display/Canvas.h"

#include <QPainter>

namespace oru::inline runtime {

QPainter& Canvas::inLocal() const
{
    inPixels().setTransform(toDevice, true);
    return painter;
}

QPainter& Canvas::inPixels() const
{
    const double pixel = 1 / painter.device()->devicePixelRatio();
    painter.setTransform(QTransform::fromScale(pixel, pixel));
    painter.setOpacity(opacity);
    return painter;
}

QRect Canvas::pixelsOf(const QRectF& rect) const
{
    const QRectF exact = toDevice.mapRect(rect);
    return {exact.topLeft().toPoint(), exact.size().toSize().expandedTo({1, 1})};
}

bool Canvas::isUpright() const
{
    return !toDevice.isRotating() && toDevice.m11() > 0 && toDevice.m22() > 0;
}

}
