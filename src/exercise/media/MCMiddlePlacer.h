#pragma once

#include "runtime/display/Container.h"

namespace oru::exercise {

/// Moves a container's origin to the middle of what it shows, and leaves that where it is on the screen.
class MCMiddlePlacer {
public:
    /// Hidden and masked children do not count; a child named "back" counts alone.
    static void place(Container& container);
};

}
