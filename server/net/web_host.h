#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tavo::server {

/// Serves the news feed with its picture, the avatars and the game server's address over HTTP on the loopback
/// interface, from threads of its own.
class WebHost {
public:
    /// Takes a free port for 0. Throws std::system_error when the port is taken, and AssetError for faulty news.
    WebHost(const std::filesystem::path& worldFolder, uint16_t port);
    ~WebHost();

    /// With its scheme and no closing slash.
    const std::string& Address() const;

private:
    class Site;
    std::unique_ptr<Site> site_;
};

}  // namespace tavo::server
