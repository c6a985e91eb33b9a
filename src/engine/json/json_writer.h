#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

/// Builds a JSON text on one line and places its commas. The caller balances the Begin and End calls.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginList();
    void EndList();
    /// Names the next value.
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    /// The shortest text that reads back as `value`; 0 for NaN and the infinities, which JSON lacks.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view utf8);

    /// The text so far; the writer starts afresh.
    std::string Take();

private:
    void BeginValue();

    std::string json_;
};

}  // namespace tavo
