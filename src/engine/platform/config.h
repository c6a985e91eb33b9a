#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The settings of assets/settings.conf, which names and explains every key. Throws AssetError for any other key.
namespace tavo::Config {

std::string Text(std::string_view key);

/// Throws AssetError when the value is no whole number.
int Int(std::string_view key);

/// The value's comma-separated entries.
std::vector<std::string> List(std::string_view key);

void Override(std::string_view key, std::string_view value);

/// Overrides with the lines of a file of the same form, if there is one.
void OverrideFromFile(const std::filesystem::path& path);

}  // namespace tavo::Config
