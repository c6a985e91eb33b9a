/*
 * Conversions clamp to the nearest value that the target type can hold, and sums, differences and
 * products stop at the end of the range they would have passed. ToInt32 and ToInt64 are shorthands
 * for SaturateTo.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

// Arithmetic that is defined for every input, for numbers that come from outside.
namespace tavo {

/// `value` truncated toward zero and clamped to the range of `To`; 0 for NaN.
template <std::integral To, class From>
constexpr To SaturateTo(From value) {
    constexpr To lowest = std::numeric_limits<To>::lowest();
    constexpr To highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        // NaN fails both comparisons below and would reach the cast, which is undefined for it.
        if (__builtin_isnan(value)) return 0;
        if (value <= static_cast<From>(lowest)) return lowest;
        // As a float, the highest int32_t rounds up to 2147483648, which no longer fits, so
        // equality has to clamp too.
        if (value >= static_cast<From>(highest)) return highest;
    } else {
        // These compare by mathematical value; a plain < would turn -1 into a huge number beside
        // an unsigned type.
        if (std::cmp_less(value, lowest)) return lowest;
        if (std::cmp_greater(value, highest)) return highest;
    }
    return static_cast<To>(value);
}

template <class From>
constexpr int32_t ToInt32(From value) {
    return SaturateTo<int32_t>(value);
}

template <class From>
constexpr int64_t ToInt64(From value) {
    return SaturateTo<int64_t>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of `b` tells which
    // end was passed.
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative number can only overflow upwards: 0 minus the lowest value gives the
    // highest.
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

}  // namespace tavo
