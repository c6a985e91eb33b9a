/*
 * Wraps simdjson's DOM in small views that keep the library out of the header. Parse stores the
 * bits of the root element in a JsonValue; the accessors cast them back and ask simdjson for one
 * kind, and Items and Members give a pair of iterator positions that Next walks. The views own
 * nothing and point into the document held by State. Error codes from simdjson leave here as
 * JsonError.
 */
#include "engine/json/json_parser.h"

#include <bit>
#include <cmath>
#include <string>

#include <simdjson.h>

namespace tavo {
namespace {

using JsonElement = simdjson::dom::element;

// A double holds 2^63 exactly but not the largest int64_t, 2^63 − 1, so the bound itself is
// already out of range.
constexpr double kFirstBeyondInt64 = 0x1p63;

[[noreturn]] void ThrowExpected(const char* kind) {
    throw JsonError(std::string("expected ") + kind);
}

template <class T>
T ElementAs(JsonElement element, const char* kind) {
    T value{};
    if (element.get(value) != simdjson::SUCCESS) ThrowExpected(kind);
    return value;
}

}  // namespace

bool JsonValue::AsBool() const {
    return ElementAs<bool>(std::bit_cast<JsonElement>(position_), "true or false");
}

int64_t JsonValue::AsInteger() const {
    const auto element = std::bit_cast<JsonElement>(position_);
    // Taken directly, since a double has only 53 bits of precision: 9007199254740993 would come
    // back as 9007199254740992.
    if (element.is_int64()) return element.get_int64().value_unsafe();
    const auto number = ElementAs<double>(element, "a whole number");
    // 1.5e1 arrives as 15 and passes, 1.5 fails the first test, and 1e19 is whole but fails the
    // second, without which the cast would be undefined.
    if (std::trunc(number) != number || std::abs(number) >= kFirstBeyondInt64) ThrowExpected("a whole 64-bit number");
    return static_cast<int64_t>(number);
}

double JsonValue::AsNumber() const {
    return ElementAs<double>(std::bit_cast<JsonElement>(position_), "a number");
}

std::string_view JsonValue::AsText() const {
    return ElementAs<std::string_view>(std::bit_cast<JsonElement>(position_), "a text");
}

JsonItems JsonValue::Items() const {
    const auto list = ElementAs<simdjson::dom::array>(std::bit_cast<JsonElement>(position_), "a list");
    JsonItems items;
    items.next_ = std::bit_cast<Position>(list.begin());
    items.end_ = std::bit_cast<Position>(list.end());
    // simdjson caps this count at 16777215, so the loop ends by comparing iterators and not by
    // counting.
    items.sizeHint_ = list.size();
    return items;
}

JsonMembers JsonValue::Members() const {
    const auto object = ElementAs<simdjson::dom::object>(std::bit_cast<JsonElement>(position_), "an object");
    JsonMembers members;
    members.next_ = std::bit_cast<Position>(object.begin());
    members.end_ = std::bit_cast<Position>(object.end());
    return members;
}

bool JsonItems::Next() {
    auto item = std::bit_cast<simdjson::dom::array::iterator>(next_);
    if (item == std::bit_cast<simdjson::dom::array::iterator>(end_)) return false;
    value_.position_ = std::bit_cast<JsonValue::Position>(*item);
    value_.isNull_ = (*item).is_null();
    next_ = std::bit_cast<JsonValue::Position>(++item);
    return true;
}

bool JsonMembers::Next() {
    auto member = std::bit_cast<simdjson::dom::object::iterator>(next_);
    if (member == std::bit_cast<simdjson::dom::object::iterator>(end_)) return false;
    // Read before anything is stored, which would make the compiler look the document up again.
    const std::string_view key = member.key();
    const JsonElement value = member.value();
    const bool isNull = value.is_null();
    next_ = std::bit_cast<JsonValue::Position>(++member);
    key_ = key;
    value_.position_ = std::bit_cast<JsonValue::Position>(value);
    value_.isNull_ = isNull;
    return true;
}

bool JsonMembers::NextIf(std::string_view key) {
    // A mismatch leaves the cursor where it was, so the same member can be tried against another
    // key.
    const auto member = std::bit_cast<simdjson::dom::object::iterator>(next_);
    return member != std::bit_cast<simdjson::dom::object::iterator>(end_) && member.key() == key && Next();
}

// Lives on the heap, so moving a JsonParser leaves the document in place and the views into it
// valid.
struct JsonParser::State {
    simdjson::dom::parser Parser;
};

JsonParser::JsonParser() : state_(std::make_unique<State>()) {}
JsonParser::JsonParser(JsonParser&&) noexcept = default;
JsonParser& JsonParser::operator=(JsonParser&&) noexcept = default;
JsonParser::~JsonParser() = default;

JsonValue JsonParser::Parse(std::string_view json) {
    if (json.empty()) ThrowExpected("a value");
    JsonElement root;
    // simdjson copies strings into its own document, so `json` need not outlive this call.
    if (const auto error = state_->Parser.parse(json.data(), json.size()).get(root)) {
        throw JsonError(simdjson::error_message(error));
    }
    JsonValue value;
    value.position_ = std::bit_cast<JsonValue::Position>(root);
    value.isNull_ = root.is_null();
    return value;
}

}  // namespace tavo
