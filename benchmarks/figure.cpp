/*
 * Registers figures by name, measures them and holds them to their limits. Constructing a Figure
 * enters it in the registry; Report later runs its function, prints the value and turns an
 * exception into a failure. CpuSeconds and TimeRatio are the timers that a measuring function can
 * use.
 */
#include "benchmarks/figure.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace tavo::bench {

Figure::Figure(std::string name, Limit limit, std::function<double()> measure)
    : Figure(std::move(name), limit, Kind::Measured, std::move(measure)) {}

Figure::Figure(std::string name, Limit limit, Kind kind, std::function<double()> measure)
    : name_(std::move(name)), limit_(limit), kind_(kind), measure_(std::move(measure)) {
    // The map holds a bare pointer, so a figure has to live as long as it may be looked up. A
    // second figure of the same name would take the first one's place.
    Registry()[name_] = this;
}

std::map<std::string, const Figure*>& Figure::Registry() {
    // Created on first use, so it exists for figures defined as globals in other files, whatever
    // order those are initialised in.
    static std::map<std::string, const Figure*> figures;
    return figures;
}

bool Figure::Report() const {
    try {
        const double value = measure_();
        // Whole values print without decimals: 150 as 150, but 3.14159 as 3.14.
        fmt::print("{} {:.{}f}\n", name_, value, value == std::trunc(value) ? 0 : 2);
        if (limit_.Allows(value)) return true;
        fmt::print(stderr, "{} should be at {} {}\n", name_, limit_.IsUpper ? "most" : "least", limit_.Bound);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{} could not be measured: {}\n", name_, failure.what());
    }
    return false;
}

double CpuSeconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        // This clock stands still while the thread sleeps and leaves out work done on other
        // threads.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    work();
    return std::chrono::duration<double>(now() - start).count();
}

double TimeRatio(const std::function<void()>& work, const std::function<void()>& baseline, int rounds) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const double baselineSeconds = CpuSeconds(baseline);
        ratios.push_back(CpuSeconds(work) / baselineSeconds);
    }
    std::ranges::sort(ratios);
    // With 101 rounds this is index 50, the exact middle. With none, at() throws, and Report
    // counts the figure as not measured.
    return ratios.at(ratios.size() / 2);
}

}  // namespace tavo::bench
