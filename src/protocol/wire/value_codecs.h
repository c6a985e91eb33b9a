/*
 * Converts the values that a record can hold, from numbers and texts to lists and maps, to JSON
 * and back. Containers pass their contents on to the codec of the inner type, so nested types need
 * no code of their own, and a type that matches nothing here is handled as a record. Unshare
 * descends the same way until it meets shared pointers, whose targets are copied.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/records/values.h"
#include "protocol/wire/record_codecs.h"

// A codec has Read (never given a null by its container), Write and Unshare; IsNull too if its type can be null.
namespace tavo::KeshServer::wire {

/// The base of the codecs of values that point at nothing.
struct PlainCodec {
    static void Unshare(const auto&) {}
};

// Needed beside the integer codec because bool is an integral type too; the full specialisation
// takes precedence.
template <>
struct Codec<bool> : PlainCodec {
    static void Read(const JsonValue& json, bool& value, const JsonStyle&) { value = json.AsBool(); }
    static void Write(bool value, JsonWriter& writer, const JsonStyle&) { writer.Bool(value); }
};

template <std::integral Integer>
struct Codec<Integer> : PlainCodec {
    // Numbers pass through int64_t, so a type with a larger maximum, such as uint64_t, does not
    // compile.
    static_assert(std::in_range<int64_t>(std::numeric_limits<Integer>::max()));

    static void Read(const JsonValue& json, Integer& value, const JsonStyle&) {
        const int64_t number = json.AsInteger();
        // Compares by value, without sign conversion: for a uint8_t both 300 and -1 are refused
        // instead of wrapping to 44 and 255.
        if (!std::in_range<Integer>(number)) throw JsonError("the number is out of range");
        value = static_cast<Integer>(number);
    }
    static void Write(Integer value, JsonWriter& writer, const JsonStyle&) { writer.Integer(value); }
};

template <std::floating_point Number>
struct Codec<Number> : PlainCodec {
    static void Read(const JsonValue& json, Number& value, const JsonStyle&) {
        // Unlike an integer, a number that is too large is brought to the nearest limit: 1e300
        // becomes about 3.4e38 in a float. Casting it unclamped would be undefined behaviour.
        constexpr double largest = std::numeric_limits<Number>::max();
        value = static_cast<Number>(std::clamp(json.AsNumber(), -largest, largest));
    }
    static void Write(Number value, JsonWriter& writer, const JsonStyle&) { writer.Number(value); }
};

/// Takes any number, also one that names no enumerator.
template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> : PlainCodec {
    using Number = std::underlying_type_t<Enum>;

    // Goes through the underlying type to get its range check: 256 is refused for an enum based on
    // uint8_t.
    static void Read(const JsonValue& json, Enum& value, const JsonStyle& style) {
        Number number{};
        Codec<Number>::Read(json, number, style);
        value = static_cast<Enum>(number);
    }
    static void Write(Enum value, JsonWriter& writer, const JsonStyle&) { writer.Integer(static_cast<Number>(value)); }
};

template <>
struct Codec<std::string> : PlainCodec {
    static void Read(const JsonValue& json, std::string& text, const JsonStyle&) { text = json.AsText(); }
    static void Write(const std::string& text, JsonWriter& writer, const JsonStyle&) { writer.Text(text); }
};

template <class T>
struct Codec<std::optional<T>> {
    static bool IsNull(const std::optional<T>& value) { return !value; }
    static void Read(const JsonValue& json, std::optional<T>& value, const JsonStyle& style) {
        // emplace discards the old value first, so members that the JSON leaves out get their
        // defaults and not leftovers.
        Codec<T>::Read(json, value.emplace(), style);
    }
    static void Write(const std::optional<T>& value, JsonWriter& writer, const JsonStyle& style) {
        value ? Codec<T>::Write(*value, writer, style) : writer.Null();
    }
    static void Unshare(std::optional<T>& value) {
        if (value) Codec<T>::Unshare(*value);
    }
};

// A Nullable is passed on as the `T` it holds, with presence as a separate flag. A Nullable map
// also comes here, because the map codec excludes types that have IsPresent; otherwise both would
// match.
template <class T>
struct Codec<Nullable<T>> {
    static bool IsNull(const Nullable<T>& value) { return !value.IsPresent(); }
    static void Read(const JsonValue& json, Nullable<T>& value, const JsonStyle& style) {
        // The codec of `T` knows nothing of the flag, so it has to be set here; without it, Write
        // would put out a null.
        value.MarkPresent();
        Codec<T>::Read(json, value, style);
    }
    static void Write(const Nullable<T>& value, JsonWriter& writer, const JsonStyle& style) {
        value.IsPresent() ? Codec<T>::Write(value, writer, style) : writer.Null();
    }
    // Needs no check of presence, as there is a `T` to work on either way.
    static void Unshare(Nullable<T>& value) { Codec<T>::Unshare(value); }
};

/// A null entry is left out of a list of records, and is zero or empty in any other.
template <class Item>
struct Codec<std::vector<Item>> {
    static void Read(const JsonValue& json, std::vector<Item>& list, const JsonStyle& style) {
        // shared_ptr has an element_type, while numbers, strings and vectors have none. So [1,
        // null, 3] is read as 1, 0, 3 into integers, but a null among pointers to records adds no
        // entry.
        constexpr bool holdsRecords = requires { typename Item::element_type; };
        JsonItems items = json.Items();
        list.clear();
        list.reserve(items.SizeHint());
        while (items.Next()) {
            if (!items.Value().IsNull()) {
                Codec<Item>::Read(items.Value(), list.emplace_back(), style);
            } else if (!holdsRecords) {
                list.emplace_back();
            }
        }
    }
    static void Write(const std::vector<Item>& list, JsonWriter& writer, const JsonStyle& style) {
        writer.BeginList();
        // A null pointer in the list is written as null whatever the style says about nulls, and
        // is dropped when the list is read back.
        for (const Item& item : list) Codec<Item>::Write(item, writer, style);
        writer.EndList();
    }
    static void Unshare(std::vector<Item>& list) {
        for (Item& item : list) Codec<Item>::Unshare(item);
    }
};

/// Any map from texts or integers. Its keys do not go through the naming strategy.
template <class Map>
    requires(
        requires { typename Map::mapped_type; } && !requires(Map map) { map.IsPresent(); })
struct Codec<Map> {
    using Key = Map::key_type;
    using Value = Map::mapped_type;

    static void Read(const JsonValue& json, Map& map, const JsonStyle& style) {
        map.clear();
        for (JsonMembers members = json.Members(); members.Next();) {
            // The subscript creates the entry before its value is looked at, so a null leaves a
            // default value under its key. A key that occurs twice is read into the same entry.
            Value& value = map[ParseKey(members.Key())];
            if (!members.Value().IsNull()) Codec<Value>::Read(members.Value(), value, style);
        }
    }
    static void Write(const Map& map, JsonWriter& writer, const JsonStyle& style) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::integral<Key>) {
                // JSON keys are texts, so an integer is written in decimal; ParseKey turns it
                // back.
                writer.Key(std::to_string(key));
            } else {
                writer.Key(key);
            }
            Codec<Value>::Write(value, writer, style);
        }
        writer.EndObject();
    }
    static void Unshare(Map& map) {
        // The loop sees its entries as const, so each value is fetched again by key. at never
        // inserts, which keeps the iteration valid.
        for (const auto& entry : map) Codec<Value>::Unshare(map.at(entry.first));
    }

private:
    static Key ParseKey(std::string_view text) {
        if constexpr (std::integral<Key>) {
            Key key{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
            // The whole key must be a number that fits: "12" gives 12, "12a" stops before its end,
            // an empty key has no digits, and "300" does not fit a uint8_t. The last three throw.
            if (error != std::errc{} || end != text.data() + text.size()) throw JsonError("expected a number as key");
            return key;
        } else {
            return Key(text);
        }
    }
};

}  // namespace tavo::KeshServer::wire
