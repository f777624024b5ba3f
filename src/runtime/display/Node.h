#pragma once

#include "runtime/display/Raster.h"
#include "runtime/events/EventDispatcher.h"

#include <QColor>
#include <QPainterPath>

#include <optional>

namespace oru::inline runtime {

class Container;
class Stage;
class Symbol;

struct DropShadow {
    QPointF offset{3, 3};
    double blur = 6;
    QColor color{0, 0, 0, 90};
};

/// Something on the display tree. Nodes are always held by shared_ptr; a node does not own its parent.
class Node : public EventDispatcher {
public:
    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }
    /// The skin symbol that this node is an instance of, or null.
    const std::shared_ptr<const Symbol>& symbol() const { return _symbol; }

    Container* parent() const { return _parent; }
    /// Null while the node is off the display tree.
    Stage* stage() const { return _stage; }
    void removeFromParent();

    double x() const { return _pos.x(); }
    double y() const { return _pos.y(); }
    QPointF pos() const { return _pos; }
    void setX(double x) { setPos({x, y()}); }
    void setY(double y) { setPos({x(), y}); }
    virtual void setPos(QPointF pos);

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { setScale(scale, _scaleY); }
    void setScaleY(double scale) { setScale(_scaleX, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    /// Degrees, clockwise about the node's origin.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    /// Whether the node is on the stage and nothing hides it or an ancestor.
    bool isShown() const;

    /// The size of the bounds in the parent, hidden children included. Setting it scales the node.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The bounds in the node's own coordinates; the clipping rectangle when there is one.
    QRectF localBounds() const;
    virtual QRectF boundsIn(const Node& other) const;
    QRectF stageBounds() const;
    /// Whether the two bounding boxes overlap on the stage.
    bool overlaps(const Node& other) const;
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;

    /// Nothing outside this rectangle of the node's coordinates is drawn or hit.
    const std::optional<QRectF>& clipRect() const { return _clipRect; }
    virtual void setClipRect(const std::optional<QRectF>& rect);
    /// Nothing outside the mask's outline is drawn or hit. The mask itself is not drawn.
    const std::shared_ptr<Node>& mask() const { return _mask; }
    void setMask(std::shared_ptr<Node> mask);
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cached);
    const std::optional<DropShadow>& dropShadow() const { return _dropShadow; }
    void setDropShadow(const std::optional<DropShadow>& shadow);

    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool hand) { _useHandCursor = hand; }
    /// Whether the node tells its own taps from its drags, so that the pointer gives presses inside it every move and
    /// the release where it happened, however little the finger slipped.
    bool judgesOwnTaps() const { return _judgesOwnTaps; }
    void setJudgesOwnTaps(bool judges) { _judgesOwnTaps = judges; }
    /// Makes the node follow the pointer, keeping the point where it was grabbed.
    void startDrag();
    void stopDrag();

    /// A picture of the node's own bounds, `scale` pixels to the unit.
    QImage toImage(double scale = 1) const;

protected:
    /// What lies under a point: nothing, a target, or something that leaves the target to an ancestor.
    struct Hit {
        enum Kind { Nothing, Drawing, SwitchedOff, Target } kind = Nothing;
        Node* target = nullptr;
    };

    virtual QRectF contentBounds() const = 0;
    virtual void paintContent(const Canvas& canvas) const = 0;
    /// The device pixels that the content is known to cover with opaque ones, or an empty rectangle.
    virtual QRegion contentOpaquePixels(const Canvas&) const { return {}; }
    virtual Hit hitContent(QPointF point);
    /// What the node lets through when it is another's mask.
    virtual QPainterPath outline() const;
    /// Called after the node has joined or left the stage, before the event says so.
    virtual void stageChanged() {}

    /// A hit on this node as a target, or as switched off when it takes no input.
    Hit hitOnSelf();
    /// Subclasses call this whenever their bounds or look change.
    void contentChanged();

    EventDispatcher* eventParent() const override;

private:
    friend class Clip;
    friend class Container;
    friend class Pointer;
    friend class Stage;
    friend class Symbol;

    QTransform toParent() const;
    QTransform toGlobal() const;
    QPainterPath maskOutline() const;
    Canvas enter(const Canvas& parentCanvas) const;
    bool isDrawn() const { return _visible && _onCurrentFrame && !_masked; }
    void placementChanged(bool wasDrawn = false);
    void changed(bool needsPaint);

    void paint(const Canvas& parentCanvas) const;
    void paintClipped(const Canvas& canvas) const;
    void paintWithShadow(const Canvas& canvas, const QRectF& area) const;
    QRegion opaquePixels(const Canvas& parentCanvas) const;
    QRectF shadowArea() const;
    /// Whether something painted later hides all that the node would paint.
    bool isHidden(const Canvas& canvas) const;
    Hit hitTest(QPointF parentPoint);

    QString _name;
    std::shared_ptr<const Symbol> _symbol;
    Container* _parent = nullptr;
    Stage* _stage = nullptr;
    QPointF _pos;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _onCurrentFrame = true;
    bool _mouseEnabled = true;
    bool _useHandCursor = false;
    bool _judgesOwnTaps = false;
    bool _cacheAsBitmap = false;
    std::optional<QRectF> _clipRect;
    std::optional<DropShadow> _dropShadow;
    std::shared_ptr<Node> _mask;
    Weak<Node> _masked;
    mutable std::optional<QRectF> _knownBounds;
    Raster _raster;
};

}
