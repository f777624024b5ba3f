#include "Figure.h"
#include "runtime/log/Logger.h"
#include "support/TestProcess.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Prints "name value" for the figures named on the command line, or for all, each then measured in a process of its
// own, so that none inherits the memory or the caches of another.
int main(int argc, char** argv)
{
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    if (wanted.empty()) {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        for (const auto& entry : oru::bench::Figure::all()) {
            if (std::system(("'" + self + "' " + entry.first).c_str()) != 0)
                return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    const oru::test::TestProcess process(argc, argv);
    oru::Logger::traceToDebugOutput();
    for (const auto& [name, measure] : oru::bench::Figure::all()) {
        if (std::ranges::count(wanted, name) > 0) {
            std::printf("%s %.1f\n", name.c_str(), measure());
            std::fflush(stdout);
        }
    }
}
