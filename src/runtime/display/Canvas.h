#pragma once

#include <QRectF>
#include <QRegion>
#include <QTransform>

class QColor;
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
    /// Device pixels that something painted later covers with opaque pixels, so what lies under them need not be
    /// painted: a panel over a screen costs its own pixels and not those of the screen too.
    QRegion hidden;

    /// Readies the painter for drawing in the node's coordinates.
    QPainter& inLocal() const;
    /// Readies the painter for drawing in device pixels.
    QPainter& inPixels() const;
    /// The whole pixels on which a rectangle of the node lands. The size does not depend on the place.
    QRect pixelsOf(const QRectF& rect) const;
    /// True when the node is neither turned nor mirrored.
    bool isUpright() const;
    /// The parts of a rectangle of device pixels that are not hidden.
    QRegion unhiddenParts(const QRect& pixels) const;
    /// Fills the parts of a rectangle of device pixels that are not hidden.
    void fillUnhidden(const QRect& pixels, const QColor& color) const;
    /// Whether all that is painted within a rectangle of device pixels, smoothed edges included, is hidden.
    bool hides(const QRectF& pixels) const;
};

}
