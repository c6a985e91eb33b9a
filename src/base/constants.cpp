/*
 * Looks up the configured hosts at each call, so nothing is cached here.
 */
#include "base/constants.h"

#include "engine/platform/config.h"

namespace tavo::Constants {

std::string Server::DNSName() {
    return Config::Text("GameServerHost");
}

std::string Endpoint::NewsEndpoint() {
    return Config::Text("WebHost") + "/wp-json/acf/v3/posts";
}

}  // namespace tavo::Constants
