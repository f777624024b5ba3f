#pragma once

#include "runtime/display/Container.h"

namespace oru::touch {

/// Holds a list's rows. Its size is that of the content, while its bounds are the window through which it is seen.
/// It is not cached as a bitmap, which would paint every row and could outgrow the whole cache.
class ScrollListHolder final : public Container {
public:
    double width() const override { return _size.width(); }
    double height() const override { return _size.height(); }
    void setWidth(double width) override { _size.setWidth(width); }
    void setHeight(double height) override { _size.setHeight(height); }
    void setVisibleSize(QSizeF size) { _visibleSize = size; }

    QRectF boundsIn(const Node& other) const override
    {
        const Node& window = *(parent() ? parent() : static_cast<const Container*>(this));
        const QRectF bounds(other.globalToLocal(window.localToGlobal({})),
                            other.globalToLocal(window.localToGlobal({_visibleSize.width(), _visibleSize.height()})));
        return QRectF(bounds.x(), bounds.y(), int(bounds.width()), int(bounds.height()));
    }

protected:
    /// A press between or below the rows is the list's too; the viewport clips this to the window.
    Hit hitContent(QPointF point) override
    {
        const Hit hit = Container::hitContent(point);
        return hit.kind == Hit::Nothing ? hitOnSelf() : hit;
    }

private:
    QSizeF _size{0, 0};
    QSizeF _visibleSize{0, 0};
};

}
