#pragma once

#include <QtGlobal>

#include <cstdint>
#include <cstdio>

namespace oru::test {

/// How far a long-running test goes, and from which seed. `make soak` sets ORU_SOAK and a fresh ORU_SEED; otherwise a
/// short stretch runs from a fixed seed, so that `make test` repeats itself.
struct Soak {
    static bool isLong() { return qEnvironmentVariableIsSet("ORU_SOAK"); }
    /// The long figure under `make soak`, else the short one.
    static int stretch(int shortRun, int longRun) { return isLong() ? longRun : shortRun; }

    /// Printed, so that a failure can be run again with ORU_SEED.
    static std::uint32_t seed(const char* what)
    {
        bool ok = false;
        // `make soak` draws from the whole unsigned range, beyond that of an int.
        const auto given = qgetenv("ORU_SEED").toUInt(&ok);
        const auto seed = ok ? std::uint32_t(given) : 1u;
        std::printf("%s: seed %u (ORU_SEED=%u repeats it)\n", what, seed, seed);
        std::fflush(stdout);
        return seed;
    }
};

}
