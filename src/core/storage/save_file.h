#pragma once

#include <filesystem>
#include <string>

namespace tavo {

/// Replaces a file atomically, off the main thread and after all earlier saves. A failure is only logged.
void SaveFileInBackground(std::filesystem::path path, std::string content);

}  // namespace tavo
