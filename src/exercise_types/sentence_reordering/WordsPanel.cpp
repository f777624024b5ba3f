/*
 * Deals words out as tiles and moves them between two panels by tap or drag. A press takes the
 * tile out of its panel and into `_carried`, moves show an arrow where it would land, and the
 * release puts it into a panel and lays both out again. The arrow and the drop both ask `scan`, so
 * they agree on the place.
 */
#include "exercise_types/sentence_reordering/WordsPanel.h"

#include "runtime/log/Logger.h"

namespace oru::exercise_types {
namespace {

constexpr Logger logger("WordsPanel");

double middleOf(const Node& tile)
{
    return tile.x() + tile.width() / 2;
}

}

WordsPanel::WordsPanel(std::shared_ptr<TileContainer> unsorted, std::shared_ptr<TileContainer> sorted)
    : _unsorted(std::move(unsorted)), _sorted(std::move(sorted))
{
    addChild(_unsorted);
    addChild(_sorted);
}

void WordsPanel::setWords(const QStringList& words)
{
    for (const QString& word : words) {
        const Tile tile = _wordfactory();
        tile->setLabel(word);
        tile->addEventListener(MouseEvent::MOUSE_DOWN, {this, &WordsPanel::onPress});
        tile->addEventListener(MouseEvent::MOUSE_MOVE, {this, &WordsPanel::onMove});
        tile->addEventListener(MouseEvent::MOUSE_UP, {this, &WordsPanel::onRelease});
        _unsorted->addTileAt(tile);
        addChild(tile);
    }
    _unsorted->layout();
    _scanOrder = _unsorted->getTileDA();
}

// The first overlapped tile whose middle lies further right ends the search; failing that, the
// last overlapped one stands, with the place after it. With the carried middle at 100 and
// overlapped middles at 80 and 130, the first gives HIT_AFTER, then the second gives HIT_BEFORE
// and wins.
WordsPanel::Target WordsPanel::scan() const
{
    Target target;
    for (const Tile& other : _scanOrder) {
        if (other == _carried->tile || !other->overlaps(*_carried->tile))
            continue;
        target = {other, middleOf(*_carried->tile) < middleOf(*other) ? HIT_BEFORE : HIT_AFTER};
        logger.debug("hit info:{0} [{1}]", int(target.side), other->label());
        if (target.side == HIT_BEFORE)
            break;
    }
    return target;
}

void WordsPanel::onPress(const Event& event)
{
    const Tile tile = shared(static_cast<exercise::AutoSizeWordButton*>(event.currentTarget()));
    TileContainer* origin = _unsorted.get();
    TileContainer* destination = _sorted.get();
    if (destination->containsTile(tile))
        std::swap(origin, destination);
    // Once removed, the tile has no place in the list any more, so its follower is kept for a drop
    // outside both panels.
    _carried = {tile, origin, destination, origin->removeTile(tile)};
    origin->layout();
    addChild(tile);
    tile->setDropShadow(DropShadow());
    tile->startDrag();
}

void WordsPanel::onMove(const MouseEvent& event)
{
    if (!_carried)
        return;
    _carried->hasMoved = true;
    logger.debug("block pos lp[{0},{1}] sp[{2},{3}]", event.localPos.x(), event.localPos.y(), event.stagePos.x(),
                 event.stagePos.y());
    logger.debug("hit destbox:{0}", _carried->tile->overlaps(*_carried->destination));
    _arrowView->removeFromParent();
    if (const auto [tile, side] = scan(); tile) {
        _arrowView->setPos(tile->pos() + QPointF(side == HIT_AFTER ? tile->width() : 0, 0));
        addChild(_arrowView);
    }
}

void WordsPanel::onRelease()
{
    if (!_carried)
        return;
    logger.debug("mouse up");
    // Must come before `_carried` is emptied, as `scan` reads it, and before the layouts, which
    // place the tiles anew.
    const Target target = scan();
    const Carried carried = *std::exchange(_carried, std::nullopt);
    _arrowView->removeFromParent();
    carried.tile->stopDrag();
    carried.tile->setDropShadow(std::nullopt);
    drop(carried, target);
    carried.destination->layout();
    carried.origin->layout();
    _scanOrder = carried.destination->getTileDA() + carried.origin->getTileDA();
    dispatchEvent(Event(EVENT_WORD_BLOCK_RELEASED));
}

void WordsPanel::drop(const Carried& carried, const Target& target)
{
    const auto& [tile, origin, destination, originPlace, hasMoved] = carried;
    if (!hasMoved) {
        logger.debug("is Click");
        destination->addTileAt(tile);
    } else if (target.tile) {
        logger.debug("insert info:{0}, [{1}]", int(target.side), target.tile->label());
        TileContainer* panel = destination->containsTile(target.tile) ? destination : origin;
        panel->addTileAt(tile, target.side == HIT_BEFORE ? target.tile : panel->tileAfter(target.tile));
    } else if (tile->overlaps(*destination)) {
        destination->addTileAt(tile);
    } else {
        // Over free space of its own panel the tile goes to the end; outside both panels it goes
        // back before its old follower, or to the end if it had none.
        origin->addTileAt(tile, tile->overlaps(*origin) ? nullptr : originPlace);
        logger.debug("back to origin, target index:{0}", origin->getTileDA().indexOf(tile));
    }
}

}
