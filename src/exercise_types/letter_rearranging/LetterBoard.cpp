/*
 * Moves letter tiles between a shuffled source row and a target row, and judges the target row
 * against the word. A press takes the tile out of its row into _carried and makes it a child of
 * the board; the release puts it into a slot again and lets both rows lay themselves out. Between
 * the two, the tile belongs to neither row, and its slot field remembers where it came from.
 */
#include "exercise_types/letter_rearranging/LetterBoard.h"

#include "exercise/ArrayUtilities.h"
#include "runtime/events/MouseEvent.h"

namespace oru::exercise_types {
namespace {

constexpr double BASE_WINDOW_WIDTH = 1000;
constexpr double SOURCE_ROW_Y = 420;
constexpr double TARGET_ROW_Y = 500;
/// The source row is centred as if its slots were this far apart, which sets it off from the row below.
constexpr double SOURCE_ROW_SPACE = 5;
constexpr QPointF ARROW_OFFSET(10, 0);

}

LetterBoard::LetterBoard(const QString& word, std::shared_ptr<Node> arrow)
    : _word(word), _arrow(std::move(arrow)), _source(std::make_shared<LetterPanel>(int(word.size()))),
      _target(std::make_shared<LetterPanel>(int(word.size()), false))
{
    std::vector<LetterPanel::Tile> tiles;
    for (const QChar letter : exercise::ArrayUtilities::randomize(word)) {
        const auto& tile = tiles.emplace_back(std::make_shared<LetterNode>(letter));
        // The listeners sit on the tile, so they go with it from row to row.
        tile->addEventListener(MouseEvent::MOUSE_DOWN, {this, &LetterBoard::onPress});
        tile->addEventListener(MouseEvent::MOUSE_MOVE, {this, &LetterBoard::onMove});
        tile->addEventListener(MouseEvent::MOUSE_UP, {this, &LetterBoard::onRelease});
    }
    _source->initNodeArray(tiles);

    const auto addRow = [&](const std::shared_ptr<LetterPanel>& row, const char* name, double space, double y) {
        row->setName(name);
        // Both rows space their slots by LetterPanel::SPACE; only the centring differs. With four
        // letters the source row starts (5 - 2) * 4 / 2 = 6 further left than the target row.
        row->setPos({(BASE_WINDOW_WIDTH - double(word.size()) * (space + row->slotWidth())) / 2, y});
        addChild(row);
    };
    addRow(_source, "srcLetterPanel", SOURCE_ROW_SPACE, SOURCE_ROW_Y);
    addRow(_target, "dstLetterPanel", LetterPanel::SPACE, TARGET_ROW_Y);
}

void LetterBoard::onPress(const Event& event)
{
    const auto tile = shared(static_cast<LetterNode*>(event.currentTarget()));
    LetterPanel* row = _source->contains(*tile) ? _source.get() : _target.get();
    _carried = {row->takeNodeAt(tile->slot), row};
    addChild(tile);
    // The position was relative to the row and must now be relative to the board, or the tile
    // would jump.
    tile->setPos(tile->pos() + row->pos());
    tile->startDrag();
}

void LetterBoard::onMove()
{
    if (!_carried)
        return;
    _carried->hasMoved = true;
    _arrow->setVisible(_target->slotUnder(*_carried->tile).has_value());
    _arrow->setPos(_carried->tile->pos() + ARROW_OFFSET);
}

void LetterBoard::onRelease()
{
    if (!_carried)
        return;
    _arrow->setVisible(false);
    _carried->tile->stopDrag();
    // _carried is emptied before the drop, so later moves find nothing to carry.
    drop(*std::exchange(_carried, std::nullopt));
    // The drop changed only the slots; this gives the tiles their places and takes the carried one
    // back from the board.
    _source->reArrangeNodes();
    _target->reArrangeNodes();
    released.dispatch();
}

void LetterBoard::drop(const Carried& carried)
{
    const auto& [tile, row, hasMoved] = carried;
    const bool isFromSource = row == _source.get();
    // A press without a move is a tap and sends the tile to the other row. That row has room: n
    // letters share 2n slots, and with one in hand it holds at most n - 1.
    if (!hasMoved) {
        (isFromSource ? _target : _source)->putNodeAtNull(tile);
    } else if (const auto touched = _target->slotUnder(*tile)) {
        // A tile from source slot 2 dropped on an occupied target slot swaps with its tile, which
        // goes to source slot 2. This must come before putNodeAt, which overwrites both the target
        // slot and tile->slot.
        if (const auto displaced = _target->takeNodeAt(*touched); displaced && isFromSource)
            _source->putNodeAt(displaced, tile->slot);
        else if (displaced)
            _source->putNodeAtNull(displaced);
        _target->putNodeAt(tile, *touched);
    } else if (!isFromSource && !tile->overlaps(*_target) && tile->overlaps(*_source)) {
        _source->putNodeAtNull(tile);
    } else {
        // The slot it was taken from is still empty, so the tile can go back there.
        row->putNodeAt(tile, tile->slot);
    }
}

bool LetterBoard::judge(bool marksMistakes)
{
    setInputEnabled(false);
    _source->setVisible(false);
    for (const auto& tile : _source->nodeArray()) {
        if (tile)
            tile->setLook(LetterNode::Normal);
    }
    bool isRight = true;
    for (int slot = 0; slot < _word.size(); ++slot) {
        const auto& tile = _target->nodeArray()[slot];
        const bool isInPlace = tile && tile->value == _word[slot];
        // The loop runs on after a mistake, because each tile still needs its look. An empty slot
        // counts as a mistake.
        isRight = isRight && isInPlace;
        if (tile)
            tile->setLook(isInPlace || !marksMistakes ? LetterNode::Placed : LetterNode::Wrong);
    }
    return isRight;
}

}
