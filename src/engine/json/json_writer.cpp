/*
 * Appends JSON to a single string and keeps no stack of open objects and lists. Whatever starts a
 * value calls BeginValue first, which tells from the last character alone whether a comma is due.
 */
#include "engine/json/json_writer.h"

#include <cmath>
#include <iterator>
#include <utility>

#include <fmt/format.h>

namespace tavo {
namespace {

void AppendEscaped(std::string& json, char character) {
    switch (character) {
        case '"': json += "\\\""; return;
        case '\\': json += "\\\\"; return;
        case '\b': json += "\\b"; return;
        case '\f': json += "\\f"; return;
        case '\n': json += "\\n"; return;
        case '\r': json += "\\r"; return;
        case '\t': json += "\\t"; return;
        default: break;
    }
    if (const auto code = static_cast<unsigned char>(character); code < ' ') {
        fmt::format_to(std::back_inserter(json), "\\u{:04x}", code);
    } else {
        json += character;
    }
}

}  // namespace

void JsonWriter::BeginObject() {
    BeginValue();
    json_ += '{';
}

void JsonWriter::EndObject() {
    json_ += '}';
}

void JsonWriter::BeginList() {
    BeginValue();
    json_ += '[';
}

void JsonWriter::EndList() {
    json_ += ']';
}

void JsonWriter::Key(std::string_view key) {
    Text(key);
    json_ += ':';
}

void JsonWriter::Null() {
    BeginValue();
    json_ += "null";
}

void JsonWriter::Bool(bool value) {
    BeginValue();
    json_ += value ? "true" : "false";
}

void JsonWriter::Integer(int64_t value) {
    BeginValue();
    json_ += fmt::format_int(value).c_str();
}

void JsonWriter::Number(float value) {
    BeginValue();
    // The conditional stays a float, so 0.1f is written as 0.1 and not with the digits of its
    // double.
    fmt::format_to(std::back_inserter(json_), "{}", std::isfinite(value) ? value : 0);
}

void JsonWriter::Number(double value) {
    BeginValue();
    fmt::format_to(std::back_inserter(json_), "{}", std::isfinite(value) ? value : 0);
}

void JsonWriter::Text(std::string_view utf8) {
    BeginValue();
    json_ += '"';
    for (const char character : utf8) AppendEscaped(json_, character);
    json_ += '"';
}

std::string JsonWriter::Take() {
    // Leaves an empty string for certain, which a plain move does not promise and BeginValue
    // relies on.
    return std::exchange(json_, {});
}

void JsonWriter::BeginValue() {
    // After `[1` the next value gets a comma, after `[` or `"a":` none. A text that ends in a
    // brace cannot mislead this, as its closing quote comes last.
    if (!json_.empty() && json_.back() != '{' && json_.back() != '[' && json_.back() != ':') json_ += ',';
}

}  // namespace tavo
