/*
 * Unites the bounds of the children that count, shifts every child back by the centre of that box,
 * and moves the container forward by as much to make up for it.
 */
#include "exercise/media/MCMiddlePlacer.h"

namespace oru::exercise {

void MCMiddlePlacer::place(Container& container)
{
    QRectF box;
    for (const auto& child : container.children()) {
        if (!child->visible() || child->mask())
            continue;
        if (child->name() == "back") {
            // Replaces, rather than joins, what earlier children added to the box.
            box = child->boundsIn(container);
            break;
        }
        box |= child->boundsIn(container);
    }
    const QPointF centre = box.center();
    for (const auto& child : container.children())
        child->setPos(child->pos() - centre);
    // The centre is in the container's own units, so it is scaled first: 50 at a scale of 2 moves
    // the container by 100.
    container.setPos(container.pos() + QPointF(centre.x() * container.scaleX(), centre.y() * container.scaleY()));
}

}
