#include "runtime/display/Raster.h"

#include <QCache>
#include <QPainter>
#include <QScopeGuard>

#include <array>
#include <cstring>

namespace oru::inline runtime {
namespace {

constexpr qsizetype CACHE_BYTES = 96 << 20;
constexpr qsizetype LARGEST_BITMAP_BYTES = CACHE_BYTES / 4;
/// A drawing that grows or shrinks frame by frame would otherwise fill the cache.
constexpr size_t SIZES_KEPT = 6;
constexpr size_t SIZES_ASKED = 12;
constexpr qsizetype MIN_HIDING_PIXELS = 64 * 64;

struct CacheKey {
    const Raster* raster;
    QSize size;

    bool operator==(const CacheKey&) const = default;
};

size_t qHash(const CacheKey& key, size_t seed)
{
    return qHashMulti(seed, key.raster, key.size);
}

}

/// A cached drawing, without its fully transparent margins: a label's box is mostly empty. Copying opaque pixels costs
/// a fraction of blending them, so a bitmap that is opaque but for its rim (a box with round corners) keeps its opaque
/// middle as a second view of the same pixels. Filling with one colour costs a third of copying, so the rows of that
/// middle that are all one colour, as most of a panel or a list's row, are filled.
struct Raster::Bitmap {
    QImage image;
    QSize drawnSize;
    QPoint offset;
    /// The opaque middle, or the whole when it is opaque.
    QRect core;
    QImage coreView;
    /// The rows of the core that are one colour, filled and not copied.
    QRect band;
    QColor bandColor;
};

namespace {

using Bitmap = Raster::Bitmap;

QCache<CacheKey, Bitmap>& cache()
{
    static auto& bitmaps = *new QCache<CacheKey, Bitmap>(CACHE_BYTES);
    return bitmaps;
}

/// Set while a bitmap is being drawn: what it holds is cached with it, so the rasters inside need no bitmaps of their
/// own, which would cost the time and the memory twice over.
int drawingsInProgress = 0;

// In blocks of a fixed length, which the compiler turns into instructions that take many pixels at a time.
bool allOpaque(const QRgb* pixels, qsizetype count)
{
    constexpr qsizetype BLOCK = 256;
    qsizetype start = 0;
    for (; start + BLOCK <= count; start += BLOCK) {
        QRgb all = 0xffffffff;
        for (qsizetype i = 0; i < BLOCK; ++i)
            all &= pixels[start + i];
        if (qAlpha(all) != 255)
            return false;
    }
    QRgb all = 0xffffffff;
    for (; start < count; ++start)
        all &= pixels[start];
    return qAlpha(all) == 255;
}

bool isOpaque(const QImage& image)
{
    return allOpaque(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / 4);
}

/// The smallest rectangle outside which every pixel is fully transparent.
QRect visiblePart(const QImage& image)
{
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    int right = -1;
    // Premultiplied, a fully transparent pixel is all zeros.
    const std::vector<QRgb> empty(size_t(image.width()), 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::memcmp(row, empty.data(), empty.size() * sizeof(QRgb)) == 0)
            continue;
        int first = 0;
        while (first < image.width() && qAlpha(row[first]) == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (qAlpha(row[last]) == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

/// The opaque run of a row around its middle pixel, as [left, right).
std::pair<int, int> opaqueRun(const QImage& image, int y)
{
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = image.width() / 2;
    if (qAlpha(row[left]) != 255)
        return {left, left};
    int right = left + 1;
    while (left > 0 && qAlpha(row[left - 1]) == 255)
        --left;
    while (right < image.width() && qAlpha(row[right]) == 255)
        ++right;
    return {left, right};
}

/// Of the columns of `part`, the rows around its middle that are the same as the middle row. Comparing rows costs a
/// fraction of looking at every pixel, and a box is mostly such rows.
QRect repeatsOfMiddle(const QImage& image, const QRect& part)
{
    const int middle = part.top() + part.height() / 2;
    const auto row = [&](int y) { return image.constScanLine(y) + part.left() * 4; };
    const auto repeats = [&](int y) { return std::memcmp(row(y), row(middle), part.width() * 4) == 0; };
    int top = middle;
    int bottom = middle + 1;
    while (top > part.top() && repeats(top - 1))
        --top;
    while (bottom <= part.bottom() && repeats(bottom))
        ++bottom;
    return {part.left(), top, part.width(), bottom - top};
}

/// The rows of an opaque part that are all the middle row's one colour, when they are most of it.
QRect uniformBand(const QImage& image, const QRect& part, const QRect& repeats)
{
    const auto* middle = reinterpret_cast<const QRgb*>(image.constScanLine(repeats.top())) + part.left();
    const bool isUniform =
        std::all_of(middle, middle + part.width(), [colour = *middle](QRgb pixel) { return pixel == colour; });
    return isUniform && repeats.height() * 2 >= part.height() ? repeats : QRect();
}

/// The band of rows around the middle that are opaque as far as the middle row is, when it is most of the bitmap.
QRect opaqueCore(const QImage& image, const QRect& repeats)
{
    const int left = repeats.left();
    const int width = repeats.width();
    const auto reaches = [&](int y) {
        return allOpaque(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + left, width);
    };
    int top = repeats.top();
    int bottom = repeats.bottom() + 1;
    while (top > 0 && reaches(top - 1))
        --top;
    while (bottom < image.height() && reaches(bottom))
        ++bottom;
    const QRect core(left, top, width, bottom - top);
    return qsizetype(core.width()) * core.height() * 2 >= qsizetype(image.width()) * image.height() ? core : QRect();
}

Bitmap* makeBitmap(QImage image)
{
    auto* bitmap = new Bitmap{.drawnSize = image.size()};
    const QRect visible = visiblePart(image);
    // A bitmap with nothing in it keeps one pixel, so that every cached drawing has an image.
    bitmap->offset = visible.isEmpty() ? QPoint() : visible.topLeft();
    bitmap->image =
        visible == image.rect() ? std::move(image) : image.copy(visible.isEmpty() ? QRect(0, 0, 1, 1) : visible);
    QImage& made = bitmap->image;
    if (isOpaque(made)) {
        made.reinterpretAsFormat(QImage::Format_RGB32); // copied, not blended
        bitmap->core = made.rect();
        bitmap->coreView = made;
        bitmap->band = uniformBand(made, made.rect(), repeatsOfMiddle(made, made.rect()));
    } else if (const auto [left, right] = opaqueRun(made, made.height() / 2); right > left) {
        // Rows that repeat the middle one are opaque as far as it is.
        const QRect repeats = repeatsOfMiddle(made, {left, 0, right - left, made.height()});
        bitmap->core = opaqueCore(made, repeats);
        if (!bitmap->core.isEmpty()) {
            bitmap->coreView =
                QImage(made.constScanLine(bitmap->core.top()) + bitmap->core.left() * 4, bitmap->core.width(),
                       bitmap->core.height(), made.bytesPerLine(), QImage::Format_RGB32);
            bitmap->band = uniformBand(made, bitmap->core, repeats);
        }
    }
    if (!bitmap->band.isEmpty())
        bitmap->bandColor = QColor::fromRgb(made.pixel(bitmap->band.topLeft()));
    return bitmap;
}

/// Draws a part of an image, given in the image's pixels, with what the canvas hides left out.
void drawUnhidden(const Canvas& canvas, QPoint at, const QImage& image, const QRect& part)
{
    QPainter& painter = canvas.inPixels();
    for (const QRect& shown : canvas.unhiddenParts(part.translated(at)))
        painter.drawImage(shown.topLeft(), image, shown.translated(-at));
}

/// The parts of a rectangle outside another that lies inside it: the bands above, below, left and right of it.
std::array<QRect, 4> around(const QRect& outer, const QRect& inner)
{
    return {{
        {outer.left(), outer.top(), outer.width(), inner.top() - outer.top()},
        {outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()},
        {outer.left(), inner.top(), inner.left() - outer.left(), inner.height()},
        {inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height()},
    }};
}

void drawUpright(const Canvas& canvas, QPoint at, const Bitmap& bitmap)
{
    at += bitmap.offset;
    const QRect whole = bitmap.image.rect();
    const QRect& core = bitmap.core;
    if (core.isEmpty())
        return drawUnhidden(canvas, at, bitmap.image, whole);
    const QPoint coreAt = at + core.topLeft();
    // Faded, a fill and a copy may round one level apart.
    if (bitmap.band.isEmpty() || canvas.opacity < 1) {
        drawUnhidden(canvas, coreAt, bitmap.coreView, bitmap.coreView.rect());
    } else {
        canvas.fillUnhidden(bitmap.band.translated(at), bitmap.bandColor);
        for (const QRect& part : around(core, bitmap.band)) {
            if (!part.isEmpty())
                drawUnhidden(canvas, coreAt, bitmap.coreView, part.translated(-core.topLeft()));
        }
    }
    for (const QRect& part : around(whole, core)) {
        if (!part.isEmpty())
            drawUnhidden(canvas, at, bitmap.image, part);
    }
}

QSize bitmapSize(const Canvas& canvas, const QRectF& bounds)
{
    if (canvas.isUpright())
        return canvas.pixelsOf(bounds).size();
    const QTransform& m = canvas.toDevice;
    const QSizeF size(bounds.width() * std::hypot(m.m11(), m.m12()), bounds.height() * std::hypot(m.m21(), m.m22()));
    return size.toSize().expandedTo({1, 1});
}

/// Where the kept part of a bitmap lies within the drawing's bounds.
QRectF placed(const QRectF& bounds, const Bitmap& bitmap)
{
    const double scaleX = bounds.width() / bitmap.drawnSize.width();
    const double scaleY = bounds.height() / bitmap.drawnSize.height();
    return {bounds.x() + bitmap.offset.x() * scaleX, bounds.y() + bitmap.offset.y() * scaleY,
            bitmap.image.width() * scaleX, bitmap.image.height() * scaleY};
}

}

QImage Raster::render(QSize pixels, const QRectF& bounds, const Drawing& drawing)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    ++drawingsInProgress;
    const auto done = qScopeGuard([] { --drawingsInProgress; });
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
    if (drawingsInProgress > 0 || qsizetype(size.width()) * size.height() * 4 > LARGEST_BITMAP_BYTES)
        return drawing(canvas);

    // While a drawing grows or shrinks frame by frame, a larger bitmap is resampled, for drawing it anew at every size
    // costs many times more. A size that is asked for again is drawn exactly.
    const bool isResizing = !_asked.empty() && std::ranges::find(_asked, size) == _asked.end();
    std::erase(_asked, size);
    _asked.push_back(size);
    if (_asked.size() > SIZES_ASKED)
        _asked.erase(_asked.begin());
    const Bitmap* bitmap = cache().object({this, size});
    if (!bitmap && isResizing) {
        const Bitmap* larger = coveringBitmap(size);
        if (!larger) {
            const QSize ahead = size * 2;
            const bool fits = qsizetype(ahead.width()) * ahead.height() * 4 <= LARGEST_BITMAP_BYTES;
            larger = &store(fits ? ahead : size, bounds, drawing);
        }
        canvas.inLocal().drawImage(placed(bounds, *larger), larger->image);
        return;
    }
    if (!bitmap)
        bitmap = &store(size, bounds, drawing);
    if (canvas.isUpright())
        drawUpright(canvas, canvas.pixelsOf(bounds).topLeft(), *bitmap);
    else
        canvas.inLocal().drawImage(placed(bounds, *bitmap), bitmap->image);
}

const Raster::Bitmap& Raster::store(QSize size, const QRectF& bounds, const Drawing& drawing) const
{
    Bitmap* made = makeBitmap(render(size, bounds, drawing));
    std::erase(_sizes, size);
    _sizes.push_back(size);
    if (_sizes.size() > SIZES_KEPT) {
        cache().remove({this, _sizes.front()});
        _sizes.erase(_sizes.begin());
    }
    cache().insert({this, size}, made, made->image.sizeInBytes());
    return *made;
}

const Raster::Bitmap* Raster::coveringBitmap(QSize size) const
{
    const Bitmap* best = nullptr;
    qsizetype bestArea = 0;
    for (const QSize kept : _sizes) {
        const qsizetype area = qsizetype(kept.width()) * kept.height();
        if (kept.width() < size.width() || kept.height() < size.height() || (best && area >= bestArea))
            continue;
        if (const Bitmap* bitmap = cache().object({this, kept})) {
            best = bitmap;
            bestArea = area;
        }
    }
    return best;
}

QRect Raster::opaquePixels(const Canvas& canvas, const QRectF& bounds) const
{
    // A drawing inside another's bitmap is drawn as vectors, and a turned one is resampled.
    if (drawingsInProgress > 0 || !canvas.isUpright() || bounds.isEmpty())
        return {};
    const QRect pixels = canvas.pixelsOf(bounds);
    const Bitmap* bitmap = cache().object({this, pixels.size()});
    if (!bitmap)
        return {};
    const QRect opaque = bitmap->core.translated(pixels.topLeft() + bitmap->offset);
    // A small one would cost more to account for than it saves.
    const QRect seen = opaque & canvas.view.toRect();
    return qsizetype(seen.width()) * seen.height() >= MIN_HIDING_PIXELS ? opaque : QRect();
}

void Raster::discard() const
{
    for (const QSize size : _sizes)
        cache().remove({this, size});
    _sizes.clear();
}

}
