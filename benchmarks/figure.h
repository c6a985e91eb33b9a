#pragma once

#include <functional>
#include <map>
#include <string>

namespace tavo::bench {

struct Limit {
    double Bound = 0;
    bool IsUpper = true;

    bool Allows(double value) const { return IsUpper ? value <= Bound : value >= Bound; }
};

constexpr Limit AtMost(double bound) {
    return {bound, true};
}

constexpr Limit AtLeast(double bound) {
    return {bound, false};
}

/// A count (allocations, draw calls, triangles) comes out the same on any machine, and ./check holds it. A time, a rate
/// or a size depends on the machine, and only ./bench holds it.
enum class Kind { Measured, Counted };

/// A number that ./bench prints and holds to a limit. Defining one in any file of this folder adds it:
///
///     const Figure kStartSeconds("start_seconds", AtMost(2), [] { return ...; });
///     const Figure kDrawCalls("town_draw_calls", AtMost(200), Kind::Counted, [] { return ...; });
///
/// Each is measured in a process of its own, which has no engine yet. Throw when the measurement went wrong.
class Figure {
public:
    Figure(std::string name, Limit limit, std::function<double()> measure);
    Figure(std::string name, Limit limit, Kind kind, std::function<double()> measure);
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    static const std::map<std::string, const Figure*>& All() { return Registry(); }

    Kind GetKind() const { return kind_; }

    /// Measures and prints the figure; false when it misses its limit or cannot be measured.
    bool Report() const;

private:
    static std::map<std::string, const Figure*>& Registry();

    std::string name_;
    Limit limit_;
    Kind kind_;
    std::function<double()> measure_;
};

/// The processor time that `work` takes on this thread.
double CpuSeconds(const std::function<void()>& work);

/// How many times as long `work` takes as `baseline`. The two run in turns, and the median of the rounds counts, so
/// that a busy machine slows both alike.
double TimeRatio(const std::function<void()>& work, const std::function<void()>& baseline, int rounds = 101);

}  // namespace tavo::bench
