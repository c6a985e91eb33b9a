#pragma once

namespace tavo {

class Scene;

/// Heroes in made-up outfits, with buttons that dress them anew and step through their animation states.
void BuildHeroesScene(Scene& scene);

}  // namespace tavo
