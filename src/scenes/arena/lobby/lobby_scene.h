#pragma once

namespace tavo {

class Scene;

/// The hall in which the hero waits, with its light, its camera and the lobby screen.
void BuildLobbyScene(Scene& scene);

}  // namespace tavo
