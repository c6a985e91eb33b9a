/*
 * Reads, writes and copies records through one field table per class, which is built on first use.
 * Codec<Record> handles a record of exactly the declared class, Family looks up the actual class
 * behind a polymorphic pointer, and the codec of shared_ptr joins the two. On reading, the type
 * name is taken out first, because it decides which object is created and which table fills it.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "protocol/wire/field_table.h"
#include "protocol/wire/known_types.h"

// The codecs of records and of pointers to them, where "$type" comes in.
namespace tavo::KeshServer::wire {

// Collects the fields once from a sample record and returns the same table from then on; the
// initialisation of a local static is thread-safe. Vector2Int has its two members listed here
// instead of through a call of Fields.
template <class Record>
const FieldTable& FieldsOf() {
    static const FieldTable table = [] {
        FieldCollector<Record> field;
        if constexpr (std::same_as<Record, Vector2Int>) {
            field("x", field.Sample.x);
            field("y", field.Sample.y);
        } else {
            field.Sample.Fields(field);
        }
        return std::move(field.Table);
    }();
    return table;
}

/// A record held by value. Any type without a codec of its own is taken for one.
template <class Record>
struct Codec {
    // A value cannot change its class, so a type name is accepted only if it repeats the declared
    // one and is also a known type.
    static void Read(const JsonValue& json, Record& record, const JsonStyle& style) {
        constexpr std::string_view declared = KnownTypesBinder::BindToName<Record>();
        JsonMembers members = json.Members();
        if (const std::optional<std::string_view> name = TakeTypeName(members, style)) {
            if (*name != declared || !KnownTypesBinder::BindToType(*name)) RefuseTypeName(*name, declared);
        }
        FieldsOf<Record>().Read(members, &record, style);
    }

    static void Write(const Record& record, JsonWriter& writer, const JsonStyle& style) {
        FieldsOf<Record>().Write(&record, {}, writer, style);
    }

    static void Unshare(Record& record) { FieldsOf<Record>().Unshare(&record); }
};

/// The classes that a `Base` may turn out to be: itself and the protocol's classes that derive from it.
template <class Base>
class Family {
public:
    // What can be done with one class when only `Base` is known at compile time. Fields is a
    // function and not a table, so listing a class does not yet build its table.
    struct Class {
        std::string_view Name;
        const std::type_info* Type;
        bool Known;  ///< A "$type" may name it.
        const FieldTable& (*Fields)();
        std::shared_ptr<Base> (*Create)();
        std::shared_ptr<Base> (*Copy)(const Base&);
    };

    static const Class& Declared() { return Classes().front(); }

    // Looks for the exact dynamic type. A class that is in neither type list counts as the
    // declared one, so it is written, and copied, with the fields of `Base` only.
    static const Class& Of(const Base& record) {
        const auto match = std::ranges::find_if(Classes(), [&](const Class& c) { return *c.Type == typeid(record); });
        return match == Classes().end() ? Declared() : *match;
    }

    // Relies on RefuseTypeName not returning, since `match` may be the end of the list at that
    // point. Unlisted messages are found here but have Known unset, so they are refused as well.
    static const Class& Named(std::string_view name) {
        const auto match = std::ranges::find(Classes(), name, &Class::Name);
        if (match == Classes().end() || !match->Known) RefuseTypeName(name, Declared().Name);
        return *match;
    }

private:
    // `Base` must stay first, because Declared returns the front. AddIfDerived leaves out `Base`
    // itself, so it does not appear a second time when it is also a known type.
    static const std::vector<Class>& Classes() {
        static const std::vector<Class> classes = [] {
            std::vector<Class> found{Describe<Base>()};
            AddDerived(found, KnownTypeList{});
            AddDerived(found, UnlistedMessageList{});
            return found;
        }();
        return classes;
    }

    template <class... Candidates>
    static void AddDerived(std::vector<Class>& classes, TypeList<Candidates...>) {
        (AddIfDerived<Candidates>(classes), ...);
    }

    template <class Candidate>
    static void AddIfDerived(std::vector<Class>& classes) {
        if constexpr (std::is_base_of_v<Base, Candidate> && !std::same_as<Base, Candidate>) {
            classes.push_back(Describe<Candidate>());
        }
    }

    // The copying function casts without a check, so it must get a record of the described class.
    // Unshare ensures this by taking the entry from Of for the same record; in the fallback of Of,
    // `Record` is `Base` and the cast changes nothing.
    template <class Record>
    static Class Describe() {
        constexpr std::string_view name = KnownTypesBinder::BindToName<Record>();
        return {name,
                &typeid(Record),
                KnownTypesBinder::BindToType(name) != nullptr,
                &FieldsOf<Record>,
                []() -> std::shared_ptr<Base> { return std::make_shared<Record>(); },
                [](const Base& original) -> std::shared_ptr<Base> {
                    return std::make_shared<Record>(static_cast<const Record&>(original));
                }};
    }
};

template <class Record>
struct Codec<std::shared_ptr<Record>> {
    static bool IsNull(const std::shared_ptr<Record>& record) { return !record; }

    static void Read(const JsonValue& json, std::shared_ptr<Record>& record, const JsonStyle& style) {
        if constexpr (std::is_polymorphic_v<Record>) {
            JsonMembers members = json.Members();
            const std::optional<std::string_view> name = TakeTypeName(members, style);
            const auto& actual = name ? Family<Record>::Named(*name) : Family<Record>::Declared();
            record = actual.Create();
            // The table takes an untyped address, which must be that of the whole object.
            // dynamic_cast to void* yields it even where the `Base` part does not lie at the
            // start.
            actual.Fields().Read(members, dynamic_cast<void*>(record.get()), style);
        } else {
            // One that its owner's constructor has just made is used again, to save an allocation.
            if (record.use_count() == 1) {
                *record = Record{};
            } else {
                // Reached when the pointer is null (a count of 0) or shared (above 1). A shared
                // record is left as it is for its other owners.
                record = std::make_shared<Record>();
            }
            Codec<Record>::Read(json, *record, style);
        }
    }

    static void Write(const std::shared_ptr<Record>& record, JsonWriter& writer, const JsonStyle& style) {
        if (!record) {
            writer.Null();
        } else if constexpr (std::is_polymorphic_v<Record>) {
            const auto& actual = Family<Record>::Of(*record);
            // Comparing addresses is enough, as Of and Declared return elements of the same static
            // list. A reader that finds no type name creates the declared class, so only a
            // different one has to be named.
            const std::string_view name = &actual == &Family<Record>::Declared() ? "" : actual.Name;
            actual.Fields().Write(dynamic_cast<const void*>(record.get()), name, writer, style);
        } else {
            Codec<Record>::Write(*record, writer, style);
        }
    }

    // Replaces the record by a copy and then does the same inside that copy, whose own pointers
    // still lead to the original's records until then. Two pointers to one record end up with a
    // copy each.
    static void Unshare(std::shared_ptr<Record>& record) {
        if (!record) return;
        if constexpr (std::is_polymorphic_v<Record>) {
            const auto& actual = Family<Record>::Of(*record);
            record = actual.Copy(*record);
            actual.Fields().Unshare(dynamic_cast<void*>(record.get()));
        } else {
            record = std::make_shared<Record>(*record);
            Codec<Record>::Unshare(*record);
        }
    }
};

}  // namespace tavo::KeshServer::wire
