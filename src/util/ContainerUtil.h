#pragma once

#include "runtime/display/Container.h"

namespace oru::inline util {

/// Helpers for display containers.
class ContainerUtil {
public:
    /// Detaches the children, first child first, and leaves them as they are.
    static void removeAllChildren(Container& container)
    {
        while (container.numChildren() > 0)
            container.removeChild(*container.children().front());
    }
};

}
