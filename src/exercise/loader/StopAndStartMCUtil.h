#pragma once

#include "runtime/display/Container.h"

namespace oru::exercise {

/// Stops or starts every clip of a display tree. A null tree is ignored.
class StopAndStartMCUtil {
public:
    static void stopAll(Container* container);
    static void startAll(Container* container);
    /// Unlike the other two, it leaves the looks of buttons alone.
    static void stopToFrame1(Container* container);
};

}
