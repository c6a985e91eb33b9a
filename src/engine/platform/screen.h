#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace tavo {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

}  // namespace tavo

// The part of the window that the game draws in, seen as a phone's screen. The window's shape says how the phone is
// held; a screen that may not turn that way is letterboxed. Works with no window: 1280 x 720 at first.
namespace tavo::Screen {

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
glm::ivec2 WindowSize();

/// Where the screen lies in the window, in whole pixels from its bottom left corner.
Rect Viewport();

}  // namespace tavo::Screen
