#pragma once

#include "runtime/text/TextField.h"

namespace oru::exercise {

/// No text is shrunk below this size.
inline constexpr int MIN_FONT_SIZE = 10;

/// Lowers the size of the field's text until it fits, and returns that size. A multi-line field wraps; any other
/// keeps to one line.
int shrinkToFit(TextField& field);

}
