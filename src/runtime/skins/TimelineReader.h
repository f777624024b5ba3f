#pragma once

#include "runtime/display/Timeline.h"
#include "runtime/skins/SkinElement.h"

namespace oru::inline runtime {

/// Whether a child of a clip element makes a node, as opposed to describing frames.
bool isNodeElement(const SkinElement& element);

/// The timeline of a clip element; throws an Error that says what is wrong with its frames.
Timeline readTimeline(const SkinElement& clip);

}
