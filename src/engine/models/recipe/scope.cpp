/*
 * Resolves the names, numbers and colours of a recipe against nested sets of parameters. A lookup
 * starts in the innermost scope and moves outwards, so an inner value hides an outer one of the
 * same name. Text that holds a number goes to EvaluateFormula, which in turn asks the scope for
 * names and chance; Count, Numbers and Vector build on Number.
 */
#include "engine/models/recipe/scope.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/models/palette.h"
#include "engine/models/recipe/formula.h"

namespace tavo {
namespace {

constexpr float kMaxCount = 512;

}  // namespace

Scope Scope::Inner(uint64_t number) const {
    Scope inner(MixSeed(seed_, number));
    // A bare pointer, so this scope has to outlive the inner one and must not be moved meanwhile.
    inner.outer_ = this;
    return inner;
}

const RecipeValue* Scope::Find(std::string_view name) const {
    const auto found = values_.find(name);
    if (found != values_.end()) return &found->second;
    return outer_ ? outer_->Find(name) : nullptr;
}

std::optional<Color> Scope::NamedColor(std::string_view name) const {
    if (name.starts_with('#')) return Color::Parse(name);
    const RecipeValue* value = Find(name);
    // Parameters come before the palette. One that holds a number yields no colour, even if the
    // palette has that name.
    if (!value) return PaletteColor(name);
    const Color* color = std::get_if<Color>(value);
    return color ? std::optional(*color) : std::nullopt;
}

RecipeValue Scope::Value(const DataNode& node) const {
    const std::string text = node.IsText() ? node.As<std::string>() : "";
    // What stands before the first star decides the type: "width*2" is a number if `width` is one,
    // and a colour if `width` is a colour.
    return NamedColor(text.substr(0, text.find('*'))) ? RecipeValue(ColorOf(node)) : Number(node);
}

Color Scope::ColorOf(const DataNode& node) const {
    const auto text = node.As<std::string>();
    const size_t star = text.find('*');
    const std::optional<Color> color = NamedColor(text.substr(0, star));
    if (!color) node.Fail(fmt::format("unknown colour \"{}\"", text));
    if (star == std::string::npos) return *color;
    // All that follows the first star is one formula, so "*2*0.3" scales by 0.6. The alpha is put
    // back afterwards and stays that of the named colour.
    return (*color * EvaluateFormula(text.substr(star + 1), *this, node)).WithAlpha(color->A);
}

float Scope::Number(const DataNode& node) const {
    if (node.IsBool()) return node.As<bool>() ? 1 : 0;
    return node.IsText() ? EvaluateFormula(node.As<std::string>(), *this, node) : node.As<float>();
}

float Scope::Number(const DataNode& object, std::string_view key, float fallback) const {
    const std::optional<DataNode> member = object.Find(key);
    return member ? Number(*member) : fallback;
}

int Scope::Count(const DataNode& node, int least) const {
    // Rounded before the check, with halves going away from zero: 0.5 passes as 1 where `least` is
    // 1.
    const float count = std::round(Number(node));
    if (count < static_cast<float>(least) || count > kMaxCount)
        node.Fail(fmt::format("expected {} to {}", least, kMaxCount));
    return static_cast<int>(count);
}

int Scope::Count(const DataNode& object, std::string_view key, int fallback, int least) const {
    const std::optional<DataNode> member = object.Find(key);
    return member ? Count(*member, least) : fallback;
}

Vector4 Scope::Numbers(const DataNode& node, size_t least, size_t most, Vector4 fallback) const {
    // A value that is no list counts as empty and is refused if `least` is above 0. `most` must
    // not exceed 4, the size of the vector filled below.
    const std::vector<DataNode> items = node.IsList() ? node.Items() : std::vector<DataNode>();
    if (items.size() < least || items.size() > most) {
        node.Fail(least == most ? fmt::format("expected {} numbers", least)
                                : fmt::format("expected {} to {} numbers", least, most));
    }
    for (int i = 0; i < std::ssize(items); ++i) fallback[i] = Number(items[i]);
    return fallback;
}

Vector4 Scope::Vector(const DataNode& node, size_t count) const {
    // A single number fills all four components, including those beyond `count`.
    return node.IsList() ? Numbers(node, count, count) : Vector4(Number(node));
}

}  // namespace tavo
