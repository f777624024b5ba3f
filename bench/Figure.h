#pragma once

#include <functional>
#include <map>
#include <string>

namespace oru::bench {

/// One measured value. A file adds its own with `const Figure figure("name_ms", measure);`.
class Figure {
public:
    using Measure = double (*)();

    Figure(const std::string& name, Measure measure) { all()[name] = measure; }

    static std::map<std::string, Measure>& all();
};

/// The median time of the work over several runs, after one that warms the caches.
double medianMilliseconds(const std::function<void()>& work);

}
