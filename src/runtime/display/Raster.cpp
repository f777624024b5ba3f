#include "runtime/display/Raster.h"

#include <QCache>
#include <QPainter>

namespace oru::inline runtime {
namespace {

constexpr qsizetype CACHE_BYTES = 96 << 20;
constexpr qsizetype LARGEST_BITMAP_BYTES = CACHE_BYTES / 4;
/// A drawing that grows or shrinks frame by frame would otherwise fill the cache.
constexpr size_t SIZES_KEPT = 6;

struct CacheKey {
    const Raster* raster;
    QSize size;

    bool operator==(const CacheKey&) const = default;
};

size_t qHash(const CacheKey& key, size_t seed)
{
    return qHashMulti(seed, key.raster, key.size);
}

QCache<CacheKey, QImage>& cache()
{
    static auto& bitmaps = *new QCache<CacheKey, QImage>(CACHE_BYTES);
    return bitmaps;
}

bool isOpaque(const QImage& image)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.sizeInBytes() / 4, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QSize bitmapSize(const Canvas& canvas, const QRectF& bounds)
{
    if (canvas.isUpright())
        return canvas.pixelsOf(bounds).size();
    const QTransform& m = canvas.toDevice;
    const QSizeF size(bounds.width() * std::hypot(m.m11(), m.m12()), bounds.height() * std::hypot(m.m21(), m.m22()));
    return size.toSize().expandedTo({1, 1});
}

}

QImage Raster::render(QSize pixels, const QRectF& bounds, const Drawing& drawing)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawing({painter,
             QTransform::fromScale(pixels.width() / bounds.width(), pixels.height() / bounds.height())
                 .translate(-bounds.x(), -bounds.y()),
             QRectF(image.rect())});
    return image;
}

void Raster::paint(const Canvas& canvas, const QRectF& bounds, const Drawing& drawing) const
{
    if (bounds.isEmpty())
        return;
    const QSize size = bitmapSize(canvas, bounds);
    if (qsizetype(size.width()) * size.height() * 4 > LARGEST_BITMAP_BYTES)
        return drawing(canvas);

    const QImage* bitmap = cache().object({this, size});
    if (!bitmap) {
        auto* made = new QImage(render(size, bounds, drawing));
        if (isOpaque(*made))
            made->reinterpretAsFormat(QImage::Format_RGB32); // copied, not blended
        std::erase(_sizes, size);
        _sizes.push_back(size);
        if (_sizes.size() > SIZES_KEPT) {
            cache().remove({this, _sizes.front()});
            _sizes.erase(_sizes.begin());
        }
        cache().insert({this, size}, made, made->sizeInBytes());
        bitmap = made;
    }
    if (canvas.isUpright())
        canvas.inPixels().drawImage(canvas.pixelsOf(bounds).topLeft(), *bitmap);
    else
        canvas.inLocal().drawImage(bounds, *bitmap);
}

bool Raster::covers(const Canvas& canvas, const QRectF& bounds) const
{
    const QRect pixels = canvas.pixelsOf(bounds);
    if (!canvas.isUpright() || !QRectF(pixels).contains(canvas.view))
        return false;
    const QImage* bitmap = cache().object({this, pixels.size()});
    return bitmap && !bitmap->hasAlphaChannel();
}

void Raster::discard() const
{
    for (const QSize size : _sizes)
        cache().remove({this, size});
    _sizes.clear();
}

}
