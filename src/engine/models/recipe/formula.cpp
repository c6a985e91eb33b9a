/*
 * Evaluates the arithmetic text of a recipe in one pass from left to right, without building a
 * tree. Comparison, Sum, Product and Term call each other from the loosest binding to the tightest
 * and share `rest_`, the text still unread, which shrinks as they consume it. Names come from the
 * scope, and `rand` draws from the scope's chance, so the order of reading also settles which draw
 * goes where.
 */
#include "engine/models/recipe/formula.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/models/recipe/scope.h"

namespace tavo {
namespace {

class FormulaReader {
public:
    FormulaReader(std::string_view text, const Scope& scope, const DataNode& field)
        : text_(text), rest_(text), scope_(scope), field_(field) {}

    float ReadAll() {
        const float value = Comparison();
        if (!rest_.empty()) Fail(fmt::format("unexpected \"{}\"", rest_));
        if (!std::isfinite(value)) Fail("no finite value");
        return value;
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const { field_.Fail(fmt::format("{} in \"{}\"", problem, text_)); }

    // Drops blanks even when `sign` does not follow. Term relies on this, since std::from_chars
    // accepts no leading space, and so does ReadAll, whose test for leftover text would otherwise
    // trip over a trailing blank.
    bool Take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    float Until(char closing) {
        const float value = Comparison();
        if (!Take(closing)) Fail(fmt::format("missing \"{}\"", closing));
        return value;
    }

    float Comparison() {
        const float left = Sum();
        // Only one comparison fits on a level: "1<2<3" stops before "<3", which ReadAll then
        // refuses.
        if (Take('<')) return left < Sum() ? 1 : 0;
        if (Take('>')) return left > Sum() ? 1 : 0;
        if (Take('=')) return left == Sum() ? 1 : 0;
        return left;
    }

    float Sum() {
        for (float value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product() {
        for (float value = Term();;) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                value /= Term();
            } else if (Take('%')) {
                // std::fmod keeps the sign of the left side, so "-7 % 3" gives -1 and not 2.
                value = std::fmod(value, Term());
            } else {
                return value;
            }
        }
    }

    float Term() {
        if (Take('-')) return -Term();
        if (Take('(')) return Until(')');
        // Letters are tried before digits, so "inf" and "nan" are looked up as names and never
        // reach std::from_chars, which would accept them.
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) return Named();
        float value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) Fail("missing number");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    float Named() {
        const auto end = std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name(rest_.begin(), end);
        rest_.remove_prefix(name.size());
        if (Take('(')) return Call(name);
        // Null both for a name that no scope knows and for one that holds a colour.
        const float* value = std::get_if<float>(scope_.Find(name));
        if (!value) Fail(fmt::format("unknown number \"{}\"", name));
        return *value;
    }

    float Call(std::string_view name) {
        // Angles are in degrees: "sin(90)" gives 1.
        if (name == "sin") return std::sin(glm::radians(Until(')')));
        if (name == "cos") return std::cos(glm::radians(Until(')')));
        if (name == "sqrt") return std::sqrt(Until(')'));
        if (name == "abs") return std::abs(Until(')'));
        if (name == "floor") return std::floor(Until(')'));
        if (name != "min" && name != "max" && name != "rand") Fail(fmt::format("unknown function \"{}\"", name));
        // Two statements fix the order of reading; as arguments of one call, the two could be read
        // in either order.
        const float first = Until(',');
        const float second = Until(')');
        if (name == "rand") return scope_.Chance().Range(first, second);
        return name == "min" ? std::min(first, second) : std::max(first, second);
    }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
    const DataNode& field_;
};

}  // namespace

float EvaluateFormula(const std::string& text, const Scope& scope, const DataNode& field) {
    return FormulaReader(text, scope, field).ReadAll();
}

}  // namespace tavo
