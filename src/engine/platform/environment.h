#pragma once

#include <filesystem>

// What the program was started with.
namespace tavo {

/// Whether the game behaves as a development build (--dev).
bool IsDevelopmentBuild();
void SetDevelopmentBuild(bool development);

/// Where the player's files are kept between runs. Throws std::logic_error while none is set.
const std::filesystem::path& DataFolder();
bool HasDataFolder();
void SetDataFolder(std::filesystem::path folder);

/// `tavo` under the user's XDG data folder; empty when there is no home.
std::filesystem::path DefaultDataFolder();

}  // namespace tavo
