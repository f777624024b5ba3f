/*
 * Keeps a fixed number of slots, each with a placeholder that marks its position and possibly a
 * tile. Taking and putting change only the slot array and the tile's slot number; reArrangeNodes
 * then brings the display into line, so it has to follow each batch of changes.
 */
#include "exercise_types/letter_rearranging/LetterPanel.h"

namespace oru::exercise_types {

LetterPanel::LetterPanel(int slots, bool direct) : _direct(direct), _nodeArray(slots)
{
    setMouseEnabled(false);
    for (int slot = 0; slot < slots; ++slot) {
        const auto& placeholder = _nullArray.emplace_back(ClassSpace::instance().create<Node>("NullNode"));
        placeholder->setMouseEnabled(false);
        // slotWidth() reads the first placeholder, which is already in the array when slot 0 is
        // placed. Slot 2 lies at 10 + 2 * (width + 2).
        placeholder->setPos({XPOS + slot * (slotWidth() + SPACE), YPOS});
        addChild(placeholder);
    }
    reArrangeNodes();
}

std::optional<int> LetterPanel::slotUnder(const Node& node) const
{
    for (int slot = 0; slot < std::ssize(_nodeArray); ++slot) {
        if (node.overlaps(_nodeArray[slot] ? *_nodeArray[slot] : *_nullArray[slot]))
            return slot;
    }
    return std::nullopt;
}

void LetterPanel::initNodeArray(const std::vector<Tile>& tiles)
{
    for (int slot = 0; slot < std::ssize(tiles); ++slot)
        putNodeAt(tiles[slot], slot);
    reArrangeNodes();
}

void LetterPanel::putNodeAt(const Tile& tile, int slot)
{
    // A slot out of range throws; a tile already there is replaced without being returned.
    _nodeArray.at(slot) = tile;
    tile->slot = slot;
}

void LetterPanel::putNodeAtNull(const Tile& tile)
{
    if (const auto empty = std::ranges::find(_nodeArray, Tile()); empty != _nodeArray.end())
        putNodeAt(tile, int(empty - _nodeArray.begin()));
}

void LetterPanel::reArrangeNodes()
{
    for (size_t slot = 0; slot < _nodeArray.size(); ++slot) {
        if (const Tile& tile = _nodeArray[slot]) {
            // A dropped tile is still a child of the board, so it is added here before it gets a
            // position in the row.
            addChild(tile);
            tile->setPos(_nullArray[slot]->pos());
        } else if (_direct) {
            _nullArray[slot]->setVisible(false);
        }
    }
}

void LetterPanel::clearNodes()
{
    for (size_t slot = 0; slot < _nodeArray.size(); ++slot) {
        if (const Tile tile = takeNodeAt(int(slot)))
            removeChild(*tile);
        _nullArray[slot]->setVisible(true);
    }
    reArrangeNodes();
}

}
