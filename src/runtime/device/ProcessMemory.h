#pragma once

namespace oru::inline runtime {

/// The memory that this process holds, in megabytes. Linux and Android tell; elsewhere both figures are 0.
struct ProcessMemory {
    double resident = 0;
    double peak = 0;

    static ProcessMemory measure();
};

}
