#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_set>
#include <vector>

namespace tavo::KeshServer {

namespace Utilities {

/// The elements of `source` in order, without those whose key an earlier one has.
template <std::ranges::input_range Source, class KeySelector>
auto DistinctBy(const Source& source, KeySelector keySelector) {
    using Element = std::ranges::range_value_t<Source>;
    std::unordered_set<std::remove_cvref_t<std::invoke_result_t<KeySelector, const Element&>>> seen;
    std::vector<Element> distinct;
    for (const Element& element : source) {
        if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
    }
    return distinct;
}

template <class Array, class Value>
Array& Fill(Array& array, const Value& val) {
    std::fill(std::begin(array), std::end(array), val);
    return array;
}

constexpr bool IsPowerOfTwo(uint64_t x) {
    return std::has_single_bit(x);
}

}  // namespace Utilities

namespace StandardShaderUtils {

/// The remainder from 0 to m - 1; 0 when m is not positive.
constexpr int32_t Mod(int32_t x, int32_t m) {
    if (m <= 0) return 0;
    return x % m < 0 ? x % m + m : x % m;
}

}  // namespace StandardShaderUtils

namespace ArrayExtensions {

/// Walks the index tuples of an array like an odometer whose first dimension turns fastest.
struct ArrayTraverse {
    explicit ArrayTraverse(std::span<const int> lengths) : Position(lengths.size()) {
        for (const int length : lengths) maxLengths.push_back(length - 1);
    }

    /// False at the end.
    bool Step() {
        for (size_t i = 0; i < Position.size(); ++i) {
            if (Position[i] >= maxLengths[i]) continue;
            ++Position[i];
            std::fill_n(Position.begin(), i, 0);
            return true;
        }
        return false;
    }

    std::vector<int> Position;
    std::vector<int> maxLengths;  ///< The highest index of each dimension.
};

/// Calls `action(array, indices)` for every element of an array whose dimensions have the given `lengths`.
template <class Array, class Action>
void ForEach(Array& array, std::span<const int> lengths, Action action) {
    if (lengths.empty() || std::ranges::min(lengths) <= 0) return;
    ArrayTraverse traverse(lengths);
    for (bool more = true; more; more = traverse.Step()) action(array, std::span<const int>(traverse.Position));
}

}  // namespace ArrayExtensions
}  // namespace tavo::KeshServer
