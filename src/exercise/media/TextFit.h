#pragma once

#include "runtime/text/TextField.h"

#include <vector>

namespace oru::exercise {

/// No text is shrunk below this size.
inline constexpr int MIN_FONT_SIZE = 10;

/// Lowers the size of the field's text until it fits, and returns that size. A multi-line field wraps, between words
/// only, and so takes a second line before it shrinks; any other keeps to one line.
int shrinkToFit(TextField& field);

/// Fits each field, then gives them all the smallest of their sizes, so that texts that stand side by side have one
/// size, which the longest decides. Returns that size, or 0 for no field.
int fitAlike(const std::vector<std::shared_ptr<TextField>>& fields);

}
