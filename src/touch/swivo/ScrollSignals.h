#pragma once

#include "runtime/events/Signal.h"

#include <QPointF>

namespace oru::touch {

/// Passes the content's position: 0 at the top left, negative when scrolled.
using ScrollSignal = Signal<const QPointF&>;

/// What a viewport reports of a drag, a fling or an animated scroll.
struct ScrollSignals {
    ScrollSignal scrollStart;
    ScrollSignal scrollChange;
    ScrollSignal scrollEnd;
};

}
