#include "Figure.h"
#include "runtime/log/Logger.h"
#include "support/TestProcess.h"

#include <cstdio>

// Prints "name value" for the figures named on the command line, or for all.
int main(int argc, char** argv)
{
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    const oru::test::TestProcess process(argc, argv);
    oru::Logger::traceToDebugOutput();
    for (const auto& [name, measure] : oru::bench::Figure::all()) {
        if (wanted.empty() || std::ranges::count(wanted, name) > 0)
            std::printf("%s %.1f\n", name.c_str(), measure());
    }
}
