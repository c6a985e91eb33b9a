/*
 * Reads files whole, replaces them atomically, and finds the assets relative to the running
 * program. FileHandle closes an opened file on every way out. A failed write is returned as an
 * error code, while an unreadable asset throws.
 */
#include "engine/platform/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <fmt/format.h>
#include <unistd.h>

namespace tavo {
namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileHandle OpenFile(const std::filesystem::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

std::error_code WriteToDisk(const std::filesystem::path& path, std::string_view content) {
    const FileHandle file = OpenFile(path, "wbe");
    // fwrite fills the buffer, fflush hands it to the system and fsync waits for the disk, so that
    // the later rename does not put an incomplete file in place.
    const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const FileHandle file = OpenFile(path, "rbe");
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 16384> chunk{};
    while (!std::feof(file.get())) {
        content.append(chunk.data(), std::fread(chunk.data(), 1, chunk.size(), file.get()));
        // Opening a folder for reading succeeds on Linux and only the read fails, so the error is
        // checked here. An empty file gives an empty text, not none.
        if (std::ferror(file.get())) return std::nullopt;
    }
    return content;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return error;

    // Beside the target, so that the rename stays within one file system.
    const std::filesystem::path temporary = path.string() + ".tmp";
    error = WriteToDisk(temporary, content);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        // A separate code keeps the first error for the caller.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

const std::filesystem::path& InstallFolder() {
    // From /opt/game/bin/tavo this gives /opt/game.
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

std::filesystem::path AssetPath(std::string_view name) {
    return InstallFolder() / "assets" / name;
}

std::string ReadAsset(std::string_view name) {
    std::optional<std::string> content = ReadFile(AssetPath(name));
    if (!content) throw AssetError(fmt::format("assets/{}: cannot be read", name));
    return std::move(*content);
}

}  // namespace tavo
