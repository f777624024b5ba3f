#pragma once

#include <cstdint>

namespace oru::inline runtime {

/// A uniform number from 0 up to, but not including, 1. Not for secrets.
double randomFraction();

/// Makes the numbers repeatable, for tests.
void seedRandom(std::uint32_t seed);

}
