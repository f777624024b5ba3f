#pragma once

#include "runtime/display/Shape.h"

namespace oru::exercise_types {

/// One line of word matching, from the left cell of one item to the right cell of the same or another.
class Drawer final : public Shape {
public:
    /// The cells are given by their index.
    Drawer(int leftCell, int rightCell) : left(leftCell), right(rightCell)
    {
        setName(QString("%1%2").arg(left).arg(right));
    }

    void draw(QPointF start, QPointF end, QRgb color = 0x333333)
    {
        clear();
        graphics().drawLine(start, end, {rgb(color), 2});
    }

    void clear() { graphics().clear(); }

    const int left;
    const int right;
};

}
