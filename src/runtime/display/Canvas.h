#pragma once

#include <QRectF>
#include <QTransform>

class QPainter;

namespace oru::inline runtime {

/// Where a node paints: a painter, and what the node's ancestors have made of its coordinates and opacity.
struct Canvas {
    QPainter& painter;
    /// From the node's coordinates to device pixels.
    QTransform toDevice;
    /// The device pixels that can still be seen.
    QRectF view;
    double opacity = 1;

    /// Readies the painter for drawing in the node's coordinates.
    QPainter& inLocal() const;
    /// Readies the painter for drawing in device pixels.
    QPainter& inPixels() const;
    /// The whole pixels on which a rectangle of the node lands. The size does not depend on the place.
    QRect pixelsOf(const QRectF& rect) const;
    /// True when the node is neither turned nor mirrored.
    bool isUpright() const;
};

}
