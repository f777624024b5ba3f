#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Pointer.h"

class QWidget;

namespace oru::inline runtime {

/// The root of the display tree: one unit is one logical pixel of the window, from its top left corner.
class Stage final : public Container {
public:
    /// `surface` is the widget over which text inputs float; a stage without one cannot show them.
    explicit Stage(QSize size, QWidget* surface = nullptr);
    ~Stage() override;

    QSize size() const { return _size; }
    /// Dispatches Event::RESIZE.
    void resize(QSize size);

    Pointer& pointer() { return _pointer; }
    QWidget* surface() const { return _surface; }

    /// Paints a part of the stage.
    void render(QPainter& painter, const QRect& area) const;

    /// Sent whenever something that can be seen has changed.
    Signal<> paintRequested;

private:
    void paintUnderChildren(const Canvas& under) const override;

    QSize _size;
    QWidget* _surface;
    Pointer _pointer{*this};
};

}
