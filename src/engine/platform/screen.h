#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace tavo {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

}  // namespace tavo

// The part of the window that the game draws in, seen as a phone's screen. The window's shape says how the phone is
// held. A screen that may not turn that way turns the window instead, as a phone's screen turns, and turns it back
// once it may; where the window cannot turn, the screen is letterboxed. Nor is a screen squarer than a tablet on its
// side or a phone upright, or longer than a phone of 20:9: in a window of another shape it has bars beside it. Works
// with no window: 1280 x 720 at first.
namespace tavo::Screen {

/// Asks the window to take the size `pixels`; answers whether it will. A window that will reports its new size
/// through SetWindowSize, at once or in a later frame.
using WindowTurner = std::function<bool(glm::ivec2 pixels)>;

/// In pixels, at least 1.
int Width();
int Height();
Vector2 Size();

/// The screen's short side is 400 dp whatever its size.
float PixelsPerDp();
float Dpi();

/// How the screen is turned now; never AutoRotation.
ScreenOrientation Orientation();

/// Holds the screen in `orientation`, or lets it follow the window again.
void SetOrientation(ScreenOrientation orientation);

/// Whether automatic rotation may turn to `orientation`. All four are allowed at first.
void AllowAutoRotation(ScreenOrientation orientation, bool allowed);

/// Fires after the size has changed, whether by the window or by the orientation.
Event<>& Resized();

void SetSleepAllowed(bool allowed);
bool IsSleepAllowed();

/// The window's drawable size in pixels; set by the window, or by a test.
void SetWindowSize(glm::ivec2 pixels);
/// Set by a window that can turn; without one the screen is letterboxed.
void SetWindowTurner(WindowTurner turner);
glm::ivec2 WindowSize();

/// Where the screen lies in the window, in whole pixels from its bottom left corner.
Rect Viewport();

}  // namespace tavo::Screen
