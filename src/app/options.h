#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace tavo {

/// The command line is wrong. The message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the game is started.
struct Options {
    glm::ivec2 Size{1280, 720};
    std::filesystem::path DataFolder;
    bool Development = false;
    bool Verbose = false;
    std::string Scene;                            ///< A development scene to load in place of the town.
    std::map<std::string, std::string> Settings;  ///< Overrides of assets/settings.conf, by key.
};

/// Reads the arguments after the program's name; none when they only ask for the help, which is written to `out`.
/// Throws UsageError.
std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& out);

}  // namespace tavo
