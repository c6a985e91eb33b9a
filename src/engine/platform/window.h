#pragma once

#include <chrono>

#include "engine/core/math.h"
#include "engine/platform/gl_window.h"

union SDL_Event;

namespace tavo {

/// The game's resizable, high-DPI window. Make it before the engine, whose pictures and meshes live in its context.
class Window {
public:
    /// `size` is in the desktop's units, which may be several pixels each. Throws DisplayError.
    Window(const char* title, glm::ivec2 size);

    /// Passes what happened to Screen and Input, and what they wish back to the system. False once it was closed.
    bool Poll();

    /// Whether drawing would be seen.
    bool IsVisible() const;

    /// Shows what was drawn into the default framebuffer.
    void Present();

    /// Sleeps until the display's next refresh, where presenting has not waited for it already.
    void WaitForRefresh();

    /// Takes the drawable size `pixels`, the window's own turned, keeping its middle where it was; Poll reports the
    /// new size once the desktop has given it. False where it cannot: when it is fullscreen or maximised, or would not
    /// fit on the display turned. Made to be the screen's window turner.
    bool Turn(glm::ivec2 pixels);

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    Vector2 MousePoint(int x, int y) const;

    GlWindow window_;
    bool closed_ = false;
    bool synchronised_ = false;
    std::chrono::steady_clock::time_point lastRefresh_;
};

}  // namespace tavo
