#pragma once

#include <algorithm>

namespace oru::touch {

/// Finds the display object at a position by binary search.
class DisplayPositionSearch {
public:
    /// The index of the first of the ordered cells that is not before the position, if it holds the position; else -1.
    template <class Cells, class Before, class Within>
    static int findCellIndexInPosition(const Cells& cells, double position, Before isBefore, Within isWithin)
    {
        const auto found =
            std::ranges::partition_point(cells, [&](const auto& cell) { return isBefore(*cell, position); });
        return found != cells.end() && isWithin(**found, position) ? int(found - cells.begin()) : -1;
    }
};

}
