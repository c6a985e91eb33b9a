#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/figure.h"

namespace {

using tavo::bench::Figure;
using tavo::bench::Kind;

/// Where a figure is being measured: a child process of its own, so that no figure inherits another's heap or peak
/// memory. Its output is held in a pipe when others run beside it.
struct Measuring {
    std::string Name;
    pid_t Child = -1;
    int Output = -1;
};

Measuring Start(const std::string& name, bool beside) {
    const auto figure = Figure::All().find(name);
    if (figure == Figure::All().end()) {
        fmt::print(stderr, "There is no figure named {}\n", name);
        return {name};
    }
    int ends[2] = {-1, -1};
    if (beside && pipe(ends) != 0) return {name};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (beside) {
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            close(ends[0]);
            close(ends[1]);
            // Line by line, so that a complaint on the error stream follows its figure.
            std::setvbuf(stdout, nullptr, _IOLBF, 0);
        }
        std::exit(figure->second->Report() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (beside) close(ends[1]);
    if (child < 0) {
        if (beside) close(ends[0]);
        return {name};
    }
    return {name, child, ends[0]};
}

/// Passes on what the figure printed; false when it missed its limit or did not run to its end.
bool Finish(const Measuring& measuring) {
    if (measuring.Child < 0) return false;
    if (measuring.Output >= 0) {
        std::array<char, 4096> buffer{};
        for (ssize_t read = 0; (read = ::read(measuring.Output, buffer.data(), buffer.size())) > 0;) {
            std::fwrite(buffer.data(), 1, static_cast<size_t>(read), stdout);
        }
        std::fflush(stdout);
        close(measuring.Output);
    }
    int status = 0;
    if (waitpid(measuring.Child, &status, 0) < 0 || !WIFEXITED(status)) {
        fmt::print(stderr, "{} did not run to its end\n", measuring.Name);
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

/// `tavo-bench [NAME...]` measures the figures named, or all, one after another, since times suffer from a busy
/// machine. `tavo-bench --counts` measures those that count, all at once, since counts do not.
int main(int argc, char** argv) {
    std::vector<std::string> names(argv + 1, argv + argc);
    const bool counts = names.size() == 1 && names.front() == "--counts";
    if (names.empty() || counts) {
        names.clear();
        for (const auto& [name, figure] : Figure::All()) {
            if (!counts || figure->GetKind() == Kind::Counted) names.push_back(name);
        }
    }
    bool allMet = true;
    if (counts) {
        std::vector<Measuring> all;
        for (const std::string& name : names) all.push_back(Start(name, true));
        for (const Measuring& measuring : all) allMet = Finish(measuring) && allMet;
    } else {
        for (const std::string& name : names) allMet = Finish(Start(name, false)) && allMet;
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
