#pragma once

#include "exercise_types/letter_rearranging/LetterNode.h"

namespace oru::exercise_types {

/// A row of slots for letter tiles.
class LetterPanel final : public Container {
public:
    using Tile = std::shared_ptr<LetterNode>;

    static constexpr double XPOS = 10;
    static constexpr double YPOS = 10;
    static constexpr double SPACE = 2;

    /// The source row is direct: it does not show its empty slots.
    explicit LetterPanel(int slots, bool direct = true);

    /// The tile in each slot, or null.
    const std::vector<Tile>& nodeArray() const { return _nodeArray; }
    double slotWidth() const { return _nullArray.front()->width(); }
    /// The first slot whose tile or placeholder overlaps the node.
    std::optional<int> slotUnder(const Node& node) const;

    void initNodeArray(const std::vector<Tile>& tiles);
    /// These change the slots; `reArrangeNodes` then moves the tiles.
    Tile takeNodeAt(int slot) { return std::exchange(_nodeArray.at(slot), nullptr); }
    void putNodeAt(const Tile& tile, int slot);
    /// Fills the first empty slot, if there is one.
    void putNodeAtNull(const Tile& tile);
    void reArrangeNodes();
    void clearNodes();

private:
    const bool _direct;
    std::vector<std::shared_ptr<Node>> _nullArray;
    std::vector<Tile> _nodeArray;
};

}
