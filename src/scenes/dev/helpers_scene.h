#pragma once

namespace tavo {

class Scene;

/// The render helpers at work in the hamlet. The keys d and s take the sky out of the photo booth and put it back; m
/// merges the flower beds.
void BuildHelpersScene(Scene& scene);

}  // namespace tavo
