#pragma once

#include <functional>

namespace tavo::KeshServer::Utilities {

/// Restricts the screen to landscape or frees it again, and calls back once it has turned. It runs on the state hub,
/// so it outlasts any scene change.
void SwitchOrientation(bool landscapeOnly, std::function<void()> callback = {});

}  // namespace tavo::KeshServer::Utilities
