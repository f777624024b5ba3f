/*
 * Runs the root of the display tree: it enters itself as its own stage, reports size changes and
 * paints a requested area through a Canvas in device pixels.
 */
#include "runtime/display/Stage.h"

#include "runtime/base/Guard.h"

#include <QPainter>

namespace oru::inline runtime {

Stage::Stage(QSize size, QWidget* surface) : _size(size), _surface(surface)
{
    _stage = this;
}

Stage::~Stage()
{
    // Listeners go first, so that removing the children cannot ask them to paint a stage that is
    // going away.
    paintRequested.removeAll();
    while (!children().empty())
        guarded([this] { removeChild(*children().back()); });
}

void Stage::resize(QSize size)
{
    // The new size is stored before the event goes out, so listeners already read it from size();
    // an unchanged size sends nothing.
    if (std::exchange(_size, size) != size)
        dispatchEvent(Event(Event::RESIZE));
}

void Stage::render(QPainter& painter, const QRect& area) const
{
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    const Canvas canvas{painter, toDevice, toDevice.mapRect(QRectF(area))};
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintContent(canvas);
}

void Stage::paintUnderChildren(const Canvas& under) const
{
    // White wherever nothing opaque lies.
    under.fillUnhidden(under.view.toAlignedRect(), Qt::white);
    Container::paintUnderChildren(under);
}

}
