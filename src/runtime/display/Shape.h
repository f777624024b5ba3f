/*
 * Makes a node whose bounds, painting, hits and outline all come from one Graphics.
 */
#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/display/Node.h"

namespace oru::inline runtime {

/// A vector drawing. A hit on it goes to its container.
class Shape : public Node {
public:
    // Edits made through this reference reach the same drawing that the overrides below read, so
    // what is painted and what is hit stay in step.
    Graphics& graphics() { return _graphics; }

protected:
    QRectF contentBounds() const override { return _graphics.bounds(); }
    void paintContent(const Canvas& canvas) const override { _graphics.paint(canvas); }
    Hit hitContent(QPointF point) override { return {_graphics.contains(point) ? Hit::Drawing : Hit::Nothing}; }
    QPainterPath outline() const override { return _graphics.outline(); }

private:
    Graphics _graphics{{this, &Shape::contentChanged}};
};

}
