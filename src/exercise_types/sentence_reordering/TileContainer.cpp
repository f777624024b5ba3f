/*
 * Keeps an ordered list of tiles and sets them out in wrapped lines. Adding and removing change
 * only the list; layout() has to follow for the tiles to move, and it also renews the count of
 * lines.
 */
#include "exercise_types/sentence_reordering/TileContainer.h"

namespace oru::exercise_types {

TileContainer::TileContainer(int width, int height) : _viewportWidth(width)
{
    graphics().fillRect(QRectF(0, 0, width, height), Qt::transparent);
}

TileContainer::Tile TileContainer::tileAfter(const Tile& tile) const
{
    // Without the test, indexOf() would give -1 for a tile not held here, and the first tile would
    // be returned.
    return containsTile(tile) ? _tiles.value(_tiles.indexOf(tile) + 1) : nullptr;
}

void TileContainer::addTileAt(const Tile& tile, const Tile& before)
{
    // Removed first, so moving A before C in A, B, C finds C at 1 and gives B, A, C.
    _tiles.removeOne(tile);
    _tiles.insert(containsTile(before) ? _tiles.indexOf(before) : _tiles.size(), tile);
}

TileContainer::Tile TileContainer::removeTile(const Tile& tile)
{
    Tile next = tileAfter(tile);
    _tiles.removeOne(tile);
    return next;
}

void TileContainer::layout()
{
    struct Line {
        QList<Tile> tiles;
        double width = 0;
    };
    std::vector<Line> lines(1);
    for (const Tile& tile : _tiles) {
        tile->draw();
        // A tile that is wider than the panel gets a line of its own.
        if (!lines.back().tiles.isEmpty() && lines.back().width + _hGap + tile->width() > _viewportWidth)
            lines.emplace_back();
        lines.back().tiles.append(tile);
        // Each tile counts with the gap before it: in a width of 200 with gaps of 5, three tiles
        // of 60 take 195 and a fourth starts a new line.
        lines.back().width += _hGap + tile->width();
    }
    _lines = int(lines.size());

    const double shareOfRoom = _align == ALIGN_LEFT ? 0 : _align == ALIGN_CENTER ? 0.5 : 1;
    // Positions include the panel's own, so they are in the space where the panel stands, not
    // inside it.
    double top = y();
    for (const Line& line : lines) {
        if (&line != &lines.front())
            top += _vGap + line.tiles.first()->height();
        double left = x() + (_viewportWidth - line.width) * shareOfRoom;
        for (const Tile& tile : line.tiles) {
            tile->setPos({left + _hGap, top});
            left = tile->x() + tile->width();
        }
    }
}

}
