/*
 * Ties the game's window to the engine through SDL. Poll carries data both ways: it first applies
 * what Screen and Input ask of the system, then publishes the drawable size, then turns SDL events
 * into Input events. Mouse and finger positions meet in ToScreenPoint, which reads the size that
 * Poll has just published. WaitForRefresh paces the frames, and Turn swaps between upright and
 * wide shapes where the desktop has room. SDL state such as the swap interval and the hints
 * belongs to the whole process, not to one Window.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace tavo {
namespace {

// Lies outside the ids that HandleTouch produces, which are zero or more, so the mouse and a real
// finger can be down together.
constexpr int kMouseFingerId = -1;
constexpr int kSmallestWindowSide = 240;
// Stands in when SDL reports a refresh rate of 0, its value for an unknown one.
constexpr int kUsualRefreshHertz = 60;
/// With vertical sync the sleep ends early, so that the display and not the timer sets the pace.
constexpr double kSynchronisedSleepShare = 0.8;

/// From a share of the window's size, counted from its top left corner.
Vector2 ToScreenPoint(Vector2 share) {
    // SDL counts y downwards and the screen counts it upwards, hence 1 - y. In a window of 800 by
    // 600 whose viewport starts at (100, 0), the share (0.5, 0.25) becomes (400, 450) and then
    // (300, 450).
    return Vector2(share.x, 1 - share.y) * Vector2(Screen::WindowSize()) - Screen::Viewport().Min;
}

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Printable ASCII keeps its own code, so SDLK_a arrives as 97. Keys such as F1 have codes
        // far above '~' and yield nothing, which HandleKey then ignores.
        default: return code >= ' ' && code <= '~' ? std::optional(Key{code}) : std::nullopt;
    }
}

// Pressing Ctrl+V sends the clipboard as one text event in place of the key event. SDL hands over
// a copy of the clipboard, which has to go back through SDL_free, hence the custom deleter.
void HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), &SDL_free);
        if (clipboard) Input::Inject(TextEvent{clipboard.get()});
    } else if (const std::optional<Key> key = ToKey(event.keysym.sym)) {
        Input::Inject(KeyEvent{*key, down});
    }
}

// Compares each wish with SDL's present state first, so SDL is called just when something changes
// and not on every Poll.
void ApplyWishes() {
    if (const bool allowed = Screen::IsSleepAllowed(); allowed != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
    if (const bool typing = Input::TextFocus() != nullptr; typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace

// The swap interval applies to the current GL context, so window_ has to be built before
// synchronised_; the order of the members in the class ensures that. SDL_GL_SetSwapInterval
// returns 0 when it succeeds.
Window::Window(const char* title, glm::ivec2 size)
    : window_(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      synchronised_(SDL_GL_SetSwapInterval(1) == 0 && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") {
    // Without this SDL would also report a finger as a mouse, and one touch would reach Input
    // twice. The next hint lets the click that focuses the window count as a click too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(window_.Handle(), kSmallestWindowSide, kSmallestWindowSide);
}

bool Window::Poll() {
    ApplyWishes();
    // Pumping before the size is read lets a resize take effect first. The size must be set before
    // any event is handled, since ToScreenPoint scales by it.
    SDL_PumpEvents();
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window_.Handle(), &pixels.x, &pixels.y);
    Screen::SetWindowSize(pixels);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    return !closed_;
}

// A window that is merely covered by others still counts as visible.
bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(window_.Handle()) & SDL_WINDOW_MINIMIZED) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.Handle());
}

void Window::WaitForRefresh() {
    using Clock = std::chrono::steady_clock;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.Handle()), &mode);
    const int hertz = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshHertz;
    // A minimised window may not be held back by its buffer swap, so the timer then has to sleep
    // the full period.
    const bool displayPaces = synchronised_ && mode.refresh_rate > 0 && IsVisible();
    // At 60 hertz this is 13.3 ms when the display sets the pace and 16.7 ms otherwise.
    const std::chrono::duration<double> period((displayPaces ? kSynchronisedSleepShare : 1.0) / hertz);
    // Adding to the previous deadline keeps the average rate exact. After a late frame the current
    // time wins, so lost time is not made up by a burst of short frames.
    lastRefresh_ = std::max(lastRefresh_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(lastRefresh_);
}

bool Window::Turn(glm::ivec2 pixels) {
    SDL_Window* handle = window_.Handle();
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return false;
    if ((SDL_GetWindowFlags(handle) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return false;
    glm::ivec2 size{};
    glm::ivec2 drawable{};
    SDL_GetWindowSize(handle, &size.x, &size.y);
    SDL_GL_GetDrawableSize(handle, &drawable.x, &drawable.y);
    // In the desktop's units, which may be several pixels each.
    const glm::ivec2 wanted =
        glm::max(glm::ivec2(glm::round(Vector2(pixels) * Vector2(size) / Vector2(glm::max(drawable, glm::ivec2(1))))),
                 glm::ivec2(kSmallestWindowSide));
    // Usable bounds leave out taskbars and docks. Until the checks below have passed nothing has
    // been changed, so a false result leaves the window as it was.
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(handle), &room) != 0) return false;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(handle, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const glm::ivec2 framed = wanted + glm::ivec2(left + right, top + bottom);
    if (framed.x > room.w || framed.y > room.h) return false;

    glm::ivec2 place{};
    SDL_GetWindowPosition(handle, &place.x, &place.y);
    // SDL's position and size leave out the frame, so the borders are added to the limits
    // separately.
    const glm::ivec2 middle = place + size / 2;
    const glm::ivec2 lowest = glm::ivec2(room.x + left, room.y + top);
    const glm::ivec2 highest = glm::ivec2(room.x + room.w - right, room.y + room.h - bottom) - wanted;
    // Clamping needs lowest not to exceed highest, which the check of framed against room has
    // ensured. A window at x 100 that goes from 1200 to 800 wide keeps its middle at 700 and moves
    // to x 300.
    place = glm::clamp(middle - wanted / 2, lowest, highest);
    SDL_SetWindowSize(handle, wanted.x, wanted.y);
    SDL_SetWindowPosition(handle, place.x, place.y);
    return true;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release of the button may go to another window, which would leave the press
                // hanging.
                Input::Inject(TouchEvent{kMouseFingerId, TouchPhase::Cancel});
            }
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: Input::Inject(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleTouch(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::Inject(TextEvent{event.text.text}); break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vector2 point = MousePoint(event.motion.x, event.motion.y);
        // SDL reports the held buttons with each motion: with the left one down it is a drag,
        // otherwise a hover. Other buttons send nothing.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            Input::Inject(TouchEvent{kMouseFingerId, TouchPhase::Move, point});
        } else {
            Input::Inject(HoverEvent{point});
        }
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Down : TouchPhase::Up;
        Input::Inject(TouchEvent{kMouseFingerId, phase, MousePoint(event.button.x, event.button.y)});
    }
}

void Window::HandleTouch(const SDL_Event& event) {
    // A touchpad reports fingers too, but it is already moving the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    TouchPhase phase = TouchPhase::Move;
    if (event.type == SDL_FINGERDOWN) phase = TouchPhase::Down;
    if (event.type == SDL_FINGERUP) phase = TouchPhase::Up;
    // The mask drops the high bits of SDL's 64-bit id, so the result fits an int and is never
    // negative.
    const auto id = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
    Input::Inject(TouchEvent{id, phase, ToScreenPoint({event.tfinger.x, event.tfinger.y})});
}

Vector2 Window::MousePoint(int x, int y) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_.Handle(), &size.x, &size.y);
    // Half a unit is added to aim at the middle of the pixel. Dividing by the size in desktop
    // units gives a share, so high-DPI scaling needs no further care.
    return ToScreenPoint((Vector2(x, y) + 0.5f) / Vector2(glm::max(size, glm::ivec2(1))));
}

}  // namespace tavo
