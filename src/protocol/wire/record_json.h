#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/json_parser.h"
#include "engine/json/json_writer.h"
#include "protocol/wire/json_style.h"
#include "protocol/wire/value_codecs.h"

// Reading, writing and copying of any record, also one declared elsewhere with a Fields list of its own. This header
// brings in every record and generates code for those it is used on: include it in .cpp files only.
namespace tavo::KeshServer {

/// `value` is a record, a pointer to one, or anything else that a record may hold.
template <class T>
std::string WriteJson(const T& value, const JsonStyle& style) {
    JsonWriter writer;
    wire::Codec<T>::Write(value, writer, style);
    return writer.Take();
}

/// Throws a JsonError when the text is not JSON or does not fit `T`.
template <class T>
T ReadJson(std::string_view json, const JsonStyle& style) {
    JsonParser parser;
    T value{};
    wire::Codec<T>::Read(parser.Parse(json), value, style);
    return value;
}

/// A deep copy of a record, a pointer to one or a list of them. What a pointer points at keeps its class.
template <class T>
T Clone(const T& original) {
    T copy = original;
    wire::Codec<T>::Unshare(copy);
    return copy;
}

}  // namespace tavo::KeshServer
