/*
 * Moves records to and from JSON through a table of fields, each with a name, an offset into the
 * record and type-erased functions for the member. Add keeps declaration order, which Write
 * follows and Read uses as a guess for the next key. JsonStyle decides which fields take part,
 * which keys they go by and how nulls are treated.
 */
#include "protocol/wire/field_table.h"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "protocol/wire/naming_strategy.h"

namespace tavo::KeshServer::wire {
namespace {

using Field = FieldTable::Field;

constexpr std::string_view kTypeKey = "$type";
constexpr size_t kLongestTypeNameShown = 64;

// Computed fields must never pass: they have no Read function, and FieldTable::Read calls it
// unchecked.
bool IsStored(const Field& field, const JsonStyle& style) {
    return field.Role == Field::Kind::Ordinary || (field.Role == Field::Kind::ClientOnly && style.ClientOnlyMembers);
}

bool IsWritten(const Field& field, const JsonStyle& style) {
    return IsStored(field, style) || (field.Role == Field::Kind::Computed && style.ComputedMembers);
}

/// Keys are a few letters long: comparing them in place beats the call that `==` makes.
bool IsSameKey(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char left, char right) { return left == right; });
}

/// Keys mostly come in declared order, so the search starts at `likely` and goes round.
const Field* FindField(std::span<const Field> fields, std::string_view key, size_t& likely, const JsonStyle& style) {
    size_t index = likely;
    for (size_t tried = 0; tried < fields.size(); ++tried, ++index) {
        // Wraps before the access, since `likely` may be one past the end: after a match on the
        // last of three fields it is 3, and the next search starts at 0.
        if (index == fields.size()) index = 0;
        if (IsSameKey(fields[index].Key(style), key)) {
            // Left alone on a miss, so that an unknown key does not lose the place.
            likely = index + 1;
            return &fields[index];
        }
    }
    return nullptr;
}

}  // namespace

void FieldTable::Add(Field field) {
    // Resolved once here, so that Key can return a view of it at each lookup.
    field.ShortKey = TavoNamingStrategy::ResolvePropertyName(field.Name);
    fields_.push_back(std::move(field));
}

void FieldTable::Read(JsonMembers& members, void* record, const JsonStyle& style) const {
    const std::span<const Field> fields = fields_;
    size_t likely = 0;
    while (members.Next()) {
        const Field* field = FindField(fields, members.Key(), likely, style);
        if (!field || !IsStored(*field, style)) continue;
        void* member = static_cast<std::byte*>(record) + field->Offset;
        if (members.Value().IsNull()) {
            // Clear exists only for types whose codec has IsNull. Otherwise, or without
            // style.Nulls, a null leaves the member's value untouched.
            if (style.Nulls && field->Clear) field->Clear(member);
            continue;
        }
        try {
            field->Read(members.Value(), member, style);
        } catch (const JsonError& error) {
            // Puts the field name in front of the cause; names added at several levels of nesting
            // form a path to the bad value.
            throw JsonError(fmt::format("{}: {}", field->Name, error.what()));
        }
    }
}

void FieldTable::Write(const void* record, std::string_view typeName, JsonWriter& writer,
                       const JsonStyle& style) const {
    writer.BeginObject();
    if (style.TypeNames && !typeName.empty()) {
        // Has to come first, because TakeTypeName looks only at the next member.
        writer.Key(kTypeKey);
        writer.Text(typeName);
    }
    for (const Field& field : fields_) {
        // A computed field has offset 0, so its Write receives the record itself, on which it
        // calls the getter.
        const void* member = static_cast<const std::byte*>(record) + field.Offset;
        if (!IsWritten(field, style) || (!style.Nulls && field.IsNull && field.IsNull(member))) continue;
        writer.Key(field.Key(style));
        field.Write(member, writer, style);
    }
    writer.EndObject();
}

void FieldTable::Unshare(void* record) const {
    for (const Field& field : fields_) {
        if (field.Unshare) field.Unshare(static_cast<std::byte*>(record) + field.Offset);
    }
}

std::optional<std::string_view> TakeTypeName(JsonMembers& members, const JsonStyle& style) {
    if (!style.TypeNames || !members.NextIf(kTypeKey)) return std::nullopt;
    // An assembly name may follow a comma; it plays no part.
    const std::string_view name = members.Value().AsText();
    // Without a comma, find gives npos and substr keeps the whole name.
    return name.substr(0, name.find(','));
}

void RefuseTypeName(std::string_view name, std::string_view declared) {
    // Cut to 64 characters, so that a long name in the input cannot swell the message.
    throw JsonError(fmt::format("\"{}\" is not a known kind of {}", name.substr(0, kLongestTypeNameShown), declared));
}

}  // namespace tavo::KeshServer::wire
