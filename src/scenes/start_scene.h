#pragma once

namespace tavo {

/// Loads the town scene, which the game starts in and which stays loaded. Throws AssetError.
void LoadTownScene();

}  // namespace tavo
