#pragma once

#include "runtime/display/Canvas.h"

#include <QImage>

#include <functional>
#include <vector>

namespace oru::inline runtime {

/// Keeps a drawing as bitmaps at device resolution, one for each size at which it is shown, and places them on
/// whole pixels. All rasters share one bounded cache, so a bitmap may have to be drawn again at any time.
class Raster {
public:
    using Drawing = std::function<void(const Canvas&)>;

    Raster() = default;
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;
    ~Raster() { discard(); }

    /// Paints the drawing, which must stay inside `bounds`.
    void paint(const Canvas& canvas, const QRectF& bounds, const Drawing& drawing) const;
    /// The device pixels that painting is known to cover with opaque ones; empty until a bitmap has been drawn.
    QRect opaquePixels(const Canvas& canvas, const QRectF& bounds) const;
    /// Forgets the bitmaps, after the drawing has changed.
    void discard() const;

    /// A new bitmap of the given size that shows `bounds` of a drawing.
    static QImage render(QSize pixels, const QRectF& bounds, const Drawing& drawing);

    /// What the cache keeps of one size.
    struct Bitmap;

private:
    const Bitmap& store(QSize size, const QRectF& bounds, const Drawing& drawing) const;
    /// The smallest cached bitmap that is at least as large in both directions, or null.
    const Bitmap* coveringBitmap(QSize size) const;

    mutable std::vector<QSize> _sizes;
    /// The latest sizes asked for, as instances that share the drawing ask for theirs.
    mutable std::vector<QSize> _asked;
};

}
