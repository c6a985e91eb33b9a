#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/figure.h"

namespace {

using tavo::bench::Figure;

/// In a child process, so that no figure inherits another's heap or peak memory.
bool ReportApart(const std::string& name) {
    const auto figure = Figure::All().find(name);
    if (figure == Figure::All().end()) {
        fmt::print(stderr, "There is no figure named {}\n", name);
        return false;
    }
    const pid_t child = fork();
    if (child == 0) std::exit(figure->second->Report() ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) {
        fmt::print(stderr, "{} did not run to its end\n", name);
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) {
        for (const auto& [name, figure] : Figure::All()) names.push_back(name);
    }
    bool allMet = true;
    for (const std::string& name : names) allMet = ReportApart(name) && allMet;
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
