#pragma once

#include "runtime/skins/SkinElement.h"

namespace oru::skinpack {

/// Whether an attribute of a <use> places the template's element, as opposed to being a parameter.
bool isPlacement(const QString& attribute);

/// Throws an Error unless the element may stand in that parent and has the attributes of its kind, well formed.
void checkElement(const SkinElement& element, const QString& parentTag);

}
