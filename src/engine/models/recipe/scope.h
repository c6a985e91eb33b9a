#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/random.h"
#include "engine/json/data_node.h"

namespace tavo {

using RecipeValue = std::variant<float, Color>;

/// A new seed from an old one and a number.
inline uint64_t MixSeed(uint64_t seed, uint64_t number) {
    return Random(Random(seed).Next() + number).Next();
}

/// The parameters and the chance at one place in a recipe; it reads the numbers and colours written there.
class Scope {
public:
    explicit Scope(uint64_t seed = 0) : seed_(seed), chance_(seed) {}

    /// A scope that sees this one's parameters. Its chance depends on `number`, but not on what was drawn here.
    Scope Inner(uint64_t number) const;
    void Reseed(uint64_t number) { chance_.Seed(seed_ = MixSeed(seed_, number)); }
    uint64_t Seed() const { return seed_; }
    Random& Chance() const { return chance_; }

    void Set(std::string name, RecipeValue value) { values_.insert_or_assign(std::move(name), value); }
    bool HasOwn(std::string_view name) const { return values_.contains(name); }
    const RecipeValue* Find(std::string_view name) const;

    RecipeValue Value(const DataNode& node) const;
    Color ColorOf(const DataNode& node) const;
    float Number(const DataNode& node) const;
    float Number(const DataNode& object, std::string_view key, float fallback) const;
    /// A whole number of at least `least`, and not absurdly large.
    int Count(const DataNode& node, int least) const;
    int Count(const DataNode& object, std::string_view key, int fallback, int least) const;

    /// A list of `least` to `most` numbers; `fallback` supplies the rest.
    Vector4 Numbers(const DataNode& node, size_t least, size_t most, Vector4 fallback = Vector4(0)) const;
    /// A list of exactly `count`, or one number for all.
    Vector4 Vector(const DataNode& node, size_t count) const;

private:
    /// The colour that `name` stands for, if any.
    std::optional<Color> NamedColor(std::string_view name) const;

    const Scope* outer_ = nullptr;
    uint64_t seed_;
    mutable Random chance_;
    std::map<std::string, RecipeValue, std::less<>> values_;
};

}  // namespace tavo
