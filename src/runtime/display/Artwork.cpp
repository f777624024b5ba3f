/*
 * Makes artworks from encoded bytes, a decoded image or a box style. Each maker wraps its source
 * in a drawing function that holds what it needs, and the artwork passes that function to its
 * raster when it is painted.
 */
#include "runtime/display/Artwork.h"

#include "runtime/base/Error.h"

#include <QPainter>
#include <QSvgRenderer>

namespace oru::inline runtime {
namespace {

std::shared_ptr<const Artwork> decodeSvg(const QByteArray& bytes)
{
    // The drawing function shares the renderer, which therefore lives as long as the artwork does.
    const auto svg = std::make_shared<QSvgRenderer>(bytes);
    if (!svg->isValid() || svg->defaultSize().isEmpty())
        throw Error("not a valid SVG picture");
    const QRectF bounds({}, svg->defaultSize());
    return std::make_shared<Artwork>(bounds.size(),
                                     [svg, bounds](const Canvas& canvas) { svg->render(&canvas.inLocal(), bounds); });
}

// The JPEG and GIF readers make up the missing part of a file that was cut off.
bool isCutOff(const QByteArray& bytes)
{
    // In a whole JPEG the last end marker (FF D9) follows the last start of a scan (FF DA). When
    // the end is missing, lastIndexOf gives -1, or the position of an embedded thumbnail's marker,
    // and both lie before the last scan.
    return (bytes.startsWith("\xFF\xD8") && bytes.lastIndexOf("\xFF\xD9") < bytes.lastIndexOf("\xFF\xDA")) ||
           (bytes.startsWith("GIF") && !bytes.endsWith(';'));
}

void drawBox(const Canvas& canvas, const QRectF& bounds, const BoxStyle& style)
{
    // The smaller scale serves both directions, so stretching leaves the border even: at 3 by 1, a
    // stroke of 2 is 2 pixels wide on all sides.
    const double scale = std::min(canvas.toDevice.m11(), canvas.toDevice.m22());
    const double border = style.stroke.isValid() ? style.strokeWidth * scale : 0;
    // The pen straddles the outline, so moving it in by half the border keeps the stroke within
    // the bounds. The radius shrinks equally: a radius of 10 with a border of 4 is drawn at 8, and
    // its outer edge curves at 10.
    const double inset = border / 2;
    const QRectF rect = canvas.toDevice.mapRect(bounds).adjusted(inset, inset, -inset, -inset);
    const double radius = std::min({std::max(style.radius * scale - inset, 0.0), rect.width() / 2, rect.height() / 2});

    QLinearGradient fade(rect.topLeft(), rect.bottomLeft());
    fade.setStops({{0, style.fill}, {1, style.fillTo}});
    QPainter& painter = canvas.inPixels();
    painter.setBrush(style.fillTo.isValid() ? QBrush(fade) : QBrush(style.fill));
    painter.setPen(border > 0 ? QPen(style.stroke, border, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) : Qt::NoPen);
    painter.drawRoundedRect(rect, radius, radius);
}

}

std::shared_ptr<const Artwork> Artwork::decode(const QByteArray& bytes)
{
    // An XML declaration or comments may come before the tag, so more than the first bytes are
    // searched.
    if (bytes.left(1024).contains("<svg"))
        return decodeSvg(bytes);
    const QImage image = isCutOff(bytes) ? QImage() : QImage::fromData(bytes);
    if (image.isNull())
        throw Error("not a valid picture");
    return fromImage(image);
}

std::shared_ptr<const Artwork> Artwork::fromImage(const QImage& image)
{
    return std::make_shared<Artwork>(image.size(), [image](const Canvas& canvas) {
        const QRect pixels = canvas.pixelsOf(image.rect());
        canvas.inPixels().drawImage(pixels.topLeft(),
                                    image.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });
}

std::shared_ptr<const Artwork> Artwork::box(QSizeF size, const BoxStyle& style)
{
    return std::make_shared<Artwork>(size, [=](const Canvas& canvas) { drawBox(canvas, {{}, size}, style); });
}

}
