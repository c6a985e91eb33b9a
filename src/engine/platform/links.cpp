/*
 * Decides which links may be opened and passes them to an opener that can be replaced per engine.
 * OpenInBrowser is the one that really reaches the desktop; it does no check of its own, so
 * callers go through OpenLink.
 */
#include "engine/platform/links.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct LinkOpener {
    std::function<void(const std::string&)> Open;
};

}  // namespace

bool IsWebLink(std::string_view url) {
    constexpr unsigned char kDeleteCharacter = 0x7F;
    // Compared as unsigned, so bytes above 0x7F, as in UTF-8 text, pass.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == kDeleteCharacter; })) return false;
    return std::ranges::any_of(std::array<std::string_view, 2>{"http://", "https://"}, [url](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
               url.find_first_of("/?#", scheme.size()) != scheme.size();
    });
}

void OpenLink(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Warning("Refused to open a link that is not http or https");
        return;
    }
    Log::Info("Opening {}", url);
    if (const auto& open = EngineState<LinkOpener>().Open) open(std::string(url));
}

void SetLinkOpener(std::function<void(const std::string& url)> opener) {
    EngineState<LinkOpener>().Open = std::move(opener);
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace tavo
