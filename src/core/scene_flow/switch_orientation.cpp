/*
 * Starts the turning routine on the StaticManager instead of on the caller, and moves the callback
 * into it.
 */
#include "core/scene_flow/switch_orientation.h"

#include "base/orientation.h"
#include "core/hub/static_manager.h"

namespace tavo::KeshServer::Utilities {

void SwitchOrientation(bool landscapeOnly, std::function<void()> callback) {
    StaticManager::Instance()->StartRoutine(SwitchOrientationInternal(landscapeOnly, std::move(callback)));
}

}  // namespace tavo::KeshServer::Utilities
