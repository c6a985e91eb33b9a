#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tavo {

/// Finds the closing brace of a JSON object that arrives in pieces, and looks at no piece twice. It follows only
/// strings and braces; whether the object is well formed is for the parser to say.
class ObjectScanner {
public:
    /// Scans the next piece, of which the first starts with the opening brace. Gives the number of its bytes up to and
    /// including the closing brace, and is then ready for another object; none while the object goes on.
    std::optional<size_t> Scan(std::string_view piece);

private:
    std::optional<size_t> ScanBytes(std::string_view bytes);
    std::optional<size_t> ScanBlock(std::string_view block);
    /// Counts a brace outside strings; true for the one that closes the object.
    bool Closes(char brace);

    size_t depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
};

}  // namespace tavo
