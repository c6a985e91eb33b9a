#include "engine/platform/screen.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/scene/engine.h"

namespace tavo::Screen {
namespace {

constexpr float kShortSideDp = 400;
constexpr float kDpPerInch = 160;
/// A nearly square window still needs a screen that is clearly wide, or clearly tall.
constexpr float kSquarestLetterbox = 0.75f;

bool IsWide(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

/// The largest screen inside `window` that is turned the other way.
glm::ivec2 Letterboxed(glm::ivec2 window) {
    const auto shortSide = static_cast<float>(std::min(window.x, window.y));
    const float ratio = std::min(shortSide / static_cast<float>(std::max(window.x, window.y)), kSquarestLetterbox);
    const int across = std::max(1, static_cast<int>(std::lround(shortSide * ratio)));
    return window.x > window.y ? glm::ivec2(across, window.y) : glm::ivec2(window.x, across);
}

struct ScreenState {
    glm::ivec2 Window{1280, 720};
    glm::ivec2 Pixels = Window;
    ScreenOrientation Requested = ScreenOrientation::AutoRotation;
    ScreenOrientation Current = ScreenOrientation::LandscapeLeft;
    std::set<ScreenOrientation> Forbidden;
    bool SleepAllowed = true;
    Event<> Resized;

    bool IsWindowWide() const { return Window.x > Window.y; }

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

    void Refit() {
        Current = Choose();
        const glm::ivec2 pixels = IsWide(Current) == IsWindowWide() ? Window : Letterboxed(Window);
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
    TheScreen().Window = glm::max(pixels, glm::ivec2(1));
    TheScreen().Refit();
}

glm::ivec2 WindowSize() {
    return TheScreen().Window;
}

Rect Viewport() {
    return Rect::At((WindowSize() - TheScreen().Pixels) / 2, Size());
}

}  // namespace tavo::Screen
