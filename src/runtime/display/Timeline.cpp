/*
 * Works out the value of an eased property from the key frames around a frame.
 */
#include "runtime/display/Timeline.h"

#include <cmath>

namespace oru::inline runtime {

double Timeline::Animation::valueAt(int frame) const
{
    const auto next = keys.upper_bound(frame);
    if (next == keys.begin())
        return next->second;
    const auto last = std::prev(next);
    if (next == keys.end())
        return last->second;
    // With keys 1 → 0 and 11 → 100, frame 6 gives 5 / 10, so linear easing yields 50.
    const double progress = double(frame - last->first) / (next->first - last->first);
    return std::lerp(last->second, next->second, easing.valueForProgress(progress));
}

}
