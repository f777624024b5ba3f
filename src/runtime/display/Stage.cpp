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
    paintRequested.removeAll();
    while (!children().empty())
        guarded([this] { removeChild(*children().back()); });
}

void Stage::resize(QSize size)
{
    if (std::exchange(_size, size) != size)
        dispatchEvent(Event(Event::RESIZE));
}

void Stage::render(QPainter& painter, const QRect& area) const
{
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    Canvas canvas{painter, toDevice, toDevice.mapRect(QRectF(area))};
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    canvas.hidden = contentOpaquePixels(canvas);
    for (const QRect& part : canvas.unhiddenParts(canvas.view.toAlignedRect()))
        canvas.inPixels().fillRect(part, Qt::white);
    canvas.hidden = {};
    paintContent(canvas);
}

}
