#include "engine/platform/gl_context.h"

#include <SDL.h>

#include "engine/platform/gl_window.h"

namespace tavo {

void EnsureGlContext() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Never destroyed: the driver's own exit handlers may have run by then.
    static const GlWindow* const headless = new GlWindow("Tavo", {16, 16}, SDL_WINDOW_HIDDEN);
    headless->MakeCurrent();
}

}  // namespace tavo
