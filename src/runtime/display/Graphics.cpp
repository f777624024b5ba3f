/*
 * Keeps a drawing as a list of filled areas, the oldest at the bottom, and derives bounds, hits,
 * outline and painting from that one list. Strokes become areas when they are added, so the
 * queries need no line widths. Every change to the list ends in the change callback, through which
 * the owner learns to drop what it has cached.
 */
#include "runtime/display/Graphics.h"

#include <QPainter>

namespace oru::inline runtime {
namespace {

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath stroked(const QPainterPath& path, double width)
{
    return QPainterPathStroker(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)).createStroke(path);
}

}

QColor rgb(QRgb value, double alpha)
{
    QColor color(value);
    color.setAlphaF(float(alpha));
    return color;
}

void Graphics::clear()
{
    if (isEmpty())
        return;
    _figures.clear();
    _onChange();
}

void Graphics::fillRect(const QRectF& rect, const QColor& color, double radius)
{
    // Only square corners make a plain rectangle, whose bounding box then stands for the path in
    // hits and in upright painting.
    add({rounded(rect, radius), color, radius <= 0});
}

void Graphics::strokeRect(const QRectF& rect, const Stroke& stroke, double radius)
{
    add({stroked(rounded(rect, radius), stroke.width), stroke.color});
}

void Graphics::drawLine(QPointF from, QPointF to, const Stroke& stroke)
{
    QPainterPath line(from);
    line.lineTo(to);
    add({stroked(line, stroke.width), stroke.color});
}

void Graphics::add(Figure figure)
{
    _figures.push_back(std::move(figure));
    _onChange();
}

QRectF Graphics::bounds() const
{
    QRectF all;
    for (const Figure& figure : _figures)
        all |= figure.area.boundingRect();
    return all;
}

bool Graphics::contains(QPointF point) const
{
    return std::ranges::any_of(_figures, [&](const Figure& figure) {
        return figure.isPlainRect ? figure.area.boundingRect().contains(point) : figure.area.contains(point);
    });
}

QPainterPath Graphics::outline() const
{
    QPainterPath all;
    for (const Figure& figure : _figures)
        all |= figure.area;
    return all;
}

void Graphics::paint(const Canvas& canvas) const
{
    for (const Figure& figure : _figures) {
        // Skipped in painting alone: a fully transparent figure still counts in bounds, hits and
        // the outline.
        if (figure.color.alpha() == 0)
            continue;
        if (figure.isPlainRect && canvas.isUpright())
            canvas.fillUnhidden(canvas.pixelsOf(figure.area.boundingRect()), figure.color);
        else
            canvas.inLocal().fillPath(figure.area, figure.color);
    }
}

}
