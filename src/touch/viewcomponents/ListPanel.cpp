/*
 * Creates a scroll list as the panel's child and passes the separately stored list size on to it
 * with each size update.
 */
#include "touch/viewcomponents/ListPanel.h"

#include "runtime/log/Logger.h"

namespace oru::touch {
namespace {

constexpr Logger logger("ListPanel");

}

void ListPanel::setContentListSize(const QRectF& size)
{
    _contentListSize = size;
    // Called directly, not queued, so it needs the list that createChildren made during
    // construction.
    invalidateSize();
}

void ListPanel::createChildren()
{
    _contentList = createContentList();
    addChild(_contentList);
}

void ListPanel::invalidateSize()
{
    SwivoComponent::invalidateSize();
    _contentList->setWidth(_contentListSize.width());
    _contentList->setHeight(_contentListSize.height());
    logger.info("listSize:{0}-{1}", _contentListSize.width(), _contentListSize.height());
}

}
