#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace tavo {

/// A text is not JSON, or a value is not of the kind asked for. Its message never quotes a member's value.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonItems;
class JsonMembers;

/// A view of one parsed value, valid until its parser parses again. Asking for another kind throws a JsonError.
class JsonValue {
public:
    bool IsNull() const { return isNull_; }

    bool AsBool() const;
    /// Also accepts a whole number written with a fraction or an exponent.
    int64_t AsInteger() const;
    double AsNumber() const;
    std::string_view AsText() const;
    JsonItems Items() const;
    JsonMembers Members() const;

private:
    friend class JsonItems;
    friend class JsonMembers;
    friend class JsonParser;

    /// A place in the parsed document, in the JSON library's own form.
    using Position = std::array<uintptr_t, 2>;

    Position position_{};
    bool isNull_ = true;
};

/// Steps through the entries of a list: `while (items.Next()) Use(items.Value());`.
class JsonItems {
public:
    bool Next();
    const JsonValue& Value() const { return value_; }
    /// How many entries to reserve room for.
    size_t SizeHint() const { return sizeHint_; }

private:
    friend class JsonValue;

    JsonValue::Position next_{};
    JsonValue::Position end_{};
    size_t sizeHint_ = 0;
    JsonValue value_;
};

/// Steps through the members of an object, in the order of the text.
class JsonMembers {
public:
    bool Next();
    /// Steps on only to a member of that key.
    bool NextIf(std::string_view key);
    std::string_view Key() const { return key_; }
    const JsonValue& Value() const { return value_; }

private:
    friend class JsonValue;

    JsonValue::Position next_{};
    JsonValue::Position end_{};
    std::string_view key_;
    JsonValue value_;
};

/// Parses one text after another without building a tree of its own; for data files DataNode is handier.
class JsonParser {
public:
    JsonParser();
    JsonParser(JsonParser&&) noexcept;
    JsonParser& operator=(JsonParser&&) noexcept;
    ~JsonParser();

    /// Throws a JsonError for bad syntax, bytes that are not UTF-8 and very deep nesting.
    JsonValue Parse(std::string_view json);

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace tavo
