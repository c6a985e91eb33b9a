#pragma once

namespace tavo {

class Scene;

/// The hamlet as a film set: c toggles the cinematic camera, p flies the tour, r resets the trees that a timeline
/// grows.
void BuildCinemaScene(Scene& scene);

}  // namespace tavo
