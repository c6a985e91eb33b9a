#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tavo {

/// A shipped file is missing or malformed. The message is one line that names the file and the faulty field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file through a temporary one, so that a kill leaves the old or the new content. Makes missing folders.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// The folder above the running program's bin/, which holds assets/, fonts/ and world/.
const std::filesystem::path& InstallFolder();

/// Where the file `name` of assets/ lies.
std::filesystem::path AssetPath(std::string_view name);

/// The content of the file `name` of assets/. Throws AssetError.
std::string ReadAsset(std::string_view name);

}  // namespace tavo
