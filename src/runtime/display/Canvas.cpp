/*
 * Readies the painter for a node's coordinates or for device pixels, and works out which of those
 * pixels still need painting.
 */
#include "runtime/display/Canvas.h"

#include <QPainter>

namespace oru::inline runtime {

QPainter& Canvas::inLocal() const
{
    // The node's transform applies before the one set by inPixels(): at a pixel ratio of 2 and a
    // node scale of 3, x = 10 becomes device pixel 30, which is 15 in painter units.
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
    // Rounding the edges instead would make the size flicker as a node moves: a width of 10.4
    // would span 11 pixels from 0.3 but 10 from 0.7. Here it is 10 at both.
    return {exact.topLeft().toPoint(), exact.size().toSize().expandedTo({1, 1})};
}

QRegion Canvas::unhiddenParts(const QRect& pixels) const
{
    // Kept within the view: a smoothed fill that reaches past the device's edge leaves its last pixels short of opaque.
    const QRect seen = pixels & view.toAlignedRect();
    return hidden.intersects(seen) ? QRegion(seen).subtracted(hidden) : QRegion(seen);
}

void Canvas::fillUnhidden(const QRect& pixels, const QColor& color) const
{
    QPainter& device = inPixels();
    for (const QRect& part : unhiddenParts(pixels))
        device.fillRect(part, color);
}

bool Canvas::hides(const QRectF& pixels) const
{
    if (hidden.isEmpty())
        return false;
    // Smoothed edges reach into the pixels around.
    const QRect painted = (pixels.adjusted(-1, -1, 1, 1) & view).toAlignedRect();
    return hidden.boundingRect().contains(painted) && QRegion(painted).subtracted(hidden).isEmpty();
}

bool Canvas::isUpright() const
{
    // A half turn has no rotation terms and shows just in its negative scales.
    return !toDevice.isRotating() && toDevice.m11() > 0 && toDevice.m22() > 0;
}

}
