#pragma once

#include "runtime/display/Raster.h"

#include <QColor>

#include <memory>

namespace oru::inline runtime {

/// A rounded rectangle. Its corners and border keep their shape when it is stretched along one side.
struct BoxStyle {
    QColor fill = Qt::transparent;
    /// When valid, the fill fades to this colour at the bottom.
    QColor fillTo;
    QColor stroke;
    double strokeWidth = 1;
    double radius = 0;
};

/// An unchanging picture, vector or raster. Everything that shows it shares its cached bitmaps, which are dropped when
/// nothing on a stage shows it any more: a splash or a closed page gives its memory back.
class Artwork {
public:
    /// Reads an SVG, PNG, JPEG or GIF file's bytes; throws an Error when they are none of these.
    static std::shared_ptr<const Artwork> decode(const QByteArray& bytes);
    static std::shared_ptr<const Artwork> fromImage(const QImage& image);
    static std::shared_ptr<const Artwork> box(QSizeF size, const BoxStyle& style);

    Artwork(QSizeF size, Raster::Drawing drawing) : _bounds({}, size), _drawing(std::move(drawing)) {}

    QRectF bounds() const { return _bounds; }
    void paint(const Canvas& canvas) const { _raster.paint(canvas, _bounds, _drawing); }
    QRect opaquePixels(const Canvas& canvas) const { return _raster.opaquePixels(canvas, _bounds); }

    /// Told by each node that shows the artwork on a stage as it comes and goes.
    void show() const { ++_shown; }
    void hide() const
    {
        if (--_shown == 0)
            _raster.discard();
    }

private:
    QRectF _bounds;
    Raster::Drawing _drawing;
    Raster _raster;
    mutable int _shown = 0;
};

}
