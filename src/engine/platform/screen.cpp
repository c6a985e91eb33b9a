#include "engine/platform/screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "engine/scene/engine.h"

namespace tavo::Screen {
namespace {

constexpr float kShortSideDp = 400;
constexpr float kDpPerInch = 160;
/// The squarest screens that the game is laid out for, short side over long: a tablet on its side and a phone upright;
/// and the longest either way, a phone of 20:9. A window of another shape shows the screen with bars beside it.
constexpr float kSquarestWide = 0.75f;
constexpr float kSquarestUpright = 0.5625f;
constexpr float kLongest = 0.45f;

bool IsWide(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

/// The largest screen inside `window` that is `wide` or upright, of a shape that it is laid out for. Turned the other
/// way from the window, it takes the window's shape turned, as far as that allows.
glm::ivec2 Framed(glm::ivec2 window, bool wide) {
    const auto shortSide = static_cast<float>(std::min(window.x, window.y));
    const auto longSide = static_cast<float>(std::max(window.x, window.y));
    const float ratio = std::clamp(shortSide / longSide, kLongest, wide ? kSquarestWide : kSquarestUpright);
    const bool turned = wide != (window.x > window.y);
    const float along = turned ? shortSide : std::min(longSide, shortSide / ratio);
    const int length = std::max(1, static_cast<int>(std::lround(along)));
    const int across = std::max(1, static_cast<int>(std::lround(along * ratio)));
    return wide ? glm::ivec2(length, across) : glm::ivec2(across, length);
}

struct ScreenState {
    glm::ivec2 Window{1280, 720};
    glm::ivec2 Pixels = Window;
    ScreenOrientation Requested = ScreenOrientation::AutoRotation;
    ScreenOrientation Current = ScreenOrientation::LandscapeLeft;
    std::set<ScreenOrientation> Forbidden;
    bool SleepAllowed = true;
    Event<> Resized;
    WindowTurner Turner;
    std::optional<glm::ivec2> Turning;   ///< The size asked of the window, until it reports it.
    std::optional<glm::ivec2> Unturned;  ///< The window's size before the screen turned it, to go back to.

    bool IsWindowWide() const { return Window.x > Window.y; }

    /// Whether the screen may be turned as a window of that shape is.
    bool Allows(bool wide) const {
        using enum ScreenOrientation;
        if (Requested != AutoRotation) return IsWide(Requested) == wide;
        return std::ranges::any_of(
            std::array{LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown},
            [&](ScreenOrientation candidate) { return IsWide(candidate) == wide && !Forbidden.contains(candidate); });
    }

    ScreenOrientation Choose() const {
        using enum ScreenOrientation;
        if (Requested != AutoRotation) return Requested;
        for (const bool wide : {IsWindowWide(), !IsWindowWide()}) {
            for (const ScreenOrientation candidate : {LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown}) {
                if (IsWide(candidate) == wide && !Forbidden.contains(candidate)) return candidate;
            }
        }
        return Current;
    }

    /// Asks the window for `size`; whether it will take it. A turner that takes it at once has refitted the screen.
    bool TurnWindow(glm::ivec2 size) {
        if (!Turner || Turning || size == Window) return false;
        Turning = size;
        if (Turner(size)) return true;
        Turning.reset();
        return false;
    }

    /// Turns the window to the screen's way, or back to how it was once the screen may be turned so again.
    void TurnWindowIfNeeded() {
        if (Turning) return;
        const glm::ivec2 turned{Window.y, Window.x};
        if (IsWide(Current) != IsWindowWide()) {
            if (Unturned == turned) {
                Unturned.reset();
                TurnWindow(turned);
                return;
            }
            const std::optional<glm::ivec2> kept = std::exchange(Unturned, Window);
            if (!TurnWindow(turned)) Unturned = kept;
        } else if (Unturned == turned && Allows(turned.x > turned.y)) {
            Unturned.reset();
            TurnWindow(turned);
        }
    }

    void Refit() {
        Current = Choose();
        TurnWindowIfNeeded();
        // A window that turned at once has a shape of its own to choose by.
        Current = Choose();
        const glm::ivec2 pixels = Framed(Window, IsWide(Current));
        if (std::exchange(Pixels, pixels) != pixels) Resized();
    }
};

ScreenState& TheScreen() {
    return EngineState<ScreenState>();
}

}  // namespace

int Width() {
    return TheScreen().Pixels.x;
}

int Height() {
    return TheScreen().Pixels.y;
}

Vector2 Size() {
    return TheScreen().Pixels;
}

float PixelsPerDp() {
    return static_cast<float>(std::min(Width(), Height())) / kShortSideDp;
}

float Dpi() {
    return PixelsPerDp() * kDpPerInch;
}

ScreenOrientation Orientation() {
    return TheScreen().Current;
}

void SetOrientation(ScreenOrientation orientation) {
    TheScreen().Requested = orientation;
    TheScreen().Refit();
}

void AllowAutoRotation(ScreenOrientation orientation, bool allowed) {
    if (allowed) {
        TheScreen().Forbidden.erase(orientation);
    } else {
        TheScreen().Forbidden.insert(orientation);
    }
    TheScreen().Refit();
}

Event<>& Resized() {
    return TheScreen().Resized;
}

void SetSleepAllowed(bool allowed) {
    TheScreen().SleepAllowed = allowed;
}

bool IsSleepAllowed() {
    return TheScreen().SleepAllowed;
}

void SetWindowSize(glm::ivec2 pixels) {
    ScreenState& screen = TheScreen();
    pixels = glm::max(pixels, glm::ivec2(1));
    if (screen.Turning) {
        // A window may take its time, and may not be given quite the size it asked for.
        if (pixels == screen.Window) return;
        const bool turned = (pixels.x > pixels.y) == (screen.Turning->x > screen.Turning->y);
        screen.Turning.reset();
        if (!turned) screen.Unturned.reset();
    } else if (pixels != screen.Window) {
        // Sized by hand: that is the size to keep.
        screen.Unturned.reset();
    }
    screen.Window = pixels;
    screen.Refit();
}

void SetWindowTurner(WindowTurner turner) {
    TheScreen().Turner = std::move(turner);
    TheScreen().Turning.reset();
}

glm::ivec2 WindowSize() {
    return TheScreen().Window;
}

Rect Viewport() {
    return Rect::At((WindowSize() - TheScreen().Pixels) / 2, Size());
}

}  // namespace tavo::Screen
