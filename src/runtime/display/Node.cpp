/*
 * Places a node in its parent, caches its bounds and bitmap, and paints and hit-tests it. Changes
 * climb the tree: contentChanged() starts at the node and placementChanged() at its parent, and
 * from there changed() drops caches up to the root, which asks the stage for a paint if the change
 * can be seen. Painting runs downwards: paint() applies transform, clip and mask, paintClipped()
 * chooses between direct drawing and a cached bitmap, and paintContent() draws. Hits also run
 * downwards, with the point taken into each node's own coordinates.
 */
#include "runtime/display/Node.h"

#include "runtime/display/Stage.h"

#include <QPainter>

namespace oru::inline runtime {

void Node::removeFromParent()
{
    if (_parent)
        _parent->removeChild(*this);
}

void Node::setPos(QPointF pos)
{
    if (std::exchange(_pos, pos) != pos)
        placementChanged();
}

void Node::setScale(double scaleX, double scaleY)
{
    if (scaleX == _scaleX && scaleY == _scaleY)
        return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    placementChanged();
}

void Node::setRotation(double degrees)
{
    if (std::exchange(_rotation, degrees) != degrees)
        placementChanged();
}

void Node::setAlpha(double alpha)
{
    if (std::exchange(_alpha, alpha) != alpha)
        placementChanged();
}

void Node::setVisible(bool visible)
{
    // When the node is being hidden, isDrawn() is already false here; the true still gets the
    // place it leaves repainted.
    if (std::exchange(_visible, visible) != visible)
        placementChanged(true);
}

bool Node::isShown() const
{
    return _stage && isDrawn() && (!_parent || _parent->isShown());
}

double Node::width() const
{
    return toParent().mapRect(localBounds()).width();
}

double Node::height() const
{
    return toParent().mapRect(localBounds()).height();
}

void Node::setWidth(double width)
{
    // Measured before scaling, so a box 50 wide set to 100 gets a scale of 2 whatever its scale
    // was. Empty bounds leave the scale alone, as there is nothing to divide by.
    if (const double own = localBounds().width(); own > 0)
        setScaleX(width / own);
}

void Node::setHeight(double height)
{
    if (const double own = localBounds().height(); own > 0)
        setScaleY(height / own);
}

QRectF Node::localBounds() const
{
    // Kept until changed() resets it, so a subclass whose bounds change without contentChanged()
    // would go on reporting the old ones.
    if (!_knownBounds)
        _knownBounds = _clipRect ? *_clipRect : contentBounds();
    return *_knownBounds;
}

QRectF Node::boundsIn(const Node& other) const
{
    // Going up to an ancestor needs no inverse, and so stays exact.
    QTransform toOther;
    const Node* step = this;
    for (; step && step != &other; step = step->_parent)
        toOther *= step->toParent();
    // A null step means that `other` is no ancestor: toOther then leads to the root, and the
    // inverse leads back down into `other`.
    return (step ? toOther : toOther * other.toGlobal().inverted()).mapRect(localBounds());
}

QRectF Node::stageBounds() const
{
    return toGlobal().mapRect(localBounds());
}

bool Node::overlaps(const Node& other) const
{
    return stageBounds().intersects(other.stageBounds());
}

QPointF Node::localToGlobal(QPointF point) const
{
    return toGlobal().map(point);
}

QPointF Node::globalToLocal(QPointF point) const
{
    return toGlobal().inverted().map(point);
}

void Node::setClipRect(const std::optional<QRectF>& rect)
{
    if (std::exchange(_clipRect, rect) != rect)
        contentChanged();
}

void Node::setMask(std::shared_ptr<Node> mask)
{
    // The old mask is let go before its parent is told, so that it counts as drawn again.
    if (_mask) {
        _mask->_masked = {};
        _mask->placementChanged();
    }
    _mask = std::move(mask);
    if (_mask) {
        _mask->_masked = this;
        // From here on isDrawn() is false for the mask, so paint() skips it and only its outline
        // is used.
        _mask->placementChanged(true);
    }
    placementChanged();
}

void Node::setCacheAsBitmap(bool cached)
{
    if (std::exchange(_cacheAsBitmap, cached) != cached)
        contentChanged();
}

void Node::setDropShadow(const std::optional<DropShadow>& shadow)
{
    _dropShadow = shadow;
    contentChanged();
}

void Node::startDrag()
{
    if (_stage)
        _stage->pointer().startDrag(*this);
}

void Node::stopDrag()
{
    if (_stage)
        _stage->pointer().stopDrag(*this);
}

QImage Node::toImage(double scale) const
{
    const QRectF bounds = localBounds();
    if (bounds.isEmpty())
        return {};
    return Raster::render((bounds.size() * scale).toSize().expandedTo({1, 1}), bounds,
                          [this](const Canvas& canvas) { paintContent(canvas); });
}

EventDispatcher* Node::eventParent() const
{
    return _parent;
}

QTransform Node::toParent() const
{
    // QTransform applies the last call first: scale, then rotation, then translation. With scale
    // 2, 90 degrees and position (5, 5), the point (10, 0) goes to (20, 0), (0, 20) and then (5,
    // 25).
    return QTransform::fromTranslate(x(), y()).rotate(_rotation).scale(_scaleX, _scaleY);
}

QTransform Node::toGlobal() const
{
    return _parent ? toParent() * _parent->toGlobal() : toParent();
}

QPainterPath Node::outline() const
{
    QPainterPath path;
    path.addRect(localBounds());
    return path;
}

QPainterPath Node::maskOutline() const
{
    // Going through global coordinates lets the mask have a different parent from the node it
    // cuts.
    return (_mask->toGlobal() * toGlobal().inverted()).map(_mask->outline());
}

void Node::contentChanged()
{
    changed(true);
}

void Node::placementChanged(bool wasDrawn)
{
    // The node's own caches are in its own coordinates and stay valid. A mask is not drawn itself,
    // but moving it changes what it lets through, so it counts as needing a paint.
    if (_parent)
        _parent->changed(wasDrawn || isDrawn() || _masked);
}

void Node::changed(bool needsPaint)
{
    _knownBounds.reset();
    _raster.discard();
    // An ancestor that is not drawn stops the paint request but not the climb, since the caches
    // above it must still be dropped.
    if (_parent)
        _parent->changed(needsPaint && (isDrawn() || _masked));
    else if (_stage && needsPaint)
        _stage->paintRequested.dispatch();
}

Canvas Node::enter(const Canvas& parentCanvas) const
{
    return {parentCanvas.painter, toParent() * parentCanvas.toDevice, parentCanvas.view, parentCanvas.opacity * _alpha,
            parentCanvas.hidden};
}

void Node::paint(const Canvas& parentCanvas) const
{
    if (!isDrawn() || _alpha <= 0)
        return;
    Canvas canvas = enter(parentCanvas);
    const QRectF pixels = canvas.toDevice.mapRect(localBounds());
    if (!pixels.intersects(canvas.view) || isHidden(canvas))
        return;
    if (!_clipRect && !_mask)
        return paintClipped(canvas);

    canvas.painter.save();
    if (_clipRect) {
        // Upright, the clip falls on the same whole pixels that opaquePixels() cuts with, so what
        // is reported as covered agrees with what is painted.
        if (canvas.isUpright())
            canvas.inPixels().setClipRect(canvas.pixelsOf(*_clipRect), Qt::IntersectClip);
        else
            canvas.inLocal().setClipRect(*_clipRect, Qt::IntersectClip);
        // The narrower view lets descendants outside the clip be skipped early.
        canvas.view &= pixels;
    }
    if (_mask)
        canvas.inLocal().setClipPath(maskOutline(), Qt::IntersectClip);
    paintClipped(canvas);
    canvas.painter.restore();
}

void Node::paintClipped(const Canvas& canvas) const
{
    // A shadow always goes through the bitmap, whether or not _cacheAsBitmap is set.
    if (_dropShadow) {
        const QRectF area = shadowArea();
        _raster.paint(canvas, area, [&](const Canvas& bitmap) { paintWithShadow(bitmap, area); });
    } else if (_cacheAsBitmap) {
        _raster.paint(canvas, localBounds(), [this](const Canvas& bitmap) { paintContent(bitmap); });
    } else {
        paintContent(canvas);
    }
}

void Node::paintWithShadow(const Canvas& canvas, const QRectF& area) const
{
    // A coarse silhouette, smoothly enlarged, is blur enough.
    const QSize coarse = (area.size() / std::max(_dropShadow->blur / 2, 1.0)).toSize().expandedTo({1, 1});
    const QImage silhouette = Raster::render(area.size().toSize(), area, [&](const Canvas& bitmap) {
        paintContent(bitmap);
        QPainter& painter = bitmap.inPixels();
        // SourceIn keeps the coverage of what was drawn and replaces its colour with the shadow's.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(bitmap.view, _dropShadow->color);
    });
    canvas.inLocal().drawImage(area.translated(_dropShadow->offset),
                               silhouette.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    paintContent(canvas);
}

QRectF Node::shadowArea() const
{
    // The same reach on all four sides, enough for any direction of the offset: the default shadow
    // gives 6 + 3 + 3 = 12.
    const double reach = _dropShadow->blur + _dropShadow->offset.manhattanLength();
    return localBounds().adjusted(-reach, -reach, reach, reach);
}

bool Node::isHidden(const Canvas& canvas) const
{
    return canvas.hides(canvas.toDevice.mapRect(_dropShadow ? shadowArea() : localBounds()));
}

QRegion Node::opaquePixels(const Canvas& parentCanvas) const
{
    if (!isDrawn() || _mask)
        return {};
    const Canvas canvas = enter(parentCanvas);
    if (canvas.opacity < 1 || !canvas.toDevice.mapRect(localBounds()).intersects(canvas.view))
        return {};
    // What a cached node holds is drawn into its own bitmap, so only that bitmap knows where it is opaque.
    const QRegion opaque = _dropShadow      ? _raster.opaquePixels(canvas, shadowArea())
                           : _cacheAsBitmap ? _raster.opaquePixels(canvas, localBounds())
                                            : contentOpaquePixels(canvas);
    return _clipRect ? opaque & canvas.pixelsOf(*_clipRect) : opaque;
}

Node::Hit Node::hitTest(QPointF parentPoint)
{
    bool invertible = false;
    const QPointF point = toParent().inverted(&invertible).map(parentPoint);
    // A node scaled to zero has no inverse and cannot be hit. That is checked before
    // maskOutline(), which needs the inverse too.
    if (!isDrawn() || !invertible || (_clipRect && !_clipRect->contains(point)) ||
        (_mask && !maskOutline().contains(point)))
        return {};
    const Hit hit = hitContent(point);
    // Only a hit on the node's own drawing is switched off; a target found deeper passes through
    // unchanged.
    return hit.kind == Hit::Drawing && !_mouseEnabled ? Hit{Hit::SwitchedOff} : hit;
}

Node::Hit Node::hitContent(QPointF point)
{
    return {localBounds().contains(point) ? Hit::Drawing : Hit::Nothing};
}

Node::Hit Node::hitOnSelf()
{
    return _mouseEnabled ? Hit{Hit::Target, this} : Hit{Hit::SwitchedOff};
}

}
