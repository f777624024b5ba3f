/*
 * Keeps one generator for the process, securely seeded on first use; seedRandom restarts the
 * sequence that randomFraction draws from.
 */
#include "runtime/base/Random.h"

#include <QRandomGenerator>

namespace oru::inline runtime {
namespace {

QRandomGenerator& generator()
{
    static auto instance = QRandomGenerator::securelySeeded();
    return instance;
}

}

double randomFraction()
{
    return generator().generateDouble();
}

void seedRandom(std::uint32_t seed)
{
    generator().seed(seed);
}

}
