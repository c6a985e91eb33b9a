#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace tavo {

/// A system window and its OpenGL ES 3.0 context, which is current once made. Throws DisplayError.
class GlWindow {
public:
    /// `flags` are SDL's window flags.
    GlWindow(const char* title, glm::ivec2 size, uint32_t flags);

    SDL_Window* Handle() const { return window_.get(); }
    void MakeCurrent() const;

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tavo
