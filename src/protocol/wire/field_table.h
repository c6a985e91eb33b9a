#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/json_parser.h"
#include "engine/json/json_writer.h"
#include "protocol/wire/json_style.h"

namespace tavo::KeshServer::wire {

/// Reads, writes and copies values of one type; see value_codecs.h.
template <class T>
struct Codec;

/// The members of one record class, gathered once from its Fields list:
///
///     void Fields(auto& field) {
///         Base::Fields(field);
///         field("Amount", Amount);
///         field.ClientOnly("UserId", UserId);
///         field.template Computed<&Auction::TotalPrice>("TotalPrice");
///     }
///
/// Every `record` argument is the address of a whole object of that class.
class FieldTable {
public:
    struct Field {
        enum class Kind { Ordinary, ClientOnly, Computed };

        std::string_view Name;
        Kind Role = Kind::Ordinary;
        std::ptrdiff_t Offset = 0;  ///< From the record to what the functions below are given.
        void (*Read)(const JsonValue&, void*, const JsonStyle&) = nullptr;
        void (*Write)(const void*, JsonWriter&, const JsonStyle&) = nullptr;
        bool (*IsNull)(const void*) = nullptr;
        void (*Clear)(void*) = nullptr;
        void (*Unshare)(void*) = nullptr;
        std::string ShortKey;

        std::string_view Key(const JsonStyle& style) const { return style.ShortKeys ? ShortKey : Name; }
    };

    void Add(Field field);
    const std::vector<Field>& Fields() const { return fields_; }

    /// Sets the members that `members` names and skips its other keys.
    void Read(JsonMembers& members, void* record, const JsonStyle& style) const;
    /// Writes an object that starts with "$type", unless `typeName` is empty.
    void Write(const void* record, std::string_view typeName, JsonWriter& writer, const JsonStyle& style) const;
    /// Replaces every record that this one points at with a deep copy.
    void Unshare(void* record) const;

private:
    std::vector<Field> fields_;
};

/// The class named by the "$type" that `members` starts with, which is then stepped over; none without one.
std::optional<std::string_view> TakeTypeName(JsonMembers& members, const JsonStyle& style);

/// Throws the JsonError for a "$type" that is unknown or does not fit `declared`.
[[noreturn]] void RefuseTypeName(std::string_view name, std::string_view declared);

/// What a Fields list is called with: it notes where each member lies in a sample record.
template <class Record>
class FieldCollector {
public:
    Record Sample{};
    FieldTable Table;

    template <class T>
    void operator()(std::string_view name, T& member) {
        Add(name, member, Kind::Ordinary);
    }

    /// A member that never goes on the wire.
    template <class T>
    void ClientOnly(std::string_view name, T& member) {
        Add(name, member, Kind::ClientOnly);
    }

    /// The result of a member function, written but not read back.
    template <auto Getter>
    void Computed(std::string_view name) {
        Table.Add({.Name = name,
                   .Role = Kind::Computed,
                   .Write = [](const void* record, JsonWriter& writer, const JsonStyle& style) {
                       auto value = (static_cast<const Record*>(record)->*Getter)();
                       Codec<decltype(value)>::Write(value, writer, style);
                   }});
    }

private:
    using Kind = FieldTable::Field::Kind;

    template <class T>
    void Add(std::string_view name, T& member, Kind role);
};

/// A field of type `T`, without its name and place.
template <class T>
FieldTable::Field FieldOfType() {
    FieldTable::Field field;
    field.Read = [](const JsonValue& json, void* value, const JsonStyle& style) {
        Codec<T>::Read(json, *static_cast<T*>(value), style);
    };
    field.Write = [](const void* value, JsonWriter& writer, const JsonStyle& style) {
        Codec<T>::Write(*static_cast<const T*>(value), writer, style);
    };
    field.Unshare = [](void* value) { Codec<T>::Unshare(*static_cast<T*>(value)); };
    if constexpr (requires(const T& value) { Codec<T>::IsNull(value); }) {
        field.IsNull = [](const void* value) { return Codec<T>::IsNull(*static_cast<const T*>(value)); };
        field.Clear = [](void* value) { *static_cast<T*>(value) = T{}; };
    }
    return field;
}

template <class Record>
template <class T>
void FieldCollector<Record>::Add(std::string_view name, T& member, Kind role) {
    FieldTable::Field field = FieldOfType<T>();
    field.Name = name;
    field.Role = role;
    field.Offset = reinterpret_cast<std::byte*>(&member) - reinterpret_cast<std::byte*>(&Sample);
    Table.Add(std::move(field));
}

}  // namespace tavo::KeshServer::wire
