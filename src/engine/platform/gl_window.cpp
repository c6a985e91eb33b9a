/*
 * Opens a window through SDL with an OpenGL ES 3.0 context in it, and gives it all back when the
 * object goes. The video subsystem comes up first, then the window, then the context; the members
 * are declared in that order, so they are torn down in reverse and none outlives what it was made
 * from. A failing step throws DisplayError, and what was built by then is released on the way out.
 */
#include "engine/platform/gl_window.h"

#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/platform/gl_context.h"

namespace tavo {
namespace {

[[noreturn]] void FailWithSdlError(std::string_view what) {
    throw DisplayError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Mesa's drivers keep memory in their globals; were they unloaded, a leak checker would report it as lost.
void KeepDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            const std::string_view name = library->dlpi_name;
            if (name.ends_with("_dri.so") || name.find("libEGL") != std::string_view::npos) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            }
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD loads nothing new: it finds the library already in memory, and RTLD_NODELETE
    // pins it there. The returned handle is dropped, as nothing is to close it.
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

GlWindow::VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Left to itself SDL falls back on a driver that shows nothing, and Wayland complains where it cannot exist.
    const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
    // Default priority lets an SDL_VIDEODRIVER from the environment, or a hint set earlier with a
    // higher priority, win over this list.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        FailWithSdlError("Cannot open the display (SDL_VIDEODRIVER=offscreen runs without one)");
    }
}

GlWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const char* title, glm::ivec2 size, uint32_t flags)
    : window_(nullptr, &SDL_DestroyWindow), context_(nullptr, &SDL_GL_DeleteContext) {
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (!window_) FailWithSdlError("Cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) FailWithSdlError("The display offers no OpenGL ES 3.0");
    KeepDriversLoaded();
}

void GlWindow::MakeCurrent() const {
    if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) FailWithSdlError("Cannot draw");
}

}  // namespace tavo
