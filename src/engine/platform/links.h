#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavo {

/// Whether `url` is an http or https address with a host and without blanks or control characters.
bool IsWebLink(std::string_view url);

/// Shows a web link in the player's browser; anything else is logged and refused.
void OpenLink(std::string_view url);

/// Replaces what shows the links that OpenLink accepts. Until one is set they are only logged.
void SetLinkOpener(std::function<void(const std::string& url)> opener);

/// Hands `url` to the desktop as a single argument, with no shell in between, and does not wait.
void OpenInBrowser(const std::string& url);

}  // namespace tavo
