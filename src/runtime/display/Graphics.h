#pragma once

#include "runtime/base/Callback.h"
#include "runtime/display/Canvas.h"

#include <QColor>
#include <QPainterPath>

#include <vector>

namespace oru::inline runtime {

/// A colour from 0xRRGGBB and an opacity from 0 to 1.
QColor rgb(QRgb value, double alpha = 1);

struct Stroke {
    QColor color = Qt::black;
    double width = 1;
};

/// A node's vector drawing surface. Fills take the pointer even when they are fully transparent.
class Graphics {
public:
    explicit Graphics(const Callback<>& onChange) : _onChange(onChange) {}

    void clear();
    void fillRect(const QRectF& rect, const QColor& color, double radius = 0);
    void strokeRect(const QRectF& rect, const Stroke& stroke, double radius = 0);
    void drawLine(QPointF from, QPointF to, const Stroke& stroke);

    bool isEmpty() const { return _figures.empty(); }
    QRectF bounds() const;
    bool contains(QPointF point) const;
    QPainterPath outline() const;
    void paint(const Canvas& canvas) const;

private:
    struct Figure {
        QPainterPath area;
        QColor color;
        bool isPlainRect = false;
    };

    void add(Figure figure);

    Callback<> _onChange;
    std::vector<Figure> _figures;
};

}
