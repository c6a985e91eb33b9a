#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// What records are made of. A record names its members once, in `void Fields(auto& field)`, and that one list reads,
// writes, logs and copies it (see protocol/wire/field_table.h). The list is a template, so that it costs nothing to
// the many files that only use the record.
namespace tavo::KeshServer {

/// A text, list or dictionary that the server may leave out. It reads as empty then, and is not written. It is present
/// once it has been given a `T`, even an empty one, and for as long as it holds anything.
template <class T>
class Nullable : public T {
public:
    Nullable() = default;

    template <class Source>
        requires(!std::same_as<std::remove_cvref_t<Source>, Nullable> && !std::is_null_pointer_v<Source> &&
                 std::convertible_to<Source, T>)
    Nullable(Source&& value) : T(std::forward<Source>(value)), given_(true) {}

    Nullable(std::initializer_list<typename T::value_type> items) : T(items), given_(true) {}

    bool IsPresent() const { return given_ || !this->empty(); }
    /// Keeps it present even while it is empty.
    void MarkPresent() { given_ = true; }

private:
    bool given_ = false;
};

using NullableText = Nullable<std::string>;

/// Records in the server's order. Null items are left out on reading, so a received list holds none.
template <class Record>
using List = std::vector<std::shared_ptr<Record>>;

/// `record` as a `Class` when that is exactly its class, otherwise null.
template <class Class, class Base>
std::shared_ptr<Class> As(const std::shared_ptr<Base>& record) {
    const Base* base = record.get();
    return base && typeid(*base) == typeid(Class) ? std::static_pointer_cast<Class>(record) : nullptr;
}

/// The records whose class is exactly `Class`, in order.
template <class Class, class Base>
List<Class> AllOf(const List<Base>& records) {
    List<Class> matches;
    for (const std::shared_ptr<Base>& record : records) {
        if (auto match = As<Class>(record)) matches.push_back(std::move(match));
    }
    return matches;
}

/// The first record whose `member` equals `value`, or null: `FindBy(catalogue, &Building::BuildingId, id)`.
template <class Record, class Member, class Value>
std::shared_ptr<Record> FindBy(const List<Record>& records, Member member, const Value& value) {
    for (const std::shared_ptr<Record>& record : records) {
        if (record && (*record).*member == value) return record;
    }
    return nullptr;
}

/// The record, or one of defaults when it is absent: `OrEmpty(user.Wallet).Coins`.
template <class Record>
const Record& OrEmpty(const std::shared_ptr<Record>& record) {
    static const Record empty{};
    return record ? *record : empty;
}

/// The entry at `index`, or zero when the array has none there.
template <class Number, class Index>
Number ValueAt(const std::vector<Number>& values, Index index) {
    const auto position = static_cast<size_t>(index);
    return position < values.size() ? values[position] : Number{};
}

/// How a part of an update is taken in: one that is absent leaves the held one as it is.
template <class Record>
void ReplaceIfPresent(std::shared_ptr<Record>& held, const std::shared_ptr<Record>& part) {
    if (part) held = part;
}

template <class T>
void ReplaceIfPresent(Nullable<T>& held, const Nullable<T>& part) {
    if (part.IsPresent()) held = part;
}

/// Into a held value that need not remember whether it was sent.
template <class T>
void ReplaceIfPresent(T& held, const Nullable<T>& part) {
    if (part.IsPresent()) held = part;
}

/// Opts an enumeration in to `|` and HasFlag.
template <class Enum>
inline constexpr bool kIsFlags = false;

template <class Enum>
    requires kIsFlags<Enum>
constexpr Enum operator|(Enum a, Enum b) {
    return static_cast<Enum>(static_cast<int>(a) | static_cast<int>(b));
}

template <class Enum>
    requires kIsFlags<Enum>
constexpr Enum& operator|=(Enum& flags, Enum more) {
    return flags = flags | more;
}

/// Whether `flags` holds every bit of `flag`.
template <class Enum>
    requires kIsFlags<Enum>
constexpr bool HasFlag(Enum flags, Enum flag) {
    return (flags | flag) == flags;
}

}  // namespace tavo::KeshServer
