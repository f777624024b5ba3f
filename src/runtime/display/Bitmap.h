/*
 * Shows an artwork and tells it when this node is on a stage. Changes of stage, changes of artwork
 * and destruction all go through setShown(), which keeps show() and hide() paired, since the
 * artwork drops its cached bitmaps when its count reaches zero.
 */
#pragma once

#include "runtime/display/Artwork.h"
#include "runtime/display/Node.h"

namespace oru::inline runtime {

/// Shows an artwork at its own size. A hit on it goes to its container.
class Bitmap : public Node {
public:
    explicit Bitmap(std::shared_ptr<const Artwork> artwork = nullptr) : _artwork(std::move(artwork)) {}
    ~Bitmap() override { setShown(false); }

    const std::shared_ptr<const Artwork>& artwork() const { return _artwork; }

    void setArtwork(std::shared_ptr<const Artwork> artwork)
    {
        const bool wasShown = _isShown;
        // The old artwork is told before the pointer changes, otherwise hide() would reach the new
        // one.
        setShown(false);
        _artwork = std::move(artwork);
        setShown(wasShown);
        contentChanged();
    }

protected:
    QRectF contentBounds() const override { return _artwork ? _artwork->bounds() : QRectF(); }
    QRegion contentOpaquePixels(const Canvas& canvas) const override
    {
        return _artwork ? _artwork->opaquePixels(canvas) : QRegion();
    }

    void paintContent(const Canvas& canvas) const override
    {
        if (_artwork)
            _artwork->paint(canvas);
    }

    void stageChanged() override { setShown(stage() != nullptr); }

private:
    void setShown(bool shown)
    {
        // The flag is updated even without an artwork, so one that is set later on a stage still
        // gets its show().
        if (std::exchange(_isShown, shown) == shown || !_artwork)
            return;
        shown ? _artwork->show() : _artwork->hide();
    }

    std::shared_ptr<const Artwork> _artwork;
    bool _isShown = false;
};

}
