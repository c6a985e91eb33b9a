/*
 * Tells whether the screen is wider than tall, and switches between landscape only and free
 * rotation in a routine that spans several frames.
 */
#include "base/orientation.h"

#include "engine/platform/screen.h"

namespace tavo::KeshServer::Utilities {

bool IsLandscape() {
    return Screen::Width() > Screen::Height();
}

StepRoutine SwitchOrientationInternal(bool landscapeOnly, std::function<void()> callback) {
    Screen::AllowAutoRotation(ScreenOrientation::Portrait, !landscapeOnly);
    Screen::AllowAutoRotation(ScreenOrientation::PortraitUpsideDown, !landscapeOnly);

    const ScreenOrientation current = Screen::Orientation();
    // Barring portrait comes first, so that once the forced turn is over and AutoRotation is back,
    // the screen cannot rotate to portrait again.
    if (landscapeOnly && (current == ScreenOrientation::Portrait || current == ScreenOrientation::PortraitUpsideDown)) {
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        co_await WaitUntil(IsLandscape);
        Screen::SetOrientation(ScreenOrientation::AutoRotation);
    }
    co_await WaitFrames(2);
    if (callback) callback();
}

}  // namespace tavo::KeshServer::Utilities
