/*
 * Keeps the one table of named measurements, and times a piece of work by the median of fifteen
 * runs.
 */
#include "Figure.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace oru::bench {

std::map<std::string, Figure::Measure>& Figure::all()
{
    // Built at its first use, so constants in other files can register themselves before main, in
    // whatever order those files are initialised.
    static std::map<std::string, Measure> figures;
    return figures;
}

double medianMilliseconds(const std::function<void()>& work)
{
    work();
    std::array<double, 15> times{};
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        work();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}
