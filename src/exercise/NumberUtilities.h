#pragma once

#include "runtime/base/Random.h"

#include <algorithm>
#include <cmath>

namespace oru::exercise {

/// Rounding to a step, and random numbers on one.
class NumberUtilities {
public:
    static double floor(double value, double step = 1) { return std::floor(value / step) * step; }
    static double round(double value, double step = 1) { return std::floor(value / step + 0.5) * step; }
    static double ceil(double value, double step = 1) { return std::ceil(value / step) * step; }

    /// A multiple of `step` between the two bounds, both included.
    static double random(double min, double max = 0, double step = 1)
    {
        return floor(randomFraction() * (std::abs(max - min) + step) + std::min(min, max), step);
    }
};

}
